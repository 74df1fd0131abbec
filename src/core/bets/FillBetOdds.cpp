#include "FillBetOdds.h"

#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "BetList.h"
#include "pat/MeetingInfo.h"
#include "pat/PatNames.h"
#include "pat/RaceOdds.h"

#include <map>

namespace morv {
namespace {

int integerOf(const QString& text) {
    return toInt16(numericValue(text));
}

// The meeting a row names: a venue alone stands for the last same-day meeting at that venue.
QString meetingNameOf(const QString& venueText, const MeetingTable& meetings) {
    if (venueText.size() != 2)
        return venueText;
    QString name = venueText;
    for (const MeetingInfo& meeting : meetings.meetings)
        if (meeting.isSameDayMeetingOf(venueText))
            name = meeting.name;
    return name;
}

bool isRunner(int horse, int runners) {
    return horse >= 1 && horse <= runners;
}

bool isFrame(int frame) {
    return frame >= 1 && frame <= 8;
}

// The odds of the bet as the odds files store them; empty when they do not give it.
QString oddsOf(const RaceOdds& odds, int type, int first, int second) {
    const int n = odds.RunnerCount();
    const bool win = odds.wak.WakLoaded();
    const bool pairs = odds.uma.UmaLoaded() && isRunner(first, n) && isRunner(second, n);
    switch (type) {
    case Tansho:
        return win && isRunner(first, n) ? odds.wak.Tan(first) : QString();
    case Fukusho:
        return win && isRunner(first, n) ? odds.wak.FukL(first) : QString();
    case Wakuren:
        return win && isFrame(first) && isFrame(second)
                   ? odds.wak.Odds(BracketPairIndex(first, second))
                   : QString();
    case Umaren:
        return pairs ? odds.uma.Odds(HorsePairIndex(first, second, n)) : QString();
    case Wide:
        return pairs ? odds.uma.wUmaL(HorsePairIndex(first, second, n)) : QString();
    default:
        return {};
    }
}

} // namespace

void FillBetOdds(BetList& list, const MeetingTable& meetings, const QString& oddsDir) {
    // Rows of one race share its files: they are read at the race's first row.
    std::map<QString, RaceOdds> races;
    for (qsizetype i = 0; i < list.size(); ++i) {
        const BetRow& row = list.row(i);
        if (row[ColMeeting].trimmed().isEmpty())
            continue;
        const QString key =
            PatFileName(meetingNameOf(row[ColMeeting], meetings), integerOf(row[ColRace]));
        auto race = races.find(key);
        if (race == races.end())
            race = races.emplace(key, RaceOdds::load(oddsDir, key, false)).first;
        list.setCell(i, ColOdds,
                     oddsOf(race->second, BetTypeNumber(row[ColType]), integerOf(row[ColFirst]),
                            integerOf(row[ColSecond])));
    }
}

} // namespace morv
