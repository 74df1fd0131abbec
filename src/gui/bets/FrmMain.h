#pragma once

#include "app/UserPrompt.h"

#include "bets/DayFiles.h"
#include "bets/Investment.h"
#include "bets/MainCommands.h"
#include "bets/MainWindowModel.h"
#include "bets/OldFileDeletion.h"
#include "bets/WebLinks.h"
#include "pat/PatDriver.h"
#include "sending/DuplicateGuard.h"
#include "sending/Reservation.h"
#include "sending/SendingHost.h"
#include "sending/SendingLedgerRecord.h"
#include "sending/SendingResult.h"
#include "sending/TodaysPurchases.h"
#include "sending/UnconfirmedBets.h"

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
// renders them and forwards the user's actions. It hosts the bet sending (asking and telling the
// user, holding the stop request) and the timer reservation (its lists, clock and steps).
class FrmMain : public QMainWindow, public SendingHost, public ReservationHost {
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

    // Sending "投票" (Vote) and "強制投票" (ForcedVote) once, and the batch, after the sending
    // check. The window ends the program afterwards when SoftEnd is 1. The duplicate guard asks
    // unless `guard` holds the answers.
    void SendOne(SendMode mode);
    void SendAll(GuardChoices guard = {}, SendingKind kind = SendingKind::Batch);

    // The bet-folder watch (Timer1): it runs only when ReadFile is 1.
    void startBetFileWatch();
    void stopBetFileWatch() override;
    void watchTick();
    // After the settings dialog's OK: the watch follows ReadFile (which was `readFileBefore`)
    // and WaitE at once.
    void followWatchSettings(int16_t readFileBefore);

    // The reservation clock (Timer2).
    void reservationTick();
    const QTimer& reservationClock() const { return m_reservationClock; }
    const Reservation& reservation() const { return m_reservation; }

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

    // SendingHost
    bool stopRequested() const override;
    void clearStopRequest() override;
    bool ask(const QString& question) override;
    bool askDefaultNo(const QString& question) override;
    void tell(const QString& text) override;

    // ReservationHost
    void showWarning(const QString& text) override;
    void showMode(const QString& text) override;
    void restoreWindow() override;
    void startClock() override;
    void stopClock() override;
    void startBetFileWatch(const QDateTime& lastSeen) override;
    void resumeBetFileWatch() override;
    bool meetingInfoFresh() const override;
    void closePat() override;
    void patWait(int ms) override;
    void startPat(PatStartMode mode) override;
    // Nobody may be there to answer at the reserved time: bets bought today stay unsent, and
    // so does everything while the ledger cannot tell what was bought.
    void sendAll() override { SendAll({BuyAgain::No, BuyAgain::No}, SendingKind::Timer); }
    bool testMode() const override;
    void exitProgram() override { close(); }

  signals:
    // Every exit path of the window: the close box, "終了" and "強制終了".
    void exitRequested();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    class SendingScope;

    void buildParts();
    void fillReservationLists();
    void showStatusTexts();
    // An OK box, by default without an icon as most of the window's messages are.
    void inform(const QString& text, PromptIcon icon = PromptIcon::None);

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
    void startPatFromMenu(PatStartMode mode, bool quitAfterwardsWhenSet);
    void closePatFromMenu();
    // The paddock dialog; a log-in during its fetch may bring a new meeting table.
    void showPaddock();
    void clickTestMode(MainCommand item);
    void checkBets();
    // The driver for a sending that passed its check; none (and told why) without a desktop.
    PatDriver* sendingDriver();
    // The bets earlier sendings could not settle, read from their file on first use.
    UnconfirmedBets& unconfirmedBets();
    // What was bought today: the ledger beside the settings file.
    PurchaseRecord purchaseRecord() const;
    SendingContext sendingContext(PatDriver& driver, ResendUnconfirmed& resend,
                                  const PurchaseRecord& purchases, GuardChoices& guard);
    // The status bar's notes on the rows the check or a sending refused or kept back.
    void showListNotes();
    void reserve(ReservationKind kind);
    void cancelReservation();
    void showSettingsDialog(MainCommand command);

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
    Reservation m_reservation;
    QTimer m_reservationClock;
    std::optional<UnconfirmedBets> m_unconfirmed;
    bool m_sending = false;
    bool m_exitAfterSending = false;
    bool m_exiting = false;
};

} // namespace morv::gui
