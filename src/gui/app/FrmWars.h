#pragma once

#include "app/ChooseFolder.h"
#include "app/WarsForm.h"

#include <array>
#include <functional>
#include <QDialog>

class QLineEdit;
class QPushButton;
class QWidget;

namespace morv::gui {

struct AppContext;

// The WARS dialog "WARSファイル読込": the amounts and kinds of the bets of a WARS line, the
// axis-horse flag and the WARS folder. Closing it, by "閉じる" or the close box, stores them in
// the settings record and refreshes the current WARS folder; the settings file is not written.
// Show it with exec().
class FrmWars : public QDialog {
    Q_OBJECT
  public:
    // With the platform's folder dialog.
    FrmWars(AppContext& context, QWidget* parent);
    // With the given folder dialog.
    FrmWars(AppContext& context, FolderChooser& chooser, QWidget* parent);

    // Every way of closing ends here; the fields are stored first.
    void done(int result) override;

  private:
    // The widgets, whichever constructor made the dialog.
    void buildWindow();
    QWidget* buildAmountFrame();
    QWidget* buildAxisFrame();
    QWidget* buildFolderFrame();
    QLineEdit* newAmountField(std::size_t bet, QWidget* parent);
    QPushButton* newToggle(const QString& name, std::function<QString(bool)> caption,
                           QWidget* parent);
    void showValues(const WarsFormValues& form);
    WarsFormValues fieldValues() const;
    void browse();

    AppContext& m_context;
    DialogFolderChooser m_folderDialog;
    FolderChooser& m_chooser;

    std::array<QLineEdit*, kWarsBetCount> m_amounts{};
    std::array<QPushButton*, kWarsBetCount> m_kinds{};
    QPushButton* m_axisBet = nullptr;
    QLineEdit* m_folder = nullptr;
};

} // namespace morv::gui
