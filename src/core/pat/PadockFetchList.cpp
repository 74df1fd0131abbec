#include "PadockFetchList.h"

#include "app/FolderListing.h"
#include "MeetingInfo.h"
#include "PadockSheet.h"
#include "PatNames.h"

#include <algorithm>
#include <QStringList>

namespace morv {
namespace {

// Whether the terminal's folder holds any file of the meeting day: its per-race and per-day
// files, or the venue guide that it writes after every log-in.
bool hasFilesOfDay(const MeetingInfo& meeting, const FolderListing& patFolder) {
    const QString v = meeting.venueHex;
    const QString n = meeting.dayDigit;
    const QString& ext = kPatFileExtension;
    const QString any = QStringLiteral("?");
    const QString anyTwo = QStringLiteral("??");
    QStringList patterns;
    for (const QString& prefix : {kPrefixDe, kPrefixZo, kPrefixUo, kPrefixTo})
        patterns << prefix + v + n + any + ext;
    patterns << kPrefixKs + v + anyTwo + n + any + ext;
    for (const QString& prefix : {kPrefixTh, kPrefixWh, kPrefixUh, kPrefixKh})
        patterns << prefix + v + anyTwo + n + ext;
    patterns << kPrefixHk + v + n + ext;
    return patFolder.contains(kVenueGuideFile) ||
           std::any_of(patterns.cbegin(), patterns.cend(),
                       [&](const QString& p) { return patFolder.containsMatch(p); });
}

} // namespace

std::vector<int> PadockFileFlags(const MeetingTable& table, const FolderListing& patFolder) {
    std::vector<int> flags;
    for (const MeetingInfo& meeting : table.meetings)
        flags.push_back(hasFilesOfDay(meeting, patFolder) ? 1 : 0);
    if (flags.size() > 1 && std::find(flags.begin() + 1, flags.end(), 1) != flags.end())
        flags.front() = 1;
    return flags;
}

std::vector<PadockFetchEntry> PadockFetchList(const std::vector<PadockSheet>& store,
                                              const MeetingTable& table, const QString& patDir) {
    const std::vector<int> flags = PadockFileFlags(table, FolderListing(patDir));
    std::vector<PadockFetchEntry> list;
    const std::size_t meetings = std::min(store.size(), flags.size());
    for (std::size_t m = 0; m < meetings; ++m) {
        for (int race = 1; race <= kRacesPerMeeting; ++race) {
            for (int row = kPadockFirstKindRow; row < kPadockRows; ++row) {
                if (store[m].cell(row, race) == kPadockSelected)
                    list.push_back({int(m), race - 1, row - kPadockFirstKindRow, flags[m]});
            }
        }
    }
    return list;
}

} // namespace morv
