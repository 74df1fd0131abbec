#include "Padock.h"

#include "app/FileLookup.h"
#include "app/Settings.h"
#include "PadockSheet.h"
#include "PatDriver.h"
#include "PatNames.h"
#include "PatTerminal.h"

#include <algorithm>
#include <utility>

namespace morv {
namespace {

// A wait setting 0..9 in which 0 counts as 1.
int atLeastOne(int16_t setting) {
    return std::max<int>(setting, 1);
}

QString repeated(const QString& key, int count) {
    return u'{' + key + u' ' + QString::number(count) + u'}';
}

} // namespace

Padock::Padock(const Settings& settings, PatDriver& driver, PadockNoticeSink notify)
    : settings_(settings), driver_(driver), notify_(std::move(notify)) {}

PadockSendResult Padock::Padock_Send(PadockSendMode mode, const std::vector<PadockSheet>& store,
                                     const MeetingTable& meetings) {
    PadockSendResult result;
    if (!fileExists(settings_.PatDir, kPatProgramFile)) {
        result.outcome = PadockSendOutcome::NoTerminal;
        notify_({PadockNotice::Icon::Error, kPadockNoTerminalMessage});
        return result;
    }
    result.list = PadockFetchList(store, meetings, settings_.PatDir);
    if (result.list.empty()) {
        result.outcome = PadockSendOutcome::NothingToFetch;
        notify_({PadockNotice::Icon::Warning, kPadockNothingToFetchMessage});
        return result;
    }

    if (settings_.PatSaiKido == 0 && driver_.IsPatRunning()) {
        // A refused quit (the terminal is communicating) leaves it running: the fetch goes on
        // with it.
        const PatResult closed = driver_.ClosePat();
        if (closed.outcome != PatOutcome::Communicating && !follow(closed, result))
            return result;
        driver_.PatWait(atLeastOne(settings_.WaitD) * 200 + 200);
    } else {
        driver_.PatWait(100);
    }
    if (!driver_.IsPatRunning()) {
        PatStartResult started = driver_.StartPat(PatStartMode::Normal);
        result.meetings = std::move(started.meetings);
        if (!follow(started, result))
            return result;
    }

    pace_ = atLeastOne(settings_.WaitC);
    driver_.PatWait(pace_ * 500);
    driver_.BringToFront(kPatMainTitle);
    if (!send({QStringLiteral("+{TAB 3}"), QStringLiteral("{ENTER}")}, result))
        return result;
    driver_.PatWait(pace_ * 200);
    // The list is typed into whatever has the focus: it must be the data-save window.
    if (!follow(driver_.WaitForWindow(kPatPaddockTitle, 200), result))
        return result;
    if (!typeList(result) || !send({QStringLiteral("{TAB}")}, result))
        return result;
    if (mode == PadockSendMode::SendReceive) {
        if (!send({QStringLiteral("{TAB}"), QStringLiteral("{ENTER}"),
                   QStringLiteral("{RIGHT}{ENTER}")},
                  result) ||
            !follow(driver_.WaitCommEnd(), result))
            return result;
    }
    if (!answerTitleFiles(result))
        return result;
    if (settings_.PatSaiKido == 1) {
        driver_.PatWait(200);
        driver_.BringToFront(kPatPaddockTitle);
        if (!send({QStringLiteral("%{F4}")}, result))
            return result;
        driver_.BringToFront(kPatMainTitle);
        send({QStringLiteral("{TAB 3}")}, result);
    }
    return result;
}

bool Padock::typeList(PadockSendResult& result) {
    meeting_.reset();
    race_ = 0;
    for (const PadockFetchEntry& entry : result.list) {
        if (!typeEntry(entry, result))
            return false;
        ++result.entriesTyped;
    }
    return true;
}

bool Padock::typeEntry(const PadockFetchEntry& entry, PadockSendResult& result) {
    const QString up = QStringLiteral("UP");
    const QString down = QStringLiteral("DOWN");
    if (meeting_ != entry.meeting) {
        if (meeting_) {
            // Back to the meeting list; going up by the new (higher) position reaches its top.
            if (!send({QStringLiteral("+{TAB 4}"), repeated(up, entry.meeting)}, result))
                return false;
            race_ = 0;
            driver_.PatWait(100);
        }
        if (!send({repeated(down, entry.meeting), QStringLiteral("{TAB}"),
                   repeated(down, entry.fileFlag), QStringLiteral("{TAB 3}")},
                  result))
            return false;
        driver_.PatWait(pace_ * 200);
        meeting_ = entry.meeting;
    }
    if (!send({repeated(QStringLiteral("RIGHT"), entry.race - race_), repeated(down, entry.code),
               QStringLiteral("{ENTER}")},
              result))
        return false;
    driver_.PatWait(pace_ * 200);
    if (!send({repeated(up, entry.code)}, result))
        return false;
    driver_.PatWait(pace_ * 100);
    race_ = entry.race;
    return true;
}

bool Padock::answerTitleFiles(PadockSendResult& result) {
    const QString& patDir = settings_.PatDir;
    if (!fileExists(patDir, kTitleFile)) {
        driver_.PatWait(500);
        if (!send({QStringLiteral("{ENTER}")}, result))
            return false;
    }
    if (fileExists(patDir, kTitleFile) && !fileExists(patDir, kOj6File)) {
        driver_.PatWait(500);
        if (!send({QStringLiteral("{ENTER}")}, result))
            return false;
    }
    return true;
}

bool Padock::send(std::initializer_list<QString> keys, PadockSendResult& result) {
    return std::all_of(keys.begin(), keys.end(), [&](const QString& notation) {
        return follow(driver_.SendKeys(notation), result);
    });
}

bool Padock::follow(const PatResult& step, PadockSendResult& result) {
    if (result.driver.follow(step))
        return true;
    result.outcome = PadockSendOutcome::Stopped;
    return false;
}

} // namespace morv
