#include "Application.h"

#include "app/FileLookup.h"
#include "app/SettingsFile.h"
#include "app/TextValue.h"
#include "bets/FrmMain.h"

#include <QCoreApplication>

namespace morv::gui {

Application::Application(QString programDir, UserPrompt& prompt)
    : m_prompt(prompt), m_instance(programDir) {
    m_context.programDir = withTrailingSeparator(programDir);
}

Application::~Application() = default;

bool Application::Main() {
    QCoreApplication::processEvents();
    if (!m_instance.acquire()) {
        m_prompt.inform(QStringLiteral("Morv"), QStringLiteral("実行されています"));
        return false;
    }
    LoadSettings(m_context.settings, m_context.iniPath());
    m_context.currentFolders = CurrentFolders::from(m_context.settings);
    m_context.meetingTable = ReadMeetingInfo(m_context.currentFolders.PatDir);

    m_window = std::make_unique<FrmMain>(m_context);
    QObject::connect(m_window.get(), &FrmMain::exitRequested, m_window.get(),
                     [this] { ExitProgram(); });
    m_window->SetUpMainWindow();
    return true;
}

void Application::ExitProgram() {
    int top = 0;
    int left = 0;
    if (m_window && m_window->normalPosition(top, left)) {
        m_context.settings.frmTop = toInt16(top);
        m_context.settings.frmLeft = toInt16(left);
    }
    const SettingsFileResult saved = SaveSettings(m_context.settings, m_context.iniPath());
    if (!saved.ok)
        m_prompt.inform(QStringLiteral("Morv"), saved.error);
    // Other windows close without their own close handling: the event loop just ends.
    QCoreApplication::exit(0);
}

} // namespace morv::gui
