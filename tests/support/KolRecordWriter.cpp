#include "KolRecordWriter.h"

#include "app/Vocabulary.h"
#include "app/Width.h"
#include "RecordBytes.h"

namespace morv::test {
namespace {

// A record of blanks ended by CR LF.
RecordBytes line(qsizetype length) {
    RecordBytes bytes(length);
    bytes.put(length - 2, u"\r\n");
    return bytes;
}

void putKey(RecordBytes& line, qsizetype at, const KolKey& key) {
    line.putField(at, 2, key.venue);
    line.put(at + 2, u"9999"); // not read
    line.putField(at + 6, 2, key.meeting);
    line.putField(at + 8, 2, key.dayNumber);
    line.putField(at + 10, 2, key.race);
    line.putNumber(at + 12, key.date.year(), 4);
    if (key.month)
        line.putField(at + 16, 2, QString(*key.month).leftJustified(2, u' '));
    else
        line.putNumber(at + 16, key.date.month(), 2);
    line.putNumber(at + 18, key.date.day(), 2);
}

void putCounts(RecordBytes& line, qsizetype at, const KolCounts& counts, int digits) {
    for (std::size_t c = 0; c < counts.size(); ++c)
        line.putNumber(at + digits * qsizetype(c), counts[c], digits);
}

void putPastRace(RecordBytes& line, qsizetype at, const KolPastRace& past) {
    putKey(line, at, past.key);
    line.putField(at + 20, 2, past.weekday);
    line.put(at + 22, u"8888888");
    line.putField(at + 29, 30, QStringLiteral("有馬記念"));
    line.putField(at + 59, 14, past.shortName);
    line.putField(at + 73, 1, past.grade);
    line.put(at + 74, u"01");
    line.putField(at + 100, 5, past.classCode);
    line.putField(at + 115, 1, past.surface);
    line.put(at + 116, u"100");
    line.putField(at + 119, 4, past.distance);
    line.putField(at + 123, 2, past.runners);
    line.put(at + 127, u"1");
    line.putField(at + 128, 1, past.weather);
    line.putField(at + 129, 1, past.going);
    line.putField(at + 242, 3, past.carried);
    line.putField(at + 245, 3, past.bodyWeight);
    line.putField(at + 248, 3, past.weightChange);
    line.putField(at + 251, 3, past.speedFigure);
    line.put(at + 254, u"00666");
    line.putField(at + 291, 8, past.jockey);
    line.putField(at + 359, 2, past.popularity);
    line.putField(at + 366, 2, past.position);
    line.putField(at + 374, 4, past.time);
    line.put(at + 378, u"012");
    line.putField(at + 381, 3, past.timeDifference);
    line.putField(at + 387, 3, past.lastThreeFurlongs);
    for (std::size_t c = 0; c < past.corners.size(); ++c)
        line.putField(at + 390 + 2 * qsizetype(c), 2, past.corners[c]);
    line.putField(at + 399 + 76, 1, past.training);
    line.putField(at + 516, 30, past.otherHorse);
}

} // namespace

QString KolRace::runnerCountText() const {
    return runnerCount ? *runnerCount : QString::number(runners.size()).rightJustified(2, u'0');
}

QByteArray kolRaceRecord(const KolRace& race) {
    RecordBytes r = line(779);
    putKey(r, 0, race.key);
    r.putField(20, 2, race.weekday);
    r.put(22, u"77");
    r.putField(24, 1, race.jump);
    r.putField(25, 3, race.edition);
    r.putField(28, 30, race.name);
    r.putField(58, 14, QStringLiteral("ﾃｽﾄ"));
    r.putField(72, 1, race.grade);
    r.putField(73, 2, race.weightRule);
    r.put(75, QString(18, u'6'));
    r.putField(93, 2, race.additionalCondition);
    r.putField(95, 2, race.designation);
    r.putField(98, 1, race.ageClass);
    r.putField(99, 5, race.classCode);
    r.putField(104, 1, race.surface);
    r.putField(105, 1, race.direction);
    r.putField(106, 1, race.courseRoute);
    r.putField(107, 1, race.courseLane);
    r.putField(108, 4, race.distance);
    r.putField(113, 8, race.recordDate);
    r.putField(121, 4, race.recordTime);
    r.putField(125, 30, race.recordHorse);
    r.putField(155, 3, race.recordCarried);
    r.putField(158, 8, race.recordJockey);
    r.put(166, QString(53, u'5'));
    r.put(276, QString(45, u'4'));
    r.putField(330, 1, race.preSale);
    r.putField(331, 5, race.postTime);
    r.putField(336, 2, race.runnerCountText());
    r.putField(340, 4, race.times[0]);
    r.putField(344, 4, race.times[1]);
    r.putField(348, 1, race.pace);
    for (std::size_t i = 0; i < race.runners.size() && i < 28; ++i) {
        const qsizetype entry = 497 + 10 * qsizetype(i);
        r.putField(entry, 1, QString::number(FrameOfHorse(int(i) + 1, int(race.runners.size()))));
        r.putNumber(entry + 1, qint64(i) + 1, 2);
        r.put(entry + 3, u"3333333");
    }
    return r.bytes();
}

QByteArray kolRunnerRecord(const KolRunner& runner) {
    RecordBytes r = line(743);
    putKey(r, 0, runner.key);
    r.put(20, u"222222222222");
    r.putField(32, 30, runner.name);
    r.putField(64, 1, runner.sex);
    r.putField(65, 2, runner.age);
    r.putField(67, 80, QStringLiteral("父馬名"));
    r.putField(147, 1, runner.blinker);
    r.putField(148, 3, runner.carried);
    r.put(151, u"00666");
    r.putField(156, 32, QStringLiteral("騎手フルネーム"));
    r.putField(188, 8, runner.jockey);
    r.put(206, u"00777");
    r.putField(254, 1, runner.mark);
    for (std::size_t j = 0; j < runner.trainings.size(); ++j) {
        const qsizetype entry = 255 + 117 * qsizetype(j);
        r.put(entry, QString(76, u'1'));
        r.putField(entry + 76, 1, runner.trainings[j]);
        r.put(entry + 77, QString(40, u'1'));
    }
    return r.bytes();
}

QByteArray kolHorseRecord(const KolHorse& horse) {
    RecordBytes r = line(5166);
    r.put(0, u"1999001");
    r.putField(7, 30, horse.name);
    r.putField(77, 8, horse.birthDate);
    r.putField(85, 2, horse.coatColour);
    r.put(87, u"01");
    r.putField(89, 3, horse.breedingArea);
    r.putField(92, 2, horse.symbol);
    r.putField(94, 1, horse.sex);
    r.putField(95, 2, horse.age);
    for (std::size_t i = 0; i < horse.pedigree.size(); ++i) {
        r.put(97 + 41 * qsizetype(i), u"1990001");
        r.putField(97 + 41 * qsizetype(i) + 7, 34, horse.pedigree[i]);
    }
    r.put(261, QString(122, u'7'));
    r.putField(383, 20, horse.owner);
    r.putField(463, 20, horse.breeder);
    r.put(488, u"00777");
    r.putField(493, 32, QStringLiteral("調教師フルネーム"));
    r.putField(525, 8, horse.trainer);
    r.putField(533, 2, horse.affiliation);
    for (std::size_t i = 0; i < horse.prizes.size(); ++i)
        r.putField(569 + 10 * qsizetype(i), 10, horse.prizes[i]);
    r.putField(619, 5, horse.codes);
    r.put(624, u"20011222");
    putCounts(r, 632, horse.allRaces, 3);
    putCounts(r, 644, horse.local, 3);
    r.put(656, u"99999999");
    const std::pair<qsizetype, const KolCounts*> groups[] = {
        {664, &horse.runningStyle}, {672, &horse.turfRight}, {680, &horse.turfLeft},
        {688, &horse.dirtRight},    {696, &horse.dirtLeft},  {704, &horse.straight},
        {712, &horse.jump},
    };
    for (const auto& [at, counts] : groups)
        putCounts(r, at, *counts, 2);
    for (std::size_t g = 0; g < 4; ++g) {
        putCounts(r, 720 + 8 * qsizetype(g), horse.turfGoing[g], 2);
        putCounts(r, 752 + 8 * qsizetype(g), horse.dirtGoing[g], 2);
        putCounts(r, 784 + 8 * qsizetype(g), horse.jumpGoing[g], 2);
    }
    for (std::size_t c = 0; c < 8; ++c) {
        putCounts(r, 816 + 8 * qsizetype(c), horse.turfDistance[c], 2);
        putCounts(r, 880 + 8 * qsizetype(c), horse.dirtDistance[c], 2);
    }
    r.put(944, QString(120, u'6'));
    for (std::size_t k = 0; k < horse.past.size(); ++k)
        if (horse.past[k])
            putPastRace(r, 1064 + 590 * qsizetype(k), *horse.past[k]);
    r.put(4014, QString(1150, u'5'));
    return r.bytes();
}

QByteArray kolOddsRecord(const KolOdds& odds) {
    RecordBytes r = line(1504);
    putKey(r, 0, odds.key);
    r.putField(20, 2, odds.weekday);
    r.put(22, u"555555");
    r.putField(28, 30, odds.name);
    r.putField(72, 1, odds.grade);
    r.putField(73, 2, odds.weightRule);
    r.putField(98, 1, odds.ageClass);
    r.putField(99, 5, odds.classCode);
    r.putField(104, 1, odds.saleKind);
    r.putField(105, 4, odds.oddsTime);
    r.putField(109, 2, odds.runners);
    const auto putOdds = [&](qsizetype start, qsizetype width, const auto& fields) {
        for (std::size_t i = 0; i < fields.size(); ++i)
            r.putField(start + width * qsizetype(i), width, fields[i].rightJustified(width, u' '));
    };
    putOdds(161, 5, odds.win);
    putOdds(251, 5, odds.bracket);
    putOdds(431, 7, odds.quinella);
    return r.bytes();
}

QByteArray kolKeyedLine(const KolKey& key, qsizetype length) {
    RecordBytes r = line(length);
    r.put(20, QString(length - 22, u'0'));
    putKey(r, 0, key);
    return r.bytes();
}

std::vector<KolRace> kolMeetingDay(QDate date, const QString& venue, int raceCount, int runners) {
    std::vector<KolRace> races;
    for (int n = 1; n <= raceCount; ++n) {
        KolRace race;
        race.key.venue = venue;
        race.key.date = date;
        race.key.race = QString::number(n).rightJustified(2, u'0');
        race.name = QStringLiteral("第%1競走").arg(n);
        for (int h = 1; h <= runners; ++h) {
            KolRunner runner;
            runner.key = race.key;
            runner.name = QStringLiteral("トウカイ") + width::widen(QString::number(h));
            runner.jockey = QStringLiteral("騎手") + width::widen(QString::number(h));
            race.runners.push_back(runner);
        }
        races.push_back(race);
    }
    return races;
}

QByteArray kolRaceLines(const std::vector<KolRace>& races) {
    QByteArray bytes;
    for (const KolRace& race : races)
        bytes += kolRaceRecord(race);
    return bytes;
}

QByteArray kolRunnerLines(const std::vector<KolRace>& races) {
    QByteArray bytes;
    for (const KolRace& race : races)
        for (const KolRunner& runner : race.runners)
            bytes += kolRunnerRecord(runner);
    return bytes;
}

QByteArray kolHorseLines(const std::vector<KolRace>& races) {
    QByteArray bytes;
    for (const KolRace& race : races)
        for (const KolRunner& runner : race.runners) {
            KolHorse horse;
            horse.name = runner.name;
            bytes += kolHorseRecord(horse);
        }
    return bytes;
}

QString kolStem(const KolKey& key) {
    static const QStringList kNames =
        QStringLiteral("京都 阪神 中京 小倉 東京 中山 福島 新潟 札幌 函館 大井").split(u' ');
    return kNames.value(key.venue.toInt()) + key.date.toString(u"yyyyMMdd");
}

} // namespace morv::test
