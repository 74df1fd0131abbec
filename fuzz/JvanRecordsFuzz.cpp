// JRA-VAN records as any bytes: the race-card and horse members split into meeting-day files,
// then every race of every day shown in the news window, which reads the race cards and the horse
// records with their display texts; and the schedule member kept as a year's schedule.
#include "app/Settings.h"
#include "FuzzInput.h"
#include "news/NewsWindow.h"
#include "racedata/jravan/JvanScheduleImport.h"
#include "racedata/jravan/JvanSplit.h"

namespace {

// Every race of every meeting day in the folder, shown in the news window.
void showEveryRace(const QString& jvanDir) {
    morv::Settings settings;
    settings.JvanDir = jvanDir;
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
    (void)morv::Jvan_RenameSch(input);
    // The race-card member up to the first form feed, the horse member after it.
    const qsizetype cut = input.indexOf('\f');
    const QByteArray races = cut < 0 ? input : input.left(cut);
    const std::optional<QByteArray> horses =
        cut < 0 ? std::nullopt : std::optional<QByteArray>(input.mid(cut + 1));
    const morv::JvanSplit split = morv::Jvan_SplitDen(races, horses);
    for (const morv::DataFile& file : split.files)
        folder.write(file.name, file.bytes);
    showEveryRace(folder.path());
    return 0;
}
