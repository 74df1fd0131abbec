#include "SimWindow.h"

#include "KeyEvents.h"

#include <QCloseEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>
#include <utility>

namespace morv::patsim {

SimWindow::SimWindow(WindowId id, KeyHandler onKey, CloseHandler onClose)
    : id_(id), onKey_(std::move(onKey)), onClose_(std::move(onClose)), label_(new QLabel(this)) {
    setWindowTitle(patsim::windowTitle(id));
    // Keys come as they are typed: an input method would swallow them.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
    QFont font(QStringLiteral("IPAGothic"));
    font.setStyleHint(QFont::Monospace);
    label_->setFont(font);
    label_->setTextFormat(Qt::PlainText);
    label_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label_);
}

void SimWindow::setLines(const QStringList& lines) {
    label_->setText(lines.join(u'\n'));
    adjustSize();
}

QString SimWindow::text() const {
    return label_->text();
}

bool SimWindow::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (const std::optional<Key> key = keyFromEvent(*static_cast<QKeyEvent*>(event)))
            onKey_(id_, *key);
        return true;
    }
    return QWidget::event(event);
}

void SimWindow::closeEvent(QCloseEvent* event) {
    // The terminal decides whether the window goes; its window list then says so.
    event->ignore();
    onClose_(id_);
}

} // namespace morv::patsim
