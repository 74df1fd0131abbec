#pragma once

#include "QtPrinters.h"

#include "../RecordingPrompt.h"

#include "app/AppContext.h"
#include "app/ChooseFolder.h"
#include "app/UserPrompt.h"

#include <ostream>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

namespace morv::gui::test {

// Answers every folder dialog with the next of `answers` (the empty text standing for cancel)
// and keeps the prompts and start folders it was asked with.
class ScriptedFolderChooser : public FolderChooser {
  public:
    QString chooseFolder(const QString& prompt, const QString& start) override {
        asked.emplace_back(prompt, start);
        return answers.isEmpty() ? QString() : answers.takeFirst();
    }
    QStringList answers;
    std::vector<std::pair<QString, QString>> asked;
};

// Answers every question with `yes` and keeps every text shown.
// A program folder in a temporary folder, with the program's context.
struct TemporaryProgram {
    TemporaryProgram() {
        root = dir.path() + u'/';
        context.programDir = root;
        context.settingsDir = root;
    }
    QTemporaryDir dir;
    QString root;
    AppContext context;
};

} // namespace morv::gui::test
