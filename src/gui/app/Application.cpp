#include "Application.h"

#include <QApplication>

#include "app/FileLookup.h"
#include "app/SettingsFile.h"
#include "app/SettingsFolder.h"
#include "app/TextValue.h"
#include "bets/FrmMain.h"
#include "LedgerUpdate.h"
#include "pat/PatNumberFile.h"
#include "PatSession.h"
#include "SecondaryWindows.h"
#include "SystemDesktop.h"
#include "X11WindowServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace morv::gui {

// The desktop the program runs on.
class RealDesktop {
  public:
    explicit RealDesktop(UserPrompt& prompt)
        : windows(X11WindowServices::open()), desktop{prompt, files, links, windows.get(), clock} {}

    std::unique_ptr<X11WindowServices> windows;
    DialogFileChooser files;
    SystemLinkOpener links;
    SystemClock clock;
    Desktop desktop;
};

namespace {

QString settingsFolderFor(const QString& programDir) {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    const QString folder =
        chooseSettingsFolder(programDir, QFileInfo(programDir).isWritable(), config);
    QDir().mkpath(folder);
    return folder;
}

} // namespace

Application::Application(QString programDir, UserPrompt& prompt)
    : m_realDesktop(std::make_unique<RealDesktop>(prompt)), m_desktop(m_realDesktop->desktop),
      m_instance(programDir) {
    m_context.programDir = withTrailingSeparator(programDir);
    m_context.settingsDir = settingsFolderFor(m_context.programDir);
}

Application::Application(QString programDir, const Desktop& desktop)
    : m_desktop(desktop), m_instance(programDir) {
    m_context.programDir = withTrailingSeparator(programDir);
    m_context.settingsDir = settingsFolderFor(m_context.programDir);
}

Application::~Application() = default;

bool Application::Main() {
    QCoreApplication::processEvents();
    if (!m_instance.acquire()) {
        m_desktop.prompt.tell(QStringLiteral("Morv"), QStringLiteral("実行されています"),
                              PromptIcon::None);
        return false;
    }
    if (const SettingsFileResult loaded = LoadSettings(m_context.settings, m_context.iniPath());
        !loaded.ok) {
        m_context.keepSettingsFile = true;
        m_desktop.prompt.tell(QStringLiteral("Morv"),
                              QStringLiteral("設定ファイルを読めません。既定の設定で起動します"
                                             "（設定ファイルは書き換えません）。\n") +
                                  loaded.error,
                              PromptIcon::Warning);
    }
    m_context.currentFolders = CurrentFolders::from(m_context.settings);
    prepareTerminal();
    UpdateLedger(m_context, m_desktop.prompt);

    m_window = std::make_unique<FrmMain>(m_context, *m_pat, m_desktop);
    QObject::connect(m_window.get(), &FrmMain::exitRequested, m_window.get(),
                     [this] { ExitProgram(); });
    new SecondaryWindowsCloseFirst(m_window.get());
    m_window->SetUpMainWindow();
    return true;
}

void Application::prepareTerminal() {
    Settings& settings = m_context.settings;
    // The driver computes the day flags as it is made.
    m_pat = std::make_unique<PatSession>(settings, m_desktop.windows, m_desktop.clock,
                                         m_desktop.prompt);
    if (settings.AutoPass == 1)
        settings.PatNum = readPatNumberFile(m_context.currentFolders.PatDir);
    if (PatDriver* driver = m_pat->driver())
        driver->SaveLockKeys();
    if (settings.PatKido == 1) {
        if (PatDriver* driver = m_pat->driverOrTell()) {
            PatStartResult started = driver->StartPat(PatStartMode::Normal);
            if (started.meetings) {
                m_context.meetingTable = std::move(*started.meetings);
                return;
            }
        }
    }
    // Without the terminal's log-in (or when it failed), what its folder holds.
    m_context.meetingTable = ReadMeetingInfo(m_context.currentFolders.PatDir);
    // A folder that is set but cannot be read is told: it is no day without meetings.
    if (!m_context.meetingTable.folderError.isEmpty() &&
        !m_context.currentFolders.PatDir.trimmed().isEmpty())
        m_desktop.prompt.tell(QStringLiteral("Morv"),
                              QStringLiteral("PATフォルダを読めません。\n") +
                                  m_context.meetingTable.folderError,
                              PromptIcon::Warning);
}

void Application::ExitProgram() {
    if (m_exited)
        return;
    m_exited = true;
    // The secondary windows close first, so that their positions are in the settings written; one
    // that stays open (NoteBet's unsaved text kept) keeps the program running.
    if (!closeSecondaryWindows(m_window.get())) {
        m_exited = false;
        return;
    }
    if (m_window)
        m_window->stopBetFileWatch();
    int top = 0;
    int left = 0;
    if (m_window && m_window->normalPosition(top, left)) {
        m_context.settings.frmTop = toInt16(top);
        m_context.settings.frmLeft = toInt16(left);
    }
    if (!m_context.keepSettingsFile) {
        const SettingsFileResult saved = SaveSettings(m_context.settings, m_context.iniPath());
        if (!saved.ok)
            m_desktop.prompt.tell(QStringLiteral("Morv"), saved.error, PromptIcon::None);
    }
    if (m_context.settings.PatEnd == 1 && m_pat && m_pat->driver())
        m_pat->driver()->ClosePat();
    QCoreApplication::exit(0);
}

} // namespace morv::gui
