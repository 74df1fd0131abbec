// Lays out a demo program folder: the files the terminal would have written for today's
// meetings (meeting information, race cards, weights, odds and the results of the races already
// run), a bet file of the day, the JRA-VAN archives of the day's race cards and of the year's
// schedule and the KOL archives of the day's race cards and odds waiting to be imported, and a
// Morv.ini whose folders point at them and whose
// subscriber number and PIN are those of the simulated terminal's demo scenario.
//
//     morv-make-demo FOLDER

#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "JvanRecordWriter.h"
#include "KolRecordWriter.h"
#include "LhaArchiveWriter.h"
#include "PatFileWriter.h"
#include "PlausibleDayFiles.h"
#include "TextFileWriter.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <stdexcept>

using namespace morv;

namespace {

struct DemoMeeting {
    QChar letter;
    const char16_t* venue;
    int meetingNumber;
    int dayNumber;
    const char16_t* jvanVenue; // the venue's JRA-VAN code
    const char16_t* kolVenue;  // the venue's KOL code
};

const DemoMeeting kMeetings[] = {
    {u'a', u"中山", 5, 8, u"06", u"05"},
    {u'b', u"阪神", 5, 8, u"09", u"01"},
    {u'c', u"中京", 2, 4, u"07", u"02"},
};

// The meeting-information files and every race's files; the morning's first two races are over
// and have their results. Gives each meeting's races as written.
std::vector<std::vector<test::PatRace>> writeMeetings(const QString& patDir, const QString& oddsDir,
                                                      const QDate& today) {
    std::vector<std::vector<test::PatRace>> written;
    for (const DemoMeeting& m : kMeetings) {
        test::PatMeetingDay day = test::meetingDay(m.venue, m.dayNumber);
        day.date = today;
        day.meetingNumber = m.meetingNumber;
        day.purchasable = 500;
        day.bankBalance = 123400;
        written.push_back(test::writePlausibleMeetingDay(patDir, m.letter, oddsDir, day, 12, 2));
    }
    return written;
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

// The horse of a runner: three or four years old, with a record and three past races whose
// finishes vary from horse to horse.
test::JvanHorse demoHorse(const test::JvanRunner& runner, const QDate& today,
                          const char16_t* venue) {
    const int n = runner.number.toInt();
    test::JvanHorse horse;
    horse.name = runner.name;
    horse.trainer = runner.trainer;
    horse.birthDate = QString::number(today.year() - 3 - n % 2) + QStringLiteral("0415");
    horse.pedigree = {QStringLiteral("サンデーサイレンス"), QStringLiteral("デモママ"),
                      QStringLiteral("ノーザンテースト")};
    horse.owner = QStringLiteral("デモ牧場");
    horse.allRaces = {n % 3, n % 2, 1, 2 + n % 5};
    horse.turfRight = {n % 3, 0, 1, 1};
    for (int k = 0; k < 3; ++k) {
        test::JvanPastRace past;
        past.date = today.addDays(-28 * (k + 1));
        past.venue = QString::fromUtf16(venue);
        past.label = QStringLiteral("デモ賞");
        past.jockey = runner.jockey;
        past.position = QString::number((n + 2 * k) % 12 + 1).rightJustified(2, u'0');
        past.otherHorse = QStringLiteral("ライバルホース");
        horse.past[std::size_t(k)] = past;
    }
    return horse;
}

// The JRA-VAN race-card archive of the day (d + yymmdd + .lzh): the races of the three meetings
// in JracDen1.dat and one horse record per runner in JracUmaj.dat, with the runners of the
// terminal's race cards, so that the news window's odds belong to its horses.
void writeJvanRaceCards(const QString& lzhDir, const QDate& today,
                        const std::vector<std::vector<test::PatRace>>& patRaces) {
    QByteArray races;
    QByteArray horses;
    for (std::size_t i = 0; i < std::size(kMeetings); ++i) {
        const DemoMeeting& m = kMeetings[i];
        for (test::JvanRace race : test::jvanMeetingDay(today, QString::fromUtf16(m.jvanVenue))) {
            race.meeting = QString::number(m.meetingNumber).rightJustified(2, u'0');
            race.dayNumber = QString::number(m.dayNumber).rightJustified(2, u'0');
            const test::PatRace& pat = patRaces[i].at(std::size_t(race.race.toInt() - 1));
            race.runners.clear();
            for (int n = 1; n <= pat.runnerCount(); ++n) {
                test::JvanRunner runner = test::jvanRunner(n, pat.runnerCount());
                runner.name = pat.runners[std::size_t(n - 1)].name;
                race.runners.push_back(runner);
            }
            races += test::jvanRaceRecord(race);
            for (const test::JvanRunner& runner : race.runners)
                horses += test::jvanHorseRecord(demoHorse(runner, today, m.jvanVenue));
        }
    }
    test::writeLhaArchive(lzhDir + QStringLiteral("d") + today.toString(u"yyMMdd") +
                              QStringLiteral(".lzh"),
                          {test::lhaFile(QStringLiteral("JracDen1.dat"), races),
                           test::lhaFile(QStringLiteral("JracUmaj.dat"), horses)});
}

// The JRA-VAN schedule archive of the year (y + yyyy + .lzh): graded races through the year and
// a special race today.
void writeJvanSchedule(const QString& lzhDir, const QDate& today) {
    struct Special {
        int month, day;
        const char16_t* venue;
        int meeting, dayNumber;
        const char16_t* name;
        const char16_t* edition;
        const char16_t* grade;
    };
    const Special specials[] = {
        {1, 5, u"06", 1, 1, u"日刊スポーツ賞中山金杯", u"074", u"C"},
        {1, 5, u"08", 1, 1, u"京都金杯", u"063", u"C"},
        {2, 23, u"05", 1, 8, u"フェブラリーステークス", u"042", u"A"},
        {4, 6, u"09", 2, 4, u"大阪杯", u"069", u"A"},
        {5, 4, u"08", 3, 4, u"天皇賞（春）", u"171", u"A"},
        {6, 1, u"05", 2, 12, u"東京優駿", u"092", u"A"},
        {10, 19, u"08", 4, 6, u"菊花賞", u"086", u"A"},
        {12, 28, u"06", 5, 9, u"有馬記念", u"070", u"A"},
    };
    QByteArray schedule;
    for (const Special& s : specials) {
        test::JvanSchedule record;
        record.date = QDate(today.year(), s.month, s.day);
        record.venue = QString::fromUtf16(s.venue);
        record.meeting = QString::number(s.meeting).rightJustified(2, u'0');
        record.dayNumber = QString::number(s.dayNumber).rightJustified(2, u'0');
        record.name = QString::fromUtf16(s.name);
        record.edition = QString::fromUtf16(s.edition);
        record.grade = QString::fromUtf16(s.grade);
        schedule += test::jvanScheduleRecord(record);
    }
    test::JvanSchedule demo;
    demo.date = today;
    demo.venue = QString::fromUtf16(kMeetings[0].jvanVenue);
    demo.meeting = QString::number(kMeetings[0].meetingNumber).rightJustified(2, u'0');
    demo.dayNumber = QString::number(kMeetings[0].dayNumber).rightJustified(2, u'0');
    demo.name = QStringLiteral("デモ特別");
    demo.grade = QStringLiteral("E");
    schedule += test::jvanScheduleRecord(demo);
    test::writeLhaArchive(lzhDir + QStringLiteral("y") + today.toString(u"yyyy") +
                              QStringLiteral(".lzh"),
                          {test::lhaFile(QStringLiteral("JracSch1.dat"), schedule)});
}

// The KOL race key of a terminal's race.
test::KolKey kolKey(const DemoMeeting& m, const test::PatRace& pat) {
    const auto digits = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    return {QString::fromUtf16(m.kolVenue),
            digits(m.meetingNumber),
            digits(m.dayNumber),
            digits(pat.race),
            pat.date,
            std::nullopt};
}

// An odds text of the terminal ("2.3", "ﾄﾘｹｼ") as KOL stores it: the odds × 10, "-" for none.
QString kolOddsField(const QString& odds) {
    if (odds.trimmed().isEmpty())
        return {};
    if (odds.trimmed() == u"ﾄﾘｹｼ")
        return QStringLiteral("-");
    return QString::number(qRound(odds.toDouble() * 10));
}

// The KOL archives of the day: the race cards (h + yymmdd + .lzh: kol_den1.kd2, kol_den2.kd2,
// kol_uma.kd2) with the terminal's races and runners, and the odds (j + yymmdd + .lzh:
// kol_ods.kd2) the terminal's odds files hold.
void writeKolArchives(const QString& lzhDir,
                      const std::vector<std::vector<test::PatRace>>& patRaces) {
    QByteArray races, runners, horses, odds;
    for (std::size_t i = 0; i < std::size(kMeetings); ++i) {
        for (const test::PatRace& pat : patRaces[i]) {
            test::KolRace race;
            race.key = kolKey(kMeetings[i], pat);
            race.name = pat.name;
            race.distance = QString::number(pat.distance).rightJustified(4, u'0');
            race.surface = pat.surface == u"芝" ? QStringLiteral("1") : QStringLiteral("0");
            race.direction = pat.direction == u"左" ? QStringLiteral("1") : QStringLiteral("0");
            race.postTime = pat.postTime.left(2) + u':' + pat.postTime.mid(2, 2);
            test::KolOdds raceOdds;
            raceOdds.key = race.key;
            raceOdds.name = pat.name;
            raceOdds.oddsTime = pat.oddsTime;
            raceOdds.runners = QString::number(pat.runnerCount()).rightJustified(2, u'0');
            for (int h = 1; h <= pat.runnerCount(); ++h) {
                test::KolRunner runner;
                runner.key = race.key;
                runner.name = pat.runners[std::size_t(h - 1)].name;
                runner.jockey = pat.runners[std::size_t(h - 1)].jockey;
                race.runners.push_back(runner);
                raceOdds.win[std::size_t(h - 1)] =
                    kolOddsField(pat.runners[std::size_t(h - 1)].win);
                for (int b = h + 1; b <= pat.runnerCount(); ++b)
                    raceOdds.pair(h, b) = kolOddsField(pat.pair(h, b).quinella);
                runners += test::kolRunnerRecord(runner);
                test::KolHorse horse;
                horse.name = runner.name;
                horses += test::kolHorseRecord(horse);
            }
            for (std::size_t k = 0; k < pat.bracketOdds.size(); ++k)
                raceOdds.bracket[k] = kolOddsField(pat.bracketOdds[k]);
            races += test::kolRaceRecord(race);
            odds += test::kolOddsRecord(raceOdds);
        }
    }
    const QString day = patRaces.at(0).at(0).date.toString(u"yyMMdd");
    test::writeLhaArchive(lzhDir + QStringLiteral("h") + day + QStringLiteral(".lzh"),
                          {test::lhaFile(QStringLiteral("kol_den1.kd2"), races),
                           test::lhaFile(QStringLiteral("kol_den2.kd2"), runners),
                           test::lhaFile(QStringLiteral("kol_uma.kd2"), horses)});
    test::writeLhaArchive(lzhDir + QStringLiteral("j") + day + QStringLiteral(".lzh"),
                          {test::lhaFile(QStringLiteral("kol_ods.kd2"), odds)});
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
    const QString lzhDir = root + QStringLiteral("lzh/");
    const QString jvanDir = root + QStringLiteral("jvan/");
    const QString kolDir = root + QStringLiteral("kol/");
    for (const QString& dir : {patDir, betDir, warsDir, lzhDir, jvanDir, kolDir})
        QDir().mkpath(dir);

    const QDate today = QDate::currentDate();
    const std::vector<std::vector<test::PatRace>> patRaces = writeMeetings(patDir, patDir, today);
    if (!writeBets(betDir, today)) {
        std::fputs("morv-make-demo: cannot write the bet file\n", stderr);
        return 1;
    }
    try {
        writeJvanRaceCards(lzhDir, today, patRaces);
        writeJvanSchedule(lzhDir, today);
        writeKolArchives(lzhDir, patRaces);
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "morv-make-demo: %s\n", error.what());
        return 1;
    }

    Settings settings;
    settings.PatDir = patDir;
    settings.OddsDir = patDir;
    settings.BetDir = betDir;
    settings.WarsDir = warsDir;
    // The archives wait in lzh/ for the odds window's and the calendar's import into jvan/.
    settings.JvanLhaDir = lzhDir;
    settings.JvanDir = jvanDir;
    // And the KOL archives for the odds window's KOL import into kol/.
    settings.KolLhaDir = lzhDir;
    settings.KolDir = kolDir;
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
