#include "Width.h"

#include <memory>
#include <optional>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace morv::width {
namespace {

// Full-width forms of the ASCII characters from "!" to "~" lie at a fixed distance above them.
constexpr char16_t kFullWidthOffset = 0xFEE0;
constexpr char16_t kIdeographicBlank = 0x3000;
constexpr char16_t kHangulJamo = 0x1100;

bool isAsciiGraphic(char16_t c) {
    return c >= 0x21 && c <= 0x7E;
}

bool isFullWidthAscii(char16_t c) {
    return c >= 0x21 + kFullWidthOffset && c <= 0x7E + kFullWidthOffset;
}

// Hiragana without the voiced marks, and the common kanji: one width only.
bool hasOneFormOnly(char16_t c) {
    return (c >= 0x3041 && c <= 0x3096) || (c >= 0x4E00 && c <= 0x9FFF);
}

// The half-width form of a character the table knows, or nothing.
std::optional<char16_t> narrowByTable(char16_t c) {
    if (c < kHangulJamo || hasOneFormOnly(c))
        return c; // nothing before the Hangul letters has a narrower form
    if (isFullWidthAscii(c))
        return char16_t(c - kFullWidthOffset);
    if (c == kIdeographicBlank)
        return u' ';
    return std::nullopt;
}

// The full-width form of a character the table knows, or nothing.
std::optional<char16_t> widenByTable(char16_t c) {
    if (isAsciiGraphic(c))
        return char16_t(c + kFullWidthOffset);
    if (c == u' ')
        return kIdeographicBlank;
    if (hasOneFormOnly(c) || isFullWidthAscii(c) || c == kIdeographicBlank)
        return c;
    return std::nullopt;
}

// Most texts are ASCII, digits and kanji, which the table converts; nothing when a character
// needs the full rules (katakana with their voiced marks, symbols).
std::optional<QString> convertByTable(QStringView text,
                                      std::optional<char16_t> (*table)(char16_t)) {
    QString converted(text.size(), Qt::Uninitialized);
    QChar* out = converted.data();
    for (QChar c : text) {
        const std::optional<char16_t> mapped = table(c.unicode());
        if (!mapped)
            return std::nullopt;
        *out++ = QChar(*mapped);
    }
    return converted;
}

std::unique_ptr<icu::Transliterator> makeTransliterator(const char* id) {
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, err));
    if (U_FAILURE(err) || !t)
        qFatal("ICU transliterator %s missing", id);
    return t;
}

QString transliterate(icu::Transliterator& t, QStringView text) {
    icu::UnicodeString s(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    t.transliterate(s);
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

} // namespace

QString narrow(QStringView text) {
    if (std::optional<QString> converted = convertByTable(text, narrowByTable))
        return *std::move(converted);
    // Creating a transliterator costs milliseconds, far more than using one: it is created when
    // first needed, once per thread.
    thread_local const auto t = makeTransliterator("Fullwidth-Halfwidth");
    return transliterate(*t, text);
}

QString widen(QStringView text) {
    if (std::optional<QString> converted = convertByTable(text, widenByTable))
        return *std::move(converted);
    thread_local const auto t = makeTransliterator("Halfwidth-Fullwidth");
    return transliterate(*t, text);
}

} // namespace morv::width
