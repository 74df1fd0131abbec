#include "AcceptedWords.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace morv {
namespace {

struct AcceptedWords {
    const char16_t* name;
    std::initializer_list<const char16_t*> words;
};

// Venues first, then types: the first row that lists a word wins.
const AcceptedWords kTable[] = {
    {u"札幌", {u"札幌", u"札", u"S", u"SP"}},
    {u"函館", {u"函館", u"函", u"H", u"HK"}},
    {u"福島", {u"福島", u"福", u"FK"}},
    {u"新潟", {u"新潟", u"新", u"N", u"NG"}},
    {u"東京", {u"東京", u"東", u"TK"}},
    {u"中山", {u"中山", u"中", u"NK"}},
    {u"中京", {u"中京", u"名", u"C", u"CK"}},
    {u"京都", {u"京都", u"京", u"K", u"KT"}},
    {u"阪神", {u"阪神", u"阪", u"HN"}},
    {u"小倉", {u"小倉", u"小", u"KK", u"KR", u"CR"}},
    {u"単勝", {u"単勝", u"単", u"T"}},
    {u"複勝", {u"複勝", u"複", u"F"}},
    {u"枠連", {u"枠連", u"枠", u"W"}},
    {u"馬連", {u"馬連", u"馬", u"U"}},
    {u"ﾜｲﾄﾞ", {u"拡馬", u"拡", u"ﾜｲﾄﾞ", u"ﾜ", u"WA", u"WIDE", u"WD", u"WI"}},
};

// A name's text shares the characters of the table, without a count of references.
QString nameText(const char16_t* name) {
    const QStringView view(name);
    return QString::fromRawData(view.data(), view.size());
}

struct Entry {
    QStringView word;
    QString name;
};

// Every accepted word with its name, grouped by the word's first character: a word is compared
// only with the few that start like it, found without a search (a bet file has thousands of
// words). Most words of a bet file (races, horses, odds, amounts) start like no accepted word and
// are passed over at once.
struct Lookup {
    std::vector<Entry> entries;
    // Where the words starting with a character begin in `entries`, plus one; 0 for a character
    // no accepted word starts with.
    std::array<quint8, 0x10000> groupStarts{};

    Lookup() {
        for (const AcceptedWords& row : kTable)
            for (const char16_t* word : row.words)
                entries.push_back({QStringView(word), nameText(row.name)});
        // Stable: of two rows listing one word, the first keeps it.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.word.front() < b.word.front();
        });
        for (std::size_t i = entries.size(); i-- > 0;)
            groupStarts[entries[i].word.front().unicode()] = quint8(i + 1);
    }
};

// Made as the program starts, and never destroyed: names outlive the cells that share them.
const Lookup& kLookup = *new Lookup;

} // namespace

const QString* acceptedName(QStringView word) {
    if (word.isEmpty())
        return nullptr;
    const QChar first = word.front();
    const std::size_t start = kLookup.groupStarts[first.unicode()];
    if (start == 0)
        return nullptr;
    const std::u16string_view text(word.utf16(), std::size_t(word.size()));
    for (auto entry = kLookup.entries.begin() + qsizetype(start - 1);
         entry != kLookup.entries.end() && entry->word.front() == first; ++entry)
        if (std::u16string_view(entry->word.utf16(), std::size_t(entry->word.size())) == text)
            return &entry->name;
    return nullptr;
}

} // namespace morv
