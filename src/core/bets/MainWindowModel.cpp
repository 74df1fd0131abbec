#include "MainWindowModel.h"

#include "app/CurrentFolders.h"
#include "app/Settings.h"
#include "DayFiles.h"
#include "FillBetOdds.h"
#include "pat/MeetingInfo.h"
#include "TestModeMenu.h"

namespace morv {

MainWindowModel::MainWindowModel(Settings& settings, const CurrentFolders& folders,
                                 const MeetingTable& meetings)
    : m_settings(settings), m_folders(folders), m_meetings(meetings),
      m_editor(makeEditorState(settings)), m_modeText(kSendModeText) {}

void MainWindowModel::runRowCommand(MainCommand command) {
    switch (command) {
    case MainCommand::CheckAll:
        m_list.CheckAllRows();
        return;
    case MainCommand::UncheckAll:
        m_list.UncheckAllRows();
        return;
    case MainCommand::CheckSelected:
        m_list.CheckSelectedRows();
        return;
    case MainCommand::DeleteChecked:
        m_list.DeleteCheckedRows();
        break;
    case MainCommand::DeleteAll:
        m_list.ClearBetList();
        break;
    case MainCommand::DeleteSelected:
        m_list.DeleteSelectedRows();
        break;
    default:
        return;
    }
    // The loaded row may be gone or now be another bet.
    m_editor.editRow.reset();
}

BetFileRead MainWindowModel::readBetFile(const QString& path) {
    const BetFileRead read = Pbet_Input(path, m_settings, m_list);
    if (read.outcome != BetFileOutcome::Replaced)
        return read;
    m_editor.editRow.reset();
    if (m_settings.OddsInput == 1)
        loadOdds();
    return read;
}

void MainWindowModel::loadOdds() {
    FillBetOdds(m_list, m_meetings, m_folders.OddsDir);
}

std::optional<QString> MainWindowModel::invest(InvestmentKind kind) {
    return Soneki(m_list, kind, m_editor.amount, m_targetProfit);
}

QString MainWindowModel::dayFileDate() const {
    return morv::dayFileDate(m_meetings);
}

StatusTexts MainWindowModel::statusTexts() const {
    return {m_modeText, m_batchRunning ? kStopPanelText : VersionPanelText(), m_list.ShowTotals()};
}

} // namespace morv
