#pragma once

#include "app/Grid.h"

#include <array>
#include <QString>
#include <QStringView>
#include <vector>

// The list window (frmNinki): two-horse combinations of the race shown in the odds window with
// their bracket, quinella and wide odds, as a popularity, wheel or box list. The model holds what
// the window shows; the lists are written into it by the Ninki operations.
namespace morv {

struct StatusPanel;

// The list grid's columns.
enum NinkiColumn {
    NinkiColKey = 0,  // rank, horse number or row number
    NinkiColBracket,  // 枠連
    NinkiColQuinella, // 馬連
    NinkiColWideLow,  // ﾜｲﾄﾞL
    NinkiColPair,     // the pair as text
    NinkiColFrames,   // the bracket pair as text
};

// The list the window shows.
enum class NinkiList { None, Popularity, Wheel, Box };

// What a click on the list grid did.
enum class ListPress { Nothing, Sorted, AxisChosen, MarkToggled };

inline constexpr int kNinkiWidthTwips = 4315;
inline constexpr int kNinkiWideWidthTwips = 4565; // room for the vertical scroll bar
inline constexpr int kNinkiHeightTwips = 6120;

class NinkiWindow {
  public:
    // The window as it loads, before any list: `axis` is the horse the wheel list starts from
    // (the odds grid's current horse); 0 gives 1.
    explicit NinkiWindow(int axis = 0);

    // Empties the grid for a new list of `rows` rows, header row included.
    void beginList(NinkiList list, QStringView keyHeader, int rows, ScrollBars scrollBars);
    NinkiList shownList() const { return m_list; }

    // A click: the header row sorts by the column; in the wheel list a horse number chooses the
    // axis; an odds cell toggles its mark.
    ListPress press(int row, int column);
    // The horse whose wheel a double click on the cell shows; 0 for none. Only the wheel list
    // has horse numbers in its first column.
    int wheelAxisAt(int row, int column) const;
    // 前↑ (step -1) and ↓次 (step +1): the axis one horse on, wrapping past either end of the
    // runners.
    int stepAxis(int step, int runners);

    int axis() const { return m_axis; }
    void setAxis(int horse) { m_axis = horse; }

    QString caption;
    std::array<QString, 4> panels;
    int widthTwips = kNinkiWidthTwips;
    int heightTwips = kNinkiHeightTwips;
    Grid grid{QStringLiteral("MSFlexGrid1"), 6};

  private:
    int m_axis;
    NinkiList m_list = NinkiList::None;
};

// The status panels of the list window: widths in twips, all centred.
std::vector<StatusPanel> ninkiStatusPanels(const std::array<QString, 4>& texts);

} // namespace morv
