#pragma once

#include "QtPrinters.h"

#include "app/Desktop.h"
#include "pat/PatTerminal.h"
#include "pat/RecordingWindowServices.h"
#include "pat/ScriptedPatTerminal.h"
#include "RecordingPrompt.h"

#include <functional>
#include <optional>
#include <ostream>
#include <QCoreApplication>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <vector>

// A desktop for the window tests: message boxes that are recorded and answered as told, an open
// dialog that "chooses" a given file, links that are recorded, and the recording window services
// with their virtual clock.
namespace morv::gui::test {

class ChosenFile : public FileChooser {
  public:
    QString chooseFileToOpen(QWidget*, const BetFileDialogSetup& setup) override {
        asked.push_back(setup);
        return path;
    }

    QString path; // empty: the dialog is cancelled
    std::vector<BetFileDialogSetup> asked;
};

class RecordingLinks : public LinkOpener {
  public:
    bool openLink(const QUrl& url) override {
        opened.append(url);
        return true;
    }

    QList<QUrl> opened;
};

// The scripted terminal, whose waits also handle the program's own waiting events, as the real
// desktop's do: a click queued before a sending is seen during it.
class EventHandlingTerminal final : public WindowServices, public Clock {
  public:
    explicit EventHandlingTerminal(ScriptedPatTerminal& terminal) : t(terminal) {}

    bool windowExists(const QString& title) override { return t.windowExists(title); }
    bool bringToFront(const QString& title) override { return t.bringToFront(title); }
    QString activeWindowTitle() override { return t.activeWindowTitle(); }
    KeysSent sendKeys(const KeySequence& keys) override { return t.sendKeys(keys); }
    bool startProgram(const QString& path) override { return t.startProgram(path); }
    void processEvents() override { QCoreApplication::processEvents(); }
    void wait(int ms) override {
        QCoreApplication::processEvents();
        t.wait(ms);
    }
    std::optional<bool> lockKeyState(LockKey key) override { return t.lockKeyState(key); }
    bool setLockKeyState(LockKey key, bool on) override { return t.setLockKeyState(key, on); }
    QDateTime now() const override { return t.now(); }

  private:
    ScriptedPatTerminal& t;
};

// Which windows of other programs the program sees.
enum class OtherWindows {
    Recording, // the recording desktop, scripted by the test
    Terminal,  // the scripted terminal
    None,      // no desktop whose windows can be driven
};

struct TestDesktop {
    explicit TestDesktop(const QDateTime& now)
        : windows(now), terminal(now), terminalDesktop(terminal) {}

    Desktop desktop(OtherWindows which = OtherWindows::Recording) {
        switch (which) {
        case OtherWindows::Terminal:
            return {prompt, files, links, &terminalDesktop, terminalDesktop, true};
        case OtherWindows::None:
            return {prompt, files, links, nullptr, windows};
        case OtherWindows::Recording:
            break;
        }
        return {prompt, files, links, &windows, windows};
    }

    RecordingPrompt prompt;
    ChosenFile files;
    RecordingLinks links;
    RecordingWindowServices windows;
    ScriptedPatTerminal terminal;
    EventHandlingTerminal terminalDesktop;
};

// The terminal as the tests play it: its log-in window shows a second after the start, the log-in
// opens its main window and, 3 s later, the venue guide; "%FX" and "y" quit it.
inline void scriptTerminal(RecordingWindowServices& w) {
    using Kind = RecordedAction::Kind;
    const QString logIn = QStringLiteral("{TAB}{ENTER}");
    w.after(Kind::Start, {}, WindowChange::opens(kPatLoginTitle), 1000);
    w.after(Kind::Send, logIn, WindowChange::closes(kPatLoginTitle));
    w.after(Kind::Send, logIn, WindowChange::opens(kPatMainTitle));
    w.after(Kind::Send, logIn, WindowChange::opens(kPatVenueGuideTitle), 3000);
    w.after(Kind::Send, QStringLiteral("{ENTER}"), WindowChange::closes(kPatVenueGuideTitle), 0, 2);
    w.after(Kind::Send, QStringLiteral("%FX"), WindowChange::opens(kPatMessageTitle), 300);
    w.after(Kind::Send, QStringLiteral("y"), WindowChange::closes(kPatMessageTitle));
    w.after(Kind::Send, QStringLiteral("y"), WindowChange::closes(kPatMainTitle));
}

} // namespace morv::gui::test
