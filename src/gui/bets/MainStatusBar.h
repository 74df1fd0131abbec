#pragma once

#include "bets/StatusPanels.h"

#include <QLabel>
#include <QStatusBar>
#include <vector>

namespace morv::gui {

// StatusBar1: the mode panel, the version panel (which also stops a batch when clicked), the
// date, one panel per meeting and the totals.
class MainStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit MainStatusBar(QWidget* parent);

    // Replaces every panel.
    void rebuild(const std::vector<StatusPanel>& panels);
    // Rewrites the panels whose texts change while the program runs: the first, the second and
    // the last.
    void showTexts(const StatusTexts& texts);

    // A note on what the user just did, in the first panel until its text is next rewritten.
    void showNote(const QString& note);

    QStringList panelTexts() const;

  signals:
    // A click on the second panel: the stop request.
    void stopPanelClicked();

  private:
    std::vector<QLabel*> m_panels;
};

} // namespace morv::gui
