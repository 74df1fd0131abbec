#include "FieldCut.h"

#include "app/Cp932.h"
#include "app/Width.h"

namespace morv {

QString LeadingBytes(QStringView text, int bytes) {
    if (cp932::encode(text).size() <= bytes)
        return text.toString();
    qsizetype used = 0;
    qsizetype kept = 0;
    while (kept < text.size()) {
        const qsizetype size = cp932::encode(text.mid(kept, 1)).size();
        if (used + size > bytes)
            break;
        used += size;
        ++kept;
    }
    return text.left(kept).toString();
}

QString CutField(const FieldCut& cut, QStringView field, int mode) {
    int width = 0;
    if (mode == 0 || mode == 1)
        width = cut.width;
    else if (mode == 2 || mode == 3)
        width = cut.secondWidth;
    if (width == 0)
        return {};
    QString text = LeadingBytes(field, width);
    if (cut.narrow)
        text = width::narrow(text);
    return mode == 0 || mode == 2 ? text.trimmed() : text;
}

} // namespace morv
