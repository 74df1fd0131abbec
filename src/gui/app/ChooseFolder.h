#pragma once

#include <QString>

namespace morv::gui {

// The platform's folder dialog, owned by no window, titled `prompt` ("フォルダを選択して下さい。"
// when empty) and opening in `start` when given. The chosen folder ends in "/"; cancel gives the
// empty text.
QString ChooseFolder(const QString& prompt, const QString& start);

// The folder dialog behind an interface, so tests can answer it.
class FolderChooser {
  public:
    virtual ~FolderChooser() = default;
    virtual QString chooseFolder(const QString& prompt, const QString& start) = 0;
};

class DialogFolderChooser : public FolderChooser {
  public:
    QString chooseFolder(const QString& prompt, const QString& start) override {
        return ChooseFolder(prompt, start);
    }
};

} // namespace morv::gui
