#include "BetTextReader.h"

#include "AcceptedWords.h"
#include "app/AmountText.h"
#include "app/TextValue.h"
#include "app/Width.h"
#include "BetKinds.h"
#include "BetRowCells.h"

#include <array>
#include <QList>

namespace morv {
namespace {

// Where the first `c` at or after `from` is in a short text, or its size when there is none. A
// plain loop, which is made part of its caller: the texts are a few characters long.
qsizetype indexIn(QStringView text, QChar c, qsizetype from) {
    while (from < text.size() && text[from] != c)
        ++from;
    return from;
}

// Where the last `c` is in a short text, or -1.
qsizetype lastIndexIn(QStringView text, QChar c) {
    qsizetype i = text.size();
    while (i > 0 && text[i - 1] != c)
        --i;
    return i - 1;
}

// Texts made once and kept for the whole program (never destroyed: cells may hold copies until
// its very end). A copy shares the characters of its kept text without a count of references:
// putting it into a cell costs neither an allocation nor an atomic operation.
template <std::size_t Count> class KeptTexts {
  public:
    template <typename Make> explicit KeptTexts(Make make) {
        for (std::size_t n = 0; n < Count; ++n) {
            m_kept[n] = make(int(n));
            m_shared[n] = QString::fromRawData(m_kept[n].constData(), m_kept[n].size());
        }
    }
    // Its copies are made inline, as it has no count of references.
    const QString& operator[](int n) const { return m_shared[std::size_t(n)]; }

  private:
    std::array<QString, Count> m_kept;
    std::array<QString, Count> m_shared; // the kept texts' characters, shared
};

int digitValue(QChar c) {
    return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1;
}

// The value 0 to 99 of a text that QString::number writes so ("7", "12", not "07"), or -1.
int smallNumber(QStringView text) {
    if (text.size() == 1)
        return digitValue(text[0]);
    if (text.size() == 2 && digitValue(text[0]) >= 1 && digitValue(text[1]) >= 0)
        return digitValue(text[0]) * 10 + digitValue(text[1]);
    return -1;
}

// The text of a race or horse cell. The numbers 0 to 99 fill nearly all of them: those share
// texts made once.
QString cellText(QStringView text) {
    static const auto* const kNumbers =
        new KeptTexts<100>([](int n) { return QString::number(n); });
    const int n = smallNumber(text);
    return n >= 0 ? (*kNumbers)[n] : text.toString();
}

// The text of an amount cell. Amounts are nearly always whole hundreds below 10,000 yen: those
// share texts made once.
QString amountText(QStringView text) {
    static const auto* const kHundreds =
        new KeptTexts<100>([](int n) { return QString::number(n * 100); });
    const qsizetype size = text.size();
    const bool wholeHundreds = size >= 2 && text[size - 1] == u'0' && text[size - 2] == u'0';
    const int hundreds = wholeHundreds ? smallNumber(text.chopped(2)) : -1;
    return hundreds >= 1 ? (*kHundreds)[hundreds] : text.toString();
}

// The text of an odds cell. Odds are nearly always below 100 with one decimal ("12.5"): those
// share texts made once.
QString oddsText(QStringView text) {
    static const auto* const kTenths = new KeptTexts<1000>(
        [](int n) { return QString::number(n / 10) + u'.' + QChar(u'0' + n % 10); });
    const bool oneDecimal =
        text.size() >= 3 && text[text.size() - 2] == u'.' && digitValue(text.back()) >= 0;
    const int whole = oneDecimal ? smallNumber(text.chopped(2)) : -1;
    return whole >= 0 ? (*kTenths)[whole * 10 + digitValue(text.back())] : text.toString();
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
template <typename AddPair>
void appendFlow(QStringView axis, QStringView partners, BetRowStore& store, AddPair addPair) {
    const quint64 count = quint64(partners.count(u',')) + 1;
    const QList<QStringView> list = leadingParts(partners, u',', store.room());
    for (qsizetype i = 0; i < list.size(); ++i)
        addPair(axis, quint64(i) + 1 == count ? list[i].trimmed() : list[i]);
    store.leaveOut(count - quint64(list.size()));
}

// A box: numbers joined by dashes (2-4-6), every pair of them once; a bracket box also pairs
// every frame with itself. Pairs are built only while the store has room; the rest are counted.
template <typename AddPair>
void appendBox(QStringView horses, bool bracket, BetRowStore& store, AddPair addPair) {
    const quint64 count = quint64(horses.count(u'-')) + 1;
    const quint64 pairs = bracket ? count * (count + 1) / 2 : count * (count - 1) / 2;
    // The pairs that fit take their numbers from the first room + 1 numbers only.
    const QList<QStringView> numbers = leadingParts(horses, u'-', store.room() + 1);
    const qsizetype partnerOffset = bracket ? 0 : 1;
    quint64 built = 0;
    for (qsizetype i = 0; i < numbers.size() && !store.isFull(); ++i)
        for (qsizetype j = i + partnerOffset; j < numbers.size() && !store.isFull(); ++j) {
            addPair(numbers[i], numbers[j]);
            ++built;
        }
    store.leaveOut(pairs - built);
}

} // namespace

BetTextReader::Lead BetTextReader::leadOf(QStringView word) {
    if (word.isEmpty())
        return Lead::Other;
    const char16_t c = word.front().unicode();
    // Most words are numbers, which start with ASCII; no name, nor any accepted word, does.
    if (c < 0x80)
        return (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'&' ? Lead::Number
                                                                               : Lead::Other;
    // A switch, which the compiler makes a jump rather than a search.
    switch (c) {
    case u'札':
    case u'函':
    case u'福':
    case u'新':
    case u'東':
    case u'中':
    case u'名':
    case u'京':
    case u'阪':
    case u'小':
        return Lead::Venue;
    case u'単':
    case u'複':
    case u'枠':
    case u'馬':
    case u'ﾜ':
        return Lead::Type;
    default:
        return Lead::Other;
    }
}

BetTextReader::Word BetTextReader::LineWords::wordOf(const ScannedWord& word) {
    WordMarks marks = word.marks;
    QStringView halfWidth = word.text;
    if (marks.has(WordMarks::Wide)) {
        // A string's characters stay where they are when the list moves it.
        halfWidthCopies.append(width::narrow(halfWidth));
        halfWidth = halfWidthCopies.back();
        marks = marksOf(halfWidth);
    }
    const Lead lead = leadOf(halfWidth);
    if (const QString* name = lead == Lead::Number ? nullptr : acceptedName(halfWidth))
        return {*name, name, {}, leadOf(*name)}; // kanji and half-width kana: no name has a mark
    return {halfWidth, nullptr, marks, lead};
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

void BetTextReader::readLine(QString text, BetRowStore& store) {
    const QChar separator = m_format == BetTextFormat::Bet ? u' ' : u',';
    QStringView line = trimmedText(text);
    if (!m_scan.scan(line, separator, BetWordScan::Case::Check)) {
        text = std::move(text).toUpper();
        line = trimmedText(text);
        m_scan.scan(line, separator, BetWordScan::Case::Known);
    }
    LineWords words(line);
    // Every word followed by a separator is read; the last one only gives a race or the amount.
    const std::span<const ScannedWord> scanned = m_scan.words();
    for (auto word = scanned.begin(); word + 1 != scanned.end(); ++word)
        if (!word->text.isEmpty())
            readWord(words.wordOf(*word), word->end + 1, words);
    words.settleHorseNumber();
    if (words.dayTextFrom >= 0)
        m_dayText = trimmedText(line.sliced(words.dayTextFrom)).toString();
    if (words.venueGiven || words.dayTextFrom >= 0)
        m_shared[ColMeeting] = meetingCell(m_venue, m_dayText);
    const ScannedWord& lastWord = scanned.back();
    if (lastWord.marks.has(WordMarks::Race))
        setRace(lastWord.text);
    // A closing word such as 合計=5000 is a note, not an amount.
    if (!lastWord.marks.has(WordMarks::Equals) && !line.isEmpty())
        words.amount = lastWord.text;
    storeBets(words, store);
}

void BetTextReader::readWord(const Word& word, qsizetype restFrom, LineWords& line) {
    const QStringView text = word.text;
    const Lead lead = word.lead;
    if (lead == Lead::Venue) {
        if (m_venue != text)
            m_venue = word.toString();
        m_dayText.clear();
        line.dayTextFrom = -1;
        line.venueGiven = true;
    } else if (lead == Lead::Type) {
        setType(word);
    }
    // One word may set several fields: each test below is made on its own.
    const WordMarks& marks = word.marks;
    if (marks.has(WordMarks::Kai)) {
        // The day word follows the kai word (5回 8日): the day text, the rest of the line after
        // this word, starts with its digit. It is cut once the line is read.
        if (line.dayFollows(restFrom))
            line.dayTextFrom = restFrom;
    }
    if (marks.has(WordMarks::Race))
        setRace(text);
    if (marks.has(WordMarks::Point))
        line.odds = text;
    if (marks.has(WordMarks::Dash) && !text.startsWith(u'-') && !text.endsWith(u'-')) {
        // The horses whatever its value: a horse number before it no longer counts.
        line.horses = text;
        line.horseNumber = {};
    } else if (m_singleHorse && !marks.has(WordMarks::Point) && lead == Lead::Number) {
        // A horse number unless a later word gives the horses. A word that cannot start a
        // number has the value 0 and is passed over.
        line.settleHorseNumber();
        line.horseNumber = text;
    }
}

void BetTextReader::setType(const Word& word) {
    QString& type = m_shared[ColType];
    if (type == word.text)
        return;
    type = word.toString();
    m_singleHorse = isSingleHorseType(type);
}

// Only the race cell is kept: a word that gives the same cell changes nothing.
void BetTextReader::setRace(QStringView word) {
    const QStringView cell = word.chopped(1);
    if (m_hasRace && m_shared[ColRace] == cell)
        return;
    m_hasRace = true;
    m_shared[ColRace] = cellText(cell);
}

void BetTextReader::storeBets(const LineWords& line, BetRowStore& store) {
    // The amount is read as every amount cell is, so the row carries one the sender types as is.
    if (m_venue.isEmpty() || !m_hasRace || m_shared[ColType].isEmpty() || line.horses.isEmpty() ||
        amountYen(line.amount) < 100)
        return;
    m_shared[ColOdds] = oddsText(line.odds);
    m_shared[ColAmount] = amountText(line.amount);
    const BetRow& shared = m_shared;
    const auto addPair = [&](QStringView first, QStringView second) {
        if (BetRow* row = store.addCopy(shared))
            setPairCells(*row, cellText(first), cellText(second));
    };
    if (m_singleHorse) {
        if (BetRow* row = store.addCopy(shared))
            (*row)[ColFirst] = cellText(line.horses);
        return;
    }
    const qsizetype dash = indexIn(line.horses, u'-', 0);
    const QStringView first = line.horses.first(dash);
    const QStringView rest = line.horses.mid(dash + 1);
    const bool flow = indexIn(rest, u',', 0) < rest.size();
    if (m_format == BetTextFormat::Csv || (!flow && indexIn(rest, u'-', 0) == rest.size()))
        addPair(first, rest);
    else if (flow)
        appendFlow(first, rest, store, addPair);
    else
        appendBox(line.horses, isBracketType(m_shared[ColType]), store, addPair);
}

} // namespace morv
