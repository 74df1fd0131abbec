#pragma once

#include "app/EditorDialogs.h"

#include <optional>
#include <QFont>
#include <vector>

namespace morv::gui::test {

// The editor's open, save-as and font dialogs for the window tests: each "chooses" what it is
// told (nothing: cancelled) and records how it was set up.
class ScriptedEditorDialogs : public EditorDialogs {
  public:
    QString chooseFileToOpen(QWidget*, const NoteFileDialog& setup) override {
        opened.push_back(setup);
        return openPath;
    }
    QString chooseFileToSave(QWidget*, const NoteFileDialog& setup) override {
        saved.push_back(setup);
        return savePath;
    }
    std::optional<QFont> chooseFont(QWidget*, const QFont& initial) override {
        fontsOffered.push_back(initial);
        return font;
    }

    QString openPath;
    QString savePath;
    std::optional<QFont> font;
    std::vector<NoteFileDialog> opened;
    std::vector<NoteFileDialog> saved;
    std::vector<QFont> fontsOffered;
};

} // namespace morv::gui::test
