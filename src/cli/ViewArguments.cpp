#include "ViewArguments.h"

#include "BetFileCli.h"
#include "CliCommand.h"

#include "accounts/RaceVotePanel.h"
#include "app/WindowDump.h"
#include "news/MeetingDays.h"
#include "racedata/kol/KolFiles.h"

#include <cstdio>

namespace morv::cli {
namespace {

// A wide screen: the odds window takes its full width.
constexpr int kScreenWidthTwips = 1920 * 15;

int positiveNumber(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : 0;
}

} // namespace

ViewArguments parseViewArguments(const QStringList& args, const QStringList& options) {
    ViewArguments parsed;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == u"--style") {
            parsed.style = true;
        } else if (arg == u"--ini" && hasValue) {
            parsed.ini = args[++i];
        } else if (arg == u"--meeting" && hasValue) {
            parsed.meeting = positiveNumber(args[++i]);
            parsed.ok = parsed.ok && parsed.meeting > 0;
        } else if (arg == u"--source" && hasValue) {
            const QString source = args[++i];
            parsed.oddsType = source == u"pat" ? 0 : 1;
            parsed.ok = parsed.ok && (source == u"pat" || source == u"kol");
        } else if (arg == u"--race" && hasValue) {
            parsed.race = positiveNumber(args[++i]);
            parsed.ok = parsed.ok && parsed.race > 0;
        } else if (arg.startsWith(u"--") && options.contains(arg.mid(2)) && hasValue) {
            parsed.options.insert(arg.mid(2), args[++i]);
        } else if (arg.startsWith(u"--")) {
            parsed.ok = false;
        } else {
            parsed.words << arg;
        }
    }
    parsed.ok = parsed.ok && !parsed.ini.isEmpty() && parsed.meeting > 0 && parsed.race > 0;
    return parsed;
}

bool showRace(const ViewArguments& args, ShownRace& shown) {
    if (!loadSettingsFile(args.ini, shown.settings))
        return false;
    if (args.oddsType)
        shown.settings.OddsType = int16_t(*args.oddsType);
    shown.meetings = ReadMeetingInfo(shown.settings.PatDir);
    // The KOL odds need no terminal folder.
    if (!shown.kolSource() && !shown.meetings.folderError.isEmpty()) {
        fail(shown.meetings.folderError);
        return false;
    }
    shown.window = std::make_unique<OddsWindow>(shown.settings, kScreenWidthTwips);
    OddsWindow& window = *shown.window;
    window.fillVenues(shown.settings, shown.meetings,
                      ListMeetingDays(shown.settings.KolDir, u'*' + kKolOddsExtension));
    if (args.meeting >= window.venueItems().size()) {
        fail(QStringLiteral("no meeting day %1: the venue list holds %2")
                 .arg(args.meeting)
                 .arg(window.venueItems().size() - 1));
        return false;
    }
    window.chooseVenue(args.meeting, shown.meetings);
    if (args.race > kRacesPerMeeting || !window.raceEnabled(args.race)) {
        fail(QStringLiteral("no race %1 at %2").arg(args.race).arg(window.venueName()));
        return false;
    }
    if (shown.kolSource()) {
        shown.kol.Kol_Info(shown.settings.KolDir, window.venueName(), args.race);
        window.showKolRace(args.race, shown.kol);
        return true;
    }
    shown.loaded.LoadRace(shown.settings, window.venueName(), args.race);
    window.showRace(args.race, shown.loaded);
    window.showVotesUnlessResult({shown.settings.PatDir, shown.meetings, shown.loaded});
    return true;
}

void printWindow(const QString& name, const QString& caption, const QStringList& panels,
                 const std::vector<const Grid*>& grids, bool style) {
    const QByteArray text = DumpWindow({name, caption, panels, grids}, style).toUtf8();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
}

} // namespace morv::cli
