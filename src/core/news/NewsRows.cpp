#include "NewsRows.h"

#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "NewsGrid.h"

namespace morv {
namespace {

constexpr double kNumberPoints = 10.25;

} // namespace

void SetUpNewsRows(Grid& grid, int count) {
    grid.scrollBars = ScrollBars::Both;
    grid.cutToHeader();
    grid.setRowCount(count + 1);
    for (int r = 1; r <= count; ++r)
        grid.setRowTwips(r, kNewsRunnerRowTwips);
}

void FillNewsNumber(Grid& grid, int r, QStringView frame) {
    const int value = integerValue(frame);
    CellStyle& style = grid.style(r, NewsColNumber);
    style.points = kNumberPoints;
    style.back = FrameBackColour(value);
    style.fore = FrameTextColour(value);
    grid.setText(r, NewsColNumber, QString::number(r));
}

std::optional<Rgb> NewsFinishColour(QStringView position) {
    switch (integerValue(position)) {
    case 1:
        return Rgb{0xC0, 0xFF, 0xFF};
    case 2:
        return Rgb{0xFF, 0xFF, 0xC0};
    case 3:
        return Rgb{0xE0, 0xE0, 0xE0};
    default:
        return std::nullopt;
    }
}

} // namespace morv
