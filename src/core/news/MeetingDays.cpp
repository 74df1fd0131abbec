#include "MeetingDays.h"

#include "app/FileLookup.h"

#include <QFileInfo>
#include <utility>
#include <vector>

namespace morv {
namespace {

constexpr qsizetype kVenueLength = 2;
constexpr qsizetype kExtensionLength = 4;

struct MeetingDay {
    QString date;
    QString stem;
};

MeetingDay meetingDayOf(const QString& name) {
    const qsizetype stemLength = std::max<qsizetype>(name.size() - kExtensionLength, 0);
    return {name.mid(kVenueLength, std::max<qsizetype>(stemLength - kVenueLength, 0)),
            name.left(stemLength)};
}

} // namespace

QStringList MeetingDaysInDateOrder(const QStringList& fileNames) {
    std::vector<MeetingDay> days;
    for (const QString& name : fileNames)
        days.push_back(meetingDayOf(name));
    // A selection sort: each place takes the first of the smallest dates left, swapped in.
    for (std::size_t i = 0; i < days.size(); ++i) {
        std::size_t smallest = i;
        for (std::size_t j = i + 1; j < days.size(); ++j)
            if (days[j].date < days[smallest].date)
                smallest = j;
        std::swap(days[i], days[smallest]);
    }
    QStringList stems;
    for (const MeetingDay& day : days)
        stems.append(day.stem);
    return stems;
}

QStringList ListMeetingDays(const QString& folder, const QString& pattern) {
    QStringList names;
    // No folder set is no data, not the working folder.
    if (!folder.isEmpty())
        for (const QString& path : findFiles(folder, pattern))
            names.append(QFileInfo(path).fileName());
    return MeetingDaysInDateOrder(names);
}

} // namespace morv
