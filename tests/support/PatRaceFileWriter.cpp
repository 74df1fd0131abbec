#include "PatRaceFileWriter.h"

#include "app/Cp932.h"
#include "app/Vocabulary.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace morv::test {
namespace {

// How many leading characters of `text` fit whole into `width` bytes of code page 932.
qsizetype charactersFitting(QStringView text, qsizetype width) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        bytes += cp932::encode(text.mid(i, 1)).size();
        if (bytes > width)
            return i;
    }
    return text.size();
}

// A record of blanks filled field by field; a text longer than its field is cut before the
// first character that would not fit whole.
class Fields {
  public:
    explicit Fields(qsizetype length) : m_bytes(length, ' ') {}

    void left(qsizetype offset, qsizetype width, QStringView text) {
        place(offset, fitting(text, width));
    }
    void right(qsizetype offset, qsizetype width, QStringView text) {
        const QByteArray field = fitting(text, width);
        place(offset + width - field.size(), field);
    }
    // Right-aligned with blanks; 0 leaves the field blank.
    void number(qsizetype offset, qsizetype width, int value) {
        if (value != 0)
            right(offset, width, QString::number(value));
    }
    void digits(qsizetype offset, qsizetype width, int value) {
        left(offset, width, QString::number(value).rightJustified(width, u'0'));
    }

    const QByteArray& bytes() const { return m_bytes; }

  private:
    static QByteArray fitting(QStringView text, qsizetype width) {
        return cp932::encode(text.left(charactersFitting(text, width)));
    }
    void place(qsizetype offset, const QByteArray& field) {
        m_bytes.replace(offset, field.size(), field);
    }

    QByteArray m_bytes;
};

QString hexDigit(int value) {
    return QString::number(value, 16).toUpper();
}
QString lastDigit(int value) {
    return QString::number(value % 10);
}

// Year, month, day, venue name, meeting number, day number and race number, the first fields of
// every per-race file; the odds files keep the venue and what follows further on.
void putHeader(Fields& record, const PatRace& race, qsizetype venueOffset) {
    record.digits(0, 4, race.date.year());
    record.digits(4, 2, race.date.month());
    record.digits(6, 2, race.date.day());
    record.left(venueOffset, 4, VenueName(race.venue));
    record.digits(venueOffset + 8, 2, race.meetingNumber);
    record.digits(venueOffset + 10, 2, race.dayNumber);
    record.digits(venueOffset + 12, 2, race.race);
}

void putTime(Fields& record, qsizetype offset, const QString& hhmm) {
    record.left(offset, 2, hhmm.left(2));
    record.left(offset + 2, 2, hhmm.mid(2, 2));
}

void putOddsHeader(Fields& record, const PatRace& race) {
    putHeader(record, race, 28);
    putTime(record, 44, race.oddsTime);
    record.left(48, 28, race.name);
    record.left(76, 64, race.conditions);
    record.number(140, 2, race.runnerCount());
}

QString pairText(int a, int b) {
    return QString::number(a).rightJustified(2) + u'-' + QString::number(b).rightJustified(2);
}

int horsePairIndex(int a, int b, int runners) {
    return (a - 1) * (2 * runners - a) / 2 + (b - a);
}

// The index of the pair of two different runners; throws for anything else.
size_t pairSlot(int a, int b, int runners) {
    if (a == b || std::min(a, b) < 1 || std::max(a, b) > runners)
        throw std::out_of_range("no such pair of runners");
    return size_t(horsePairIndex(std::min(a, b), std::max(a, b), runners));
}

int bracketPairIndex(int frame1, int frame2) {
    int index = 0;
    for (int f = 1; f < frame1; ++f)
        index += 9 - f;
    return index + frame2 - frame1 + 1;
}

void putPayouts(Fields& record, qsizetype start, qsizetype size, int count,
                const std::vector<PatPayout>& payouts) {
    for (int i = 0; i < count && i < int(payouts.size()); ++i) {
        const PatPayout& p = payouts[i];
        const qsizetype at = start + size * i;
        record.number(at, 2, p.first);
        record.number(at + 2, 8, p.yen);
    }
}

void putPairPayouts(Fields& record, qsizetype start, int count,
                    const std::vector<PatPayout>& payouts) {
    for (int i = 0; i < count && i < int(payouts.size()); ++i) {
        const PatPayout& p = payouts[i];
        const qsizetype at = start + 14 * i;
        record.left(at, 5, pairText(p.first, p.second));
        record.number(at + 6, 7, p.yen);
    }
}

} // namespace

QString& PatRace::bracket(int frame1, int frame2) {
    return bracketOdds.at(bracketPairIndex(frame1, frame2) - 1);
}

const QString& PatRace::bracket(int frame1, int frame2) const {
    return bracketOdds.at(bracketPairIndex(frame1, frame2) - 1);
}

PatPairOdds& PatRace::pair(int a, int b) {
    const size_t index = pairSlot(a, b, runnerCount());
    if (pairOdds.size() < index)
        pairOdds.resize(index);
    return pairOdds[index - 1];
}

PatPairOdds PatRace::pair(int a, int b) const {
    const size_t index = pairSlot(a, b, runnerCount());
    return index <= pairOdds.size() ? pairOdds[index - 1] : PatPairOdds();
}

QString patRaceKey(const PatRace& race) {
    return hexDigit(race.venue) + lastDigit(race.dayNumber) + hexDigit(race.race) +
           QStringLiteral(".jra");
}

QString patResultsKey(const PatRace& race) {
    return hexDigit(race.venue) + lastDigit(race.date.year()) + lastDigit(race.meetingNumber) +
           lastDigit(race.dayNumber) + hexDigit(race.race) + QStringLiteral(".jra");
}

QByteArray raceCardRecord(const PatRace& race) {
    Fields record(958);
    putHeader(record, race, 8);
    putTime(record, 22, race.postTime);
    record.left(26, 2, race.surface);
    record.left(28, 2, race.direction);
    record.number(30, 4, race.distance);
    record.left(34, 28, race.name);
    record.left(62, 28, race.conditions);
    record.number(90, 2, race.runnerCount());
    for (int h = 1; h <= race.runnerCount() && h <= 18; ++h) {
        const PatRunner& runner = race.runners[h - 1];
        const qsizetype at = 92 + 48 * (h - 1);
        record.number(at, 2, FrameOfHorse(h, race.runnerCount()));
        record.number(at + 2, 2, h);
        record.left(at + 6, 18, runner.name);
        const qsizetype firstPart = charactersFitting(runner.jockey, 8);
        record.left(at + 24, 8, runner.jockey.left(firstPart));
        record.left(at + 32, 8, runner.jockey.mid(firstPart));
        record.right(at + 44, 4, runner.weightCarried);
    }
    return record.bytes();
}

QByteArray weightRecord(const PatRace& race) {
    Fields record(270);
    putHeader(record, race, 8);
    putTime(record, 22, race.postTime);
    record.number(26, 4, race.distance);
    record.left(30, 28, race.name);
    record.left(58, 28, race.conditions);
    record.number(86, 2, race.runnerCount());
    for (int h = 1; h <= race.runnerCount() && h <= 18; ++h) {
        const PatRunner& runner = race.runners[h - 1];
        const qsizetype at = 88 + 10 * (h - 1);
        record.number(at, 2, h);
        record.left(at + 2, 1, QString::number(runner.jockeyMark));
        record.number(at + 3, 3, runner.bodyWeight);
        const int signCode = runner.firstStart         ? 7
                             : runner.weightChange > 0 ? 1
                             : runner.weightChange < 0 ? 2
                                                       : 0;
        if (!runner.firstStart)
            record.right(at + 6, 2, QString::number(std::abs(runner.weightChange)));
        record.left(at + 8, 1, QString::number(signCode));
    }
    return record.bytes();
}

QByteArray winOddsRecord(const PatRace& race) {
    Fields record(828);
    putOddsHeader(record, race);
    for (int h = 1; h <= race.runnerCount() && h <= 18; ++h) {
        const PatRunner& runner = race.runners[h - 1];
        const qsizetype at = 142 + 18 * (h - 1);
        record.number(at + 1, 2, h);
        record.right(at + 3, 5, runner.win);
        record.right(at + 8, 5, runner.placeLow);
        record.right(at + 13, 5, runner.placeHigh);
    }
    for (int f1 = 1; f1 <= 8; ++f1)
        for (int f2 = f1; f2 <= 8; ++f2) {
            const int k = bracketPairIndex(f1, f2);
            const qsizetype at = 466 + 10 * (k - 1);
            record.left(at + 2, 3, QString::number(f1) + u'-' + QString::number(f2));
            record.right(at + 5, 5, race.bracketOdds[k - 1]);
        }
    return record.bytes();
}

QByteArray pairOddsRecord(const PatRace& race) {
    Fields record(3971);
    putOddsHeader(record, race);
    const int n = std::min(race.runnerCount(), 18);
    for (int a = 1; a < n; ++a)
        for (int b = a + 1; b <= n; ++b) {
            const int q = horsePairIndex(a, b, n);
            const qsizetype at = 144 + 25 * (q - 1);
            record.left(at + 2, 5, pairText(a, b));
            if (q > int(race.pairOdds.size()))
                continue;
            const PatPairOdds& odds = race.pairOdds[q - 1];
            record.right(at + 7, 6, odds.quinella);
            record.right(at + 13, 6, odds.wideLow);
            record.right(at + 19, 6, odds.wideHigh);
        }
    return record.bytes();
}

QByteArray resultsRecord(const PatRace& race) {
    Fields record(714);
    putHeader(record, race, 8);
    record.left(34, 28, race.name);
    record.left(62, 28, race.conditions);
    if (!race.result)
        return record.bytes();
    const PatResult& result = *race.result;
    record.left(22, 4, result.weather);
    record.left(26, 8, result.going);
    for (int i = 0; i < 7 && i < int(result.finishers.size()); ++i) {
        const PatFinisher& finisher = result.finishers[i];
        const qsizetype at = 90 + 40 * i;
        record.number(at, 2, finisher.position);
        record.number(at + 2, 2, finisher.horse);
        if (finisher.horse >= 1 && finisher.horse <= race.runnerCount())
            record.left(at + 4, 18, race.runners[finisher.horse - 1].name);
        record.left(at + 22, 6, finisher.time);
    }
    putPayouts(record, 375, 10, 3, result.win);
    putPayouts(record, 405, 10, 5, result.place);
    for (int i = 0; i < 3 && i < int(result.bracket.size()); ++i) {
        const PatPayout& p = result.bracket[i];
        const qsizetype at = 455 + 12 * i;
        record.left(at + 1, 3, QString::number(p.first) + u'-' + QString::number(p.second));
        record.number(at + 4, 8, p.yen);
    }
    putPairPayouts(record, 492, 3, result.quinella);
    putPairPayouts(record, 534, 6, result.wide);
    return record.bytes();
}

void writeRecordFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture file " + path.toStdString());
}

PatRaceFilePaths writePatRaceFiles(const QString& folder, const PatRace& race) {
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot create fixture folder " + folder.toStdString());
    const QDir dir(folder);
    const QString key = patRaceKey(race);
    PatRaceFilePaths paths{dir.filePath(QStringLiteral("De-") + key),
                           dir.filePath(QStringLiteral("Ut-") + key),
                           dir.filePath(QStringLiteral("Zo-") + key),
                           dir.filePath(QStringLiteral("Uo-") + key), QString()};
    writeRecordFile(paths.raceCard, raceCardRecord(race));
    writeRecordFile(paths.weights, weightRecord(race));
    writeRecordFile(paths.winOdds, winOddsRecord(race));
    writeRecordFile(paths.pairOdds, pairOddsRecord(race));
    if (race.result) {
        paths.results = dir.filePath(QStringLiteral("Ks-") + patResultsKey(race));
        writeRecordFile(paths.results, resultsRecord(race));
    }
    return paths;
}

} // namespace morv::test
