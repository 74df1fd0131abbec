#pragma once

#include <array>
#include <optional>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

// Writers of the JRA-VAN data files from plain structures: race records (".den"), horse records
// (".uma") and schedule records (".sch"), each line ended by CR LF. The layouts are written out
// here on their own, apart from the readers, so that a reader cutting a field from the wrong
// place fails its tests. Codes and digit fields are texts as stored, so that a test can write a
// blank or garbled one; texts longer than their field are cut before the first character that
// would not fit whole.
//
//     std::vector<JvanRace> day = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s);
//     day[10].runners[0].carried = u"000"_s;
//     writeJvanRaceFile(dir, jvanStem(day[0]), day);
namespace morv::test {

struct JvanRunner {
    QString number; // 2 digits
    QString frame;  // 1 digit
    QString name;   // up to 18 bytes
    QString sex = QStringLiteral("1");
    QString carried = QStringLiteral("550"); // 0.1 kg
    QString blinker = QStringLiteral(" ");
    QString jockey; // up to 8 bytes
    QString apprentice = QStringLiteral("0");
    QString trainer; // up to 8 bytes
};

struct JvanRace {
    QDate date{2002, 1, 5};
    QString venue = QStringLiteral("06");
    QString meeting = QStringLiteral("01");
    QString dayNumber = QStringLiteral("01");
    QString race = QStringLiteral("01");
    QString weekday = QStringLiteral("1");
    QString name; // up to 60 bytes
    QString edition = QStringLiteral("000");
    QString grade = QStringLiteral(" ");
    QString kind = QStringLiteral("13");
    QString weightRule = QStringLiteral("4");
    QString classCode = QStringLiteral("999"); // the fifth condition code
    QString distance = QStringLiteral("1600");
    QString track = QStringLiteral("17");
    std::array<QString, 5> prizes; // the second prize-money list, 7 digits each
    QString postTime = QStringLiteral("1005");
    std::optional<QString> runnerCount; // none: the number of runners, 2 digits
    QString preSale = QStringLiteral("1");
    std::vector<JvanRunner> runners; // at most 18 are written

    QString runnerCountText() const;
};

using JvanCounts = std::array<int, 4>; // first, second, third, unplaced

struct JvanPastRace {
    QDate date{2001, 12, 22};
    QString venue = QStringLiteral("06");
    QString meeting = QStringLiteral("05");
    QString dayNumber = QStringLiteral("07");
    QString race = QStringLiteral("11");
    std::optional<QString> month; // none: the date's month, 2 digits
    QString label;                // short race label, 6 bytes
    QString grade = QStringLiteral(" ");
    QString condition = QStringLiteral("999");
    QString distance = QStringLiteral("2500");
    QString track = QStringLiteral("18");
    QString runners = QStringLiteral("16");
    QString going = QStringLiteral("1");
    QString weather = QStringLiteral("1");
    QString carried = QStringLiteral("570");
    QString jockey; // up to 8 bytes
    QString bodyWeight = QStringLiteral("480");
    QString weightChange = QStringLiteral("+04");
    std::array<QString, 4> corners{QStringLiteral("05"), QStringLiteral("04"), QStringLiteral("03"),
                                   QStringLiteral("02")};
    QString firstSectional = QStringLiteral("360");
    QString lastThreeFurlongs = QStringLiteral("345");
    QString time = QStringLiteral("2325");
    QString position = QStringLiteral("03");
    QString popularity = QStringLiteral("02");
    QString otherHorse; // up to 18 bytes
    QString timeDifference = QStringLiteral("003");
};

struct JvanHorse {
    QString name; // up to 36 bytes
    QString birthDate = QStringLiteral("19990401");
    QString sex = QStringLiteral("1");
    QString coatColour = QStringLiteral("03");
    QString symbol = QStringLiteral("00");
    std::array<QString, 6> pedigree; // names up to 36 bytes
    QString breedingArea, breeder, owner;
    QString trainer; // up to 8 bytes
    QString prizeFirst, prizeSecond;
    std::array<QString, 2> prizeTotals;
    JvanCounts allRaces{}, turfRight{}, turfLeft{}, dirtRight{}, dirtLeft{};
    std::array<JvanCounts, 4> turfGoing{}, dirtGoing{}, jumpGoing{}; // 良, 稍重, 重, 不良
    std::array<JvanCounts, 3> turfDistance{}, dirtDistance{};        // -1600, -2200, 2201-
    std::array<std::optional<JvanPastRace>, 5> past;                 // none: a blank entry
};

struct JvanSchedule {
    QDate date{2002, 12, 22};
    QString venue = QStringLiteral("06");
    QString meeting = QStringLiteral("05");
    QString dayNumber = QStringLiteral("08");
    QString weekday = QStringLiteral("2");
    QString name;
    QString shortName;
    QString edition = QStringLiteral("   ");
    QString grade = QStringLiteral(" ");
};

QByteArray jvanRaceRecord(const JvanRace& race);             // 1461 bytes + CR LF
QByteArray jvanHorseRecord(const JvanHorse& horse);          // 2879 bytes + CR LF
QByteArray jvanScheduleRecord(const JvanSchedule& schedule); // 285 bytes + CR LF

// Races 1..raceCount of a meeting day with `runners` named runners each: horse n is "サクラ" and
// n in full-width digits, its jockey "騎手" and n, weight carried 55.0 + 0.5 × (n mod 4).
std::vector<JvanRace> jvanMeetingDay(QDate date, const QString& venue, int raceCount = 12,
                                     int runners = 16);
JvanRunner jvanRunner(int number, int runners);

// The records of the races, as an archive's race-card member holds them, and a horse record per
// runner named after it, as its horse member does.
QByteArray jvanRaceLines(const std::vector<JvanRace>& races);
QByteArray jvanHorseLines(const std::vector<JvanRace>& races);

// The stem of a race's meeting day: the venue name (JRA courses only) and YYYYMMDD.
QString jvanStem(const JvanRace& race);

// Writes the records as the file stem + extension in `folder` (created when missing) and gives
// its path; throws when it cannot.
QString writeJvanRaceFile(const QString& folder, const QString& stem,
                          const std::vector<JvanRace>& races);
QString writeJvanHorseFile(const QString& folder, const QString& stem,
                           const std::vector<JvanHorse>& horses);

} // namespace morv::test
