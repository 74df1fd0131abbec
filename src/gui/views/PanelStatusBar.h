#pragma once

#include "app/StatusPanel.h"

#include <QLabel>
#include <QStatusBar>
#include <vector>

namespace morv::gui {

// A status bar of fixed panels: each shows its text at its width in twips and alignment.
class PanelStatusBar : public QStatusBar {
    Q_OBJECT
  public:
    explicit PanelStatusBar(QWidget* parent);

    void showPanels(const std::vector<StatusPanel>& panels);
    QStringList panelTexts() const;

  private:
    std::vector<QLabel*> m_panels;
};

} // namespace morv::gui
