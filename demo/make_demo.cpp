// Lays out a demo program folder: the files the terminal would have written for today's
// meetings (meeting information, race cards, weights, odds and the results of the races already
// run), a bet file of the day, and a Morv.ini whose folders point at them and whose subscriber
// number and PIN are those of the simulated terminal's demo scenario.
//
//     morv-make-demo FOLDER

#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "PatFileWriter.h"
#include "PlausibleDayFiles.h"
#include "TextFileWriter.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDate>
#include <QDir>

using namespace morv;

namespace {

struct DemoMeeting {
    QChar letter;
    const char16_t* venue;
    int meetingNumber;
    int dayNumber;
};

const DemoMeeting kMeetings[] = {
    {u'a', u"中山", 5, 8},
    {u'b', u"阪神", 5, 8},
    {u'c', u"中京", 2, 4},
};

// The meeting-information files and every race's files; the morning's first two races are over
// and have their results.
void writeMeetings(const QString& patDir, const QString& oddsDir, const QDate& today) {
    for (const DemoMeeting& m : kMeetings) {
        test::PatMeetingDay day = test::meetingDay(m.venue, m.dayNumber);
        day.date = today;
        day.meetingNumber = m.meetingNumber;
        day.purchasable = 500;
        day.bankBalance = 123400;
        test::writePlausibleMeetingDay(patDir, m.letter, oddsDir, day, 12, 2);
    }
}

// The day's bet file (yymmdd.bet) with bets of every type over the three meetings, without
// odds: loading them is the user's next step.
bool writeBets(const QString& betDir, const QDate& today) {
    const QString date = today.toString(u"yy年 MM月 dd日");
    const auto heading = [&](const DemoMeeting& m) {
        return QStringLiteral("%1 %2 %3回 %4日")
            .arg(QString::fromUtf16(m.venue), date)
            .arg(m.meetingNumber)
            .arg(m.dayNumber);
    };
    const QStringList lines = {
        heading(kMeetings[0]),
        QStringLiteral("3R 単勝 4 1000"),
        QStringLiteral("7R 複勝 9 500"),
        QStringLiteral("11R 馬連 3-8 1000"),
        QStringLiteral("11R ﾜｲﾄﾞ 1-5,10 500"),
        heading(kMeetings[1]),
        QStringLiteral("10R 枠連 2-6 300"),
        QStringLiteral("11R 馬連 1-4-7 200"),
        heading(kMeetings[2]),
        QStringLiteral("6R ﾜｲﾄﾞ 2-10 400"),
        QStringLiteral("9R 枠連 7-8 200"),
        QStringLiteral("12R 単勝 5 600"),
    };
    return test::writeCp932Lines(betDir + today.toString(u"yyMMdd") + QStringLiteral(".bet"),
                                 lines);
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

    const QDate today = QDate::currentDate();
    writeMeetings(patDir, patDir, today);
    if (!writeBets(betDir, today)) {
        std::fputs("morv-make-demo: cannot write the bet file\n", stderr);
        return 1;
    }

    Settings settings;
    settings.PatDir = patDir;
    settings.OddsDir = patDir;
    settings.BetDir = betDir;
    settings.WarsDir = warsDir;
    settings.PatNum = QStringLiteral("12345678");
    settings.PassWord = QStringLiteral("1234");
    // The budget the investment calculation spreads.
    settings.Money = QStringLiteral("10000");
    for (QString* amount : {&settings.WarsA, &settings.WarsB, &settings.WarsC, &settings.WarsD,
                            &settings.WarsE, &settings.WarsF, &settings.WarsG})
        *amount = QStringLiteral("100");
    // Once the automatic read is ticked, the bet-folder watch looks every half second.
    settings.WaitE = 5;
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
