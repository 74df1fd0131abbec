#include "BetTextReader.h"

#include "AcceptedWords.h"
#include "app/AmountText.h"
#include "app/TextValue.h"
#include "app/Width.h"
#include "BetKinds.h"

#include <algorithm>
#include <array>
#include <QList>
#include <string_view>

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

bool startsWithOneOf(QStringView word, std::u16string_view firsts) {
    return !word.isEmpty() && firsts.find(word.front().unicode()) != firsts.npos;
}

// Letters have cases; ASCII other than a-z, kana and kanji do not. A line without any letter
// that may have a case is upper-case already.
bool hasNoLowerCase(QStringView line) {
    return std::all_of(line.begin(), line.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x80 && !(u >= u'a' && u <= u'z')) || (u >= 0x3040 && u <= 0x30FF) ||
               (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF61 && u <= 0xFF9F);
    });
}

// The line trimmed and in upper case; a line handed over is changed in place.
QString trimmedUpper(QString line) {
    QString trimmed = std::move(line).trimmed();
    return hasNoLowerCase(trimmed) ? trimmed : std::move(trimmed).toUpper();
}

// The characters a word is tested for, found in one pass over it.
struct WordMarks {
    bool kai = false;    // 回
    bool race = false;   // R
    bool dash = false;   // -
    bool point = false;  // .
    bool equals = false; // =
};

WordMarks marksOf(QStringView word) {
    WordMarks marks;
    for (const QChar c : word) {
        switch (c.unicode()) {
        case u'回':
            marks.kai = true;
            break;
        case u'R':
            marks.race = true;
            break;
        case u'-':
            marks.dash = true;
            break;
        case u'.':
            marks.point = true;
            break;
        case u'=':
            marks.equals = true;
            break;
        default:
            break;
        }
    }
    return marks;
}

// The text of a race or horse cell. The numbers 0 to 99 fill nearly all of them: each is one
// text made once and shared by every cell that shows it, so those cells cost no allocation.
QString cellText(QStringView text) {
    static const std::array<QString, 100> kNumbers = [] {
        std::array<QString, 100> numbers;
        for (int n = 0; n < 100; ++n)
            numbers[std::size_t(n)] = QString::number(n);
        return numbers;
    }();
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; };
    if (text.size() == 1 && digit(text[0]) >= 0)
        return kNumbers[std::size_t(digit(text[0]))];
    if (text.size() == 2 && digit(text[0]) >= 1 && digit(text[1]) >= 0)
        return kNumbers[std::size_t(digit(text[0]) * 10 + digit(text[1]))];
    return text.toString();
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
        record.first = cellText(axis);
        record.second = cellText(quint64(i) + 1 == count ? list[i].trimmed() : list[i]);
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
            record.first = cellText(numbers[i]);
            record.second = cellText(numbers[j]);
            store.add(std::move(record));
            ++built;
        }
    store.leaveOut(pairs - built);
}

} // namespace

QStringView BetTextReader::LineWords::halfWidth(QStringView word) {
    if (hasOneWidthOnly(word))
        return word;
    // A string's characters stay where they are when the list moves it.
    halfWidthCopies.append(width::narrow(word));
    return halfWidthCopies.back();
}

void BetTextReader::LineWords::settleHorseNumber() {
    if (horseNumber.isEmpty())
        return;
    const double horse = numericValue(horseNumber);
    if (horse >= 1 && horse <= 18)
        horses = horseNumber;
    horseNumber = {};
}

void BetTextReader::readLine(QString rawLine, BetRecordStore& store) {
    const QString line = trimmedUpper(std::move(rawLine));
    const QChar separator = m_format == BetTextFormat::Bet ? u' ' : u',';
    const qsizetype lastSeparator = line.lastIndexOf(separator);
    // A kai word asks whether 日 follows it anywhere in the line: the last 日 answers for all.
    const qsizetype lastDay = line.lastIndexOf(u'日');
    LineWords words;
    for (qsizetype start = 0; start <= lastSeparator;) {
        const qsizetype end = line.indexOf(separator, start);
        const QStringView word = QStringView(line).mid(start, end - start).trimmed();
        if (!word.isEmpty()) {
            const QStringView halfWidth = words.halfWidth(word);
            const QString* name = acceptedName(halfWidth);
            readWord({name ? QStringView(*name) : halfWidth, name}, end + 1, lastDay, words);
        }
        start = end + 1;
    }
    words.settleHorseNumber();
    if (words.dayTextFrom >= 0)
        m_dayText = QStringView(line).mid(words.dayTextFrom).trimmed().toString();
    const QStringView lastWord = QStringView(line).mid(lastSeparator + 1).trimmed();
    const WordMarks lastMarks = marksOf(lastWord);
    if (lastMarks.race)
        setRace(lastWord);
    // A closing word such as 合計=5000 is a note, not an amount.
    if (!lastMarks.equals && !line.isEmpty())
        words.amount = lastWord;
    storeBets(words, store);
}

void BetTextReader::readWord(const Word& word, qsizetype restFrom, qsizetype lastDay,
                             LineWords& line) {
    const QStringView text = word.text;
    if (startsWithOneOf(text, u"札函福新東中名京阪小")) {
        if (m_venue != text)
            m_venue = word.toString();
        m_kai.clear();
        m_dayText.clear();
        line.dayTextFrom = -1;
    } else if (startsWithOneOf(text, u"単複枠馬ﾜ")) {
        setType(word);
    }
    // One word may set several fields: each test below is made on its own.
    const WordMarks marks = marksOf(text);
    if (marks.kai) {
        m_kai = word.toString();
        // The day word follows the kai word (5回 8日): the day text, the rest of the line after
        // this word, starts with its digit. It is cut once the line is read.
        if (lastDay >= restFrom)
            line.dayTextFrom = restFrom;
    }
    if (marks.race)
        setRace(text);
    if (marks.point)
        line.odds = text;
    if (marks.dash && !text.startsWith(u'-') && !text.endsWith(u'-')) {
        // The horses whatever its value: a horse number before it no longer counts.
        line.horses = text;
        line.horseNumber = {};
    } else if (m_singleHorse && !marks.point && startsWithOneOf(text, u"0123456789+-&")) {
        // A horse number unless a later word gives the horses. A word that cannot start a
        // number has the value 0 and is passed over.
        line.settleHorseNumber();
        line.horseNumber = text;
    }
}

void BetTextReader::setType(const Word& word) {
    if (m_type == word.text)
        return;
    m_type = word.toString();
    m_singleHorse = isSingleHorseType(m_type);
}

// Only the race cell is kept: a word that gives the same cell changes nothing.
void BetTextReader::setRace(QStringView word) {
    const QStringView cell = word.chopped(1);
    if (m_hasRace && m_raceCell == cell)
        return;
    m_hasRace = true;
    m_raceCell = cellText(cell);
}

void BetTextReader::storeBets(const LineWords& line, BetRecordStore& store) const {
    // The amount is read as every amount cell is, so the row carries one the sender types as is.
    if (m_venue.isEmpty() || !m_hasRace || m_type.isEmpty() || line.horses.isEmpty() ||
        amountYen(line.amount) < 100)
        return;
    BetRecord base{.venue = m_venue,
                   .race = m_raceCell,
                   .kai = m_kai,
                   .dayText = m_dayText,
                   .type = m_type,
                   .first = {},
                   .second = {},
                   .odds = line.odds.toString(),
                   .amount = line.amount.toString()};
    if (m_singleHorse) {
        base.first = base.second = cellText(line.horses);
        store.add(std::move(base));
        return;
    }
    const qsizetype dash = line.horses.indexOf(u'-');
    const QStringView first = line.horses.left(dash);
    const QStringView rest = dash < 0 ? QStringView() : line.horses.mid(dash + 1);
    if (m_format == BetTextFormat::Csv || (!rest.contains(u',') && !rest.contains(u'-'))) {
        base.first = cellText(first);
        base.second = cellText(rest);
        store.add(std::move(base));
    } else if (rest.contains(u',')) {
        appendFlow(base, first, rest, store);
    } else {
        appendBox(base, line.horses, store);
    }
}

} // namespace morv
