#include "MatrixWindow.h"

#include "accounts/NoteBetText.h"
#include "app/StatusPanel.h"
#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "app/Width.h"
#include "BetLines.h"
#include "KolMatrixFill.h"
#include "pat/RaceContext.h"
#include "PatMatrixFill.h"

namespace morv {
namespace {

// Until a matrix is built the window has the frame matrix's size.
constexpr int kOpeningWidthTwips = 7380;
constexpr int kOpeningHeightTwips = 3325;

Grid emptyGrid() {
    return Grid(QStringLiteral("MSFlexGrid1"), 1, 1, 1);
}

// Both menus put a separator at item 2: items 0 and 1 choose 0 and 1, items 3 and 4 choose 2 and
// 3.
std::optional<int> valueOfMenuItem(int item) {
    if (item == 0 || item == 1)
        return item;
    if (item == 3 || item == 4)
        return item - 1;
    return std::nullopt;
}

std::vector<MatrixMenuItem> menuOf(const std::array<const char16_t*, 5>& captions) {
    std::vector<MatrixMenuItem> items;
    for (const char16_t* caption : captions)
        items.push_back({QString::fromUtf16(caption)});
    return items;
}

bool insideData(const Grid& grid, int row, int column) {
    return row >= 1 && column >= 1 && row < grid.rowCount() && column < grid.columnCount();
}

int headerNumber(const Grid& grid, int row, int column) {
    return int(numericValue(grid.text(row, column)));
}

} // namespace

std::optional<MatrixOrder> matrixOrderOf(int value) {
    if (value < 0 || value > 3)
        return std::nullopt;
    return MatrixOrder(value);
}

std::optional<MatrixKind> matrixKindOf(int value) {
    if (value < 0 || value > 3)
        return std::nullopt;
    return MatrixKind(value);
}

std::vector<StatusPanel> matrixStatusPanels(const std::array<QString, 6>& texts) {
    const std::vector<int> widths = twipsFromText(u"0800,0600,0800,1200,2400,2400");
    std::vector<StatusPanel> panels;
    for (std::size_t i = 0; i < texts.size(); ++i)
        panels.push_back({texts[i], widths[i], i < 4 ? HAlign::Centre : HAlign::Left});
    return panels;
}

MatrixWindow::MatrixWindow()
    : widthTwips(kOpeningWidthTwips), heightTwips(kOpeningHeightTwips), grid(emptyGrid()) {}

void MatrixWindow::clear(MatrixKind kind, MatrixOrder order) {
    m_kind = kind;
    m_order = order;
    // Nothing of the matrix before survives: a file missing now leaves the window empty rather
    // than showing another kind's odds under this kind's name.
    caption.clear();
    panels = {};
    grid = emptyGrid();
    widthTwips = kOpeningWidthTwips;
    heightTwips = kOpeningHeightTwips;
    m_runners = 0;
    m_pairOdds = pUma98();
}

void MatrixWindow::ShowMatrix(MatrixKind kind, MatrixOrder order, int race,
                              const RaceContext& loaded) {
    clear(kind, order);
    if (kind == MatrixKind::Bracket) {
        Wak_Odds(*this, race, loaded, order != MatrixOrder::Number);
        return;
    }
    Uma_Odds(*this, race, loaded, order, kind);
    m_runners = grid.rowCount() - 1;
    m_pairOdds = loaded.uma();
}

void MatrixWindow::ShowKolMatrix(MatrixKind kind, MatrixOrder order, int race, const Kolodz& kol) {
    clear(kind, order);
    if (kind == MatrixKind::Bracket) {
        Kol_Wak_Odds(*this, race, kol, order != MatrixOrder::Number);
        return;
    }
    Kol_Uma_Odds(*this, race, kol, order, kind);
    m_runners = grid.rowCount() - 1;
}

std::vector<MatrixMenuItem> MatrixWindow::kindMenu() const {
    std::vector<MatrixMenuItem> items = menuOf({u"枠連", u"馬連", u"-", u"ﾜｲﾄﾞL", u"ﾜｲﾄﾞH"});
    for (int i = 0; i < int(items.size()); ++i)
        items[std::size_t(i)].checked = kindOfMenuItem(i) == m_kind;
    return items;
}

std::vector<MatrixMenuItem> MatrixWindow::orderMenu() const {
    std::vector<MatrixMenuItem> items =
        menuOf({u"馬番順", u"単勝人気", u"-", u"連勝人気", u"単勝連勝人気"});
    for (int i = 0; i < int(items.size()); ++i) {
        const std::optional<MatrixOrder> order = orderOfMenuItem(i);
        items[std::size_t(i)].checked = order == m_order;
        const bool byWinOdds =
            order == MatrixOrder::WinPopularity || order == MatrixOrder::WinAndPair;
        items[std::size_t(i)].enabled = !(byWinOdds && m_kind == MatrixKind::Bracket);
    }
    return items;
}

std::optional<MatrixKind> MatrixWindow::kindOfMenuItem(int item) {
    const std::optional<int> value = valueOfMenuItem(item);
    return value ? matrixKindOf(*value) : std::nullopt;
}

std::optional<MatrixOrder> MatrixWindow::orderOfMenuItem(int item) {
    const std::optional<int> value = valueOfMenuItem(item);
    return value ? matrixOrderOf(*value) : std::nullopt;
}

bool MatrixWindow::press(int row, int column) {
    if (!insideData(grid, row, column) || !isMarkableText(grid.text(row, column)))
        return false;
    if (hasOddsMark(grid, row, column))
        clearMark(grid, row, column);
    else
        grid.style(row, column).back = kSelectedOddsColour;
    return true;
}

QString MatrixWindow::toolTip(int row, int column) const {
    if ((m_kind != MatrixKind::Quinella && m_kind != MatrixKind::WideLow) ||
        !m_pairOdds.UmaLoaded())
        return {};
    // The cell under the mouse decides, whatever order its horses are laid out in.
    if (!insideData(grid, row, column) || !isMarkableText(grid.text(row, column)))
        return {};
    const int a = headerNumber(grid, row, 0);
    const int b = headerNumber(grid, 0, column);
    if (a < 1 || a > m_runners || b < 1 || b > m_runners || a == b)
        return {};
    const int q = HorsePairIndex(a, b, m_runners);
    const QString text = m_kind == MatrixKind::Quinella
                             ? m_pairOdds.UmaRen(q) + QStringLiteral(" ﾜｲﾄﾞ") +
                                   m_pairOdds.wUmaL(q) + QStringLiteral("- ") + m_pairOdds.wUmaH(q)
                             : m_pairOdds.UmaRen(q) + QStringLiteral(" 馬連") + m_pairOdds.Odds(q);
    return width::widen(text);
}

bool MatrixWindow::addBetLines(NoteBetText& note, QStringView oddsCaption, QStringView raceText,
                               QStringView stake) {
    int type = 0;
    switch (m_kind) {
    case MatrixKind::Bracket:
        type = Wakuren;
        break;
    case MatrixKind::Quinella:
        type = Umaren;
        break;
    case MatrixKind::WideLow:
        type = Wide;
        break;
    case MatrixKind::WideHigh:
        // Wide bets are written with the low end of their odds: the high end makes none.
        return false;
    }
    QStringList lines;
    for (int c = 1; c < grid.columnCount(); ++c)
        for (int r = 1; r < grid.rowCount(); ++r) {
            if (!hasOddsMark(grid, r, c))
                continue;
            const QString pair =
                pairCombination(headerNumber(grid, 0, c), headerNumber(grid, r, 0));
            lines << BetLine(raceText, BetTypeName(type), pair, grid.text(r, c), stake);
            clearMark(grid, r, c);
        }
    return AppendBetLines(note, oddsCaption, lines);
}

} // namespace morv
