#include "AcceptedWords.h"

#include <algorithm>
#include <bitset>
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

struct Entry {
    char16_t first; // the word's first character, the key of the search
    QStringView word;
    QString name;
};

// Every accepted word with its name, sorted by word for a search without allocations (a bet
// file has thousands of words), and the characters they start with: most words of a bet file
// (races, horses, odds, amounts) start like no accepted word and are passed over at once.
struct Lookup {
    std::vector<Entry> entries;
    std::bitset<0x10000> firsts;

    Lookup() {
        for (const AcceptedWords& row : kTable)
            for (const char16_t* word : row.words) {
                entries.push_back({word[0], QStringView(word), QString::fromUtf16(row.name)});
                firsts.set(word[0]);
            }
        // Stable: of two rows listing one word, the first keeps it.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.word < b.word; });
    }
};

} // namespace

const QString* acceptedName(QStringView word) {
    static const Lookup lookup;
    if (word.isEmpty() || !lookup.firsts.test(word.front().unicode()))
        return nullptr;
    // The few words that start with the same character, compared whole.
    const char16_t first = word.front().unicode();
    auto entry = std::lower_bound(lookup.entries.begin(), lookup.entries.end(), first,
                                  [](const Entry& e, char16_t c) { return e.first < c; });
    for (; entry != lookup.entries.end() && entry->first == first; ++entry)
        if (entry->word.size() == word.size() && entry->word == word)
            return &entry->name;
    return nullptr;
}

} // namespace morv
