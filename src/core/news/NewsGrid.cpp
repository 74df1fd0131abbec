#include "NewsGrid.h"

#include <array>

namespace morv {
namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr Rgb kHeaderBack{0xE0, 0xE0, 0xE0};

struct ColumnSetUp {
    const char16_t* header;
    int widthTwips;
    HAlign align;
};

const std::array<ColumnSetUp, NewsColumnCount> kColumns{{
    {u"馬番", 400, HAlign::Centre},
    {u"馬名", 2400, HAlign::Left},
    {u"", 800, HAlign::Centre}, // by the source
    {u"調教師 騎手\r\n芝ダ成績\r\n重成績", 1440, HAlign::Left},
    {u"全成績 距離別\r\n右成績\r\n左成績", 1480, HAlign::Centre},
    {u"前走", 2740, HAlign::Left},
    {u"２走前", 2740, HAlign::Left},
    {u"３走前", 2740, HAlign::Left},
    {u"４走前", 2740, HAlign::Left},
    {u"５走前", 2740, HAlign::Left},
}};

QString oddsHeader(NewsSource source) {
    return source == NewsSource::Kol ? QStringLiteral("単勝\r\n予想\r\n人気")
                                     : QStringLiteral("単勝\r\n複勝\r\n人気");
}

} // namespace

Grid NewsGrid(NewsSource source) {
    Grid grid(QStringLiteral("MSFlexGrid1"), NewsColumnCount);
    grid.fontName = QStringLiteral("ＭＳ ゴシック");
    grid.wordWrap = true;
    grid.headerPoints = 9;
    grid.setRowTwips(0, kNewsHeaderRowTwips);
    for (int c = 0; c < NewsColumnCount; ++c) {
        const ColumnSetUp& setUp = kColumns[std::size_t(c)];
        grid.column(c) = {setUp.widthTwips, setUp.align};
        grid.setText(0, c, QString::fromUtf16(setUp.header));
        grid.style(0, c).back = kHeaderBack;
    }
    grid.setText(0, NewsColOdds, oddsHeader(source));
    return grid;
}

void SetNewsRaceHeaders(Grid& grid, const QString& surface, const QString& distance) {
    grid.setText(0, NewsColTrainer,
                 QStringLiteral("調教師 騎手") + kCrLf + surface + QStringLiteral("成績") + kCrLf +
                     QStringLiteral("重成績"));
    grid.setText(0, NewsColRecords,
                 QStringLiteral("全成績 ") + distance + kCrLf + QStringLiteral("右成績") + kCrLf +
                     QStringLiteral("左成績"));
}

} // namespace morv
