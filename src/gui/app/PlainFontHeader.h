#pragma once

#include <QHeaderView>

namespace morv::gui {

// A header that measures its sections in the font it draws them with. QHeaderView measures in
// bold, for sections it would highlight; a header that highlights none (the default) gains
// nothing from that and pays for loading and shaping a bold face when the window first shows.
class PlainFontHeader : public QHeaderView {
  public:
    PlainFontHeader(Qt::Orientation orientation, QWidget* parent);

  protected:
    QSize sectionSizeFromContents(int logicalIndex) const override;
};

} // namespace morv::gui
