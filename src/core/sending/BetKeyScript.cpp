#include "BetKeyScript.h"

#include "app/Vocabulary.h"
#include "SendingBets.h"

namespace morv {
namespace {

// The pad's first row holds numbers 1 to 9, its second (horses only) 10 to 18.
constexpr int kPadColumns = 9;
// The frame pad's button after frame 8: the same frame again.
constexpr int kSameFrameButton = 9;
const QString kNoticeMark = QStringLiteral("×");

QString counted(const QString& key, int count) {
    return u'{' + key + u' ' + QString::number(count) + u'}';
}

// Moves `count` buttons right on the pad's row and chooses the number there.
QString rightAndEnter(int count) {
    return counted(QStringLiteral("RIGHT"), count) + QStringLiteral("{ENTER}");
}

// From the pad's first button down to the second row, right, and choose.
QString secondRowAndEnter(int count) {
    return QStringLiteral("{DOWN}") + rightAndEnter(count);
}

// Moves a list from row `from` to row `to`, then on to the next control.
QString listMove(int from, int to) {
    return to >= from ? counted(QStringLiteral("DOWN"), to - from) + QStringLiteral("{TAB}")
                      : counted(QStringLiteral("UP"), from - to) + QStringLiteral("{TAB}");
}

void appendAll(std::vector<KeyStep>& steps, std::vector<KeyStep> more) {
    steps.insert(steps.end(), more.begin(), more.end());
}

} // namespace

TypeMove TypeMoveOf(int type, int runners) {
    if (runners >= 9) {
        switch (type) {
        case Tansho:
            return {QStringLiteral("{LEFT 3}"), QStringLiteral("{RIGHT 3}")};
        case Fukusho:
            return {QStringLiteral("{LEFT 2}"), QStringLiteral("{RIGHT 2}")};
        case Wakuren:
            return {QStringLiteral("{LEFT 1}"), QStringLiteral("{RIGHT}")};
        case Wide:
            return {QStringLiteral("{RIGHT}"), QStringLiteral("{LEFT}")};
        default:
            return {}; // 馬連 is where the row stands
        }
    }
    switch (type) {
    case Tansho:
        return {QStringLiteral("{LEFT 2}"), QStringLiteral("{RIGHT 2}")};
    case Fukusho:
        return {QStringLiteral("{LEFT 1}"), QStringLiteral("{RIGHT}")};
    default:
        // 枠連 is where the row stands; the check keeps 馬連 and ﾜｲﾄﾞ of small races out.
        return {};
    }
}

std::vector<KeyStep> NumberSteps(const SendingBet& bet, const KeyPacing& pacing) {
    const int a = bet.first;
    int b = bet.second;
    std::vector<KeyStep> steps;
    switch (bet.type) {
    case Tansho:
    case Fukusho:
        steps.push_back(
            KeyStep::send(a <= kPadColumns ? rightAndEnter(a - 1) : secondRowAndEnter(a - 10)));
        break;
    case Wakuren: {
        if (a == b)
            b = kSameFrameButton;
        // A frame with a scratched horse shows a notice that Enter confirms.
        const auto confirmNotice = [&](int frameIndex) {
            if (bet.sameFrameNotices.mid(frameIndex, 1) == kNoticeMark) {
                steps.push_back(KeyStep::wait(pacing.f * 200));
                steps.push_back(KeyStep::send(QStringLiteral("{ENTER}")));
            }
        };
        steps.push_back(KeyStep::send(rightAndEnter(a - 1)));
        confirmNotice(0);
        steps.push_back(KeyStep::send(rightAndEnter(b - a)));
        confirmNotice(1);
        break;
    }
    case Umaren:
    case Wide:
        if (a <= kPadColumns && b <= kPadColumns) {
            steps.push_back(KeyStep::send(rightAndEnter(a - 1)));
            steps.push_back(KeyStep::send(rightAndEnter(b - a)));
        } else if (a <= kPadColumns) {
            steps.push_back(KeyStep::send(rightAndEnter(a - 1)));
            steps.push_back(KeyStep::send(counted(QStringLiteral("LEFT"), a - 1)));
            steps.push_back(KeyStep::send(secondRowAndEnter(b - 10)));
        } else if (b > kPadColumns) {
            steps.push_back(KeyStep::send(secondRowAndEnter(a - 10)));
            steps.push_back(KeyStep::send(rightAndEnter(b - a)));
        }
        // A first number above 9 with a second below 10 cannot occur: rows hold the smaller
        // number first.
        break;
    default:
        break;
    }
    return steps;
}

std::vector<KeyStep> BetSteps(const SendingBet& bet, const TypingPosition& previous,
                              const KeyPacing& pacing) {
    const int v = bet.meetingRow();
    const int r = bet.raceRow();
    const int c = pacing.c;
    const TypeMove type = TypeMoveOf(bet.type, bet.runners);
    const QString tab2 = QStringLiteral("{TAB 2}");
    const QString backTab = QStringLiteral("+{TAB}");

    std::vector<KeyStep> steps;
    steps.push_back(KeyStep::send(listMove(previous.meetingRow, v)));
    // The race list starts at its top whenever the meeting changes.
    steps.push_back(
        KeyStep::send(v == previous.meetingRow ? listMove(previous.raceRow, r) : listMove(0, r)));
    steps.push_back(KeyStep::wait(c * 200));
    steps.push_back(KeyStep::send(type.move + tab2));
    steps.push_back(KeyStep::wait(c * 100));
    appendAll(steps, NumberSteps(bet, pacing));
    steps.push_back(KeyStep::wait(c * 200));
    steps.push_back(KeyStep::send(QStringLiteral("{TAB}")));
    steps.push_back(KeyStep::send(QStringLiteral("{LEFT 2}")));
    if (previous.units != 0)
        steps.push_back(KeyStep::send(QStringLiteral("+{TAB}{ENTER}{RIGHT}")));
    steps.push_back(KeyStep::wait(c * 100));
    steps.push_back(KeyStep::send(QString::number(bet.units)));
    steps.push_back(KeyStep::send(QStringLiteral("{TAB}{ENTER}{TAB}"), true));
    steps.push_back(KeyStep::send(tab2));
    steps.push_back(KeyStep::send(tab2));
    steps.push_back(KeyStep::wait(c * 100));
    for (int i = 0; i < 3; ++i)
        steps.push_back(KeyStep::send(tab2));
    steps.push_back(KeyStep::wait(c * 100));
    if (!type.back.isEmpty())
        steps.push_back(KeyStep::send(type.back));
    steps.push_back(KeyStep::send(backTab));
    steps.push_back(KeyStep::send(backTab));
    steps.push_back(KeyStep::wait(c * 100));
    return steps;
}

TypingPosition PositionAfter(const SendingBet& bet) {
    return {bet.meetingRow(), bet.raceRow(), bet.units};
}

std::vector<KeyStep> TotalSteps(int lastRaceRow, qint64 totalYen, const KeyPacing& pacing) {
    return {KeyStep::send(QStringLiteral("{TAB}") + counted(QStringLiteral("UP"), lastRaceRow)),
            KeyStep::wait(pacing.c * 10), KeyStep::send(QStringLiteral("+{TAB 4}{ENTER}")),
            KeyStep::wait(pacing.c * 100), KeyStep::send(QString::number(totalYen))};
}

std::vector<KeyStep> SubmitSteps(const KeyPacing& pacing) {
    return {KeyStep::send(QStringLiteral("{ENTER}{RIGHT}{ENTER}")), KeyStep::wait(pacing.c * 10),
            KeyStep::send(QStringLiteral("{RIGHT}{ENTER}"))};
}

std::vector<KeyStep> TestConfirmSteps(const KeyPacing& pacing) {
    return {KeyStep::send(QStringLiteral("{ENTER}{RIGHT}")), KeyStep::wait(pacing.c * 1000),
            KeyStep::send(QStringLiteral("{ENTER 2}")), KeyStep::wait(pacing.c * 200)};
}

} // namespace morv
