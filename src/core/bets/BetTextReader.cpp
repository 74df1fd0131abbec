#include "BetTextReader.h"

#include "AcceptedWords.h"
#include "app/TextValue.h"
#include "app/Width.h"
#include "BetKinds.h"

#include <algorithm>

namespace morv {
namespace {

// Narrowing costs about a microsecond a character, and most words are ASCII or kanji, which
// have one width only and need none.
bool hasOneWidthOnly(QStringView word) {
    return std::all_of(word.begin(), word.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF61 && u <= 0xFF9F);
    });
}

bool startsWithOneOf(QStringView word, QStringView firsts) {
    return !word.isEmpty() && firsts.contains(word.front());
}

// A flow: the axis, a dash, then the partners separated by commas (1-2,5,7).
void appendFlow(const BetRecord& base, QStringView axis, QStringView partners,
                std::vector<BetRecord>& records) {
    const QList<QStringView> list = partners.split(u',');
    for (qsizetype i = 0; i < list.size(); ++i) {
        BetRecord record = base;
        record.first = axis.toString();
        record.second = (i + 1 == list.size() ? list[i].trimmed() : list[i]).toString();
        records.push_back(std::move(record));
    }
}

// A box: numbers joined by dashes (2-4-6), every pair of them once; a bracket box also pairs
// every frame with itself.
void appendBox(const BetRecord& base, QStringView horses, std::vector<BetRecord>& records) {
    const QList<QStringView> numbers = horses.split(u'-');
    const qsizetype partnerOffset = isBracketType(base.type) ? 0 : 1;
    for (qsizetype i = 0; i < numbers.size(); ++i)
        for (qsizetype j = i + partnerOffset; j < numbers.size(); ++j) {
            BetRecord record = base;
            record.first = numbers[i].toString();
            record.second = numbers[j].toString();
            records.push_back(std::move(record));
        }
}

} // namespace

void BetTextReader::readLine(QStringView rawLine, std::vector<BetRecord>& records) {
    const QString line = rawLine.trimmed().toString().toUpper();
    const QChar separator = m_format == BetTextFormat::Bet ? u' ' : u',';
    const qsizetype lastSeparator = line.lastIndexOf(separator);
    LineWords words;
    for (qsizetype start = 0; start <= lastSeparator;) {
        const qsizetype end = line.indexOf(separator, start);
        const QStringView word = QStringView(line).mid(start, end - start).trimmed();
        if (!word.isEmpty()) {
            QString narrowed; // holds the half-width form while the word is read
            const QStringView halfWidth =
                hasOneWidthOnly(word) ? word : QStringView(narrowed = width::narrow(word));
            readWord(normaliseBetWord(halfWidth), QStringView(line).mid(end + 1), words);
        }
        start = end + 1;
    }
    const QString lastWord = QStringView(line).mid(lastSeparator + 1).trimmed().toString();
    if (lastWord.contains(u'R'))
        m_race = lastWord;
    // A closing word such as 合計=5000 is a note, not an amount.
    if (!lastWord.contains(u'=') && !line.isEmpty())
        words.amount = lastWord;
    storeBets(words, records);
}

void BetTextReader::readWord(QStringView word, QStringView restAfterWord, LineWords& line) {
    if (startsWithOneOf(word, u"札函福新東中名京阪小")) {
        m_venue = word.toString();
        m_kai.clear();
        m_dayText.clear();
    } else if (startsWithOneOf(word, u"単複枠馬ﾜ")) {
        m_type = word.toString();
        m_singleHorse = isSingleHorseType(m_type);
    }
    // One word may set several fields: each test below is made on its own.
    if (word.contains(u'回')) {
        m_kai = word.toString();
        // The day word follows the kai word (5回 8日): the day text starts with its digit.
        if (restAfterWord.contains(u'日'))
            m_dayText = restAfterWord.trimmed().toString();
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

void BetTextReader::storeBets(const LineWords& line, std::vector<BetRecord>& records) const {
    if (m_venue.isEmpty() || m_race.isEmpty() || m_type.isEmpty() || line.horses.isEmpty() ||
        numericValue(line.amount) < 100)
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
        records.push_back(std::move(base));
        return;
    }
    const QStringView first = QStringView(line.horses).left(dash);
    const QStringView rest = dash < 0 ? QStringView() : QStringView(line.horses).mid(dash + 1);
    if (m_format == BetTextFormat::Csv || (!rest.contains(u',') && !rest.contains(u'-'))) {
        base.first = first.toString();
        base.second = rest.toString();
        records.push_back(std::move(base));
    } else if (rest.contains(u',')) {
        appendFlow(base, first, rest, records);
    } else {
        appendBox(base, line.horses, records);
    }
}

std::vector<BetRecord> readBetText(const QStringList& lines, BetTextFormat format) {
    BetTextReader reader(format);
    std::vector<BetRecord> records;
    records.reserve(kBetTextRecordLimit + 1);
    for (const QString& line : lines) {
        reader.readLine(line, records);
        if (records.size() >= kBetTextRecordLimit)
            break;
    }
    return records;
}

} // namespace morv
