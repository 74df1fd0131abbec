#pragma once

#include "accounts/NoteBetFiles.h"

#include <optional>
#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

// The open, save-as and font dialogs of the text editor window, behind one interface so tests can
// answer them.
namespace morv::gui {

struct Desktop;

class EditorDialogs {
  public:
    virtual ~EditorDialogs() = default;
    // The chosen path; empty when the dialog was cancelled.
    virtual QString chooseFileToOpen(QWidget* parent, const NoteFileDialog& setup) = 0;
    virtual QString chooseFileToSave(QWidget* parent, const NoteFileDialog& setup) = 0;
    // The chosen font; none when the dialog was cancelled.
    virtual std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) = 0;
};

// The toolkit's dialogs.
class QtEditorDialogs final : public EditorDialogs {
  public:
    QString chooseFileToOpen(QWidget* parent, const NoteFileDialog& setup) override;
    QString chooseFileToSave(QWidget* parent, const NoteFileDialog& setup) override;
    std::optional<QFont> chooseFont(QWidget* parent, const QFont& initial) override;
};

// A filter text "label|patterns|label|patterns" as the toolkit's dialog takes it: "label (p1 p2)"
// per pair, whose label shows as written while the patterns filter; "*.*" also matches names
// without a dot.
QStringList nameFiltersOf(const QString& filterText);

// The desktop's editor dialogs; the toolkit's when it gives none.
EditorDialogs& editorDialogsOf(const Desktop& desktop);

} // namespace morv::gui
