#include "PatSimTesting.h"

#include "pat/KeySequence.h"

#include <gtest/gtest.h>
#include <numeric>

namespace morv::patsim::testing {
namespace {

Key keyOf(const KeyAction& action) {
    const bool alt = action.modifiers.alt;
    if (!action.key)
        return Key::typed(action.character, alt);
    switch (*action.key) {
    case NamedKey::Enter:
        return Key::named(Key::Code::Enter, alt);
    case NamedKey::Tab:
        return Key::named(action.modifiers.shift ? Key::Code::Backtab : Key::Code::Tab, alt);
    case NamedKey::Escape:
        return Key::named(Key::Code::Escape, alt);
    case NamedKey::Backspace:
        return Key::named(Key::Code::Backspace, alt);
    case NamedKey::Up:
        return Key::named(Key::Code::Up, alt);
    case NamedKey::Down:
        return Key::named(Key::Code::Down, alt);
    case NamedKey::Left:
        return Key::named(Key::Code::Left, alt);
    case NamedKey::Right:
        return Key::named(Key::Code::Right, alt);
    case NamedKey::F4:
        return Key::named(Key::Code::F4, alt);
    default:
        return Key::named(Key::Code::Other, alt);
    }
}

QString repeated(const QString& key, int count) {
    return QStringLiteral("{%1 %2}").arg(key).arg(count);
}

// The type move and its move back, by the race's runner count.
std::pair<QString, QString> typeMoves(const QString& type, int runners) {
    const bool nine = runners >= 9;
    if (type == u"単勝")
        return nine ? std::pair{QStringLiteral("{LEFT 3}"), QStringLiteral("{RIGHT 3}")}
                    : std::pair{QStringLiteral("{LEFT 2}"), QStringLiteral("{RIGHT 2}")};
    if (type == u"複勝")
        return nine ? std::pair{QStringLiteral("{LEFT 2}"), QStringLiteral("{RIGHT 2}")}
                    : std::pair{QStringLiteral("{LEFT 1}"), QStringLiteral("{RIGHT}")};
    if (type == u"枠連")
        return nine ? std::pair{QStringLiteral("{LEFT 1}"), QStringLiteral("{RIGHT}")}
                    : std::pair{QString(), QString()};
    if (type == u"ﾜｲﾄﾞ" && nine)
        return {QStringLiteral("{RIGHT}"), QStringLiteral("{LEFT}")};
    return {};
}

QStringList numberScripts(const SentBet& bet) {
    const int a = bet.first;
    int b = bet.second;
    if (bet.type == u"単勝" || bet.type == u"複勝")
        return {a <= 9 ? repeated(QStringLiteral("RIGHT"), a - 1) + QStringLiteral("{ENTER}")
                       : QStringLiteral("{DOWN}") + repeated(QStringLiteral("RIGHT"), a - 10) +
                             QStringLiteral("{ENTER}")};
    if (bet.type == u"枠連") {
        if (a == b)
            b = 9;
        QStringList keys{repeated(QStringLiteral("RIGHT"), a - 1) + QStringLiteral("{ENTER}")};
        if (bet.marks.at(0) == u'×')
            keys << QStringLiteral("{ENTER}");
        keys << repeated(QStringLiteral("RIGHT"), b - a) + QStringLiteral("{ENTER}");
        if (bet.marks.at(1) == u'×')
            keys << QStringLiteral("{ENTER}");
        return keys;
    }
    if (a <= 9 && b <= 9)
        return {repeated(QStringLiteral("RIGHT"), a - 1) + QStringLiteral("{ENTER}"),
                repeated(QStringLiteral("RIGHT"), b - a) + QStringLiteral("{ENTER}")};
    if (a <= 9)
        return {repeated(QStringLiteral("RIGHT"), a - 1) + QStringLiteral("{ENTER}"),
                repeated(QStringLiteral("LEFT"), a - 1),
                QStringLiteral("{DOWN}") + repeated(QStringLiteral("RIGHT"), b - 10) +
                    QStringLiteral("{ENTER}")};
    if (b >= 10)
        return {QStringLiteral("{DOWN}") + repeated(QStringLiteral("RIGHT"), a - 10) +
                    QStringLiteral("{ENTER}"),
                repeated(QStringLiteral("RIGHT"), b - a) + QStringLiteral("{ENTER}")};
    return {};
}

} // namespace

std::vector<Key> keysOf(const QString& notation) {
    QString error;
    const std::optional<KeySequence> sequence = KeySequence::fromNotation(notation, &error);
    EXPECT_TRUE(sequence) << qPrintable(notation) << ": " << qPrintable(error);
    std::vector<Key> keys;
    if (!sequence)
        return keys;
    for (const KeyAction& action : sequence->actions())
        for (int i = 0; i < action.count; ++i)
            keys.push_back(keyOf(action));
    return keys;
}

Scenario scenarioOf(const QStringList& lines, QDate today) {
    const ScenarioReading reading = parseScenario(lines, today);
    EXPECT_TRUE(reading.scenario) << qPrintable(reading.error);
    return reading.scenario.value_or(Scenario{});
}

// Follows the sender's typing: per bet the meeting and race rows relative to the previous bet,
// the type move, the numbers, the amount (clearing the previous one), the tabs round to the type
// row, the move back and two Shift+Tabs to the meeting list; then the ending.
QStringList senderScripts(const std::vector<SentBet>& bets, SendEnding ending) {
    QStringList keys;
    int p = 0;
    int q = 0;
    int u = 0;
    int r = 0;
    int v = 0;
    QString move;
    for (const SentBet& bet : bets) {
        v = bet.position - 1;
        keys << (v >= p ? repeated(QStringLiteral("DOWN"), v - p)
                        : repeated(QStringLiteral("UP"), p - v)) +
                    QStringLiteral("{TAB}");
        r = bet.race - bet.closedRaces - 1;
        if (v == p)
            keys << (r >= q ? repeated(QStringLiteral("DOWN"), r - q)
                            : repeated(QStringLiteral("UP"), q - r)) +
                        QStringLiteral("{TAB}");
        else
            keys << repeated(QStringLiteral("DOWN"), r) + QStringLiteral("{TAB}");
        const auto [typeMove, moveBack] = typeMoves(bet.type, bet.runners);
        if (!typeMove.isEmpty() || bet.type == u"枠連" || bet.runners >= 9)
            move = typeMove;
        keys << move + QStringLiteral("{TAB 2}");
        keys << numberScripts(bet);
        keys << QStringLiteral("{TAB}") << QStringLiteral("{LEFT 2}");
        if (u != 0)
            keys << QStringLiteral("+{TAB}{ENTER}{RIGHT}");
        keys << QString::number(bet.units) << QStringLiteral("{TAB}{ENTER}{TAB}")
             << QStringLiteral("{TAB 2}") << QStringLiteral("{TAB 2}") << QStringLiteral("{TAB 2}")
             << QStringLiteral("{TAB 2}") << QStringLiteral("{TAB 2}");
        u = bet.units;
        keys << moveBack + QStringLiteral("+{TAB}+{TAB}");
        p = v;
        q = r;
    }
    if (ending == SendEnding::LeaveOpen)
        return keys;
    const qint64 total =
        std::accumulate(bets.begin(), bets.end(), qint64(0),
                        [](qint64 sum, const SentBet& bet) { return sum + bet.units * 100; });
    keys << QStringLiteral("{TAB}") + repeated(QStringLiteral("UP"), r)
         << QStringLiteral("+{TAB 4}{ENTER}") << QString::number(total);
    if (ending == SendEnding::TestMode)
        keys << QStringLiteral("{ENTER}{RIGHT}") << QStringLiteral("{ENTER 2}");
    else
        keys << QStringLiteral("{ENTER}{RIGHT}{ENTER}") << QStringLiteral("{RIGHT}{ENTER}");
    return keys;
}

QStringList paddockScripts(const std::vector<FetchEntry>& entries, bool receive) {
    QStringList keys;
    std::optional<int> p;
    int q = 0;
    for (const FetchEntry& e : entries) {
        if (p && e.meeting != *p) {
            keys << QStringLiteral("+{TAB 4}") << repeated(QStringLiteral("UP"), e.meeting);
            q = 0;
        }
        if (e.meeting != p)
            keys << repeated(QStringLiteral("DOWN"), e.meeting) << QStringLiteral("{TAB}")
                 << repeated(QStringLiteral("DOWN"), e.fileFlag) << QStringLiteral("{TAB 3}");
        p = e.meeting;
        keys << repeated(QStringLiteral("RIGHT"), e.race - q)
             << repeated(QStringLiteral("DOWN"), e.kind) << QStringLiteral("{ENTER}")
             << repeated(QStringLiteral("UP"), e.kind);
        q = e.race;
    }
    keys << QStringLiteral("{TAB}");
    if (receive)
        keys << QStringLiteral("{TAB}") << QStringLiteral("{ENTER}")
             << QStringLiteral("{RIGHT}{ENTER}");
    return keys;
}

} // namespace morv::patsim::testing
