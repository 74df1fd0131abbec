#include "PlainFontHeader.h"

#include <QStyleOptionHeader>

namespace morv::gui {

PlainFontHeader::PlainFontHeader(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent) {}

QSize PlainFontHeader::sectionSizeFromContents(int logicalIndex) const {
    ensurePolished();
    QStyleOptionHeader option;
    initStyleOptionForIndex(&option, logicalIndex);
    option.fontMetrics = fontMetrics();
    return style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), this);
}

} // namespace morv::gui
