#include "app/PlainFontHeader.h"

#include <gtest/gtest.h>
#include <QStandardItemModel>

using namespace morv::gui;

// Measured in the regular font, a header stands exactly as high as one measured in bold, for
// Japanese, half-width and Latin headings alike, at the sizes the windows use.
TEST(PlainFontHeaderTest, StandsAsHighAsAHeaderMeasuredInBold) {
    QStandardItemModel model;
    model.setHorizontalHeaderLabels({QStringLiteral("馬場"), QStringLiteral("ｵｯｽﾞ"),
                                     QStringLiteral("金額"), QStringLiteral("Check"),
                                     QStringLiteral("買目 BOX")});
    for (const double points : {9.0, 10.25, 13.5}) {
        QFont font;
        font.setFamilies({font.family(), QStringLiteral("IPAPGothic")});
        font.setPointSizeF(points);
        PlainFontHeader plain(Qt::Horizontal, nullptr);
        QHeaderView bold(Qt::Horizontal);
        for (QHeaderView* header : {static_cast<QHeaderView*>(&plain), &bold}) {
            header->setModel(&model);
            header->setFont(font);
        }
        EXPECT_EQ(plain.sizeHint().height(), bold.sizeHint().height()) << points << " pt";
    }
}
