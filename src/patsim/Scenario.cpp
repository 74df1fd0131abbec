#include "Scenario.h"

#include "app/Vocabulary.h"
#include "PlausibleRace.h"

#include <QFile>
#include <QRegularExpression>
#include <set>

namespace morv::patsim {
namespace {

const QChar kScratchedStatus = u'3';
const QString kScratchedOdds = QStringLiteral("ﾄﾘｹｼ");

struct ParseError {
    QString message;
};

int number(const QString& word, int low, int high, const char* what) {
    bool ok = false;
    const int value = word.toInt(&ok);
    if (!ok || value < low || value > high)
        throw ParseError{QStringLiteral("%1 must be a number from %2 to %3, not \"%4\"")
                             .arg(QLatin1String(what))
                             .arg(low)
                             .arg(high)
                             .arg(word)};
    return value;
}

QString digits(const QString& word, int count, const char* what) {
    static const QRegularExpression allDigits(QStringLiteral("^[0-9]+$"));
    if (word.size() != count || !allDigits.match(word).hasMatch())
        throw ParseError{
            QStringLiteral("%1 must be %2 digits").arg(QLatin1String(what)).arg(count)};
    return word;
}

QChar statusDigit(const QString& word) {
    if (word.size() != 1 || !word[0].isDigit())
        throw ParseError{QStringLiteral("a status is one digit, not \"%1\"").arg(word)};
    return word[0];
}

int venueCode(const QString& word) {
    bool isNumber = false;
    const int code = word.toInt(&isNumber);
    if (isNumber && code >= 1 && code <= 10)
        return code;
    const QChar hex = VenueCode(word);
    if (hex == u'0')
        throw ParseError{QStringLiteral("unknown venue \"%1\"").arg(word)};
    return hex == u'A' ? 10 : hex.unicode() - u'0';
}

QDate meetingDate(const QString& word, QDate today) {
    if (word == u"today")
        return today;
    const QDate date = QDate::fromString(word, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        throw ParseError{QStringLiteral("a date is \"today\" or yyyy-mm-dd, not \"%1\"").arg(word)};
    return date;
}

// The card of race `number`: the usual card of the meeting day, with `runners` runners when given.
test::PatRace plausibleCard(const ScenarioMeeting& meeting, int number,
                            std::optional<int> runners) {
    test::PatRace card =
        test::plausibleMeetingRaces(meeting.date, meeting.venue, meeting.meetingNumber,
                                    meeting.dayNumber, number)
            .back();
    if (!runners || *runners == card.runnerCount())
        return card;
    test::PatRace resized =
        test::plausibleRace(*runners, meeting.venue * 100 + meeting.dayNumber * 20 + number);
    resized.date = card.date;
    resized.venue = card.venue;
    resized.meetingNumber = card.meetingNumber;
    resized.dayNumber = card.dayNumber;
    resized.race = card.race;
    resized.postTime = card.postTime;
    resized.oddsTime = card.oddsTime;
    resized.distance = card.distance;
    resized.surface = card.surface;
    resized.direction = card.direction;
    resized.name = card.name;
    resized.conditions = card.conditions;
    return resized;
}

void scratch(ScenarioRace& race, int horse) {
    race.horseState[horse] = kScratchedStatus;
    test::PatRunner& runner = race.card.runner(horse);
    runner.win = runner.placeLow = runner.placeHigh = kScratchedOdds;
    runner.jockeyMark = 9;
    for (int other = 1; other <= race.card.runnerCount(); ++other)
        if (other != horse)
            race.card.pair(horse, other) = {};
}

class Parser {
  public:
    explicit Parser(QDate today) : today_(today) {}

    void line(const QStringList& words) {
        const QString& keyword = words.first();
        const QStringList args = words.mid(1);
        if (keyword == u"subscriber")
            scenario_.subscriber = digits(one(args), 8, "the subscriber number");
        else if (keyword == u"pin")
            scenario_.pin = digits(one(args), 4, "the PIN");
        else if (keyword == u"purchasable")
            scenario_.purchasable = number(one(args), 0, 999999999, "the purchasable amount");
        else if (keyword == u"balance")
            scenario_.bankBalance = number(one(args), 0, 99999999, "the bank balance");
        else if (keyword == u"communication")
            scenario_.communicationMs = number(one(args), 0, 600000, "the communication time");
        else if (keyword == u"question-timeout")
            scenario_.questionTimeoutMs = number(one(args), 0, 600000, "the question timeout");
        else if (keyword == u"vote-communication")
            scenario_.voteCommunicationMs =
                number(one(args), 0, 600000, "the communication time of a submission");
        else if (keyword == u"fault")
            fault(args);
        else if (keyword == u"refuse")
            refuse(args);
        else if (keyword == u"meeting")
            meeting(args);
        else if (keyword == u"races")
            races(args);
        else if (keyword == u"race")
            race(args);
        else if (keyword == u"closed")
            closed(args);
        else if (keyword == u"horse")
            horse(args);
        else if (keyword == u"frame")
            frame(args);
        else if (keyword == u"result")
            result(args);
        else
            throw ParseError{QStringLiteral("unknown keyword \"%1\"").arg(keyword)};
    }

    Scenario finish() {
        if (scenario_.subscriber.isEmpty() || scenario_.pin.isEmpty())
            throw ParseError{QStringLiteral("the scenario needs a subscriber and a pin line")};
        return scenario_;
    }

  private:
    static const QString& one(const QStringList& args) {
        if (args.size() != 1)
            throw ParseError{QStringLiteral("expected one value")};
        return args.first();
    }

    ScenarioMeeting& currentMeeting() {
        if (scenario_.meetings.empty())
            throw ParseError{QStringLiteral("a meeting line must come first")};
        return scenario_.meetings.back();
    }

    ScenarioRace& currentRace() {
        if (currentRace_ == 0)
            throw ParseError{QStringLiteral("a race line must come first")};
        return currentMeeting().races.at(currentRace_);
    }

    void meeting(const QStringList& args) {
        if (args.size() != 4)
            throw ParseError{QStringLiteral("meeting VENUE MEETING-NUMBER DAY-NUMBER DATE")};
        if (scenario_.meetings.size() == size_t(kScenarioMaxMeetings))
            throw ParseError{QStringLiteral("at most 8 meetings")};
        ScenarioMeeting m;
        m.venue = venueCode(args[0]);
        m.meetingNumber = number(args[1], 1, 99, "the meeting number");
        m.dayNumber = number(args[2], 1, 99, "the day number");
        m.date = meetingDate(args[3], today_);
        scenario_.meetings.push_back(m);
        currentRace_ = 0;
    }

    void races(const QStringList& args) {
        if (args.isEmpty() || args.size() > 2)
            throw ParseError{QStringLiteral("races COUNT [RUNNERS]")};
        ScenarioMeeting& m = currentMeeting();
        const int count = number(args[0], 1, kScenarioRaces, "the race count");
        std::optional<int> runners;
        if (args.size() == 2)
            runners = number(args[1], 1, 18, "the runner count");
        for (int r = 1; r <= count; ++r)
            m.races[r] = ScenarioRace{false, plausibleCard(m, r, runners), {}, {}, {}, false};
    }

    void race(const QStringList& args) {
        if (args.isEmpty() || args.size() > 2)
            throw ParseError{QStringLiteral("race NUMBER [RUNNERS]")};
        ScenarioMeeting& m = currentMeeting();
        const int r = number(args[0], 1, kScenarioRaces, "the race number");
        if (args.size() == 2)
            m.races[r] = ScenarioRace{
                false, plausibleCard(m, r, number(args[1], 1, 18, "the runner count")), {}, {}, {},
                false};
        else if (!m.races.contains(r))
            throw ParseError{QStringLiteral("race %1 has no runners yet").arg(r)};
        currentRace_ = r;
    }

    void closed(const QStringList& args) {
        ScenarioMeeting& m = currentMeeting();
        for (const QString& word : args) {
            const int r = number(word, 1, kScenarioRaces, "the race number");
            if (!m.races.contains(r))
                throw ParseError{QStringLiteral("race %1 is not run").arg(r)};
            m.races[r].closed = true;
        }
    }

    void horse(const QStringList& args) {
        ScenarioRace& r = currentRace();
        if (args.size() < 2)
            throw ParseError{QStringLiteral("horse NUMBER scratched|status|name|odds ...")};
        const int h = number(args[0], 1, r.card.runnerCount(), "the horse number");
        const QString& what = args[1];
        if (what == u"scratched" && args.size() == 2)
            scratch(r, h);
        else if (what == u"status" && args.size() == 3)
            r.horseState[h] = statusDigit(args[2]);
        else if (what == u"name" && args.size() == 3)
            r.card.runner(h).name = args[2];
        else if (what == u"odds" && (args.size() == 3 || args.size() == 5)) {
            r.card.runner(h).win = args[2];
            if (args.size() == 5) {
                r.card.runner(h).placeLow = args[3];
                r.card.runner(h).placeHigh = args[4];
            }
        } else
            throw ParseError{QStringLiteral("horse NUMBER scratched | status DIGIT | name TEXT | "
                                            "odds WIN [PLACE-LOW PLACE-HIGH]")};
    }

    void frame(const QStringList& args) {
        ScenarioRace& r = currentRace();
        if (args.size() < 2 || args.size() > 3)
            throw ParseError{QStringLiteral("frame NUMBER STATUS [PAIR-STATUS]")};
        ScenarioRace::FrameState state{statusDigit(args[1]), std::nullopt};
        if (args.size() == 3)
            state.pair = statusDigit(args[2]);
        r.frameState[number(args[0], 1, 8, "the frame number")] = state;
    }

    void fault(const QStringList& args) {
        const QString usage = QStringLiteral("fault communicating|accepted crash|freeze MS");
        if (args.size() < 2)
            throw ParseError{usage};
        ScenarioFault f;
        if (args[0] == u"communicating")
            f.when = ScenarioFault::When::Communicating;
        else if (args[0] != u"accepted")
            throw ParseError{usage};
        if (args[1] == u"crash" && args.size() == 2) {
            f.what = ScenarioFault::What::Crash;
        } else if (args[1] == u"freeze" && args.size() == 3) {
            f.what = ScenarioFault::What::Freeze;
            f.freezeMs = number(args[2], 0, 600000, "the freeze time");
        } else {
            throw ParseError{usage};
        }
        scenario_.fault = f;
    }

    void refuse(const QStringList& args) {
        if (!args.isEmpty())
            throw ParseError{QStringLiteral("refuse takes no value: it marks the last race")};
        currentRace().refusesBets = true;
    }

    void result(const QStringList& args) {
        ScenarioRace& r = currentRace();
        std::vector<int> order;
        std::set<int> seen;
        for (const QString& word : args) {
            const int h = number(word, 1, r.card.runnerCount(), "a finisher");
            if (!seen.insert(h).second)
                throw ParseError{QStringLiteral("horse %1 finishes twice").arg(h)};
            order.push_back(h);
        }
        if (order.empty())
            throw ParseError{QStringLiteral("result HORSE HORSE ...")};
        r.finishingOrder = order;
    }

    QDate today_;
    Scenario scenario_;
    int currentRace_ = 0;
};

} // namespace

ScenarioReading parseScenario(const QStringList& lines, QDate today) {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    Parser parser(today);
    int lineNumber = 0;
    try {
        for (const QString& text : lines) {
            ++lineNumber;
            const QString content = text.section(u'#', 0, 0).trimmed();
            if (!content.isEmpty())
                parser.line(content.split(blanks));
        }
        lineNumber = 0; // what the whole text lacks belongs to no line
        return {parser.finish(), {}};
    } catch (const ParseError& e) {
        return {std::nullopt, lineNumber > 0
                                  ? QStringLiteral("line %1: %2").arg(lineNumber).arg(e.message)
                                  : e.message};
    }
}

ScenarioReading readScenario(const QString& path, QDate today) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, QStringLiteral("cannot read %1").arg(path)};
    return parseScenario(QString::fromUtf8(file.readAll()).split(u'\n'), today);
}

} // namespace morv::patsim
