#pragma once

#include "pat/PadockSheet.h"

#include <QStringList>
#include <vector>

// What the data-fetch dialog shows and keeps while it is open: a tab per meeting day and the
// selection store, of which the grid shows the selected meeting's sheet. Marks survive tab
// changes; the store is built anew on each opening.
namespace morv {

struct MeetingTable;

class PadockForm {
  public:
    // Fills the store from the meeting table and the files of the terminal's folder `patDir`
    // and selects the first tab.
    PadockForm(const MeetingTable& meetings, const QString& patDir);

    // The meetings' display names, one tab each.
    const QStringList& tabCaptions() const { return tabs_; }
    // -1 when there is no meeting.
    int selectedTab() const { return selected_; }
    void selectTab(int index);

    // The selected meeting's sheet; without meetings, a sheet of labels and headers alone.
    const PadockSheet& grid() const;
    // A mouse button pressed on a cell of the grid; it changes the selected meeting's sheet.
    void click(int row, int column, PadockButton button);

    const std::vector<PadockSheet>& store() const { return store_; }

  private:
    QStringList tabs_;
    std::vector<PadockSheet> store_;
    int selected_ = -1;
    PadockSheet empty_;
};

} // namespace morv
