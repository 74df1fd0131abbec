#include "BetCheck.h"

#include "app/AmountText.h"
#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "bets/BetList.h"
#include "pat/MeetingInfo.h"

#include <QStringList>

namespace morv {
namespace {

const QString kRefused = QString::fromUtf16(kRefusedMark);
// The status of a horse or frame that can be bought; 5 also asks about a scratched horse.
const QString kStatusFive = QStringLiteral("5");
const QString kStatusSeven = QStringLiteral("7");
// A race of nine runners whose frame 8 holds one buyable horse is sold as bracket bets.
constexpr int kNineRunners = 9;
constexpr int kOneHorseInFrameEight = 2;

bool isWithin(int number, int lowest, int highest) {
    return number >= lowest && number <= highest;
}

bool numbersFit(int type, int a, int b) {
    switch (type) {
    case Tansho:
    case Fukusho:
        return isWithin(a, 1, kMaxRunners);
    case Umaren:
    case Wide:
        return isWithin(a, 1, kMaxRunners) && isWithin(b, 1, kMaxRunners) && a != b;
    case Wakuren:
        return isWithin(a, 1, kFrameCount) && isWithin(b, 1, kFrameCount);
    default:
        return false;
    }
}

// The terminal takes amounts in units of 100 yen: any other amount would be typed as another.
bool isWholeHundreds(const QString& amount) {
    const qint64 yen = amountYen(amount);
    return yen >= 100 && yen <= kMostBetYen && yen % 100 == 0;
}

bool isBuyable(const QString& status) {
    return status == kStatusFive || status == kStatusSeven;
}

bool isHorsePairType(int type) {
    return type == Umaren || type == Wide;
}

// The steps of the check that need the row's race; `mark` is empty or "○" on entry.
void checkRace(BetList& list, qsizetype index, const MeetingRace& race, QString& mark) {
    const BetRow& row = list.row(index);
    int type = BetTypeNumber(row[ColType]);
    int a = BetCellNumber(row[ColFirst]);
    int b = BetCellNumber(row[ColSecond]);

    if (race.runners == kNineRunners && race.frameKind == kOneHorseInFrameEight &&
        isHorsePairType(type)) {
        // The bet is typed as a bracket bet, so it must name frames (horse 9 stands in frame 8)
        // and be checked as one: its frames' marks decide the confirmations typed.
        type = Wakuren;
        a = FrameOfHorse(a, kNineRunners);
        b = FrameOfHorse(b, kNineRunners);
        list.setCell(index, ColType, BetTypeName(type));
        list.setCell(index, ColFirst, QString::number(a));
        list.setCell(index, ColSecond, QString::number(b));
    }

    QString s1, s2;
    QString notices = kNoSameFrameNotice;
    switch (type) {
    case Tansho:
    case Fukusho:
        s1 = kStatusSeven;
        s2 = race.horseStatus.at(a - 1);
        break;
    case Umaren:
    case Wide:
        s1 = race.horseStatus.at(a - 1);
        s2 = race.horseStatus.at(b - 1);
        break;
    case Wakuren:
        s1 = race.frameStatus.at(a - 1);
        s2 = a == b ? race.framePairStatus.at(b - 1) : race.frameStatus.at(b - 1);
        if (a != b) {
            // A frame of status 5 still holds a scratched horse: the terminal asks to confirm
            // it, unless the frame cannot be bought as a pair at all.
            const std::pair<int, QString> frames[] = {{a, s1}, {b, s2}};
            for (int k = 0; k < 2; ++k) {
                if (frames[k].second != kStatusFive)
                    continue;
                if (race.framePairStatus.at(frames[k].first - 1) == kStatusFive)
                    mark = kRefused;
                else
                    notices[k] = kRefused.front();
            }
        }
        break;
    default:
        break;
    }
    list.setCell(index, ColSameFrame, notices == kNoSameFrameNotice ? QString() : notices);

    if (!isBuyable(s1) || !isBuyable(s2))
        mark = kRefused;
    // No key script types a quinella or wide bet in a race of eight runners or fewer.
    if (isHorsePairType(type) && race.runners <= 8)
        mark = kRefused;
    list.setCell(index, ColRunners, QString::number(race.runners));
}

} // namespace

QString AmountRefusalNote(const BetList& list) {
    QStringList rows;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const BetRow& row = list.row(i);
        if (row[ColCheck] == kRefused && !isWholeHundreds(row[ColAmount]))
            rows.append(QString::number(i + 1));
    }
    if (rows.isEmpty())
        return {};
    return QStringLiteral("金額が100円単位でない買目は送出できません（%1行目）")
        .arg(rows.join(QStringLiteral(", ")));
}

int BetCellNumber(const QString& cell) {
    return toInt16(numericValue(cell));
}

int BetMeetingIndex(const MeetingTable& meetings, const QString& meetingText) {
    int found = -1;
    for (int i = 0; i < int(meetings.meetings.size()); ++i) {
        const MeetingInfo& meeting = meetings.meetings[std::size_t(i)];
        if (meeting.name == meetingText ||
            (meetingText.size() == 2 && meeting.isSameDayMeetingOf(meetingText)))
            found = i;
    }
    return found;
}

void Bet_Check(BetList& list, const MeetingTable& meetings) {
    for (qsizetype i = 0; i < list.size(); ++i) {
        const BetRow& row = list.row(i);
        QString mark = row[ColCheck];
        const int meetingIndex = BetMeetingIndex(meetings, row[ColMeeting]);
        if (meetingIndex < 0)
            mark = kRefused;
        if (!numbersFit(BetTypeNumber(row[ColType]), BetCellNumber(row[ColFirst]),
                        BetCellNumber(row[ColSecond])))
            mark = kRefused;
        if (!isWholeHundreds(row[ColAmount]))
            mark = kRefused;
        if (mark != kRefused) {
            const MeetingInfo& meeting = meetings.meetings.at(std::size_t(meetingIndex));
            const int race = BetCellNumber(row[ColRace]);
            if (race <= meeting.closedRaces || race > kRacesPerMeeting)
                mark = kRefused;
            if (isWithin(race, 1, kRacesPerMeeting))
                checkRace(list, i, meeting.race(race), mark);
            if (mark.isEmpty())
                mark = kSendableMark;
            list.setCell(i, ColMeeting, meeting.name);
        }
        list.setCell(i, ColCheck, mark);
    }
}

} // namespace morv
