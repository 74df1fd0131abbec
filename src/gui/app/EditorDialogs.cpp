#include "EditorDialogs.h"

#include "Desktop.h"

#include <QDir>
#include <QFileDialog>
#include <QFontDialog>

namespace morv::gui {
namespace {

QString chooseFile(QWidget* parent, const NoteFileDialog& setup, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, setup.title, setup.folder);
    // The toolkit's own dialog: it matches names whatever the case of their letters and shows
    // each label as written.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters(nameFiltersOf(setup.filter));
    if (!setup.fileName.isEmpty())
        dialog.selectFile(QDir(setup.folder).filePath(setup.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QStringList nameFiltersOf(const QString& filterText) {
    const QStringList parts = filterText.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            if (pattern == u"*.*")
                pattern = QStringLiteral("*");
        }
        // The dialog hides the last parenthesis, which holds the patterns it filters by.
        filters.append(parts[i] + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters;
}

QString QtEditorDialogs::chooseFileToOpen(QWidget* parent, const NoteFileDialog& setup) {
    return chooseFile(parent, setup, QFileDialog::AcceptOpen);
}

QString QtEditorDialogs::chooseFileToSave(QWidget* parent, const NoteFileDialog& setup) {
    return chooseFile(parent, setup, QFileDialog::AcceptSave);
}

std::optional<QFont> QtEditorDialogs::chooseFont(QWidget* parent, const QFont& initial) {
    bool chosen = false;
    const QFont font = QFontDialog::getFont(&chosen, initial, parent);
    if (!chosen)
        return std::nullopt;
    return font;
}

EditorDialogs& editorDialogsOf(const Desktop& desktop) {
    static QtEditorDialogs toolkit;
    return desktop.editorDialogs ? *desktop.editorDialogs : toolkit;
}

} // namespace morv::gui
