#pragma once

#include "pat/MeetingInfo.h"
#include "pat/PadockFetchList.h"
#include "pat/PatDriverResult.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <QString>
#include <vector>

// One data fetch: the terminal is made ready and its data-save window "パドック" is driven with
// keystrokes to save the files picked in the selection store.
namespace morv {

class PadockSheet;
class PatDriver;
struct Settings;

inline const QString kPadockNoTerminalMessage = QStringLiteral("ＰＡＴ９８が見つかりません");
inline const QString kPadockNothingToFetchMessage = QStringLiteral("取得するものがありません");

enum class PadockSendMode {
    Send,        // "送出": the picks are typed; saving is left to the window
    SendReceive, // "送出通信": the picks are typed, received from the centre and saved
};

// A message of the fetch itself (the driver shows its own through its sink).
struct PadockNotice {
    enum class Icon { Warning, Error };
    Icon icon = Icon::Warning;
    QString text;
};
using PadockNoticeSink = std::function<void(const PadockNotice&)>;

enum class PadockSendOutcome {
    Done,
    NoTerminal,     // the terminal's program is not in PatDir: nothing was driven
    NothingToFetch, // no cell is picked: nothing was driven
    Stopped,        // a step of the driver failed; `driver` says which and why
};

struct PadockSendResult {
    PadockSendOutcome outcome = PadockSendOutcome::Done;
    PatResult driver;                     // every driven step taken in; failed when Stopped
    std::vector<PadockFetchEntry> list;   // what was asked for
    int entriesTyped = 0;                 // entries of the list typed completely
    std::optional<MeetingTable> meetings; // read by the log-in when the terminal was started

    bool ok() const { return outcome == PadockSendOutcome::Done; }
};

class Padock {
  public:
    // The references must outlive the object, which lives for one send.
    Padock(const Settings& settings, PatDriver& driver, PadockNoticeSink notify);

    // Asks the terminal for the picks of `store` (one sheet per meeting of `meetings`): quits it
    // first unless PatSaiKido is 1, starts and logs it in when it is not running, opens
    // "パドック" from its main window, waits until it shows, types the list and, by `mode`,
    // receives; answers the notices about the title files and, with PatSaiKido 1, closes
    // "パドック" again. Stops at the first step that fails.
    PadockSendResult Padock_Send(PadockSendMode mode, const std::vector<PadockSheet>& store,
                                 const MeetingTable& meetings);

  private:
    bool typeList(PadockSendResult& result);
    bool typeEntry(const PadockFetchEntry& entry, PadockSendResult& result);
    bool answerTitleFiles(PadockSendResult& result);
    // Sends the key strings in order; false at the first that fails.
    bool send(std::initializer_list<QString> keys, PadockSendResult& result);
    bool follow(const PatResult& step, PadockSendResult& result);

    const Settings& settings_;
    PatDriver& driver_;
    PadockNoticeSink notify_;
    int pace_ = 1; // WaitC, 0 counting as 1
    // The meeting and the race the window's cursor is on, as the typing left them.
    std::optional<int> meeting_;
    int race_ = 0;
};

} // namespace morv
