#pragma once

#include "app/UserPrompt.h"
#include "pat/Padock.h"
#include "pat/PadockForm.h"

#include <array>
#include <QDialog>

class QPushButton;
class QTabBar;
class QTableWidget;

namespace morv::gui {

struct AppContext;
class PatSession;

// The data-fetch dialog "パドック": a tab per meeting day, the selection grid of the selected
// day, and the buttons that have the terminal save the picked files ("送出", "送出通信") or close
// the dialog. Left and right clicks on the grid mark and unmark cells as PadockSheet's rules say.
// The picks live while the dialog is open. Open it modally:
//
//     FrmPdk(context, pat, parent).exec();
//
// A send that logs the terminal in replaces the context's meeting table with the one it read.
class FrmPdk : public QDialog {
    Q_OBJECT
  public:
    // With the platform's message boxes. The references must outlive the dialog.
    FrmPdk(AppContext& context, PatSession& pat, QWidget* parent);
    // With the given boxes for the fetch's own messages.
    FrmPdk(AppContext& context, PatSession& pat, UserPrompt& prompt, QWidget* parent);

    const PadockForm& form() const { return m_form; }

    // Closing waits for a running send to end.
    void done(int result) override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The widgets, whichever constructor made the dialog.
    void buildWindow();
    QTableWidget* buildGrid();
    void showGrid();
    void send(PadockSendMode mode);

    AppContext& m_context;
    PatSession& m_pat;
    MessageBoxPrompt m_messageBoxes;
    UserPrompt& m_prompt;
    PadockForm m_form;
    QTabBar* m_tabs = nullptr;
    QTableWidget* m_grid = nullptr;
    std::array<QPushButton*, 3> m_commands{}; // 送出, 送出通信, 閉じる
    bool m_sending = false;
};

} // namespace morv::gui
