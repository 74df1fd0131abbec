#include "DuplicateGuard.h"

#include "app/AmountText.h"
#include "app/Vocabulary.h"
#include "BetCheck.h"
#include "bets/BetList.h"
#include "pat/MeetingInfo.h"

#include <algorithm>
#include <QStringList>

namespace morv {
namespace {

bool isPairType(int type) {
    return type == Wakuren || type == Umaren || type == Wide;
}

std::pair<int, int> numbersOf(const BoughtBet& bet) {
    if (isPairType(bet.type))
        return std::minmax(bet.first, bet.second);
    return {bet.first, bet.second};
}

bool isMarked(const QString& mark) {
    return mark == kSendableMark || mark == kAlreadyBoughtMark;
}

} // namespace

bool IsSameBet(const BoughtBet& a, const BoughtBet& b) {
    return a.venue == b.venue && a.race == b.race && a.type == b.type &&
           numbersOf(a) == numbersOf(b);
}

std::optional<BoughtBet> BetOfRow(const BetRow& row, const MeetingTable& meetings) {
    const int meeting = BetMeetingIndex(meetings, row[ColMeeting]);
    if (meeting < 0)
        return std::nullopt;
    BoughtBet bet;
    bet.venue = meetings.meetings.at(std::size_t(meeting)).venueHex.toInt(nullptr, 16);
    bet.race = BetCellNumber(row[ColRace]);
    bet.type = BetTypeNumber(row[ColType]);
    bet.first = BetCellNumber(row[ColFirst]);
    bet.second = BetCellNumber(row[ColSecond]);
    bet.amountYen = amountYen(row[ColAmount]);
    return bet;
}

std::vector<qsizetype> MarkAlreadyBought(BetList& list, const MeetingTable& meetings,
                                         const std::vector<BoughtBet>& boughtToday) {
    std::vector<qsizetype> marked;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!isMarked(list.row(i)[ColCheck]))
            continue;
        const std::optional<BoughtBet> bet = BetOfRow(list.row(i), meetings);
        const bool bought =
            bet && std::any_of(boughtToday.begin(), boughtToday.end(),
                               [&](const BoughtBet& b) { return IsSameBet(b, *bet); });
        list.setCell(i, ColCheck, bought ? kAlreadyBoughtMark : kSendableMark);
        if (bought)
            marked.push_back(i);
    }
    return marked;
}

void ReleaseAlreadyBought(BetList& list) {
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.row(i)[ColCheck] == kAlreadyBoughtMark)
            list.setCell(i, ColCheck, kSendableMark);
}

QString BetRowText(const BetRow& row) {
    QString numbers = row[ColFirst];
    if (!row[ColSecond].isEmpty())
        numbers += u'-' + row[ColSecond];
    return QStringLiteral("%1 %2R %3 %4 %5円")
        .arg(row[ColMeeting], row[ColRace].trimmed(), row[ColType], numbers, row[ColAmount]);
}

QString buyAgainQuestion(const BetList& list, const std::vector<qsizetype>& rows) {
    QStringList lines{QStringLiteral("次の買目は本日すでに購入済みです。もう一度購入しますか？")};
    for (const qsizetype row : rows)
        lines.append(BetRowText(list.row(row)));
    return lines.join(u'\n');
}

QString AlreadyBoughtNote(const BetList& list) {
    QStringList rows;
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.row(i)[ColCheck] == kAlreadyBoughtMark)
            rows.append(QString::number(i + 1));
    if (rows.isEmpty())
        return {};
    return QStringLiteral("本日購入済みの買目は送出しません（%1行目）")
        .arg(rows.join(QStringLiteral(", ")));
}

} // namespace morv
