#pragma once

#include <QChar>
#include <QStringView>
#include <QtGlobal>
#include <span>
#include <vector>

namespace morv {

// The characters a bet-file word is tested for, one bit each.
struct WordMarks {
    enum : quint8 {
        Kai = 1,     // 回
        Race = 2,    // R
        Dash = 4,    // -
        Point = 8,   // .
        Equals = 16, // =
        Wide = 32,   // a character with a narrower form
    };
    quint8 bits = 0;

    bool has(quint8 mark) const { return (bits & mark) != 0; }
};

// The marks of every character of a text.
WordMarks marksOf(QStringView text);

// QChar::isSpace, without its table look-up for kana and kanji: no blank lies above U+3000, the
// ideographic blank.
inline bool isBlank(QChar c) {
    return c.unicode() <= 0x3000 && c.isSpace();
}

// QStringView::trimmed, inline: lines and words are short, and seldom have blanks to trim.
inline QStringView trimmedText(QStringView text) {
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

// A piece of a line between separators, without the blanks around it (it may be empty), and
// the marks of what is left.
struct ScannedWord {
    QStringView text;
    qsizetype end = 0; // where the piece ends in the line: at its separator, or the line's end
    WordMarks marks;
};

// Splits a line into its words in one pass, finding each word's marks and trimming it on the way,
// and tells whether the line may need upper-casing. The list of words is kept from line to line:
// a file's lines fill it without allocating it anew.
class BetWordScan {
  public:
    enum class Case { Check, Known };

    // Lists the pieces of `line` between separators, the last one (after the last separator)
    // always. With Case::Check, false when a character may be lower case: the line is then to be
    // upper-cased and scanned again.
    bool scan(QStringView line, QChar separator, Case caseCheck);

    // The pieces of the line scanned last.
    std::span<const ScannedWord> words() const { return {m_words.data(), m_count}; }

  private:
    std::vector<ScannedWord> m_words; // only grows: its first m_count are the line's
    std::size_t m_count = 0;
};

} // namespace morv
