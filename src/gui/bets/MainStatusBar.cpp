#include "MainStatusBar.h"

#include "app/QtAlignment.h"
#include "app/Twips.h"

#include <QMouseEvent>

namespace morv::gui {
namespace {

// A panel that reports a press of the mouse.
class ClickablePanel : public QLabel {
  public:
    ClickablePanel(const QString& text, QWidget* parent, std::function<void()> onPress)
        : QLabel(text, parent), m_onPress(std::move(onPress)) {}

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton)
            m_onPress();
        QLabel::mousePressEvent(event);
    }

  private:
    std::function<void()> m_onPress;
};

} // namespace

MainStatusBar::MainStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
}

void MainStatusBar::rebuild(const std::vector<StatusPanel>& panels) {
    for (QLabel* panel : m_panels) {
        removeWidget(panel);
        delete panel;
    }
    m_panels.clear();
    for (std::size_t i = 0; i < panels.size(); ++i) {
        const StatusPanel& panel = panels[i];
        QLabel* label =
            i == 1 ? new ClickablePanel(panel.text, this, [this] { emit stopPanelClicked(); })
                   : new QLabel(panel.text, this);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        label->setAlignment(toQtAlignment(panel.align));
        label->setFrameStyle(QFrame::Panel | (panel.raised ? QFrame::Raised : QFrame::Sunken));
        if (panel.widthTwips > 0)
            label->setFixedWidth(twipsToPixels(panel.widthTwips, this));
        else
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        // The first panel takes what the others leave.
        addPermanentWidget(label, panel.widthTwips > 0 ? 0 : 1);
        m_panels.push_back(label);
    }
}

void MainStatusBar::showTexts(const StatusTexts& texts) {
    if (m_panels.size() < 2)
        return;
    m_panels.front()->setText(texts.mode);
    m_panels[1]->setText(texts.stopOrVersion);
    m_panels.back()->setText(texts.totals);
}

void MainStatusBar::showNote(const QString& note) {
    if (!m_panels.empty() && !note.isEmpty())
        m_panels.front()->setText(note);
}

QStringList MainStatusBar::panelTexts() const {
    QStringList texts;
    for (const QLabel* panel : m_panels)
        texts.append(panel->text());
    return texts;
}

} // namespace morv::gui
