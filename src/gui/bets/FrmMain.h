#pragma once

#include "bets/DayFiles.h"
#include "bets/Investment.h"
#include "bets/MainCommands.h"
#include "bets/MainWindowModel.h"
#include "bets/OldFileDeletion.h"
#include "bets/WebLinks.h"
#include "pat/PatDriver.h"

#include <QMainWindow>
#include <QTimer>

namespace morv::gui {

struct AppContext;
struct Desktop;
class BetEditorPanel;
class BetListView;
class MainMenuBar;
class MainStatusBar;
class MainToolStrip;
class PatSession;

// The program's one main window: the button strip, the bet list, the bet editor, the status bar
// and the menus from which every command is reached. It lives as long as the process; closing it
// ends the program. What it shows and the rules of its commands are the model's; the window
// renders them and forwards the user's actions.
class FrmMain : public QMainWindow {
    Q_OBJECT
  public:
    // The references must outlive the window.
    FrmMain(AppContext& context, PatSession& pat, const Desktop& desktop,
            QWidget* parent = nullptr);
    ~FrmMain() override;

    // Sizes, places and titles the window, fills its lists, shows it and starts the bet-folder
    // watch when ReadFile is 1.
    void SetUpMainWindow();
    // Rebuilds every panel of the status bar from the meeting table.
    void BuildStatusBar();
    // The enable state that follows the bet list, then the totals.
    void RefreshBetControls();
    // Shows the bet list anew after a change, then RefreshBetControls.
    void BetListChanged();

    // Runs a command of the menus or the buttons.
    void runCommand(MainCommand command);
    // Reads a bet file into the list, loads its odds when OddsInput is 1 and brings the window to
    // the front.
    void readBetFile(const QString& path);

    // The bet-folder watch (Timer1): it runs only when ReadFile is 1.
    void startBetFileWatch();
    void stopBetFileWatch();
    void watchTick();

    // The window's top-left corner in twips when it is in the normal state (neither minimised
    // nor maximised); false otherwise.
    bool normalPosition(int& topTwips, int& leftTwips) const;

    MainWindowModel& model() { return m_model; }
    MainMenuBar* menus() const { return m_menus; }
    MainToolStrip* toolStrip() const { return m_strip; }
    BetListView* betListView() const { return m_listView; }
    BetEditorPanel* editorPanel() const { return m_editor; }
    MainStatusBar* statusPanels() const { return m_status; }
    const QTimer& watchTimer() const { return m_watchTimer; }

  signals:
    // Every exit path of the window: the close box, "終了" and "強制終了".
    void exitRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildParts();
    void showStatusTexts();
    void inform(const QString& text);

    // Commands, grouped by their files.
    void OpenBetFileDialog(BetFileFormat format);
    void DelPatFile(OldFiles kind);
    void WebTovel(int link);
    void showHelp(HelpPart part);
    void showVersion();
    void invest(InvestmentKind kind);
    void loadOdds();
    void runRowCommand(MainCommand command);
    void addBets();
    void modifyBet();
    void loadCurrentRow();
    void startPat(PatStartMode mode, bool quitAfterwardsWhenSet);
    void closePat();
    void clickTestMode(MainCommand item);

    AppContext& m_context;
    PatSession& m_pat;
    const Desktop& m_desktop;
    MainWindowModel m_model;
    MainMenuBar* m_menus = nullptr;
    MainToolStrip* m_strip = nullptr;
    BetListView* m_listView = nullptr;
    BetEditorPanel* m_editor = nullptr;
    MainStatusBar* m_status = nullptr;
    QTimer m_watchTimer;
    bool m_exiting = false;
};

} // namespace morv::gui
