#pragma once

#include "QtPrinters.h"

#include "app/Settings.h"
#include "bets/BetList.h"
#include "pat/MeetingInfo.h"
#include "pat/PatDriver.h"
#include "pat/PatTerminal.h"
#include "pat/ScriptedPatTerminal.h"
#include "PatFileWriter.h"
#include "sending/DuplicateGuard.h"
#include "sending/SendingHost.h"
#include "sending/TodaysPurchases.h"
#include "sending/UnconfirmedBets.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <QStringList>
#include <QTemporaryDir>

namespace morv::test {

// The program's own main window, which comes to the front whenever it asks or tells something.
inline const QString kOwnWindow = QStringLiteral("Morv Vantrel");
inline const QString kForeignWindow = QStringLiteral("メモ帳");

// The main window as sending sees it: the stop request comes at a chosen read, the stop question
// is answered from a list, and every box brings the main window to the front.
class FakeSendingHost : public SendingHost {
  public:
    explicit FakeSendingHost(RecordingWindowServices& desktop) : desktop_(desktop) {}

    // The stop request is set from the `read`-th time it is read on (1 the first time).
    void requestStopAtRead(int read) { stopFromRead_ = read; }
    std::vector<bool> answers; // to the stop question, in order; No once they run out
    bool resendAnswer = false; // to the question whether to send unconfirmed bets again
    QStringList asked, askedDefaultNo, told;

    bool stopRequested() const override {
        ++reads_;
        return !cleared_ && stopFromRead_ > 0 && reads_ >= stopFromRead_;
    }
    void clearStopRequest() override { cleared_ = true; }
    bool askDefaultNo(const QString& question) override {
        comeToFront();
        askedDefaultNo.append(question);
        return resendAnswer;
    }
    bool ask(const QString& question) override {
        comeToFront();
        asked.append(question);
        if (answers.empty())
            return false;
        const bool yes = answers.front();
        answers.erase(answers.begin());
        return yes;
    }
    void tell(const QString& text) override {
        comeToFront();
        told.append(text);
    }

  private:
    void comeToFront() {
        desktop_.apply(WindowChange::closes(kOwnWindow));
        desktop_.apply(WindowChange::opens(kOwnWindow));
    }

    RecordingWindowServices& desktop_;
    int stopFromRead_ = 0;
    mutable int reads_ = 0;
    bool cleared_ = false;
};

// A terminal folder with meeting files, a bet list, a scripted terminal on a Wednesday morning
// (the log-in fetches no voting data) and a driver on it.
class SendingFixture : public ::testing::Test {
  protected:
    SendingFixture() {
        settings.PatDir = dir.path() + u'/';
        settings.PatNum = QStringLiteral("12345678");
        settings.PassWord = QStringLiteral("9876");
    }

    void TearDown() override { expectKeysOnlyInTheTerminal(); }

    // Writes the meeting file of `letter` and reads the table as the program holds it.
    void writeMeeting(QChar letter, const PatMeetingDay& day) {
        writeMeetingInfo(settings.PatDir, letter, day);
        meetings = ReadMeetingInfo(settings.PatDir);
    }

    void addBet(const QString& meeting, int race, const QString& type, int first, int second,
                int amount) {
        list.AddBetRow(meeting, QString::number(race), type, QString::number(first),
                       second > 0 ? QString::number(second) : QString(), QString::number(amount));
    }

    PatDriver& driver() {
        if (!driver_) {
            driver_ = std::make_unique<PatDriver>(
                settings, terminal, terminal, testMode,
                [this](const QString& text) { driverMessages.append(text); });
        }
        return *driver_;
    }

    SendingContext context() {
        return {settings,    driver(), meetings,  list,  testMode,        host,
                unconfirmed, resend,   purchases, guard, settings.PatDir, assumeAccepted};
    }

    RecordingWindowServices& desktop() { return terminal.desktop(); }
    QStringList sentKeys() const { return terminal.desktop().sentKeys(); }
    // The keys typed after the venue guide was answered: those of the sending itself.
    QStringList keysAfterLogIn() const {
        const QStringList keys = sentKeys();
        const qsizetype guide = lastIndexOfWindow(kPatVenueGuideTitle);
        return guide < 0 ? keys : keys.mid(guide + 1);
    }
    // One column of every row, top to bottom.
    QStringList column(BetColumn column) const {
        QStringList texts;
        for (const BetRow& row : list.rows())
            texts.append(row[column]);
        return texts;
    }
    QStringList cells(qsizetype row) const {
        const BetRow& r = list.row(row);
        return QStringList(r.cells.begin(), r.cells.end());
    }

    QTemporaryDir dir;
    Settings settings;
    PatTestMode testMode;
    MeetingTable meetings;
    BetList list;
    UnconfirmedBets unconfirmed;
    ResendUnconfirmed resend = ResendUnconfirmed::Ask;
    // The ledger beside the terminal's folder, on the scripted terminal's day.
    PurchaseRecord purchases{dir.filePath(QStringLiteral("Morv.db")), QDate(2024, 5, 15)};
    GuardChoices guard;
    // The scripted terminal writes no vote log: unless a test writes one, an answered submission
    // counts as bought.
    bool assumeAccepted = true;
    ScriptedPatTerminal terminal{QDateTime(QDate(2024, 5, 15), QTime(10, 0))};
    FakeSendingHost host{terminal.desktop()};
    QStringList driverMessages;

  private:
    // The index among the sends of the last one typed into `window`.
    qsizetype lastIndexOfWindow(const QString& window) const {
        qsizetype index = -1, send = 0;
        for (const RecordedAction& action : terminal.desktop().record()) {
            if (action.kind != RecordedAction::Kind::Send)
                continue;
            if (action.window == window)
                index = send;
            ++send;
        }
        return index;
    }

    void expectKeysOnlyInTheTerminal() const {
        for (const RecordedAction& action : terminal.desktop().record()) {
            if (action.kind == RecordedAction::Kind::Send) {
                EXPECT_NE(action.window, kForeignWindow);
                EXPECT_NE(action.window, kOwnWindow);
            }
        }
    }

    std::unique_ptr<PatDriver> driver_;
};

} // namespace morv::test
