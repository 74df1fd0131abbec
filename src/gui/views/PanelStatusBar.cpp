#include "PanelStatusBar.h"

#include "app/QtAlignment.h"
#include "app/Twips.h"

namespace morv::gui {

PanelStatusBar::PanelStatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
}

void PanelStatusBar::showPanels(const std::vector<StatusPanel>& panels) {
    while (m_panels.size() < panels.size()) {
        auto* label = new QLabel(this);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        addWidget(label);
        m_panels.push_back(label);
    }
    for (std::size_t i = 0; i < m_panels.size(); ++i) {
        QLabel* label = m_panels[i];
        label->setVisible(i < panels.size());
        if (i >= panels.size())
            continue;
        label->setText(panels[i].text);
        label->setAlignment(toQtAlignment(panels[i].align));
        label->setFixedWidth(twipsToPixels(panels[i].widthTwips, this));
    }
}

QStringList PanelStatusBar::panelTexts() const {
    QStringList texts;
    for (const QLabel* label : m_panels)
        if (label->isVisibleTo(this))
            texts << label->text();
    return texts;
}

} // namespace morv::gui
