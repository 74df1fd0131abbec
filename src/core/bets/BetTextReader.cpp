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
bool hasOneWidthOnly(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x80 || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF61 && u <= 0xFF9F);
}

// What a word may be, by its first character.
enum class Lead { Venue, Type, Number, Other };

Lead leadOf(QStringView word) {
    if (word.isEmpty())
        return Lead::Other;
    const char16_t c = word.front().unicode();
    // Most words are numbers, which start with ASCII; no name does.
    if (c < 0x80)
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'&' ? Lead::Number
                                                                               : Lead::Other;
    if (std::u16string_view(u"札函福新東中名京阪小").find(c) != std::u16string_view::npos)
        return Lead::Venue;
    if (std::u16string_view(u"単複枠馬ﾜ").find(c) != std::u16string_view::npos)
        return Lead::Type;
    return Lead::Other;
}

// QChar::isSpace, without its table look-up for kana and kanji: no blank lies above U+3000, the
// ideographic blank.
bool isBlank(QChar c) {
    return c.unicode() <= 0x3000 && c.isSpace();
}

// QStringView::trimmed, inline: lines and words are short, and seldom have blanks to trim.
QStringView trimmedText(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// Where the first `c` at or after `from` is in a short text, or its size when there is none.
qsizetype indexIn(QStringView text, QChar c, qsizetype from) {
    return std::find(text.begin() + from, text.end(), c) - text.begin();
}

// Where the last `c` is in a short text, or -1.
qsizetype lastIndexIn(QStringView text, QChar c) {
    qsizetype i = text.size();
    while (i > 0 && text[i - 1] != c)
        --i;
    return i - 1;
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

// The line in upper case; a line handed over is changed in place.
QString upperCase(QString line) {
    return hasNoLowerCase(line) ? std::move(line) : std::move(line).toUpper();
}

} // namespace

inline BetTextReader::WordMarks BetTextReader::marksOf(QStringView word) {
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
            marks.wide |= !hasOneWidthOnly(c);
            break;
        }
    }
    return marks;
}

namespace {

// The texts of n * scale for n from 0 to 99, made once. Each shares the characters of a text
// kept for the whole program, without a count of references: copying it into a cell costs
// neither an allocation nor an atomic operation.
class UncountedMultiples {
  public:
    explicit UncountedMultiples(int scale) {
        for (std::size_t n = 0; n < m_kept.size(); ++n) {
            m_kept[n] = QString::number(qsizetype(n) * scale);
            m_texts[n] = QString::fromRawData(m_kept[n].constData(), m_kept[n].size());
        }
    }
    const QString& operator[](int n) const { return m_texts[std::size_t(n)]; }

  private:
    std::array<QString, 100> m_kept;
    std::array<QString, 100> m_texts;
};

// The value 0 to 99 of a text that QString::number writes so ("7", "12", not "07"), or -1.
int smallNumber(QStringView text) {
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; };
    if (text.size() == 1)
        return digit(text[0]);
    if (text.size() == 2 && digit(text[0]) >= 1 && digit(text[1]) >= 0)
        return digit(text[0]) * 10 + digit(text[1]);
    return -1;
}

// The text of a race or horse cell. The numbers 0 to 99 fill nearly all of them: those share
// texts made once.
QString cellText(QStringView text) {
    // Never destroyed: cells may hold copies until the program's very end.
    static const auto* const kNumbers = new UncountedMultiples(1);
    const int n = smallNumber(text);
    return n >= 0 ? (*kNumbers)[n] : text.toString();
}

// The text of an amount cell. Amounts are nearly always whole hundreds below 10,000 yen: those
// share texts made once.
QString amountText(QStringView text) {
    static const auto* const kHundreds = new UncountedMultiples(100);
    const int hundreds = text.endsWith(u"00") ? smallNumber(text.chopped(2)) : -1;
    return hundreds >= 1 ? (*kHundreds)[hundreds] : text.toString();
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

BetTextReader::Word BetTextReader::LineWords::wordOf(QStringView word) {
    WordMarks marks = marksOf(word);
    QStringView halfWidth = word;
    if (marks.wide) {
        // A string's characters stay where they are when the list moves it.
        halfWidthCopies.append(width::narrow(word));
        halfWidth = halfWidthCopies.back();
        marks = marksOf(halfWidth);
    }
    if (const QString* name = acceptedName(halfWidth))
        return {*name, name, marksOf(*name)};
    return {halfWidth, nullptr, marks};
}

void BetTextReader::LineWords::settleHorseNumber() {
    if (horseNumber.isEmpty())
        return;
    const double horse = numericValue(horseNumber);
    if (horse >= 1 && horse <= 18)
        horses = horseNumber;
    horseNumber = {};
}

bool BetTextReader::LineWords::dayFollows(qsizetype from) {
    if (!lastDay)
        lastDay = lastIndexIn(line, u'日');
    return *lastDay >= from;
}

void BetTextReader::readLine(QString rawLine, BetRecordStore& store) {
    const QString upper = upperCase(std::move(rawLine));
    const QStringView line = trimmedText(upper);
    const QChar separator = m_format == BetTextFormat::Bet ? u' ' : u',';
    LineWords words(line);
    // Every word followed by a separator is read; the last one only gives a race or the amount.
    qsizetype start = 0;
    for (qsizetype end; (end = indexIn(line, separator, start)) < line.size(); start = end + 1) {
        const QStringView word = trimmedText(line.sliced(start, end - start));
        if (!word.isEmpty())
            readWord(words.wordOf(word), end + 1, words);
    }
    words.settleHorseNumber();
    if (words.dayTextFrom >= 0)
        m_dayText = trimmedText(line.sliced(words.dayTextFrom)).toString();
    const QStringView lastWord = trimmedText(line.sliced(start));
    const WordMarks lastMarks = marksOf(lastWord);
    if (lastMarks.race)
        setRace(lastWord);
    // A closing word such as 合計=5000 is a note, not an amount.
    if (!lastMarks.equals && !line.isEmpty())
        words.amount = lastWord;
    storeBets(words, store);
}

void BetTextReader::readWord(const Word& word, qsizetype restFrom, LineWords& line) {
    const QStringView text = word.text;
    const Lead lead = leadOf(text);
    if (lead == Lead::Venue) {
        if (m_venue != text)
            m_venue = word.toString();
        m_kai.clear();
        m_dayText.clear();
        line.dayTextFrom = -1;
    } else if (lead == Lead::Type) {
        setType(word);
    }
    // One word may set several fields: each test below is made on its own.
    const WordMarks& marks = word.marks;
    if (marks.kai) {
        m_kai = word.toString();
        // The day word follows the kai word (5回 8日): the day text, the rest of the line after
        // this word, starts with its digit. It is cut once the line is read.
        if (line.dayFollows(restFrom))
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
    } else if (m_singleHorse && !marks.point && lead == Lead::Number) {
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
                   .amount = amountText(line.amount)};
    if (m_singleHorse) {
        base.first = base.second = cellText(line.horses);
        store.add(std::move(base));
        return;
    }
    const qsizetype dash = indexIn(line.horses, u'-', 0);
    const QStringView first = line.horses.first(dash);
    const QStringView rest = line.horses.mid(dash + 1);
    const bool flow = indexIn(rest, u',', 0) < rest.size();
    if (m_format == BetTextFormat::Csv || (!flow && indexIn(rest, u'-', 0) == rest.size())) {
        base.first = cellText(first);
        base.second = cellText(rest);
        store.add(std::move(base));
    } else if (flow) {
        appendFlow(base, first, rest, store);
    } else {
        appendBox(base, line.horses, store);
    }
}

} // namespace morv
