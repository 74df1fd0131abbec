#pragma once

#include "app/Grid.h"
#include "OddsWindow.h"
#include "pat/PUma98.h"

#include <array>
#include <optional>
#include <QString>
#include <QStringView>
#include <vector>

// The matrix window (frmUma): the two-horse odds of the odds window's race as a square table,
// frame against frame (枠連) or horse against horse (馬連, ﾜｲﾄﾞL, ﾜｲﾄﾞH), by number or by
// popularity. The model holds everything the window shows; the window draws it and forwards
// clicks, mouse moves and menu choices.
namespace morv {

class Kolodz;
struct NoteBetText;
class RaceContext;
struct StatusPanel;

// The display order (the UmaOdds setting): 0 馬番順, 1 単勝人気, 2 連勝人気, 3 単勝連勝人気.
enum class MatrixOrder {
    Number = 0,
    WinPopularity = 1,  // columns by win odds, rows by number
    PairPopularity = 2, // columns by the summed pair odds of the kind, rows by number
    WinAndPair = 3,     // columns by win odds, rows by the summed pair odds
};

// The order of a setting's or an argument's value; none outside 0..3.
std::optional<MatrixOrder> matrixOrderOf(int value);
std::optional<MatrixKind> matrixKindOf(int value);

// One item of a menu as the window shows it; "-" is a separator.
struct MatrixMenuItem {
    QString caption;
    bool checked = false;
    bool enabled = true;
};

class MatrixWindow {
  public:
    MatrixWindow();

    // Builds the matrix of `kind` in `order` from race `race`, whose files the caller has just
    // loaded. Everything of the matrix before is dropped, marks included; odds that were not
    // loaded leave the window empty.
    void ShowMatrix(MatrixKind kind, MatrixOrder order, int race, const RaceContext& loaded);
    // The same from the KOL odds of the race. They have no tooltips: the quinella and wide odds
    // of a KOL pair are one field.
    void ShowKolMatrix(MatrixKind kind, MatrixOrder order, int race, const Kolodz& kol);

    MatrixKind kind() const { return m_kind; }
    MatrixOrder order() const { return m_order; }
    // The runners of the horse matrix; 0 for the frame matrix or before any build.
    int runners() const { return m_runners; }

    // 連勝(&O): 0 枠連, 1 馬連, 2 -, 3 ﾜｲﾄﾞL, 4 ﾜｲﾄﾞH, the item of the current kind checked.
    std::vector<MatrixMenuItem> kindMenu() const;
    // 表示(&H): 0 馬番順, 1 単勝人気, 2 -, 3 連勝人気, 4 単勝連勝人気, the item of the current
    // order checked; the frame matrix has no win order, so items 1 and 4 are off for it.
    std::vector<MatrixMenuItem> orderMenu() const;
    // The kind or order a menu item chooses; none for a separator or an unknown item.
    static std::optional<MatrixKind> kindOfMenuItem(int item);
    static std::optional<MatrixOrder> orderOfMenuItem(int item);

    // A click on the grid: an odds cell toggles its mark; blank and scratched cells and the
    // headers do not. Gives whether a mark changed.
    bool press(int row, int column);

    // The tooltip over a cell: the pair with its other odds (馬連: the wide range, ﾜｲﾄﾞL: the
    // quinella odds) in full-width characters; empty anywhere else.
    QString toolTip(int row, int column) const;

    // 買目追加: the marked cells become bet lines in the NoteBet text under the odds window's
    // caption, column by column; the ﾜｲﾄﾞH matrix makes none. Gives whether the text changed.
    bool addBetLines(NoteBetText& note, QStringView oddsCaption, QStringView raceText,
                     QStringView stake);

    QString caption;
    std::array<QString, 6> panels;
    int widthTwips = 0;
    int heightTwips = 0;
    Grid grid;

  private:
    void clear(MatrixKind kind, MatrixOrder order);

    MatrixKind m_kind = MatrixKind::Bracket;
    MatrixOrder m_order = MatrixOrder::Number;
    int m_runners = 0;
    pUma98 m_pairOdds; // the quinella and wide odds the matrix was built from, for the tooltip
};

// The status panels of the matrix window: widths in twips and alignments.
std::vector<StatusPanel> matrixStatusPanels(const std::array<QString, 6>& texts);

} // namespace morv
