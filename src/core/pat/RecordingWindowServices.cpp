#include "RecordingWindowServices.h"

#include <algorithm>

namespace morv {
namespace {

QString kindName(RecordedAction::Kind kind) {
    switch (kind) {
    case RecordedAction::Kind::Send:
        return QStringLiteral("send");
    case RecordedAction::Kind::Front:
        return QStringLiteral("front");
    case RecordedAction::Kind::Wait:
        return QStringLiteral("wait");
    case RecordedAction::Kind::Start:
        return QStringLiteral("start");
    case RecordedAction::Kind::LockKey:
        return QStringLiteral("lock");
    }
    return QString();
}

QString lockKeyName(LockKey key) {
    switch (key) {
    case LockKey::NumLock:
        return QStringLiteral("NumLock");
    case LockKey::CapsLock:
        return QStringLiteral("CapsLock");
    case LockKey::ScrollLock:
        return QStringLiteral("ScrollLock");
    }
    return QString();
}

} // namespace

QString recordLine(const RecordedAction& action) {
    QString line = kindName(action.kind) + u'\t' + action.text;
    if (action.kind == RecordedAction::Kind::Send) {
        line += u'\t' + action.window;
        if (action.sent == KeysSent::Nothing)
            line += QStringLiteral("\tnone typed");
        else if (action.sent == KeysSent::Part)
            line += QStringLiteral("\tpartly typed");
    }
    return line;
}

RecordingWindowServices::RecordingWindowServices(QDateTime start) : start_(std::move(start)) {
    for (LockKey key : {LockKey::NumLock, LockKey::CapsLock, LockKey::ScrollLock})
        lockKeys_[key] = false;
}

void RecordingWindowServices::apply(const WindowChange& change) {
    if (change.kind == WindowChange::Kind::Open) {
        windows_.append(change.title);
        return;
    }
    const qsizetype at = windows_.lastIndexOf(change.title);
    if (at >= 0)
        windows_.removeAt(at);
}

void RecordingWindowServices::setLockKeyStateUnrecorded(LockKey key, std::optional<bool> on) {
    lockKeys_[key] = on;
}

void RecordingWindowServices::schedule(qint64 delayMs, const WindowChange& change) {
    if (delayMs <= 0) {
        apply(change);
        return;
    }
    scheduled_.push_back({elapsedMs_ + delayMs, change});
}

void RecordingWindowServices::after(RecordedAction::Kind kind, const QString& text,
                                    const WindowChange& change, qint64 delayMs, int occurrence) {
    triggers_.push_back({kind, text, change, delayMs, occurrence});
}

QStringList RecordingWindowServices::recordLines() const {
    QStringList lines;
    for (const RecordedAction& action : record_)
        lines.append(recordLine(action));
    return lines;
}

QStringList RecordingWindowServices::sentKeys() const {
    QStringList keys;
    for (const RecordedAction& action : record_) {
        if (action.kind == RecordedAction::Kind::Send)
            keys.append(action.text);
    }
    return keys;
}

bool RecordingWindowServices::windowExists(const QString& title) {
    return windows_.contains(title);
}

bool RecordingWindowServices::bringToFront(const QString& title) {
    // The window moves before the action is recorded, so that a window the action makes appear
    // ends on top of it.
    const qsizetype at = windows_.lastIndexOf(title);
    if (at >= 0)
        windows_.move(at, windows_.size() - 1);
    recordAction({RecordedAction::Kind::Front, title, {}, KeysSent::All});
    return at >= 0;
}

QString RecordingWindowServices::activeWindowTitle() {
    return windows_.isEmpty() ? QString() : windows_.last();
}

KeysSent RecordingWindowServices::sendKeys(const KeySequence& keys) {
    const KeysSent sent = std::exchange(nextSend_, KeysSent::All);
    recordAction({RecordedAction::Kind::Send, keys.displayText(), activeWindowTitle(), sent});
    return sent;
}

bool RecordingWindowServices::startProgram(const QString& path) {
    recordAction({RecordedAction::Kind::Start, path, {}, KeysSent::All});
    return startSucceeds_;
}

void RecordingWindowServices::wait(int ms) {
    recordAction({RecordedAction::Kind::Wait, QString::number(ms), {}, KeysSent::All});
    runDueChanges(elapsedMs_ + std::max(ms, 0));
}

std::optional<bool> RecordingWindowServices::lockKeyState(LockKey key) {
    return lockKeys_[key];
}

bool RecordingWindowServices::setLockKeyState(LockKey key, bool on) {
    recordAction({RecordedAction::Kind::LockKey,
                  lockKeyName(key) + (on ? QStringLiteral(" on") : QStringLiteral(" off")),
                  {},
                  KeysSent::All});
    lockKeys_[key] = on;
    return true;
}

void RecordingWindowServices::recordAction(RecordedAction action) {
    record_.push_back(action);
    // Fire the triggers this action completes; a change without delay happens before the
    // caller sees the action's result.
    for (auto it = triggers_.begin(); it != triggers_.end();) {
        const bool matches =
            it->kind == action.kind && (it->text.isEmpty() || it->text == action.text);
        if (matches && --it->remaining == 0) {
            const Trigger fired = *it;
            it = triggers_.erase(it);
            schedule(fired.delayMs, fired.change);
        } else {
            ++it;
        }
    }
}

void RecordingWindowServices::runDueChanges(qint64 untilMs) {
    while (true) {
        auto next = std::min_element(
            scheduled_.begin(), scheduled_.end(),
            [](const Scheduled& a, const Scheduled& b) { return a.dueMs < b.dueMs; });
        if (next == scheduled_.end() || next->dueMs > untilMs)
            break;
        elapsedMs_ = next->dueMs;
        const WindowChange change = next->change;
        scheduled_.erase(next);
        apply(change);
    }
    elapsedMs_ = untilMs;
}

} // namespace morv
