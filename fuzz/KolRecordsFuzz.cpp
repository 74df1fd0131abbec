// KOL records as any bytes: the race-card members (races, runners and horses, cut at form feeds)
// and each odds member split into meeting-day files.
#include "FuzzInput.h"
#include "racedata/kol/KolSplit.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = morv::fuzz::bytesOf(data, size);
    const QList<QByteArray> parts = input.split('\f');
    const std::optional<morv::KolRunnerFiles> runners =
        parts.size() < 3 ? std::nullopt : std::optional<morv::KolRunnerFiles>({parts[1], parts[2]});
    (void)morv::Kol_SplitDen(parts[0], runners);
    for (const morv::KolOddsMember& member : morv::kKolOddsMembers)
        (void)morv::Kol_SplitOdds(member, input);
    return 0;
}
