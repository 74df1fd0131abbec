#pragma once

#include <QMainWindow>

namespace morv::gui {

struct AppContext;

// The program's one main window. It lives as long as the process; closing it ends the program.
class FrmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit FrmMain(AppContext& context, QWidget* parent = nullptr);

    // Sizes, places and titles the window, builds its parts and shows it.
    void SetUpMainWindow();
    // Rebuilds every panel of the status bar from the meeting table.
    void BuildStatusBar();
    // The window's top-left corner in twips when it is in the normal state (neither minimised
    // nor maximised); false otherwise.
    bool normalPosition(int& topTwips, int& leftTwips) const;

  signals:
    // Every exit path of the window: the close box, "終了" and "強制終了".
    void exitRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildMenus();
    void buildButtons();

    AppContext& m_context;
    bool m_exiting = false;
};

} // namespace morv::gui
