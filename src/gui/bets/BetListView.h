#pragma once

#include <QTreeWidget>

namespace morv {
class BetList;
}

namespace morv::gui {

// ListView1: the bet list as a report with a check box on every row and several rows
// selectable at once. It shows the list it is given and writes the user's ticks, selections and
// clicks straight back into it; the owner calls render() after every other change of the list.
class BetListView : public QTreeWidget {
    Q_OBJECT
  public:
    BetListView(BetList& list, QWidget* parent);

    // Shows every row of the list anew, keeping the scroll position; while rows carry check
    // marks, the check column is scrolled into view, as the list is wider than its window.
    void render();

  signals:
    // A right-button press while the list has rows: the owner opens its pop-up menu.
    void popupWanted(const QPoint& globalPos);

  private:
    // Scrolls sideways as little as brings the whole column into view.
    void scrollColumnIntoView(int column);
    void takeCheck(QTreeWidgetItem* item, int column);
    void takeSelection();
    void takeClick(QTreeWidgetItem* item);
    void toggleCurrent();

    BetList& m_list;
    bool m_rendering = false;
};

} // namespace morv::gui
