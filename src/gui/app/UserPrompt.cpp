#include "UserPrompt.h"

#include <QMessageBox>

namespace morv::gui {

void MessageBoxPrompt::inform(const QString& caption, const QString& text) {
    QMessageBox::information(m_parent, caption, text, QMessageBox::Ok);
}

bool MessageBoxPrompt::ask(const QString& caption, const QString& text) {
    return QMessageBox::question(m_parent, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

} // namespace morv::gui
