// Jvan_SplitDen and Jvan_RenameSch: the extracted race-card and schedule files turned into the
// data folder's files.
#include "racedata/jravan/JvanSplit.h"
#include "racedata/jravan/JvanScheduleImport.h"

#include "app/Cp932.h"
#include "JvanRecordWriter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kRaceLine = 1463;
constexpr qsizetype kHorseLine = 2881;

QByteArray racesOf(const std::vector<JvanRace>& races) {
    QByteArray bytes;
    for (const JvanRace& race : races)
        bytes += jvanRaceRecord(race);
    return bytes;
}

// One horse line per runner of `races`, named after its race's venue, race and slot, so that a
// line shows which runner it was written for.
QByteArray horsesOf(const std::vector<JvanRace>& races) {
    QByteArray bytes;
    for (const JvanRace& race : races)
        for (std::size_t k = 0; k < race.runners.size(); ++k) {
            JvanHorse horse;
            horse.name = u"%1-%2-%3"_s.arg(race.venue, race.race).arg(k + 1);
            bytes += jvanHorseRecord(horse);
        }
    return bytes;
}

// The horse names of a horse file, one per line.
QStringList horseNames(const QByteArray& file) {
    QStringList names;
    for (qsizetype at = 0; at < file.size(); at += kHorseLine)
        names.append(cp932::decode(file.mid(at + 28, 36)).trimmed());
    return names;
}

std::vector<JvanRace> concat(std::vector<JvanRace> a, const std::vector<JvanRace>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const DataFile* fileNamed(const JvanSplit& split, const QString& name) {
    for (const DataFile& file : split.files)
        if (file.name == name)
            return &file;
    return nullptr;
}

QStringList namesOf(const JvanSplit& split) {
    QStringList names;
    for (const DataFile& file : split.files)
        names.append(file.name);
    return names;
}

} // namespace

TEST(JvanSplitDen, TwoVenuesOfOneDayGiveTwoRaceAndHorseFilesSplitByRunnerCounts) {
    // Runner counts differ race by race, so a split by a fixed count would go wrong.
    std::vector<JvanRace> nakayama = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 3, 10);
    nakayama[1].runners.resize(7);
    std::vector<JvanRace> kyoto = jvanMeetingDay(QDate(2002, 1, 5), u"08"_s, 2, 16);
    kyoto[0].runners.resize(12);
    const std::vector<JvanRace> all = concat(nakayama, kyoto);

    const JvanSplit split = Jvan_SplitDen(racesOf(all), horsesOf(all));
    ASSERT_EQ(split.error, u"");
    EXPECT_EQ(namesOf(split), (QStringList{u"中山20020105.den"_s, u"中山20020105.uma"_s,
                                           u"京都20020105.den"_s, u"京都20020105.uma"_s}));
    // Lines are copied unchanged.
    EXPECT_EQ(fileNamed(split, u"中山20020105.den"_s)->bytes, racesOf(nakayama));
    EXPECT_EQ(fileNamed(split, u"京都20020105.den"_s)->bytes, racesOf(kyoto));
    EXPECT_EQ(fileNamed(split, u"中山20020105.uma"_s)->bytes, horsesOf(nakayama));
    const QStringList kyotoHorses = horseNames(fileNamed(split, u"京都20020105.uma"_s)->bytes);
    ASSERT_EQ(kyotoHorses.size(), 12 + 16);
    EXPECT_EQ(kyotoHorses.front(), u"08-01-1");
    EXPECT_EQ(kyotoHorses[12], u"08-02-1");
    EXPECT_EQ(kyotoHorses.back(), u"08-02-16");
}

TEST(JvanSplitDen, ConsecutiveDaysOfOneVenueStayOneGroupNamedAfterTheFirstDay) {
    const std::vector<JvanRace> weekend = concat(jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 2, 8),
                                                 jvanMeetingDay(QDate(2002, 1, 6), u"06"_s, 2, 8));
    const JvanSplit split = Jvan_SplitDen(racesOf(weekend), horsesOf(weekend));
    EXPECT_EQ(namesOf(split), (QStringList{u"中山20020105.den"_s, u"中山20020105.uma"_s}));
    EXPECT_EQ(split.files[0].bytes.size(), 4 * kRaceLine);
    EXPECT_EQ(split.files[1].bytes.size(), 4 * 8 * kHorseLine);
}

TEST(JvanSplitDen, WithoutAHorseFileOnlyRaceFilesAreMade) {
    const std::vector<JvanRace> races = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 2, 8);
    const JvanSplit split = Jvan_SplitDen(racesOf(races), std::nullopt);
    EXPECT_EQ(namesOf(split), QStringList{u"中山20020105.den"_s});
}

TEST(JvanSplitDen, HorseLinesFollowTheRunnerCountsAtTheEdges) {
    std::vector<JvanRace> a = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 1, 3);
    std::vector<JvanRace> empty = jvanMeetingDay(QDate(2002, 1, 5), u"09"_s, 1, 0);
    std::vector<JvanRace> b = jvanMeetingDay(QDate(2002, 1, 5), u"07"_s, 1, 2);
    const std::vector<JvanRace> all = concat(concat(a, empty), b);

    // A venue whose races have no runners takes no line, and the next still gets its own.
    JvanSplit split = Jvan_SplitDen(racesOf(all), horsesOf(all));
    EXPECT_EQ(horseNames(fileNamed(split, u"中山20020105.uma"_s)->bytes),
              (QStringList{u"06-01-1"_s, u"06-01-2"_s, u"06-01-3"_s}));
    EXPECT_EQ(fileNamed(split, u"阪神20020105.uma"_s)->bytes, QByteArray());
    EXPECT_EQ(horseNames(fileNamed(split, u"中京20020105.uma"_s)->bytes),
              (QStringList{u"07-01-1"_s, u"07-01-2"_s}));

    // Lines past the runners all go to the last group; a short file leaves the last groups short.
    JvanHorse extra;
    extra.name = u"extra"_s;
    split = Jvan_SplitDen(racesOf(all), horsesOf(all) + jvanHorseRecord(extra));
    EXPECT_EQ(horseNames(fileNamed(split, u"中京20020105.uma"_s)->bytes),
              (QStringList{u"07-01-1"_s, u"07-01-2"_s, u"extra"_s}));
    split = Jvan_SplitDen(racesOf(all), horsesOf(a));
    EXPECT_EQ(horseNames(fileNamed(split, u"中山20020105.uma"_s)->bytes).size(), 3);
    EXPECT_EQ(fileNamed(split, u"中京20020105.uma"_s)->bytes, QByteArray());
}

TEST(JvanSplitDen, AVenueThatComesBackOnTheSameDayAddsToItsFilesInOrder) {
    const std::vector<JvanRace> nakayama = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 4, 5);
    const std::vector<JvanRace> kyoto = jvanMeetingDay(QDate(2002, 1, 5), u"08"_s, 1, 5);
    const std::vector<JvanRace> first(nakayama.begin(), nakayama.begin() + 2);
    const std::vector<JvanRace> second(nakayama.begin() + 2, nakayama.end());
    const std::vector<JvanRace> all = concat(concat(first, kyoto), second);

    const JvanSplit split = Jvan_SplitDen(racesOf(all), horsesOf(all));
    EXPECT_EQ(namesOf(split), (QStringList{u"中山20020105.den"_s, u"中山20020105.uma"_s,
                                           u"京都20020105.den"_s, u"京都20020105.uma"_s}));
    EXPECT_EQ(fileNamed(split, u"中山20020105.den"_s)->bytes, racesOf(nakayama));
    EXPECT_EQ(fileNamed(split, u"中山20020105.uma"_s)->bytes, horsesOf(nakayama));
}

TEST(JvanSplitDen, LinesGetCrLfAndAnUnknownVenueNamesTheDayByItsDate) {
    std::vector<JvanRace> races = jvanMeetingDay(QDate(2002, 1, 5), u"99"_s, 2, 4);
    QByteArray lfOnly = racesOf(races);
    lfOnly.replace("\r\n", "\n");
    lfOnly.chop(1); // the last line without its line end
    lfOnly += '\x1A';
    const JvanSplit split = Jvan_SplitDen(lfOnly, std::nullopt);
    ASSERT_EQ(split.error, u"");
    EXPECT_EQ(namesOf(split), QStringList{u"20020105.den"_s});
    EXPECT_EQ(split.files[0].bytes, racesOf(races));
}

TEST(JvanSplitDen, ALineOfTheWrongLengthOrADateThatIsNoDateRefusesTheSplit) {
    const std::vector<JvanRace> races = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 3, 4);
    QByteArray cut = racesOf(races);
    cut.remove(kRaceLine + 100, 10);
    EXPECT_EQ(Jvan_SplitDen(cut, std::nullopt).error,
              u"JracDen1.dat line 2 holds 1451 bytes, not the 1461 of a race record");

    QByteArray horses = horsesOf(races);
    horses.insert(kHorseLine * 5, "x");
    const JvanSplit badHorses = Jvan_SplitDen(racesOf(races), horses);
    EXPECT_EQ(badHorses.error,
              u"JracUmaj.dat line 6 holds 2880 bytes, not the 2879 of a horse record");
    EXPECT_TRUE(badHorses.files.empty());

    QByteArray climbing = racesOf(races);
    climbing.replace(0, 8, "../../x/");
    EXPECT_EQ(Jvan_SplitDen(climbing, std::nullopt).error,
              u"JracDen1.dat line 1: \"../../x/\" is no date");
}

TEST(JvanRenameSch, TheScheduleIsKeptUnderTheYearOfItsFirstLine) {
    JvanSchedule record;
    record.date = QDate(2002, 12, 22);
    record.name = u"有馬記念"_s;
    const QByteArray schedule = jvanScheduleRecord(record) + jvanScheduleRecord(record);
    const JvanScheduleImport kept = Jvan_RenameSch(schedule);
    EXPECT_EQ(kept.error, u"");
    EXPECT_EQ(kept.file.name, u"Jra2002.sch");
    EXPECT_EQ(kept.file.bytes, schedule);
    EXPECT_EQ(JvanScheduleName(2002), u"Jra2002.sch");

    for (const QByteArray& bad : {QByteArray(), QByteArray("20\r\n2002"), QByteArray("../x")})
        EXPECT_TRUE(Jvan_RenameSch(bad).error.startsWith(u"JracSch1.dat: its first line starts"_s))
            << bad.toStdString();
}
