#include "Bet.h"

#include "app/Vocabulary.h"

namespace morv::patsim {
namespace {

QString horseRefusal(const test::PatRaceSale& race, int horse) {
    if (horse < 1 || horse > runnerCount(race) || horseStatus(race, horse) == u'0')
        return QStringLiteral("%1番の馬はいません").arg(horse);
    if (!canBuy(horseStatus(race, horse)))
        return QStringLiteral("%1番は発売していません").arg(horse);
    return {};
}

QString frameRefusal(const test::PatRaceSale& race, int frame, bool acrossFrames) {
    if (frame < 1 || frame > 8 || !canBuy(frameStatus(race, frame)))
        return QStringLiteral("%1枠は発売していません").arg(frame);
    // A frame that still has a scratched horse and whose same-frame pair is also marked so
    // is not sold with another frame.
    if (acrossFrames && frameStatus(race, frame) == kStatusWithNotice &&
        framePairStatus(race, frame) == kStatusWithNotice)
        return QStringLiteral("%1枠は他の枠との組合せを発売していません").arg(frame);
    return {};
}

} // namespace

QString numbersText(const Bet& bet) {
    if (bet.type == Tansho || bet.type == Fukusho)
        return QString::number(bet.first);
    return QStringLiteral("%1-%2").arg(bet.first).arg(bet.second);
}

std::vector<int> offeredTypes(const test::PatRaceSale& race) {
    if (runnerCount(race) >= 9)
        return {Tansho, Fukusho, Wakuren, Umaren, Wide};
    return {Tansho, Fukusho, Wakuren};
}

int homeTypePosition(const test::PatRaceSale& race) {
    return runnerCount(race) >= 9 ? 3 : 2;
}

bool pairBetsSold(const test::PatRaceSale& race) {
    const int runners = runnerCount(race);
    return runners >= 10 ||
           (runners == 9 && canBuy(horseStatus(race, 8)) && canBuy(horseStatus(race, 9)));
}

QString refusal(const SaleMeeting& meeting, const Bet& bet) {
    if (bet.race < 1 || bet.race > 12 || meeting.race(bet.race).status == 0)
        return QStringLiteral("レースがありません");
    const test::PatRaceSale& race = meeting.race(bet.race);
    if (race.status == 2)
        return QStringLiteral("%1Rは締め切りました").arg(bet.race);
    if (bet.units < 1)
        return QStringLiteral("金額がありません");
    switch (bet.type) {
    case Tansho:
    case Fukusho:
        return horseRefusal(race, bet.first);
    case Umaren:
    case Wide:
        if (!pairBetsSold(race))
            return QStringLiteral("%1は発売していません").arg(BetTypeName(bet.type));
        if (bet.first == bet.second)
            return QStringLiteral("同じ馬は組み合わせられません");
        for (const int horse : {bet.first, bet.second})
            if (const QString why = horseRefusal(race, horse); !why.isEmpty())
                return why;
        return {};
    case Wakuren:
        if (bet.first == bet.second) {
            if (const QString why = frameRefusal(race, bet.first, false); !why.isEmpty())
                return why;
            if (!canBuy(framePairStatus(race, bet.first)))
                return QStringLiteral("%1-%1は発売していません").arg(bet.first);
            return {};
        }
        for (const int frame : {bet.first, bet.second})
            if (const QString why = frameRefusal(race, frame, true); !why.isEmpty())
                return why;
        return {};
    default:
        return QStringLiteral("式別がありません");
    }
}

} // namespace morv::patsim
