#pragma once

#include "Bet.h"
#include "ButtonRow.h"
#include "DigitField.h"
#include "Key.h"
#include "NumberPad.h"
#include "SaleMeeting.h"

#include <optional>
#include <QStringList>
#include <variant>
#include <vector>

// The voting window "投票". Its controls, in the order Tab visits them (Shift+Tab goes back, and
// after the last comes the first again):
//
//   開催場 list, レース list, 式別 row, 選択クリア, number pad, 金額 field, セット, 登録一覧 list,
//   取消, 全取消, 件数, 合計, 投票, 購入限度額, 閉じる
//
// The lists move with Up and Down and stop at their ends; the race list holds the races of the
// chosen meeting day from the first one still on sale, and starts at its top whenever the meeting
// changes. The type row (単勝 複勝 枠連 馬連 ﾜｲﾄﾞ, or the first three below 9 runners) moves with
// Left and Right and goes back to 馬連 (枠連 below 9 runners) whenever the race changes. The
// amount field keeps the last amount; Enter on a complete choice of numbers starts it afresh.
// "セット" decodes the bet from all of these and lists it; "投票" asks for the total in yen,
// then for two confirmations, and hands the listed bets over for sending. Every key that means
// nothing where it is pressed is refused.
namespace morv::patsim {

class VotingScreen {
  public:
    enum class Stop {
        Meetings,
        Races,
        Type,
        ClearNumbers,
        Numbers,
        Amount,
        Set,
        Entries,
        Remove,
        RemoveAll,
        Count,
        Sum,
        Vote,
        Limit,
        Close,
    };
    static constexpr int kStopCount = 15;
    enum class Step { Form, Total, ConfirmTotal, FinalQuestion, Sending };
    static constexpr int kMaxEntries = 50;

    // `meetings` must outlive the screen.
    explicit VotingScreen(const std::vector<SaleMeeting>& meetings);

    struct Done {};
    struct Refused {
        QString reason;
    };
    struct Registered {
        Bet bet;
    };
    struct Removed {
        std::vector<Bet> bets;
    };
    struct Submitted {}; // the listed bets are to be sent
    struct Cancelled {}; // the last confirmation was answered "いいえ"
    struct CloseWindow {};
    using Reply =
        std::variant<Done, Refused, Registered, Removed, Submitted, Cancelled, CloseWindow>;

    Reply press(const Key& key);

    // After a sending: accepted bets leave the list and the form starts afresh at the meeting
    // list; refused ones stay, with the focus on "投票".
    void submissionEnded(bool accepted);
    void setPurchasable(qint64 units) { purchasable_ = units; }

    const std::vector<Bet>& entries() const { return entries_; }
    qint64 totalYen() const;
    Stop focus() const { return focus_; }
    Step step() const { return step_; }
    QStringList view() const;

  private:
    Reply pressOnStop(const Key& key);
    Reply moveFocus(int by);
    Reply pressNumbers(const Key& key);
    Reply pressTotal(const Key& key);
    Reply pressButtons(const Key& key);
    Reply registerBet();
    Reply removeEntry();
    Reply removeAllEntries();
    Reply startVote();
    Reply moveRow(int& row, int count, const Key& key);

    std::vector<int> raceRows() const;
    int raceNumber() const; // 0 when the meeting has no race on sale
    const test::PatRaceSale& race() const;
    int betType() const;
    void resetRace();
    void resetNumbers();

    QString mark(Stop stop) const;
    QString entryText(const Bet& bet) const;

    const std::vector<SaleMeeting>& meetings_;
    int meetingRow_ = 0;
    int raceRow_ = 0;
    int typePosition_ = 0;
    NumberPad pad_;
    DigitField amount_{4};
    std::vector<Bet> entries_;
    int entryRow_ = 0;
    Stop focus_ = Stop::Meetings;
    Step step_ = Step::Form;
    DigitField total_{9};
    std::optional<ButtonRow> buttons_;
    qint64 purchasable_ = 0;
};

} // namespace morv::patsim
