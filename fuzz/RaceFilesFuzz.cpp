// A race's files as the terminal leaves them (race card "De-", weights "Ut-", win odds "Zo-",
// pair odds "Uo-", results "Ks-"), one of them any bytes, through the odds window with its
// results panel, every matrix and the popularity lists.
#include "accounts/RaceVotePanel.h"
#include "app/Settings.h"
#include "FuzzInput.h"
#include "pat/MeetingInfo.h"
#include "pat/RaceContext.h"
#include "PlausibleDayFiles.h"
#include "views/MatrixWindow.h"
#include "views/Ninki.h"
#include "views/NinkiWindow.h"
#include "views/OddsWindow.h"

namespace {

using morv::test::PatRace;

struct RaceDay {
    RaceDay() {
        morv::test::PatMeetingDay day = morv::test::meetingDay(u"東京", 2, 2, 18);
        races = morv::test::writePlausibleMeetingDay(folder.path() + QStringLiteral("pat/"), u'a',
                                                     folder.path() + QStringLiteral("odds/"), day,
                                                     2, 1);
        settings.PatDir = folder.path() + QStringLiteral("pat/");
        settings.OddsDir = folder.path() + QStringLiteral("odds/");
    }

    // The name of file kind `variant` of race 1 within the folder.
    QString fileName(int variant) const {
        const PatRace& race = races.front();
        static const char16_t* const prefixes[] = {u"De-", u"Ut-", u"Zo-", u"Uo-"};
        if (variant == 4)
            return QStringLiteral("odds/Ks-") + morv::test::patResultsKey(race);
        return QStringLiteral("odds/") + QString::fromUtf16(prefixes[variant]) +
               morv::test::patRaceKey(race);
    }

    morv::fuzz::FuzzFolder folder;
    std::vector<PatRace> races;
    morv::Settings settings;
};

void showEverything(const morv::Settings& settings) {
    const morv::MeetingTable meetings = morv::ReadMeetingInfo(settings.PatDir);
    morv::OddsWindow window(settings, 1920 * 15);
    window.fillVenues(settings, meetings);
    if (window.venueItems().size() < 2)
        return;
    window.chooseVenue(1, meetings);
    morv::RaceContext loaded;
    loaded.LoadRace(settings, window.venueName(), 1);
    window.showRace(1, loaded);
    window.showVotesUnlessResult({settings.PatDir, meetings, loaded});
    for (int kind = 0; kind < 4; ++kind)
        for (int order = 0; order < 4; ++order) {
            morv::MatrixWindow matrix;
            matrix.ShowMatrix(morv::MatrixKind(kind), morv::MatrixOrder(order), 1, loaded);
        }
    const int n = loaded.RunnerCount();
    morv::NinkiWindow list;
    morv::Pat_Ninki(list, loaded, window, n);
    morv::Pat_Nagasi(list, loaded, window, n, 1);
    morv::Pat_Box(list, loaded, window, n);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static RaceDay day;
    const auto [variant, bytes] = morv::fuzz::chooseVariant(morv::fuzz::bytesOf(data, size), 5);
    const QString name = day.fileName(variant);
    QFile original(day.folder.path() + name);
    original.open(QIODevice::ReadOnly);
    const QByteArray kept = original.readAll();
    original.close();
    day.folder.write(name, bytes);
    showEverything(day.settings);
    day.folder.write(name, kept);
    return 0;
}
