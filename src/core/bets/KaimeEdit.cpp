#include "KaimeEdit.h"

#include "AmountBox.h"
#include "app/AmountText.h"
#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "app/Width.h"
#include "BetKinds.h"
#include "BetList.h"
#include "EditorChoices.h"

#include <vector>

namespace morv {
namespace {

constexpr int kRaces = 12;

std::vector<int> tickedNumbers(const NumberList& list) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < list.ticked.size(); ++i)
        if (list.ticked[i])
            numbers.push_back(int(i) + 1);
    return numbers;
}

// The words of what is missing before any bet can be written ("馬番 金額"); empty when
// nothing is.
QString missingChoices(const EditorState& state, qsizetype p, qsizetype q) {
    QString missing;
    if (isSingleHorseType(BetTypeName(state.type))) {
        if (p == 0)
            missing += u"馬番 ";
    } else if (p == 0 || q == 0) {
        missing += state.type == Wakuren ? u"枠番 " : u"馬番 ";
    }
    if (amountYen(state.amount) == 0)
        missing += u"金額 ";
    return missing.trimmed();
}

// The cells that the editor writes for one bet.
struct EditedBet {
    QString meeting;
    QString race;
    QString type;
    QString amount;

    bool singleHorse() const { return isSingleHorseType(type); }

    void append(BetList& list, int a, int b = 0) const {
        if (singleHorse())
            list.AddBetRow(meeting, race, type, QString::number(a), QString(), amount);
        else
            list.AddBetRow(meeting, race, type, QString::number(std::min(a, b)),
                           QString::number(std::max(a, b)), amount);
    }

    // Odds, runners and same-frame marks stay; so does the partner cell of a win or place bet.
    void rewrite(BetList& list, qsizetype row, int a, int b) const {
        list.setCell(row, ColMeeting, meeting);
        list.setCell(row, ColRace, race);
        list.setCell(row, ColType, type);
        list.setCell(row, ColAmount, amount);
        list.setCell(row, ColCheck, QString());
        if (singleHorse()) {
            list.setCell(row, ColFirst, QString::number(a));
        } else {
            list.setCell(row, ColFirst, QString::number(std::min(a, b)));
            list.setCell(row, ColSecond, QString::number(std::max(a, b)));
        }
    }
};

void writeBets(const EditedBet& bet, EditorMode mode, const std::vector<int>& a,
               const std::vector<int>& b, BetList& list) {
    switch (mode) {
    case EditorMode::Normal:
        bet.append(list, a.front(), bet.singleHorse() ? 0 : b.front());
        break;
    case EditorMode::AxisFlow:
        if (bet.singleHorse()) {
            for (int horse : a)
                bet.append(list, horse);
        } else {
            for (int partner : b)
                if (partner != a.front())
                    bet.append(list, a.front(), partner);
        }
        break;
    case EditorMode::Box: {
        // A bracket box also bets every ticked frame with itself.
        const std::size_t partnerOffset = isBracketType(bet.type) ? 0 : 1;
        for (std::size_t i = 0; i < a.size(); ++i)
            for (std::size_t j = i + partnerOffset; j < a.size(); ++j)
                bet.append(list, a[i], a[j]);
        break;
    }
    }
}

// The entry of a number list for a number text; -1 when the list has none.
int entryOf(const NumberList& list, const QString& number) {
    const int n = integerValue(width::narrow(number));
    return n >= 1 && n <= int(list.ticked.size()) ? n - 1 : -1;
}

void tickEntry(NumberList& list, const QString& number) {
    const int entry = entryOf(list, number);
    if (entry < 0)
        return;
    list.ticked[std::size_t(entry)] = true;
    list.highlighted = entry;
}

int venueCodeOf(QStringView name) {
    for (int code = 1; code <= 10; ++code)
        if (VenueName(code) == name)
            return code;
    return 0;
}

// The day list's entry for a meeting text such as 東京８日: the digit before the last
// character; the heading for a bare venue.
int dayOf(const QString& meeting) {
    if (meeting.size() <= 2)
        return 0;
    const int day = integerValue(width::narrow(meeting.mid(meeting.size() - 2, 1)));
    return day >= 1 && day <= 8 ? day : 0;
}

int raceOf(const QString& race) {
    const int number = integerValue(width::narrow(race));
    return number >= 1 && number <= kRaces ? number : 0;
}

} // namespace

std::optional<QString> Bet_Tuika(EditorState& state, BetList& list, bool rewrite) {
    const bool hasEditRow = state.editRow && *state.editRow >= 0 && *state.editRow < list.size();
    if (rewrite && !hasEditRow)
        return QString::fromUtf16(kNoBetToEdit);
    const EditedBet bet{
        .meeting = VenueName(state.venue) + editor::dayText(state.day),
        .race = state.race >= 1 && state.race <= kRaces ? QString::number(state.race) : QString(),
        .type = BetTypeName(state.type),
        .amount = state.amount};
    if (VenueName(state.venue).isEmpty() || bet.race.isEmpty() || bet.type.isEmpty())
        return QString::fromUtf16(kBetChoiceError);
    // A rewrite is always one bet, whatever the mode buttons say.
    const EditorMode mode = rewrite ? EditorMode::Normal : state.mode;
    const std::vector<int> a = tickedNumbers(state.first);
    const std::vector<int> b = tickedNumbers(state.partner);
    const QString missing =
        missingChoices(state, qsizetype(a.size()), mode == EditorMode::Box ? 1 : b.size());
    if (!missing.isEmpty())
        return missing + QString::fromUtf16(kPleaseSet);
    if (rewrite)
        bet.rewrite(list, *state.editRow, a.front(), bet.singleHorse() ? 0 : b.front());
    else
        writeBets(bet, mode, a, b, list);
    untickNumbers(state);
    return std::nullopt;
}

void Bet_Change(EditorState& state, const BetList& list, std::optional<qsizetype> row,
                Settings& settings) {
    if (!row || *row < 0 || *row >= list.size()) {
        state.editRow.reset();
        return;
    }
    state.editRow = row;
    const BetRow& bet = list.row(*row);
    state.venue = venueCodeOf(QStringView(bet[ColMeeting]).left(2));
    state.day = dayOf(bet[ColMeeting]);
    state.race = raceOf(bet[ColRace]);
    chooseType(state, BetTypeNumber(bet[ColType]));
    tickEntry(state.first, bet[ColFirst]);
    if (!isSingleHorseType(bet[ColType]))
        tickEntry(state.partner, bet[ColSecond]);
    changeAmount(state, width::narrow(bet[ColAmount]), settings);
    if (state.mode != EditorMode::Normal)
        chooseMode(state, EditorMode::Normal);
}

std::optional<QString> addBets(EditorState& state, BetList& list) {
    return Bet_Tuika(state, list, false);
}

std::optional<QString> modifyBet(EditorState& state, BetList& list) {
    std::optional<QString> message = Bet_Tuika(state, list, true);
    if (state.editRow && *state.editRow < list.size())
        list.setSelected(*state.editRow, true);
    state.editRow.reset();
    return message;
}

void loadCurrentRow(EditorState& state, const BetList& list, Settings& settings) {
    Bet_Change(state, list, list.currentRow(), settings);
}

} // namespace morv
