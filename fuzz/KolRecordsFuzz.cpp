// KOL records as any bytes: the race-card members (races, runners and horses, cut at form feeds)
// and each odds member split into meeting-day files, then every race of every day shown in the
// news window, which reads the race cards, runner and horse records and odds with their display
// texts.
#include "app/Settings.h"
#include "FuzzInput.h"
#include "news/NewsWindow.h"
#include "racedata/kol/KolSplit.h"

namespace {

// Every race of every meeting day in the folder, shown in the news window on the KOL source.
void showEveryRace(const QString& kolDir) {
    morv::Settings settings;
    settings.KolDir = kolDir;
    settings.NewsType = int16_t(morv::NewsSource::Kol);
    morv::NewsWindow window(settings, QDate(2024, 6, 1));
    for (int day = 1; day < window.dayItems().size(); ++day) {
        window.chooseDay(day);
        for (int race = 1; race < window.raceItems().size(); ++race)
            window.chooseRace(race);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static morv::fuzz::FuzzFolder folder;
    folder.clear();
    const QByteArray input = morv::fuzz::bytesOf(data, size);
    const QList<QByteArray> parts = input.split('\f');
    const std::optional<morv::KolRunnerFiles> runners =
        parts.size() < 3 ? std::nullopt : std::optional<morv::KolRunnerFiles>({parts[1], parts[2]});
    for (const morv::DataFile& file : morv::Kol_SplitDen(parts[0], runners).files)
        folder.write(file.name, file.bytes);
    for (const morv::KolOddsMember& member : morv::kKolOddsMembers)
        for (const morv::DataFile& file : morv::Kol_SplitOdds(member, input).files)
            folder.write(file.name, file.bytes);
    showEveryRace(folder.path());
    return 0;
}
