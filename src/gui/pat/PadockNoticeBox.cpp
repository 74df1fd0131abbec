#include "PadockNoticeBox.h"

#include <QMessageBox>

namespace morv::gui {

void MessageBoxNotices::show(const PadockNotice& notice) {
    const QString caption = QStringLiteral("Morv");
    if (notice.icon == PadockNotice::Icon::Error)
        QMessageBox::critical(m_parent, caption, notice.text, QMessageBox::Ok);
    else
        QMessageBox::warning(m_parent, caption, notice.text, QMessageBox::Ok);
}

} // namespace morv::gui
