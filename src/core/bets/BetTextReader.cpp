#include "BetTextReader.h"

#include "AcceptedWords.h"
#include "app/AmountText.h"
#include "app/TextValue.h"
#include "app/Width.h"
#include "BetKinds.h"

#include <algorithm>
#include <QList>

namespace morv {
namespace {

// Most words are ASCII or kanji, which have one width only: they are read as they are, without
// a narrowed copy.
bool hasOneWidthOnly(QStringView word) {
    return std::all_of(word.begin(), word.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF61 && u <= 0xFF9F);
    });
}

bool startsWithOneOf(QStringView word, QStringView firsts) {
    return !word.isEmpty() && firsts.contains(word.front());
}

// The first `most` parts of `text` split at `separator`, as split() would give them.
QList<QStringView> leadingParts(QStringView text, QChar separator, std::size_t most) {
    QList<QStringView> parts;
    for (qsizetype start = 0; parts.size() < qsizetype(most);) {
        const qsizetype end = text.indexOf(separator, start);
        parts.append(text.mid(start, end < 0 ? -1 : end - start));
        if (end < 0)
            break;
        start = end + 1;
    }
    return parts;
}

// A flow: the axis, a dash, then the partners separated by commas (1-2,5,7).
void appendFlow(const BetRecord& base, QStringView axis, QStringView partners,
                BetRecordStore& store) {
    const quint64 count = quint64(partners.count(u',')) + 1;
    const QList<QStringView> list = leadingParts(partners, u',', store.room());
    for (qsizetype i = 0; i < list.size(); ++i) {
        BetRecord record = base;
        record.first = axis.toString();
        record.second = (quint64(i) + 1 == count ? list[i].trimmed() : list[i]).toString();
        store.add(std::move(record));
    }
    store.leaveOut(count - quint64(list.size()));
}

// A box: numbers joined by dashes (2-4-6), every pair of them once; a bracket box also pairs
// every frame with itself. Pairs are built only while the store has room; the rest are counted.
void appendBox(const BetRecord& base, QStringView horses, BetRecordStore& store) {
    const bool bracket = isBracketType(base.type);
    const quint64 count = quint64(horses.count(u'-')) + 1;
    const quint64 pairs = bracket ? count * (count + 1) / 2 : count * (count - 1) / 2;
    // The pairs that fit take their numbers from the first room + 1 numbers only.
    const QList<QStringView> numbers = leadingParts(horses, u'-', store.room() + 1);
    const qsizetype partnerOffset = bracket ? 0 : 1;
    quint64 built = 0;
    for (qsizetype i = 0; i < numbers.size() && !store.isFull(); ++i)
        for (qsizetype j = i + partnerOffset; j < numbers.size() && !store.isFull(); ++j) {
            BetRecord record = base;
            record.first = numbers[i].toString();
            record.second = numbers[j].toString();
            store.add(std::move(record));
            ++built;
        }
    store.leaveOut(pairs - built);
}

} // namespace

void BetTextReader::readLine(QStringView rawLine, BetRecordStore& store) {
    const QString line = rawLine.trimmed().toString().toUpper();
    const QChar separator = m_format == BetTextFormat::Bet ? u' ' : u',';
    const qsizetype lastSeparator = line.lastIndexOf(separator);
    // A kai word asks whether 日 follows it anywhere in the line: the last 日 answers for all.
    const qsizetype lastDay = line.lastIndexOf(u'日');
    LineWords words;
    for (qsizetype start = 0; start <= lastSeparator;) {
        const qsizetype end = line.indexOf(separator, start);
        const QStringView word = QStringView(line).mid(start, end - start).trimmed();
        if (!word.isEmpty()) {
            QString narrowed; // holds the half-width form while the word is read
            const QStringView halfWidth =
                hasOneWidthOnly(word) ? word : QStringView(narrowed = width::narrow(word));
            readWord(normaliseBetWord(halfWidth), end + 1, lastDay, words);
        }
        start = end + 1;
    }
    if (words.dayTextFrom >= 0)
        m_dayText = QStringView(line).mid(words.dayTextFrom).trimmed().toString();
    const QString lastWord = QStringView(line).mid(lastSeparator + 1).trimmed().toString();
    if (lastWord.contains(u'R'))
        m_race = lastWord;
    // A closing word such as 合計=5000 is a note, not an amount.
    if (!lastWord.contains(u'=') && !line.isEmpty())
        words.amount = lastWord;
    storeBets(words, store);
}

void BetTextReader::readWord(QStringView word, qsizetype restFrom, qsizetype lastDay,
                             LineWords& line) {
    if (startsWithOneOf(word, u"札函福新東中名京阪小")) {
        m_venue = word.toString();
        m_kai.clear();
        m_dayText.clear();
        line.dayTextFrom = -1;
    } else if (startsWithOneOf(word, u"単複枠馬ﾜ")) {
        m_type = word.toString();
        m_singleHorse = isSingleHorseType(m_type);
    }
    // One word may set several fields: each test below is made on its own.
    if (word.contains(u'回')) {
        m_kai = word.toString();
        // The day word follows the kai word (5回 8日): the day text, the rest of the line after
        // this word, starts with its digit. It is cut once the line is read.
        if (lastDay >= restFrom)
            line.dayTextFrom = restFrom;
    }
    if (word.contains(u'R'))
        m_race = word.toString();
    if (word.contains(u'-') && !word.startsWith(u'-') && !word.endsWith(u'-'))
        line.horses = word.toString();
    if (word.contains(u'.'))
        line.odds = word.toString();
    if (m_singleHorse && !word.contains(u'.')) {
        const double horse = numericValue(word);
        if (horse >= 1 && horse <= 18)
            line.horses = word.toString();
    }
}

void BetTextReader::storeBets(const LineWords& line, BetRecordStore& store) const {
    // The amount is read as every amount cell is, so the row carries one the sender types as is.
    if (m_venue.isEmpty() || m_race.isEmpty() || m_type.isEmpty() || line.horses.isEmpty() ||
        amountYen(line.amount) < 100)
        return;
    BetRecord base{.venue = m_venue,
                   .race = m_race.chopped(1),
                   .kai = m_kai,
                   .dayText = m_dayText,
                   .type = m_type,
                   .first = line.horses,
                   .second = line.horses,
                   .odds = line.odds,
                   .amount = line.amount};
    const qsizetype dash = line.horses.indexOf(u'-');
    if (m_singleHorse) {
        store.add(std::move(base));
        return;
    }
    const QStringView first = QStringView(line.horses).left(dash);
    const QStringView rest = dash < 0 ? QStringView() : QStringView(line.horses).mid(dash + 1);
    if (m_format == BetTextFormat::Csv || (!rest.contains(u',') && !rest.contains(u'-'))) {
        base.first = first.toString();
        base.second = rest.toString();
        store.add(std::move(base));
    } else if (rest.contains(u',')) {
        appendFlow(base, first, rest, store);
    } else {
        appendBox(base, line.horses, store);
    }
}

} // namespace morv
