#pragma once

#include "app/Desktop.h"
#include "pat/PatTerminal.h"
#include "pat/RecordingWindowServices.h"

#include <optional>
#include <ostream>
#include <QList>
#include <QStringList>
#include <QUrl>
#include <vector>

// A desktop for the window tests: message boxes that are recorded and answered as told, an open
// dialog that "chooses" a given file, links that are recorded, and the recording window services
// with their virtual clock.
namespace morv::gui::test {

class RecordingPrompt : public UserPrompt {
  public:
    void inform(const QString&, const QString& text) override { messages.append(text); }
    bool ask(const QString&, const QString& text) override {
        questions.append(text);
        return answer;
    }

    QStringList messages;
    QStringList questions;
    bool answer = false; // the answer to every question
};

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

struct TestDesktop {
    explicit TestDesktop(const QDateTime& now) : windows(now) {}

    // With `withWindows` false there is no desktop whose windows can be driven.
    Desktop desktop(bool withWindows = true) {
        return {prompt, files, links, withWindows ? &windows : nullptr, windows};
    }

    RecordingPrompt prompt;
    ChosenFile files;
    RecordingLinks links;
    RecordingWindowServices windows;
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

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral("] [")).toStdString() << ']';
}
QT_END_NAMESPACE
