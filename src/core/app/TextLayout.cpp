#include "TextLayout.h"

#include "Cp932.h"
#include "TextValue.h"
#include "Width.h"

namespace morv {

QString RightAlign(QStringView value, AlignMode mode, int width) {
    QString text = value.trimmed().toString();
    if (mode == AlignMode::Narrow)
        text = width::narrow(text);
    else if (mode == AlignMode::Numeric && !text.isEmpty())
        text = numberText(numericValue(text));
    if (text.isEmpty() || text.size() >= width)
        return text;
    return QString(width - text.size(), u' ') + text;
}

QString PairText(QStringView a, QStringView b) {
    QString first = a.trimmed().toString();
    QString second = b.trimmed().toString();
    if (first.size() == 1)
        first.prepend(u' ');
    if (second.size() == 1)
        second.append(u' ');
    return first + u'-' + second;
}

QString ByteMid(QStringView text, int start, int length) {
    if (start < 1 || length <= 0)
        return {};
    return cp932::decode(cp932::encode(text).mid(start - 1, length));
}

QString DoubleByteMid(QStringView text, int start, int count) {
    if (start < 1 || count <= 0)
        return {};
    return ByteMid(text, (start - 1) * 2 + 1, count * 2);
}

} // namespace morv
