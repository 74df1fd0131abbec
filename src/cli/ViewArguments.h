#pragma once

#include "app/Settings.h"
#include "pat/MeetingInfo.h"
#include "pat/RaceContext.h"
#include "racedata/kol/Kolodz.h"
#include "views/OddsWindow.h"

#include <memory>
#include <QHash>
#include <QString>
#include <QStringList>

// The arguments of the commands that print a view of one race: --ini INI --meeting N --race R
// [--source pat|kol] [--style], the command's own options (--NAME VALUE) and words; and the odds
// window they start from, with venue item N and race R chosen.
namespace morv::cli {

struct ViewArguments {
    QString ini;
    int meeting = 0;
    int race = 0;
    bool style = false;
    std::optional<int> oddsType;     // --source: 0 PAT, 1 KOL; none: the OddsType setting
    QHash<QString, QString> options; // the command's own options, without their dashes
    QStringList words;               // what is left
    bool ok = true;
};

// `options` names the command's own options that take a value.
ViewArguments parseViewArguments(const QStringList& args, const QStringList& options);

// The settings, the meeting table, the loaded race and the odds window showing it. With the KOL
// source the race's odds are the KOL ones and the PAT readers stay empty.
struct ShownRace {
    Settings settings;
    MeetingTable meetings;
    RaceContext loaded;
    Kolodz kol;
    std::unique_ptr<OddsWindow> window;

    bool kolSource() const { return settings.OddsType != 0; }
    int runners() const { return kolSource() ? kol.RunnerCount() : loaded.RunnerCount(); }
};

// Opens the odds window, for the odds source of --source or else the settings, on venue item
// `meeting` and race `race`, its side panel holding the
// race's result or else the user's votes on it; false after a message on stderr when the
// settings cannot be read or there is no such meeting day or race.
bool showRace(const ViewArguments& args, ShownRace& shown);

// Prints a window's dump: window NAME, caption, panels, grids.
void printWindow(const QString& name, const QString& caption, const QStringList& panels,
                 const std::vector<const Grid*>& grids, bool style);

} // namespace morv::cli
