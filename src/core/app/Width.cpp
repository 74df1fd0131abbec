#include "Width.h"

#include <algorithm>
#include <memory>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace morv::width {
namespace {

std::unique_ptr<icu::Transliterator> makeTransliterator(const char* id) {
    UErrorCode err = U_ZERO_ERROR;
    std::unique_ptr<icu::Transliterator> t(
        icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, err));
    if (U_FAILURE(err) || !t)
        qFatal("ICU transliterator %s missing", id);
    return t;
}

QString transliterate(icu::Transliterator& t, QStringView text) {
    if (text.isEmpty())
        return {};
    icu::UnicodeString s(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    t.transliterate(s);
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

} // namespace

QString narrow(QStringView text) {
    // Only characters from U+2000 on have a narrower form: most texts need no transliteration.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x2000; }))
        return text.toString();
    // Creating a transliterator costs far more than using one: one per thread, kept.
    thread_local auto t = makeTransliterator("Fullwidth-Halfwidth");
    return transliterate(*t, text);
}

QString widen(QStringView text) {
    thread_local auto t = makeTransliterator("Halfwidth-Fullwidth");
    return transliterate(*t, text);
}

} // namespace morv::width
