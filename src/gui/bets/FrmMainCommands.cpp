// The commands of the menus and buttons that work on the bet list and on files, the links, the
// help and the version panel.
#include "FrmMain.h"
#include "views/FrmOdds.h"

#include "accounts/FrmLedger.h"
#include "accounts/FrmNote.h"
#include "accounts/VersionInfo.h"
#include "app/AppContext.h"
#include "app/Desktop.h"
#include "app/FrmSet.h"
#include "app/FrmWars.h"
#include "BetEditorPanel.h"
#include "BetListView.h"
#include "bets/KaimeEdit.h"
#include "bets/ShortPayouts.h"
#include "bets/TargetProfit.h"
#include "MainStatusBar.h"
#include "news/FrmNews.h"
#include "racedata/FrmJsch.h"

#include <QCoreApplication>
#include <QInputDialog>

namespace morv::gui {
namespace {

// The target of 目標利益, starting from the last one; none when cancelled.
std::optional<qint64> askTargetProfit(QWidget* parent, qint64 last) {
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("dlgTargetProfit"));
    dialog.setWindowTitle(QStringLiteral("目標利益"));
    dialog.setLabelText(QStringLiteral("的中した買目ごとに残す利益（円）"));
    dialog.setInputMode(QInputDialog::IntInput);
    dialog.setIntRange(0, kMostTargetProfitYen);
    dialog.setIntStep(100);
    dialog.setIntValue(int(last));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.intValue();
}

} // namespace

void FrmMain::runCommand(MainCommand command) {
    using C = MainCommand;
    switch (command) {
    case C::OpenBetFile:
        return OpenBetFileDialog(BetFileFormat::Bet);
    case C::OpenCsvFile:
        return OpenBetFileDialog(BetFileFormat::Csv);
    case C::OpenWarsFile:
        return OpenBetFileDialog(BetFileFormat::Wars);
    case C::DeleteOddsFiles:
        return DelPatFile(OldFiles::Odds);
    case C::DeleteBetFiles:
        return DelPatFile(OldFiles::Bets);
    case C::ForcedExit:
    case C::Exit:
        close();
        return;
    case C::PatStart:
        return startPatFromMenu(PatStartMode::Normal, true);
    case C::PatClose:
        return closePatFromMenu();
    case C::PatVotingData:
        return startPatFromMenu(PatStartMode::VotingData, true);
    case C::PatStartOnly:
        return startPatFromMenu(PatStartMode::Normal, false);
    case C::SendVote:
        return SendOne(SendMode::Vote);
    case C::SendForced:
        return SendOne(SendMode::ForcedVote);
    case C::SendBatch:
        return SendAll();
    case C::BetCheck:
        return checkBets();
    case C::TestWithoutVotingData:
    case C::TestAutoVotingData:
    case C::TestOff:
        return clickTestMode(command);
    case C::ReserveSend:
        return reserve(ReservationKind::Sending);
    case C::ReserveVotingData:
        return reserve(ReservationKind::VotingDataAndSending);
    case C::ReserveCancel:
        return cancelReservation();
    case C::EvenStake:
        return invest(InvestmentKind::EvenStake);
    case C::EvenPayout:
        return invest(InvestmentKind::EvenPayout);
    case C::TargetProfit:
        if (const std::optional<qint64> target = askTargetProfit(this, m_model.targetProfit())) {
            m_model.setTargetProfit(*target);
            invest(InvestmentKind::TargetProfit);
        }
        return;
    case C::CheckAll:
    case C::UncheckAll:
    case C::CheckSelected:
    case C::DeleteChecked:
    case C::DeleteAll:
    case C::DeleteSelected:
        return runRowCommand(command);
    case C::ModifyRow:
        return loadCurrentRow();
    case C::LoadOdds:
        return loadOdds();
    case C::Paddock:
        return showPaddock();
    case C::OddsViewer:
        FrmOdds::open(m_context, this, &m_desktop);
        return;
    case C::NoteBet:
        FrmNote::open(m_context, m_desktop, this);
        return;
    case C::Ledger:
        FrmLedger::open(m_context, m_desktop, this);
        return;
    case C::News:
        FrmNews::open(m_context, m_desktop, this);
        return;
    case C::Calendar:
        FrmJsch::open(m_context, m_desktop, this);
        return;
    case C::InitialSettings:
    case C::WarsSettings:
        return showSettingsDialog(command);
    case C::LinkMail:
        return WebTovel(0);
    case C::LinkHomePage:
        return WebTovel(1);
    case C::LinkJra:
        return WebTovel(2);
    case C::LinkJraVan:
        return WebTovel(3);
    case C::LinkKol:
        return WebTovel(4);
    case C::LinkNiftyJraVan:
        return WebTovel(5);
    case C::LinkNiftyKol:
        return WebTovel(6);
    case C::HelpContents:
        return showHelp(HelpPart::Contents);
    case C::HelpKeyword:
        return showHelp(HelpPart::Keywords);
    case C::Version:
        return showVersion();
    default:
        // The commands whose windows or logic are not part of the program yet are disabled.
        return;
    }
}

void FrmMain::OpenBetFileDialog(BetFileFormat format) {
    const BetFileDialogSetup setup =
        morv::OpenBetFileDialog(format, m_model.dayFileDate(), m_context.settings);
    const QString path = m_desktop.files.chooseFileToOpen(this, setup);
    if (!path.isEmpty())
        readBetFile(path);
}

void FrmMain::readBetFile(const QString& path) {
    QCoreApplication::processEvents();
    const BetFileRead read = m_model.readBetFile(path);
    if (read.outcome == BetFileOutcome::Replaced)
        BetListChanged();
    // After the refresh, which rewrites the panel the notice takes.
    m_status->showNote(BetFileNotice(read, path));
    if (read.outcome != BetFileOutcome::Replaced)
        return;
    QCoreApplication::processEvents();
    raise();
    activateWindow();
}

void FrmMain::DelPatFile(OldFiles kind) {
    m_context.meetingTable = ReadMeetingInfo(m_context.currentFolders.PatDir);
    const std::optional<OldFileDeletion> deletion =
        oldFilesToDelete(kind, m_context.currentFolders);
    if (!deletion)
        return;
    if (deletion->paths.isEmpty()) {
        inform(deletion->noneMessage);
        return;
    }
    if (m_desktop.prompt.ask(QStringLiteral("Morv"), deletion->question))
        deleteOldFiles(deletion->paths);
}

void FrmMain::showSettingsDialog(MainCommand command) {
    if (command == MainCommand::InitialSettings) {
        const int16_t readFileBefore = m_context.settings.ReadFile;
        if (FrmSet(m_context, this).exec() == QDialog::Accepted)
            followWatchSettings(readFileBefore);
    } else {
        FrmWars(m_context, this).exec();
    }
}

void FrmMain::WebTovel(int link) {
    m_desktop.links.openLink(morv::WebTovel(link, m_context.programDir));
}

void FrmMain::showHelp(HelpPart part) {
    m_desktop.links.openLink(helpPage(m_context.programDir, part));
}

void FrmMain::showVersion() {
    inform(Version_Info(m_context.meetingTable), PromptIcon::Information);
}

void FrmMain::invest(InvestmentKind kind) {
    if (const std::optional<QString> message = m_model.invest(kind))
        inform(*message);
    BetListChanged();
    // After the refresh, which rewrites the panel the note takes.
    m_status->showNote(ShortPayoutNote(m_model.list()));
}

void FrmMain::loadOdds() {
    m_model.loadOdds();
    BetListChanged();
}

void FrmMain::runRowCommand(MainCommand command) {
    m_model.runRowCommand(command);
    BetListChanged();
}

void FrmMain::addBets() {
    const std::optional<QString> message = morv::addBets(m_model.editor(), m_model.list());
    m_editor->render();
    if (message)
        inform(*message);
    BetListChanged();
}

void FrmMain::modifyBet() {
    const bool hadEditRow = m_model.editor().editRow.has_value();
    const std::optional<QString> message = morv::modifyBet(m_model.editor(), m_model.list());
    m_editor->render();
    if (message)
        inform(*message);
    BetListChanged();
    if (hadEditRow)
        m_listView->setFocus();
}

void FrmMain::loadCurrentRow() {
    morv::loadCurrentRow(m_model.editor(), m_model.list(), m_context.settings);
    m_editor->render();
}

} // namespace morv::gui
