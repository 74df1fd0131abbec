// Lays out a demo program folder: the files the terminal would have written for today's
// meetings, and a Morv.ini whose folders point at them.
//
//     morv-make-demo FOLDER

#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "PatFileWriter.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDate>
#include <QDir>

using namespace morv;

namespace {

void writeMeetings(const QString& patDir, const QDate& today) {
    const struct {
        QChar letter;
        const char16_t* venue;
        int meetingNumber;
        int dayNumber;
        int runners;
    } meetings[] = {
        {u'a', u"中山", 5, 8, 16},
        {u'b', u"阪神", 5, 8, 18},
        {u'c', u"中京", 2, 4, 14},
    };
    for (const auto& m : meetings) {
        test::PatMeetingDay day = test::meetingDay(m.venue, m.dayNumber, 12, m.runners);
        day.date = today;
        day.meetingNumber = m.meetingNumber;
        day.purchasable = 500;
        day.bankBalance = 123400;
        // The morning's first races are over.
        day.race(1).status = 2;
        day.race(2).status = 2;
        test::writeMeetingInfo(patDir, m.letter, day);
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: morv-make-demo FOLDER\n", stderr);
        return 2;
    }
    const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + u'/';
    const QString patDir = root + QStringLiteral("pat/");
    const QString betDir = root + QStringLiteral("bets/");
    const QString warsDir = root + QStringLiteral("wars/");
    for (const QString& dir : {patDir, betDir, warsDir})
        QDir().mkpath(dir);

    writeMeetings(patDir, QDate::currentDate());

    Settings settings;
    settings.PatDir = patDir;
    settings.OddsDir = patDir;
    settings.BetDir = betDir;
    settings.WarsDir = warsDir;
    settings.Money = QStringLiteral("100");
    for (QString* amount : {&settings.WarsA, &settings.WarsB, &settings.WarsC, &settings.WarsD,
                            &settings.WarsE, &settings.WarsF, &settings.WarsG})
        *amount = QStringLiteral("100");
    settings.WaitE = 10;
    settings.frmTop = 1200;
    settings.frmLeft = 1200;
    settings.frmNoteWidth = 5670;
    settings.frmNoteHeight = 3975;
    const SettingsFileResult saved = SaveSettings(settings, root + QStringLiteral("Morv.ini"));
    if (!saved.ok) {
        std::fprintf(stderr, "morv-make-demo: %s\n", qPrintable(saved.error));
        return 1;
    }
    return 0;
}
