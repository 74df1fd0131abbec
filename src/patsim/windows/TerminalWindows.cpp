#include "TerminalWindows.h"

#include "SimWindow.h"

#include <QTimer>
#include <utility>

namespace morv::patsim {

TerminalWindows::TerminalWindows(Terminal& terminal, std::function<void()> onQuit)
    : terminal_(terminal), onQuit_(std::move(onQuit)) {}

TerminalWindows::~TerminalWindows() {
    for (const auto& [id, window] : shown_)
        delete window;
}

void TerminalWindows::start() {
    terminal_.start();
    sync();
}

SimWindow* TerminalWindows::window(WindowId id) const {
    const auto found = shown_.find(id);
    return found == shown_.end() ? nullptr : found->second;
}

void TerminalWindows::press(WindowId id, const Key& key) {
    terminal_.press(id, key);
    sync();
}

void TerminalWindows::requestClose(WindowId id) {
    terminal_.closeRequested(id);
    sync();
}

void TerminalWindows::sync() {
    const std::vector<WindowId>& open = terminal_.windows();
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (terminal_.isOpen(it->first)) {
            ++it;
            continue;
        }
        // The window may be the one whose event is being handled: it goes once that is over.
        it->second->hide();
        it->second->deleteLater();
        it = shown_.erase(it);
    }
    for (const WindowId id : open) {
        SimWindow*& window = shown_[id];
        if (!window) {
            window = new SimWindow(
                id, [this](WindowId w, const Key& key) { press(w, key); },
                [this](WindowId w) { requestClose(w); });
            window->move(40 + 30 * cascade_, 40 + 30 * cascade_);
            cascade_ = (cascade_ + 1) % 8;
        }
        window->setLines(terminal_.view(id));
        window->show();
    }
    const std::optional<WindowId> front =
        open.empty() ? std::nullopt : std::optional<WindowId>(open.back());
    if (front && front != front_) {
        SimWindow* window = shown_.at(*front);
        window->raise();
        window->activateWindow();
    }
    front_ = front;

    for (const Terminal::TimerRequest& request : terminal_.takeTimerRequests())
        QTimer::singleShot(request.ms, this, [this, timer = request.timer] {
            terminal_.timerElapsed(timer);
            sync();
        });
    if (terminal_.hasQuit() && onQuit_)
        std::exchange(onQuit_, nullptr)();
}

} // namespace morv::patsim
