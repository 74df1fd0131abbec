#include "ScriptedPatTerminal.h"

#include "PatTerminal.h"

namespace morv {
namespace {

constexpr qint64 kCommunicationMs = 1500;

} // namespace

ScriptedPatTerminal::ScriptedPatTerminal(QDateTime start) : desktop_(std::move(start)) {}

void ScriptedPatTerminal::openLoggedIn() {
    desktop_.apply(WindowChange::opens(kPatMainTitle));
    desktop_.apply(WindowChange::opens(kPatVoteTitle));
}

KeysSent ScriptedPatTerminal::sendKeys(const KeySequence& keys) {
    const QString window = desktop_.activeWindowTitle();
    const KeysSent sent = desktop_.sendKeys(keys);
    if (sent == KeysSent::All)
        react(window, keys.displayText());
    return sent;
}

bool ScriptedPatTerminal::startProgram(const QString& path) {
    if (!desktop_.startProgram(path))
        return false;
    desktop_.apply(WindowChange::opens(kPatLoginTitle));
    return true;
}

void ScriptedPatTerminal::react(const QString& window, const QString& keys) {
    if (window == kPatLoginTitle && keys == u"{TAB}{ENTER}") {
        desktop_.apply(WindowChange::closes(kPatLoginTitle));
        desktop_.apply(WindowChange::opens(kPatMainTitle));
        openMessage(Message::VotingDataQuestion);
    } else if (window == kPatMessageTitle && message_ == Message::VotingDataQuestion) {
        if (keys == u"{ENTER}") {
            closeMessage();
            desktop_.apply(WindowChange::opens(kPatVenueGuideTitle));
        } else if (keys == u"{TAB}{ENTER}{TAB}{ENTER}") {
            closeMessage();
            communicate(kCommunicationMs, kPatVenueGuideTitle);
        }
    } else if (window == kPatVenueGuideTitle && keys == u"{ENTER}") {
        desktop_.apply(WindowChange::closes(kPatVenueGuideTitle));
        desktop_.apply(WindowChange::opens(kPatVoteTitle));
    } else if (window == kPatVoteTitle && keys == u"{RIGHT}{ENTER}") {
        submit();
    } else if (window == kPatVoteResultTitle && keys == u"{ENTER}") {
        desktop_.apply(WindowChange::closes(kPatVoteResultTitle));
    } else if (window == kPatMessageTitle && message_ == Message::Refusal && keys == u"{ENTER}") {
        closeMessage();
    } else if (window == kPatMainTitle && keys == u"%FX") {
        openMessage(Message::Exit);
    } else if (window == kPatMessageTitle && message_ == Message::Exit && keys == u"y") {
        quit();
    }
}

void ScriptedPatTerminal::openMessage(Message message) {
    message_ = message;
    desktop_.apply(WindowChange::opens(kPatMessageTitle));
}

void ScriptedPatTerminal::closeMessage() {
    message_ = Message::None;
    desktop_.apply(WindowChange::closes(kPatMessageTitle));
}

void ScriptedPatTerminal::communicate(qint64 ms, const QString& thenOpens) {
    desktop_.apply(WindowChange::opens(kPatCommunicationTitle));
    desktop_.schedule(ms, WindowChange::closes(kPatCommunicationTitle));
    desktop_.schedule(ms, WindowChange::opens(thenOpens));
}

void ScriptedPatTerminal::submit() {
    ++submissions_;
    if (accepted_) {
        communicate(kCommunicationMs, kPatVoteResultTitle);
        return;
    }
    communicate(kCommunicationMs, kPatMessageTitle);
    message_ = Message::Refusal;
}

void ScriptedPatTerminal::quit() {
    message_ = Message::None;
    for (const QString& title :
         {kPatMessageTitle, kPatVoteResultTitle, kPatVoteTitle, kPatVenueGuideTitle, kPatMainTitle})
        desktop_.apply(WindowChange::closes(title));
}

} // namespace morv
