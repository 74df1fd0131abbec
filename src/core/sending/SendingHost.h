#pragma once

#include <QString>

// What bet sending needs from the program: the main window asks and tells the user, and holds
// the stop request (a click on the status bar's stop panel). Sending never shows a box itself.
namespace morv {

class BetList;
class PatDriver;
class PurchaseRecord;
class UnconfirmedBets;
struct MeetingTable;
struct GuardChoices;
struct PatTestMode;
struct Settings;

class SendingHost {
  public:
    virtual ~SendingHost() = default;

    // Whether the user asked to stop sending; read before every key string and after every
    // sending of a batch.
    virtual bool stopRequested() const = 0;
    // The stop question was answered No: the request has been dealt with.
    virtual void clearStopRequest() = 0;
    // Brings the program's main window to the front and asks `question` with Yes and No and a
    // question icon; true for Yes.
    virtual bool ask(const QString& question) = 0;
    // The same with No as the default answer.
    virtual bool askDefaultNo(const QString& question) = 0;
    // Brings the program's main window to the front and shows `text` with an OK button.
    virtual void tell(const QString& text) = 0;
};

// Whether bets that may already have been bought are sent again.
enum class ResendUnconfirmed {
    Ask, // the first sending that meets them asks (No by default) and keeps the answer
    No,
    Yes,
};

// Everything one sending works with. The references must outlive it. The bet list must not be
// changed by anyone else while a sending runs: the sending rebuilds it from the rows it read.
struct SendingContext {
    const Settings& settings;
    PatDriver& driver;
    MeetingTable& meetings; // replaced by the table the terminal's log-in reads
    BetList& list;
    const PatTestMode& testMode;
    SendingHost& host;
    UnconfirmedBets& unconfirmed;
    ResendUnconfirmed& resend;
    // What was bought today, for the duplicate guard and the day's cap, and what the user chose.
    const PurchaseRecord& purchases;
    GuardChoices& guard;
    // Where the terminal writes its vote logs: its folder.
    QString voteLogFolder;
    // For a scripted terminal that writes no vote log: a submission answered with its vote
    // result counts as bought.
    bool assumeAcceptedWhenAnswered = false;
};

} // namespace morv
