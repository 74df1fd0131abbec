#include "app/FileLookup.h"
#include "app/FixedRecord.h"
#include "app/Vocabulary.h"
#include "bets/BetList.h"
#include "pat/MeetingInfo.h"
#include "pat/PatTerminal.h"
#include "PatSimOnX.h"
#include "QtPrinters.h"
#include "sending/BatchSender.h"
#include "sending/SendingHost.h"
#include "sending/UnconfirmedBets.h"

#include <gtest/gtest.h>
#include <ostream>
#include <QDir>
#include <QFile>

using namespace morv;

namespace {

// Two meetings of today: 中山 with races 1 and 2 closed, eighteen runners in race 11 and horse 3
// of race 10 scratched (its frame 2 asks for a confirmation); 阪神 with fourteen runners.
const QByteArray kScenario = "subscriber 12345678\n"
                             "pin 4321\n"
                             "communication 300\n"
                             "meeting 中山 5 8 today\n"
                             "races 12 16\n"
                             "closed 1 2\n"
                             "race 11 18\n"
                             "race 10\n"
                             "horse 3 scratched\n"
                             "meeting 阪神 5 8 today\n"
                             "races 12 14\n";

const QString kNakayama = QStringLiteral("中山");
const QString kHanshin = QStringLiteral("阪神");

struct PlannedBet {
    QString venue;
    int race = 1;
    int type = Tansho;
    int first = 1;
    int second = 0;
    int yen = 100;
    bool sendable = true;

    // As the terminal's journal gives a listed bet.
    QString journalLine() const {
        const QString numbers =
            second == 0 ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(second);
        return QStringList{QStringLiteral("bet"),
                           venue + QStringLiteral("８日"),
                           QString::number(race),
                           BetTypeName(type),
                           numbers,
                           QString::number(yen)}
            .join(u'\t');
    }
    // As a vote log holds it: sale kind, venue code, race, type, numbers, units.
    QString voteLogEntry() const {
        const QChar venueCode = VenueCode(venue);
        return QStringLiteral("1 %1 %2 %3 %4-%5 %6")
            .arg(venueCode == u'A' ? 10 : venueCode.digitValue())
            .arg(race)
            .arg(type)
            .arg(first)
            .arg(second)
            .arg(yen / 100);
    }
};

// Every bet type, horses above 9 on either number, a same-frame bracket bet, a frame with a
// scratched horse, both meetings in turn, a bet the check refuses, and enough bets for two
// submissions.
std::vector<PlannedBet> plannedBets() {
    std::vector<PlannedBet> bets = {
        {kNakayama, 3, Tansho, 4, 0, 100},    {kNakayama, 11, Tansho, 18, 0, 200},
        {kNakayama, 11, Fukusho, 10, 0, 300}, {kNakayama, 11, Umaren, 5, 12, 400},
        {kNakayama, 11, Wide, 11, 17, 500},   {kNakayama, 4, Wakuren, 4, 4, 600},
        {kNakayama, 10, Wakuren, 2, 5, 700},  {kNakayama, 10, Tansho, 3, 0, 100, false},
        {kHanshin, 1, Umaren, 1, 2, 100},     {kHanshin, 12, Wide, 9, 14, 200},
        {kNakayama, 5, Fukusho, 16, 0, 100},
    };
    const int nakayamaRaces[] = {3, 4, 5, 6, 7, 8, 9, 11, 12};
    for (int k = 0; k < 45; ++k) {
        PlannedBet bet;
        bet.venue = k % 2 ? kHanshin : kNakayama;
        bet.race = k % 2 ? 1 + k % 12 : nakayamaRaces[k % 9];
        bet.type = 1 + k % 5;
        bet.yen = 100 * (1 + k % 4);
        if (bet.type == Tansho || bet.type == Fukusho) {
            bet.first = 1 + (k * 7) % 14;
        } else if (bet.type == Wakuren) {
            bet.first = 1 + k % 8;
            bet.second = 1 + (k * 5 + 1) % 8;
            if (bet.first > bet.second)
                std::swap(bet.first, bet.second);
            if (bet.first == bet.second)
                bet.second = bet.first % 8 + 1;
        } else {
            bet.first = 1 + k % 7;
            bet.second = bet.first + 1 + (k * 3) % 7;
        }
        bets.push_back(bet);
    }
    return bets;
}

// The bets of the vote log `name` in the terminal's folder, as PlannedBet::voteLogEntry gives them.
QStringList voteLogEntries(const QString& folder, const QString& name) {
    QStringList entries;
    const std::optional<FixedRecord> record = readRecord(findFile(folder, name), 1009);
    if (!record)
        return entries;
    for (int j = 0; j < 50; ++j) {
        const qsizetype at = 22 + 19 * j;
        if (record->text(at, 3).toInt() == 0)
            break;
        entries.append(QStringLiteral("%1 %2 %3 %4 %5-%6 %7")
                           .arg(record->text(at + 3, 1).toInt())
                           .arg(record->text(at + 4, 2).toInt())
                           .arg(record->text(at + 6, 2).toInt())
                           .arg(record->text(at + 8, 1).toInt())
                           .arg(record->text(at + 9, 2).toInt())
                           .arg(record->text(at + 11, 2).toInt())
                           .arg(record->text(at + 13, 4).toInt()));
    }
    return entries;
}

// The main window nobody clicks on: no stop request, and every box it would show is kept.
class QuietHost final : public SendingHost {
  public:
    explicit QuietHost(QStringList& shown) : shown(shown) {}
    bool stopRequested() const override { return false; }
    void clearStopRequest() override {}
    bool ask(const QString& question) override {
        shown.append(question);
        return false;
    }
    bool askDefaultNo(const QString& question) override { return ask(question); }
    void tell(const QString& text) override { shown.append(text); }

    QStringList& shown;
};

class SendingEndToEndTest : public test::PatSimOnX {
  protected:
    SendingEndToEndTest() : PatSimOnX(kScenario) {}

    QuietHost host{shown};
};

} // namespace

TEST_F(SendingEndToEndTest, ABatchOfMixedBetsReachesTheTerminalAsListed) {
    const std::vector<PlannedBet> planned = plannedBets();
    BetList list;
    for (const PlannedBet& bet : planned)
        list.AddBetRow(
            bet.venue, QString::number(bet.race), BetTypeName(bet.type), QString::number(bet.first),
            bet.second ? QString::number(bet.second) : QString(), QString::number(bet.yen));
    // The terminal runs from the program's start; each sending restarts it (PatSaiKido 0).
    const PatStartResult started = driver->StartPat(PatStartMode::Normal);
    ASSERT_TRUE(started.ok()) << qPrintable(started.message);
    ASSERT_TRUE(started.meetings);
    MeetingTable meetings = *started.meetings;

    UnconfirmedBets unconfirmed;
    ResendUnconfirmed resend = ResendUnconfirmed::Ask;
    const SendingResult last =
        SendBatch({settings, *driver, meetings, list, testMode, host, unconfirmed, resend,
                   purchaseRecord, guard, settings.PatDir});

    EXPECT_EQ(last.outcome, SendingOutcome::Submitted);
    EXPECT_FALSE(last.failed) << qPrintable(last.message);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(shown, QStringList());
    EXPECT_EQ(journal(QStringLiteral("error")), QStringList());

    QStringList sentLines, sentEntries;
    qint64 firstTotal = 0, secondTotal = 0;
    int sent = 0;
    for (const PlannedBet& bet : planned) {
        if (!bet.sendable)
            continue;
        sentLines.append(bet.journalLine());
        sentEntries.append(bet.voteLogEntry());
        (sent++ < 50 ? firstTotal : secondTotal) += bet.yen;
    }
    ASSERT_EQ(sent, 55);
    EXPECT_EQ(journal(QStringLiteral("bet")), sentLines);
    EXPECT_EQ(journal(QStringLiteral("accepted")),
              (QStringList{QStringLiteral("accepted\tLg-00.jra\t50\t%1").arg(firstTotal),
                           QStringLiteral("accepted\tLg-01.jra\t5\t%1").arg(secondTotal)}));
    EXPECT_EQ(voteLogEntries(patDir, QStringLiteral("Lg-00.jra")) +
                  voteLogEntries(patDir, QStringLiteral("Lg-01.jra")),
              sentEntries);
}
