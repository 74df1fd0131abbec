#pragma once

#include <array>
#include <optional>
#include <QByteArray>
#include <QDate>
#include <QString>
#include <vector>

// Writers of the KOL data lines from plain structures: race records (kol_den1.kd2, ".de1"),
// runner records (kol_den2.kd2, ".de2"), horse records (kol_uma.kd2, ".uma") and lines of the
// odds-archive files, each ended by CR LF. The layouts are written out here on their own, apart
// from the readers, so that a reader cutting a field from the wrong place fails its tests. Codes
// and digit fields are texts as stored, so that a test can write a blank or garbled one; texts
// longer than their field are cut before the first character that would not fit whole.
//
//     std::vector<KolRace> day = kolMeetingDay(QDate(2002, 1, 5), u"04"_s);
//     QByteArray races = kolRaceLines(day), runners = kolRunnerLines(day);
namespace morv::test {

// The race key that opens every KOL line.
struct KolKey {
    QString venue = QStringLiteral("04"); // KOL code: 東京
    QString meeting = QStringLiteral("01");
    QString dayNumber = QStringLiteral("01");
    QString race = QStringLiteral("01");
    QDate date{2002, 1, 5};
    std::optional<QString> month; // none: the date's month, 2 digits
};

struct KolEntry {
    QString frame;  // 1 digit
    QString number; // 2 digits
};

struct KolRunner {
    KolKey key;
    QString name; // up to 30 bytes
    QString sex = QStringLiteral("0");
    QString age = QStringLiteral("04");
    QString blinker = QStringLiteral(" ");
    QString carried = QStringLiteral("550"); // 0.1 kg
    QString jockey;                          // up to 8 bytes
    QString mark = QStringLiteral(" ");
    std::array<QString, 3> trainings{QStringLiteral(" "), QStringLiteral(" "),
                                     QStringLiteral(" ")}; // evaluation codes
};

struct KolRace {
    KolKey key;
    QString weekday = QStringLiteral("01");
    QString jump = QStringLiteral("0");
    QString edition = QStringLiteral("000");
    QString name; // up to 30 bytes
    QString grade = QStringLiteral(" ");
    QString weightRule = QStringLiteral("03");
    QString additionalCondition = QStringLiteral("  ");
    QString designation = QStringLiteral("  ");
    QString ageClass = QStringLiteral("3");
    QString classCode = QStringLiteral("00004");
    QString surface = QStringLiteral("1");
    QString direction = QStringLiteral("1");
    QString courseRoute = QStringLiteral("0");
    QString courseLane = QStringLiteral("0");
    QString distance = QStringLiteral("1600");
    QString recordDate = QStringLiteral("19990501");
    QString recordTime = QStringLiteral("1322");
    QString recordHorse;
    QString recordCarried = QStringLiteral("570");
    QString recordJockey;
    QString preSale = QStringLiteral("1");
    QString postTime = QStringLiteral("10:05");
    std::optional<QString> runnerCount; // none: the number of runners, 2 digits
    std::array<QString, 2> times{QStringLiteral("0350"), QStringLiteral("0355")};
    QString pace = QStringLiteral("1");
    std::vector<KolRunner> runners; // the first 28 fill the runner entries

    QString runnerCountText() const;
};

using KolCounts = std::array<int, 4>; // first, second, third, unplaced

struct KolPastRace {
    KolKey key{QStringLiteral("05"), QStringLiteral("05"), QStringLiteral("07"),
               QStringLiteral("11"), QDate(2001, 12, 22),  std::nullopt};
    QString weekday = QStringLiteral("01");
    QString shortName; // 14 bytes
    QString grade = QStringLiteral(" ");
    QString classCode = QStringLiteral("00004");
    QString surface = QStringLiteral("1");
    QString distance = QStringLiteral("2500");
    QString runners = QStringLiteral("16");
    QString weather = QStringLiteral("0");
    QString going = QStringLiteral("0");
    QString carried = QStringLiteral("570");
    QString bodyWeight = QStringLiteral("480");
    QString weightChange = QStringLiteral("+04");
    QString speedFigure = QStringLiteral("052");
    QString jockey; // up to 8 bytes
    QString popularity = QStringLiteral("02");
    QString position = QStringLiteral("03");
    QString time = QStringLiteral("2325");
    QString timeDifference = QStringLiteral("003");
    QString lastThreeFurlongs = QStringLiteral("345");
    std::array<QString, 4> corners{QStringLiteral("45"), QStringLiteral("44"), QStringLiteral("43"),
                                   QStringLiteral("42")};
    QString training = QStringLiteral("2");
    QString otherHorse; // up to 30 bytes
};

struct KolHorse {
    QString name; // up to 30 bytes
    QString birthDate = QStringLiteral("19990401");
    QString coatColour = QStringLiteral("03");
    QString breedingArea = QStringLiteral("001");
    QString symbol = QStringLiteral("00");
    QString sex = QStringLiteral("0");
    QString age = QStringLiteral("04");
    std::array<QString, 4> pedigree; // names up to 34 bytes
    QString owner, breeder;          // up to 20 bytes
    QString trainer;                 // short form, up to 8 bytes
    QString affiliation = QStringLiteral("東");
    std::array<QString, 5> prizes;           // 10 digits each
    QString codes = QStringLiteral("12345"); // the five one-byte codes returned as stored
    KolCounts allRaces{}, local{};           // 3 digits each
    KolCounts runningStyle{}, turfRight{}, turfLeft{}, dirtRight{}, dirtLeft{}, straight{},
        jump{};                                                     // 2 digits each
    std::array<KolCounts, 4> turfGoing{}, dirtGoing{}, jumpGoing{}; // 良, 稍重, 重, 不良
    std::array<KolCounts, 8> turfDistance{}, dirtDistance{};        // classes 1 to 8
    std::array<std::optional<KolPastRace>, 5> past;                 // none: a blank entry
};

// One race's odds: fields hold the odds × 10 in digits, "*" above the scale or "-" none; blank
// when empty.
struct KolOdds {
    KolKey key;
    QString weekday = QStringLiteral("01");
    QString name; // up to 30 bytes
    QString grade = QStringLiteral(" ");
    QString weightRule = QStringLiteral("03");
    QString ageClass = QStringLiteral("3");
    QString classCode = QStringLiteral("00004");
    QString saleKind = QStringLiteral("1"); // "0" a forecast for a same-day sale
    QString oddsTime = QStringLiteral("1005");
    QString runners = QStringLiteral("16");
    std::array<QString, 18> win;       // horse h at h - 1
    std::array<QString, 36> bracket;   // by bracket pair index: (1,1), (1,2) .. (8,8)
    std::array<QString, 153> quinella; // by the 18-horse pair index: (1,2), (1,3) .. (17,18)

    // The quinella field of horses a < b: pair (1,2) is the first, (17,18) the last whatever
    // the number of runners.
    QString& pair(int a, int b) {
        return quinella.at(std::size_t(18 * (a - 1) - a * (a - 1) / 2 + b - a - 1));
    }
};

QByteArray kolRaceRecord(const KolRace& race);       // 777 bytes + CR LF
QByteArray kolRunnerRecord(const KolRunner& runner); // 741 bytes + CR LF
QByteArray kolHorseRecord(const KolHorse& horse);    // 5164 bytes + CR LF
QByteArray kolOddsRecord(const KolOdds& odds);       // 1502 bytes + CR LF
// A line of `length` bytes with CR LF opened by `key`, the rest digits: an odds record (1504) or
// a line of a file nothing reads.
QByteArray kolKeyedLine(const KolKey& key, qsizetype length);

// Races 1..raceCount of a meeting day with `runners` runners each: horse n is "トウカイ" and n
// in full-width digits, its jockey "騎手" and n.
std::vector<KolRace> kolMeetingDay(QDate date, const QString& venue, int raceCount = 12,
                                   int runners = 16);

// The lines of the races, of all their runners in order, and a horse line per runner named
// after it.
QByteArray kolRaceLines(const std::vector<KolRace>& races);
QByteArray kolRunnerLines(const std::vector<KolRace>& races);
QByteArray kolHorseLines(const std::vector<KolRace>& races);

// The stem of a key's meeting day: the venue name (KOL codes 00 to 10 only) and YYYYMMDD.
QString kolStem(const KolKey& key);

} // namespace morv::test
