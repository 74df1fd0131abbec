#include "BetWordScan.h"

#include <array>

namespace morv {
namespace {

// Beside the marks, what the scan needs to know of a character.
constexpr quint8 kMarkBits = 63;
constexpr quint8 kMayBeLowerCase = 64;
constexpr quint8 kAsciiBlank = 128;

constexpr std::array<quint8, 0x80> kAsciiClasses = [] {
    std::array<quint8, 0x80> classes{};
    classes[u'R'] = WordMarks::Race;
    classes[u'-'] = WordMarks::Dash;
    classes[u'.'] = WordMarks::Point;
    classes[u'='] = WordMarks::Equals;
    for (char16_t c = u'a'; c <= u'z'; ++c)
        classes[c] = kMayBeLowerCase;
    for (char16_t c = 0x09; c <= 0x0D; ++c)
        classes[c] = kAsciiBlank;
    classes[u' '] = kAsciiBlank;
    return classes;
}();

// Most characters are ASCII or kanji, which have one width only, as half-width kana do. Letters
// have cases; ASCII other than a-z, kana and kanji do not. Every blank beyond ASCII is wide.
inline quint8 classOf(char16_t c) {
    if (c < 0x80)
        return kAsciiClasses[c];
    if (c >= 0x4E00 && c <= 0x9FFF)
        return c == u'回' ? WordMarks::Kai : 0;
    if (c >= 0xFF61 && c <= 0xFF9F)
        return 0;
    return WordMarks::Wide | (c >= 0x3040 && c <= 0x30FF ? 0 : kMayBeLowerCase);
}

} // namespace

WordMarks marksOf(QStringView text) {
    quint8 bits = 0;
    for (const QChar c : text)
        bits |= classOf(c.unicode());
    return {quint8(bits & kMarkBits)};
}

bool BetWordScan::scan(QStringView line, QChar separator, Case caseCheck) {
    const char16_t* const chars = line.utf16();
    const qsizetype size = line.size();
    std::size_t count = 0;
    quint8 lineBits = 0;
    for (qsizetype start = 0;; ++start) {
        quint8 bits = 0;
        qsizetype end = start;
        for (; end < size && chars[end] != separator.unicode(); ++end)
            bits |= classOf(chars[end]);
        // Most pieces have no blank to trim.
        ScannedWord word{line.sliced(start, end - start), end, {quint8(bits & kMarkBits)}};
        if (bits & (kAsciiBlank | WordMarks::Wide))
            word.text = trimmedText(word.text);
        // Wide blanks trimmed away take their marks with them: such a rare piece is looked at
        // again.
        if (bits & WordMarks::Wide)
            word.marks = marksOf(word.text);
        if (count == m_words.size())
            m_words.emplace_back();
        m_words[count++] = word;
        lineBits |= bits;
        if (end == size)
            break;
        start = end;
    }
    m_count = count;
    return caseCheck == Case::Known || !(lineBits & kMayBeLowerCase);
}

} // namespace morv
