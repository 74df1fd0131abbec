#include "ChooseFolder.h"

#include "app/FileLookup.h"

#include <QFileDialog>

namespace morv::gui {

QString ChooseFolder(const QString& prompt, const QString& start) {
    const QString title = prompt.isEmpty() ? QStringLiteral("フォルダを選択して下さい。") : prompt;
    const QString chosen = QFileDialog::getExistingDirectory(nullptr, title, start);
    return chosen.isEmpty() ? QString() : withTrailingSeparator(chosen);
}

} // namespace morv::gui
