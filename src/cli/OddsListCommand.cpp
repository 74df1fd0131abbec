// morv-cli odds-list: the list window (popularity, wheel or box list) of one race of the day.
#include "CliCommand.h"
#include "ViewArguments.h"

#include "views/KolNinki.h"
#include "views/Ninki.h"
#include "views/NinkiWindow.h"

#include <set>

namespace morv::cli {
namespace {

const QString kUsage =
    QStringLiteral("--ini INI --meeting N --race R popularity|wheel H|box H,H,... "
                   "[--source pat|kol] [--style]");

// A horse number as the odds files hold them: 1..18; 0 for anything else.
int horseNumber(const QString& text) {
    bool ok = false;
    const int horse = text.toInt(&ok);
    return ok && horse >= 1 && horse <= kPatHorseEntries ? horse : 0;
}

// The horses of "3,7,12"; empty when any of them is no horse number.
std::set<int> horseList(const QString& text) {
    std::set<int> horses;
    for (const QString& part : text.split(u',')) {
        const int horse = horseNumber(part);
        if (horse == 0)
            return {};
        horses.insert(horse);
    }
    return horses;
}

// What the words ask for: the list and its horses.
struct ListRequest {
    NinkiList list = NinkiList::None;
    std::set<int> horses;
};

ListRequest listRequest(const QStringList& words) {
    if (words == QStringList{QStringLiteral("popularity")})
        return {NinkiList::Popularity, {}};
    if (words.size() != 2)
        return {};
    if (words[0] == u"wheel" && horseNumber(words[1]) != 0)
        return {NinkiList::Wheel, {horseNumber(words[1])}};
    if (words[0] == u"box" && !horseList(words[1]).empty())
        return {NinkiList::Box, horseList(words[1])};
    return {};
}

// Selects the horses in the odds window as a left press on their number does.
void selectHorses(OddsWindow& window, const std::set<int>& horses) {
    for (int row = 1; row < window.raceGrid.rowCount(); ++row)
        if (horses.count(window.horseOfRow(row)) != 0)
            window.press(row, OddsColHorse, MouseButton::Left);
}

int oddsList(const QStringList& args) {
    const ViewArguments parsed = parseViewArguments(args, {});
    const ListRequest request = listRequest(parsed.words);
    if (!parsed.ok || request.list == NinkiList::None)
        return badUsage(QStringLiteral("odds-list ") + kUsage);
    ShownRace shown;
    if (!showRace(parsed, shown))
        return Failure;
    OddsWindow& odds = *shown.window;
    const int n = shown.runners();
    // A race without odds has no runners to check the horses against: its list is not drawn.
    if (n > 0 && !request.horses.empty() && *request.horses.rbegin() > n) {
        note(QStringLiteral("horse %1 is not a runner: race %2 has %3")
                 .arg(*request.horses.rbegin())
                 .arg(parsed.race)
                 .arg(n));
        return badUsage(QStringLiteral("odds-list ") + kUsage);
    }
    NinkiWindow list;
    const bool kol = shown.kolSource();
    switch (request.list) {
    case NinkiList::Popularity:
        kol ? Kol_Ninki(list, shown.kol, odds, n) : Pat_Ninki(list, shown.loaded, odds, n);
        break;
    case NinkiList::Wheel:
        kol ? Kol_Nagasi(list, shown.kol, odds, n, *request.horses.begin())
            : Pat_Nagasi(list, shown.loaded, odds, n, *request.horses.begin());
        break;
    case NinkiList::Box:
        selectHorses(odds, request.horses);
        kol ? Kol_Box(list, shown.kol, odds, n) : Pat_Box(list, shown.loaded, odds, n);
        break;
    case NinkiList::None:
        break;
    }
    printWindow(QStringLiteral("frmNinki"), list.caption,
                QStringList(list.panels.begin(), list.panels.end()), {&list.grid}, parsed.style);
    return Success;
}

const CommandRegistration oddsListCommand({
    QStringLiteral("odds-list"),
    kUsage,
    QStringLiteral(
        "Prints the list window of race R of venue item N (1 = first meeting day): "
        "the popularity list, the wheel of horse H or the box of the horses H, from the PAT or "
        "KOL odds (default: the OddsType setting)."),
    oddsList,
});

} // namespace
} // namespace morv::cli
