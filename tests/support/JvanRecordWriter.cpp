#include "JvanRecordWriter.h"

#include "app/Cp932.h"
#include "app/Vocabulary.h"
#include "app/Width.h"
#include "RecordBytes.h"

namespace morv::test {
namespace {

// A record of blanks filled field by field; the last two bytes are CR LF.
class Line {
  public:
    explicit Line(qsizetype length) : m_bytes(length, ' ') {
        m_bytes[length - 2] = '\r';
        m_bytes[length - 1] = '\n';
    }

    // `text` from `offset`, cut to the characters that fit whole into `width` bytes.
    void put(qsizetype offset, qsizetype width, QStringView text) {
        QByteArray field;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QByteArray c = cp932::encode(text.mid(i, 1));
            if (field.size() + c.size() > width)
                break;
            field += c;
        }
        m_bytes.replace(offset, field.size(), field);
    }
    void digits(qsizetype offset, qsizetype width, int value) {
        put(offset, width, QString::number(value).rightJustified(width, u'0'));
    }
    void counts(qsizetype offset, const JvanCounts& counts) {
        for (std::size_t c = 0; c < counts.size(); ++c)
            digits(offset + 3 * qsizetype(c), 3, counts[c]);
    }

    const QByteArray& bytes() const { return m_bytes; }

  private:
    QByteArray m_bytes;
};

void putDate(Line& line, qsizetype offset, QDate date) {
    line.digits(offset, 4, date.year());
    line.digits(offset + 4, 2, date.month());
    line.digits(offset + 6, 2, date.day());
}

void putSlot(Line& line, qsizetype slot, const JvanRunner& runner) {
    line.put(slot, 2, runner.number);
    line.put(slot + 2, 1, runner.frame);
    line.put(slot + 3, 10, QStringLiteral("1999100001"));
    line.put(slot + 13, 18, runner.name);
    line.put(slot + 31, 1, runner.sex);
    line.put(slot + 32, 3, runner.carried);
    line.put(slot + 35, 1, runner.blinker);
    line.put(slot + 36, 5, QStringLiteral("00666"));
    line.put(slot + 41, 8, runner.jockey);
    line.put(slot + 49, 1, runner.apprentice);
    line.put(slot + 50, 5, QStringLiteral("00777"));
    line.put(slot + 55, 8, runner.trainer);
}

void putPastRace(Line& line, qsizetype entry, const JvanPastRace& past) {
    putDate(line, entry, past.date);
    if (past.month)
        line.put(entry + 4, 2, QString(*past.month).leftJustified(2, u' '));
    line.put(entry + 8, 2, past.venue);
    line.put(entry + 10, 2, past.meeting);
    line.put(entry + 12, 2, past.dayNumber);
    line.put(entry + 14, 2, past.race);
    line.put(entry + 16, 6, past.label);
    line.put(entry + 22, 1, past.grade);
    line.put(entry + 28, 1, QStringLiteral("4"));
    line.put(entry + 29, 3, past.condition);
    line.put(entry + 56, 4, past.distance);
    line.put(entry + 60, 2, past.track);
    line.put(entry + 72, 2, past.runners);
    line.put(entry + 78, 1, past.going);
    line.put(entry + 79, 1, past.weather);
    line.put(entry + 80, 2, QStringLiteral("07"));
    line.put(entry + 82, 1, QStringLiteral("4"));
    line.put(entry + 83, 1, QStringLiteral("1"));
    line.put(entry + 84, 3, past.carried);
    line.put(entry + 93, 8, past.jockey);
    line.put(entry + 116, 3, past.bodyWeight);
    line.put(entry + 119, 3, past.weightChange);
    for (std::size_t c = 0; c < past.corners.size(); ++c)
        line.put(entry + 122 + 2 * qsizetype(c), 2, past.corners[c]);
    line.put(entry + 130, 3, past.firstSectional);
    line.put(entry + 133, 3, past.lastThreeFurlongs);
    line.put(entry + 136, 4, past.time);
    line.put(entry + 140, 3, QStringLiteral("K  "));
    line.put(entry + 145, 2, past.position);
    line.put(entry + 147, 2, past.popularity);
    line.put(entry + 181, 10, QStringLiteral("1998100002"));
    line.put(entry + 191, 18, past.otherHorse);
    line.put(entry + 212, 3, past.timeDifference);
}

} // namespace

QString JvanRace::runnerCountText() const {
    return runnerCount ? *runnerCount : QString::number(runners.size()).rightJustified(2, u'0');
}

QByteArray jvanRaceRecord(const JvanRace& race) {
    Line line(1463);
    putDate(line, 0, race.date);
    line.put(8, 2, race.venue);
    line.put(10, 2, race.meeting);
    line.put(12, 2, race.dayNumber);
    line.put(14, 2, race.race);
    line.put(16, 1, race.weekday);
    line.put(17, 60, race.name);
    line.put(77, 6, QStringLiteral("ﾃｽﾄ"));
    line.put(83, 3, race.edition);
    line.put(86, 1, race.grade);
    line.put(87, 2, race.kind);
    line.put(92, 1, race.weightRule);
    // Conditions one to four differ from the fifth, which alone is read.
    line.put(93, 12, QStringLiteral("A01B02C03D04"));
    line.put(105, 3, race.classCode);
    line.put(132, 4, race.distance);
    line.put(136, 2, race.track);
    line.put(148, 49, QString(49, u'9'));
    for (std::size_t i = 0; i < race.prizes.size(); ++i)
        line.put(197 + 7 * qsizetype(i), 7, race.prizes[i]);
    line.put(232, 84, QString(84, u'8'));
    line.put(319, 4, race.postTime);
    line.put(324, 2, race.runnerCountText());
    line.put(326, 1, race.preSale);
    for (std::size_t k = 0; k < race.runners.size() && k < 18; ++k)
        putSlot(line, 327 + 63 * qsizetype(k), race.runners[k]);
    return line.bytes();
}

QByteArray jvanHorseRecord(const JvanHorse& horse) {
    Line line(2881);
    line.put(0, 10, QStringLiteral("1999100001"));
    line.put(11, 8, QStringLiteral("20011222"));
    line.put(20, 8, QStringLiteral("20020101"));
    line.put(28, 36, horse.name);
    line.put(64, 8, horse.birthDate);
    line.put(73, 1, horse.sex);
    line.put(74, 2, horse.coatColour);
    line.put(76, 2, horse.symbol);
    for (std::size_t i = 0; i < horse.pedigree.size(); ++i) {
        line.put(78 + 57 * qsizetype(i), 36, horse.pedigree[i]);
        line.put(78 + 57 * qsizetype(i) + 36, 21, QString(21, u'7'));
    }
    line.put(420, 24, horse.breedingArea);
    line.put(444, 40, horse.breeder);
    line.put(490, 40, horse.owner);
    line.put(550, 5, QStringLiteral("00777"));
    line.put(555, 8, horse.trainer);
    line.put(588, 7, horse.prizeFirst);
    line.put(595, 7, horse.prizeSecond);
    line.put(602, 7, horse.prizeTotals[0]);
    line.put(609, 7, horse.prizeTotals[1]);
    line.counts(616, horse.allRaces);
    line.counts(628, horse.turfRight);
    line.counts(640, horse.turfLeft);
    line.counts(652, horse.dirtRight);
    line.counts(664, horse.dirtLeft);
    line.counts(676, {9, 9, 9, 9});
    for (std::size_t g = 0; g < 4; ++g) {
        line.counts(688 + 12 * qsizetype(g), horse.turfGoing[g]);
        line.counts(736 + 12 * qsizetype(g), horse.dirtGoing[g]);
        line.counts(784 + 12 * qsizetype(g), horse.jumpGoing[g]);
    }
    for (std::size_t d = 0; d < 3; ++d) {
        line.counts(832 + 12 * qsizetype(d), horse.turfDistance[d]);
        line.counts(868 + 12 * qsizetype(d), horse.dirtDistance[d]);
    }
    for (std::size_t k = 0; k < horse.past.size(); ++k)
        if (horse.past[k])
            putPastRace(line, 904 + 215 * qsizetype(k), *horse.past[k]);
    line.put(1979, 900, QString(900, u'6'));
    return line.bytes();
}

QByteArray jvanScheduleRecord(const JvanSchedule& schedule) {
    Line line(287);
    putDate(line, 0, schedule.date);
    line.put(8, 2, schedule.venue);
    line.put(10, 2, schedule.meeting);
    line.put(12, 2, schedule.dayNumber);
    line.put(14, 1, schedule.weekday);
    line.put(15, 60, schedule.name);
    line.put(75, 6, schedule.shortName);
    line.put(81, 3, schedule.edition);
    line.put(84, 1, schedule.grade);
    line.put(85, 200, QString(200, u'5'));
    return line.bytes();
}

JvanRunner jvanRunner(int number, int runners) {
    JvanRunner runner;
    runner.number = QString::number(number).rightJustified(2, u'0');
    runner.frame = QString::number(FrameOfHorse(number, runners));
    runner.name = QStringLiteral("サクラ") + width::widen(QString::number(number));
    runner.sex = QString::number(1 + number % 3);
    runner.carried = QString::number(550 + 5 * (number % 4));
    runner.jockey = QStringLiteral("騎手") + width::widen(QString::number(number));
    runner.apprentice = QString::number(number % 4);
    runner.trainer = QStringLiteral("調教") + width::widen(QString::number(number));
    return runner;
}

std::vector<JvanRace> jvanMeetingDay(QDate date, const QString& venue, int raceCount, int runners) {
    std::vector<JvanRace> races;
    for (int r = 1; r <= raceCount; ++r) {
        JvanRace race;
        race.date = date;
        race.venue = venue;
        race.race = QString::number(r).rightJustified(2, u'0');
        race.name = QStringLiteral("第%1競走").arg(r);
        race.postTime = QStringLiteral("%1%2")
                            .arg(9 + r / 2, 2, 10, QChar(u'0'))
                            .arg(r % 2 * 30, 2, 10, QChar(u'0'));
        for (int n = 1; n <= runners; ++n)
            race.runners.push_back(jvanRunner(n, runners));
        races.push_back(race);
    }
    return races;
}

QByteArray jvanRaceLines(const std::vector<JvanRace>& races) {
    QByteArray bytes;
    for (const JvanRace& race : races)
        bytes += jvanRaceRecord(race);
    return bytes;
}

QByteArray jvanHorseLines(const std::vector<JvanRace>& races) {
    QByteArray bytes;
    for (const JvanRace& race : races)
        for (const JvanRunner& runner : race.runners) {
            JvanHorse horse;
            horse.name = runner.name;
            bytes += jvanHorseRecord(horse);
        }
    return bytes;
}

QString jvanStem(const JvanRace& race) {
    return VenueName(race.venue.toInt()) + race.date.toString(u"yyyyMMdd");
}

QString writeJvanRaceFile(const QString& folder, const QString& stem,
                          const std::vector<JvanRace>& races) {
    QByteArray bytes;
    for (const JvanRace& race : races)
        bytes += jvanRaceRecord(race);
    return writeDataFile(folder, stem + QStringLiteral(".den"), bytes);
}

QString writeJvanHorseFile(const QString& folder, const QString& stem,
                           const std::vector<JvanHorse>& horses) {
    QByteArray bytes;
    for (const JvanHorse& horse : horses)
        bytes += jvanHorseRecord(horse);
    return writeDataFile(folder, stem + QStringLiteral(".uma"), bytes);
}

} // namespace morv::test
