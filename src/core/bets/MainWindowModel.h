#pragma once

#include "BetFileWatch.h"
#include "BetList.h"
#include "EditorState.h"
#include "Investment.h"
#include "KaimeYomi.h"
#include "MainCommands.h"
#include "StatusPanels.h"

#include <optional>
#include <QString>

namespace morv {

struct CurrentFolders;
struct MeetingTable;
struct Settings;

// What the main window holds besides its widgets: the bet list, the editor, the bet-folder watch
// and the texts of the status bar, with the rules of the commands that work on them. The window
// renders it after every call and forwards its controls' events to it.
class MainWindowModel {
  public:
    // The references must outlive the model; they are read anew by every call.
    MainWindowModel(Settings& settings, const CurrentFolders& folders,
                    const MeetingTable& meetings);

    BetList& list() { return m_list; }
    const BetList& list() const { return m_list; }
    EditorState& editor() { return m_editor; }
    const EditorState& editor() const { return m_editor; }
    BetFileWatch& watch() { return m_watch; }

    // The commands of the 投資計算 and 買目 menus that only change the list: checking and
    // unchecking rows, and the three deletions, which also forget the row loaded for "修正".
    void runRowCommand(MainCommand command);

    // Reads a bet file into the list (see Pbet_Input). When it replaced the list, the editor
    // forgets its loaded row and, with OddsInput 1, the new rows get their odds.
    BetFileRead readBetFile(const QString& path);

    // The odds of every listed bet from the odds files of the data folder.
    void loadOdds();

    // Spreads the amount box's budget over the chosen rows; the message to show, if any. A
    // target profit aims at the last target given.
    std::optional<QString> invest(InvestmentKind kind);
    // The target of 目標利益 in yen; 0 until the user gives one.
    qint64 targetProfit() const { return m_targetProfit; }
    void setTargetProfit(qint64 yen) { m_targetProfit = yen; }

    // The day's date as the bet files are named (yymmdd of the first meeting).
    QString dayFileDate() const;

    // The status bar's texts: the mode (or the reservation's) text, the version or, while a
    // batch is sent, "送出停止", and the totals.
    void setModeText(const QString& text) { m_modeText = text; }
    void setBatchRunning(bool running) { m_batchRunning = running; }
    bool batchRunning() const { return m_batchRunning; }
    StatusTexts statusTexts() const;

    // The stop request: a click on the status bar's second panel while a batch is sent.
    void requestStop() { m_stopRequested = true; }
    void clearStopRequest() { m_stopRequested = false; }
    bool stopRequested() const { return m_stopRequested; }

  private:
    Settings& m_settings;
    const CurrentFolders& m_folders;
    const MeetingTable& m_meetings;
    BetList m_list;
    EditorState m_editor;
    BetFileWatch m_watch;
    QString m_modeText;
    qint64 m_targetProfit = 0;
    bool m_batchRunning = false;
    bool m_stopRequested = false;
};

inline const QString kStopPanelText = QStringLiteral("送出停止");

} // namespace morv
