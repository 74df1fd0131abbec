#pragma once

#include "app/ChooseFolder.h"
#include "app/SettingsForm.h"
#include "app/UserPrompt.h"

#include <array>
#include <QDialog>

class QCheckBox;
class QSpinBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace morv::gui {

struct AppContext;

// The settings dialog "初期設定": folders, subscriber number and PIN, the wait table and the
// options. OK stores them, rewrites the settings file and refreshes the current folders;
// "ｷｬﾝｾﾙ" and the close box store nothing. Show it with exec().
class FrmSet : public QDialog {
    Q_OBJECT
  public:
    // With the platform's folder dialog and message boxes.
    FrmSet(AppContext& context, QWidget* parent);
    // With the given folder dialog and message boxes.
    FrmSet(AppContext& context, FolderChooser& chooser, UserPrompt& prompt, QWidget* parent);

  private:
    // The widgets, whichever constructor made the dialog.
    void buildWindow();
    QWidget* buildFolderTab(std::size_t first, std::size_t end);
    QWidget* buildWaitTab();
    QWidget* buildOptionTab();
    void showValues(const SettingsFormValues& form);
    SettingsFormValues fieldValues() const;
    void browse(std::size_t field);
    void confirm();

    AppContext& m_context;
    DialogFolderChooser m_folderDialog;
    MessageBoxPrompt m_messageBoxes{this};
    FolderChooser& m_chooser;
    UserPrompt& m_prompt;

    std::array<QLineEdit*, kSettingsFolderCount> m_folders{};
    QLineEdit* m_patNum = nullptr;
    QLineEdit* m_passWord = nullptr;
    QCheckBox* m_autoPass = nullptr;
    std::array<QComboBox*, kSettingsWaitCount> m_waits{};
    std::array<QCheckBox*, kSettingsOptionCount> m_options{};
    std::array<QSpinBox*, kSettingsCapCount> m_caps{};
};

} // namespace morv::gui
