#include "VotingScreen.h"

#include "app/Vocabulary.h"
#include "KeyHasNoUse.h"
#include "YenText.h"

#include <algorithm>
#include <numeric>

namespace morv::patsim {
namespace {

const test::PatRaceSale kNoRace;

QString choices(const QStringList& labels, int chosen) {
    QStringList shown;
    for (int i = 0; i < labels.size(); ++i)
        shown.append(i == chosen ? QStringLiteral("【%1】").arg(labels[i]) : labels[i]);
    return shown.join(u' ');
}

} // namespace

VotingScreen::VotingScreen(const std::vector<SaleMeeting>& meetings) : meetings_(meetings) {
    resetRace();
}

VotingScreen::Reply VotingScreen::press(const Key& key) {
    switch (step_) {
    case Step::Form:
        if (key.is(Key::Code::Tab))
            return moveFocus(1);
        if (key.is(Key::Code::Backtab))
            return moveFocus(-1);
        return pressOnStop(key);
    case Step::Total:
        return pressTotal(key);
    case Step::ConfirmTotal:
    case Step::FinalQuestion:
        return pressButtons(key);
    case Step::Sending:
        break;
    }
    return Refused{QStringLiteral("送信中です")};
}

VotingScreen::Reply VotingScreen::moveFocus(int by) {
    if (focus_ == Stop::Numbers && pad_.hasOpenNotice())
        return Refused{QStringLiteral("枠の確認がまだです")};
    focus_ = Stop((int(focus_) + by + kStopCount) % kStopCount);
    if (focus_ == Stop::Numbers)
        pad_.takeFocus();
    return Done{};
}

VotingScreen::Reply VotingScreen::pressOnStop(const Key& key) {
    const bool enter = key.is(Key::Code::Enter);
    switch (focus_) {
    case Stop::Meetings: {
        const int before = meetingRow_;
        Reply reply = moveRow(meetingRow_, int(meetings_.size()), key);
        if (meetingRow_ != before) {
            raceRow_ = 0;
            resetRace();
        }
        return reply;
    }
    case Stop::Races: {
        const int before = raceRow_;
        Reply reply = moveRow(raceRow_, int(raceRows().size()), key);
        if (raceRow_ != before)
            resetRace();
        return reply;
    }
    case Stop::Type: {
        const int by = key.is(Key::Code::Left) ? -1 : key.is(Key::Code::Right) ? 1 : 0;
        if (by == 0)
            break;
        const int position = typePosition_ + by;
        if (position < 0 || position >= int(offeredTypes(race()).size()))
            return Refused{QStringLiteral("その先に式別はありません")};
        typePosition_ = position;
        resetNumbers();
        return Done{};
    }
    case Stop::ClearNumbers:
        if (!enter)
            break;
        resetNumbers();
        return Done{};
    case Stop::Numbers:
        return pressNumbers(key);
    case Stop::Amount:
        if (const auto why = amount_.press(key))
            return Refused{*why};
        return Done{};
    case Stop::Set:
        if (enter)
            return registerBet();
        break;
    case Stop::Entries:
        return moveRow(entryRow_, int(entries_.size()), key);
    case Stop::Remove:
        if (enter)
            return removeEntry();
        break;
    case Stop::RemoveAll:
        if (enter)
            return removeAllEntries();
        break;
    case Stop::Vote:
        if (enter)
            return startVote();
        break;
    case Stop::Close:
        if (enter)
            return CloseWindow{};
        break;
    case Stop::Count:
    case Stop::Sum:
    case Stop::Limit:
        break;
    }
    return Refused{kKeyHasNoUse};
}

VotingScreen::Reply VotingScreen::moveRow(int& row, int count, const Key& key) {
    if (key.is(Key::Code::Up))
        row = std::max(row - 1, 0);
    else if (key.is(Key::Code::Down))
        row = std::max(std::min(row + 1, count - 1), 0);
    else
        return Refused{kKeyHasNoUse};
    return Done{};
}

VotingScreen::Reply VotingScreen::pressNumbers(const Key& key) {
    const NumberPad::Reply reply = pad_.press(key);
    if (const auto* refused = std::get_if<NumberPad::Refused>(&reply))
        return Refused{refused->reason};
    if (std::holds_alternative<NumberPad::MoveToAmount>(reply)) {
        focus_ = Stop::Amount;
        amount_.clear();
    }
    return Done{};
}

VotingScreen::Reply VotingScreen::registerBet() {
    if (raceNumber() == 0)
        return Refused{QStringLiteral("レースがありません")};
    if (!pad_.isComplete())
        return Refused{pad_.hasOpenNotice() ? QStringLiteral("枠の確認がまだです")
                                            : QStringLiteral("番号が選ばれていません")};
    if (amount_.value() == 0)
        return Refused{QStringLiteral("金額がありません")};
    if (entries_.size() >= size_t(kMaxEntries))
        return Refused{QStringLiteral("登録は%1件までです").arg(kMaxEntries)};
    std::vector<int> numbers = pad_.chosen();
    std::sort(numbers.begin(), numbers.end());
    Bet bet;
    bet.meeting = meetingRow_;
    bet.race = raceNumber();
    bet.type = betType();
    bet.first = numbers.front();
    bet.second = numbers.size() > 1 ? numbers.back() : 0;
    bet.units = int(amount_.value());
    if (const QString why = refusal(meetings_.at(size_t(meetingRow_)), bet); !why.isEmpty())
        return Refused{why};
    entries_.push_back(bet);
    entryRow_ = int(entries_.size()) - 1;
    resetNumbers();
    return Registered{bet};
}

VotingScreen::Reply VotingScreen::removeEntry() {
    if (entries_.empty())
        return Refused{QStringLiteral("登録された買目がありません")};
    const Bet bet = entries_.at(size_t(entryRow_));
    entries_.erase(entries_.begin() + entryRow_);
    entryRow_ = std::max(std::min(entryRow_, int(entries_.size()) - 1), 0);
    return Removed{{bet}};
}

VotingScreen::Reply VotingScreen::removeAllEntries() {
    if (entries_.empty())
        return Refused{QStringLiteral("登録された買目がありません")};
    Removed removed{entries_};
    entries_.clear();
    entryRow_ = 0;
    return removed;
}

VotingScreen::Reply VotingScreen::startVote() {
    if (entries_.empty())
        return Refused{QStringLiteral("登録された買目がありません")};
    step_ = Step::Total;
    total_.clear();
    return Done{};
}

VotingScreen::Reply VotingScreen::pressTotal(const Key& key) {
    if (key.is(Key::Code::Escape)) {
        step_ = Step::Form;
        return Done{};
    }
    if (!key.is(Key::Code::Enter)) {
        if (const auto why = total_.press(key))
            return Refused{*why};
        return Done{};
    }
    if (total_.isEmpty())
        return Refused{QStringLiteral("合計金額を入力してください")};
    if (total_.value() != totalYen()) {
        total_.clear();
        return Refused{QStringLiteral("合計金額が違います")};
    }
    step_ = Step::ConfirmTotal;
    buttons_.emplace(QStringList{QStringLiteral("訂正"), QStringLiteral("次へ")}, 0, QString(), 0);
    return Done{};
}

VotingScreen::Reply VotingScreen::pressButtons(const Key& key) {
    const ButtonRow::Reply reply = buttons_->press(key);
    if (const auto* refused = std::get_if<ButtonRow::Refused>(&reply))
        return Refused{refused->reason};
    const auto* pushed = std::get_if<ButtonRow::Pushed>(&reply);
    if (!pushed)
        return Done{};
    const bool yes = pushed->button == 1;
    if (step_ == Step::ConfirmTotal) {
        if (yes) {
            step_ = Step::FinalQuestion;
            buttons_.emplace(QStringList{QStringLiteral("いいえ"), QStringLiteral("はい")}, 0,
                             QString(), 0);
        } else {
            step_ = Step::Total;
            total_.clear();
        }
        return Done{};
    }
    if (yes) {
        step_ = Step::Sending;
        return Submitted{};
    }
    step_ = Step::Form;
    return Cancelled{};
}

void VotingScreen::submissionEnded(bool accepted) {
    step_ = Step::Form;
    if (!accepted) {
        focus_ = Stop::Vote;
        return;
    }
    entries_.clear();
    entryRow_ = 0;
    amount_.clear();
    resetRace();
    focus_ = Stop::Meetings;
}

qint64 VotingScreen::totalYen() const {
    return std::accumulate(entries_.begin(), entries_.end(), qint64(0),
                           [](qint64 sum, const Bet& bet) { return sum + bet.yen(); });
}

std::vector<int> VotingScreen::raceRows() const {
    std::vector<int> rows;
    if (meetings_.empty())
        return rows;
    const SaleMeeting& meeting = meetings_.at(size_t(meetingRow_));
    int first = 1;
    while (first <= 12 && (meeting.race(first).status == 0 || meeting.race(first).status == 2))
        ++first;
    int last = 12;
    while (last >= first && meeting.race(last).status == 0)
        --last;
    for (int r = first; r <= last; ++r)
        rows.push_back(r);
    return rows;
}

int VotingScreen::raceNumber() const {
    const std::vector<int> rows = raceRows();
    return rows.empty() ? 0 : rows.at(size_t(raceRow_));
}

const test::PatRaceSale& VotingScreen::race() const {
    const int number = raceNumber();
    return number == 0 ? kNoRace : meetings_.at(size_t(meetingRow_)).race(number);
}

int VotingScreen::betType() const {
    return offeredTypes(race()).at(size_t(typePosition_));
}

void VotingScreen::resetRace() {
    typePosition_ = homeTypePosition(race());
    resetNumbers();
}

void VotingScreen::resetNumbers() {
    const int type = betType();
    const bool single = type == Tansho || type == Fukusho;
    pad_.reset(type == Wakuren ? NumberPad::Kind::Frames : NumberPad::Kind::Horses, single ? 1 : 2,
               raceNumber() == 0 ? nullptr : &race());
}

QString VotingScreen::mark(Stop stop) const {
    return step_ == Step::Form && focus_ == stop ? QStringLiteral("▶") : QStringLiteral("　");
}

QString VotingScreen::entryText(const Bet& bet) const {
    return QStringLiteral("%1 %2R %3 %4 %5")
        .arg(meetings_.at(size_t(bet.meeting)).name)
        .arg(bet.race)
        .arg(BetTypeName(bet.type), numbersText(bet), yenText(bet.yen()));
}

QStringList VotingScreen::view() const {
    QStringList meetingNames;
    for (const SaleMeeting& m : meetings_)
        meetingNames.append(m.name);
    QStringList raceLabels;
    for (const int r : raceRows())
        raceLabels.append(QStringLiteral("%1R").arg(r));
    QStringList typeNames;
    for (const int type : offeredTypes(race()))
        typeNames.append(BetTypeName(type));

    QStringList lines;
    lines << mark(Stop::Meetings) + QStringLiteral("開催場　") + choices(meetingNames, meetingRow_)
          << mark(Stop::Races) + QStringLiteral("レース　") + choices(raceLabels, raceRow_)
          << mark(Stop::Type) + QStringLiteral("式別　　") + choices(typeNames, typePosition_)
          << mark(Stop::ClearNumbers) + QStringLiteral("［選択クリア］")
          << mark(Stop::Numbers) + QStringLiteral("番号");
    for (const QString& line : pad_.view())
        lines << QStringLiteral("　　") + line;
    lines << mark(Stop::Amount) + QStringLiteral("金額　　") + amount_.view() +
                 QStringLiteral("00円")
          << mark(Stop::Set) + QStringLiteral("［セット］")
          << mark(Stop::Entries) + QStringLiteral("登録一覧");
    for (int i = 0; i < int(entries_.size()); ++i)
        lines << (i == entryRow_ ? QStringLiteral("　　＊") : QStringLiteral("　　　")) +
                     entryText(entries_[size_t(i)]);
    lines << mark(Stop::Remove) + QStringLiteral("［取消］")
          << mark(Stop::RemoveAll) + QStringLiteral("［全取消］")
          << mark(Stop::Count) + QStringLiteral("件数　　%1件").arg(entries_.size())
          << mark(Stop::Sum) + QStringLiteral("合計　　") + yenText(totalYen())
          << mark(Stop::Vote) + QStringLiteral("［投票］")
          << mark(Stop::Limit) + QStringLiteral("購入限度額　") + yenText(purchasable_ * 100)
          << mark(Stop::Close) + QStringLiteral("［閉じる］");
    switch (step_) {
    case Step::Form:
        break;
    case Step::Total:
        lines << QString() << QStringLiteral("合計金額を円で入力してください　") + total_.view();
        break;
    case Step::ConfirmTotal:
        lines << QString()
              << QStringLiteral("%1件 合計 %2 を投票します")
                     .arg(entries_.size())
                     .arg(yenText(totalYen()))
              << buttons_->view();
        break;
    case Step::FinalQuestion:
        lines << QString() << QStringLiteral("投票してよろしいですか") << buttons_->view();
        break;
    case Step::Sending:
        lines << QString() << QStringLiteral("送信中です");
        break;
    }
    return lines;
}

} // namespace morv::patsim
