#include "Cp932.h"

#include <memory>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>

namespace morv::cp932 {
namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Every kind of bad input (illegal, unassigned, cut short) becomes the one replacement character.
void toUnicodeReplace(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                      UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR)
        return;
    const UChar replacement = 0xFFFD;
    *err = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &replacement, 1, 0, err);
}

UConverter* converter() {
    // "windows-31j" is Microsoft's table; plain "ibm-943" differs in a few characters.
    thread_local ConverterPtr conv = [] {
        UErrorCode err = U_ZERO_ERROR;
        ConverterPtr c(ucnv_open("windows-31j", &err));
        if (U_FAILURE(err))
            qFatal("code page 932 converter missing from ICU");
        ucnv_setToUCallBack(c.get(), toUnicodeReplace, nullptr, nullptr, nullptr, &err);
        ucnv_setFromUCallBack(c.get(), UCNV_FROM_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr,
                              &err);
        ucnv_setSubstChars(c.get(), "?", 1, &err);
        return c;
    }();
    return conv.get();
}

char16_t codePageLookAlike(char16_t c) {
    switch (c) {
    case 0x301C:
        return 0xFF5E; // WAVE DASH → FULLWIDTH TILDE (81 60)
    case 0x2212:
        return 0xFF0D; // MINUS SIGN → FULLWIDTH HYPHEN-MINUS (81 7C)
    case 0x2016:
        return 0x2225; // DOUBLE VERTICAL LINE → PARALLEL TO (81 61)
    case 0x00AC:
        return 0xFFE2; // NOT SIGN → FULLWIDTH NOT SIGN (81 CA)
    case 0x00A2:
        return 0xFFE0; // CENT SIGN → FULLWIDTH CENT SIGN (81 91)
    case 0x00A3:
        return 0xFFE1; // POUND SIGN → FULLWIDTH POUND SIGN (81 92)
    case 0x2014:
        return 0x2015; // EM DASH → HORIZONTAL BAR (81 5C)
    case 0x00A5:
        return u'\\'; // YEN SIGN: byte 5C is shown as the yen sign in Japanese fonts
    default:
        return c;
    }
}

} // namespace

QString decode(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return {};
    UConverter* conv = converter();
    ucnv_resetToUnicode(conv);
    QString out(bytes.size(), Qt::Uninitialized);
    auto* target = reinterpret_cast<UChar*>(out.data());
    const char* source = bytes.data();
    UErrorCode err = U_ZERO_ERROR;
    ucnv_toUnicode(conv, &target, target + out.size(), &source, source + bytes.size(), nullptr,
                   true, &err);
    out.truncate(int(target - reinterpret_cast<UChar*>(out.data())));
    return out;
}

QByteArray encode(QStringView text) {
    if (text.isEmpty())
        return {};
    QString mapped = text.toString();
    for (QChar& ch : mapped)
        ch = QChar(codePageLookAlike(ch.unicode()));
    UConverter* conv = converter();
    ucnv_resetFromUnicode(conv);
    QByteArray out(mapped.size() * 2, Qt::Uninitialized);
    char* target = out.data();
    const auto* source = reinterpret_cast<const UChar*>(mapped.constData());
    UErrorCode err = U_ZERO_ERROR;
    ucnv_fromUnicode(conv, &target, target + out.size(), &source, source + mapped.size(), nullptr,
                     true, &err);
    out.truncate(int(target - out.data()));
    return out;
}

bool encodesExactly(QStringView text) {
    return decode(encode(text)) == text;
}

} // namespace morv::cp932
