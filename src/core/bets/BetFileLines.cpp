#include "BetFileLines.h"

#include "app/Cp932.h"

#include <QByteArrayView>

namespace morv {
namespace {

// Whether the bytes are UTF-8 through and through: checked without decoding them. Overlong
// forms, surrogates and code points above U+10FFFF are not UTF-8.
bool isUtf8(QByteArrayView bytes) {
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar lead = uchar(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || lead > 0xF4 || i + length > bytes.size())
            return false;
        char32_t code = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const uchar trail = uchar(bytes[i + k]);
            if ((trail & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (trail & 0x3F);
        }
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

constexpr QByteArrayView kByteOrderMark = "\xEF\xBB\xBF";

} // namespace

BetFileLines::BetFileLines(QByteArray content)
    : m_content(std::move(content)), m_utf8(isUtf8(m_content)) {
    if (m_utf8 && m_content.startsWith(kByteOrderMark))
        m_at = kByteOrderMark.size();
}

std::optional<QString> BetFileLines::next() {
    if (m_at >= m_content.size())
        return std::nullopt;
    // A code-page-932 trail byte is never CR or LF, so the bytes split safely into lines, and
    // each line is decoded on its own.
    qsizetype end = m_at;
    while (end < m_content.size() && m_content[end] != '\n' && m_content[end] != '\r')
        ++end;
    const QByteArrayView line = QByteArrayView(m_content).sliced(m_at, end - m_at);
    if (end + 1 < m_content.size() && m_content[end] == '\r' && m_content[end + 1] == '\n')
        ++end;
    m_at = end + 1;
    return m_utf8 ? QString::fromUtf8(line) : cp932::decode(line);
}

} // namespace morv
