#include "JvanSplit.h"

#include "app/Cp932.h"
#include "app/TextValue.h"
#include "JvanFiles.h"
#include "JvanHorseLayout.h"
#include "JvanRaceLayout.h"
#include "JvanStem.h"
#include "racedata/RecordLines.h"

#include <algorithm>
#include <QHash>

namespace morv {
namespace {

struct Group {
    QString stem;
    qsizetype firstHorseLine = 0; // 0-based
};

// One stem's files as they are put together.
struct StemFiles {
    QString stem;
    QByteArray races;
    QByteArray horses;
};

} // namespace

JvanSplit Jvan_SplitDen(QByteArrayView races, const std::optional<QByteArray>& horses) {
    JvanSplit split;
    const std::vector<QByteArrayView> raceLines = textLines(races);

    // The groups and, for each race line, the group it belongs to.
    std::vector<Group> groups;
    std::vector<std::size_t> groupOfLine;
    QByteArrayView key;
    qsizetype horseLine = 0;
    for (std::size_t i = 0; i < raceLines.size(); ++i) {
        const QByteArrayView line = raceLines[i];
        split.error = recordLengthError(kJvanRaceMember, qsizetype(i), line, jvan_race::kLength,
                                        QStringLiteral("race"));
        if (!split.error.isEmpty())
            return split;
        if (groups.empty() || fieldOf(line, jvan_key::kVenue) != key) {
            key = fieldOf(line, jvan_key::kVenue);
            // The date names the files: anything but digits could lead out of the data folder.
            const QByteArrayView date = line.first(jvan_key::kDay.offset + jvan_key::kDay.width);
            if (!allDigits(date)) {
                split.error = QStringLiteral("%1 line %2: \"%3\" is no date")
                                  .arg(kJvanRaceMember)
                                  .arg(i + 1)
                                  .arg(cp932::decode(date));
                return split;
            }
            groups.push_back(
                {JvanStemOfRace(FixedRecord(line.toByteArray(), jvan_race::kLength)), horseLine});
        }
        groupOfLine.push_back(groups.size() - 1);
        horseLine += std::max(0, integerValue(cp932::decode(fieldOf(line, jvan_race::kRunners))));
    }

    std::vector<StemFiles> stems;
    QHash<QString, std::size_t> stemIndex;
    std::vector<std::size_t> filesOfGroup;
    for (const Group& group : groups) {
        auto found = stemIndex.constFind(group.stem);
        if (found == stemIndex.cend()) {
            found = stemIndex.insert(group.stem, stems.size());
            stems.push_back({group.stem, {}, {}});
        }
        filesOfGroup.push_back(*found);
    }
    for (std::size_t i = 0; i < raceLines.size(); ++i)
        appendLine(stems[filesOfGroup[groupOfLine[i]]].races, raceLines[i]);

    if (horses) {
        const std::vector<QByteArrayView> horseLines = textLines(*horses);
        std::size_t group = 0;
        for (std::size_t i = 0; i < horseLines.size() && !groups.empty(); ++i) {
            split.error = recordLengthError(kJvanHorseMember, qsizetype(i), horseLines[i],
                                            jvan_horse::kLength, QStringLiteral("horse"));
            if (!split.error.isEmpty())
                return split;
            // A group whose races have no runners takes no line.
            while (group + 1 < groups.size() && qsizetype(i) >= groups[group + 1].firstHorseLine)
                ++group;
            appendLine(stems[filesOfGroup[group]].horses, horseLines[i]);
        }
    }

    for (StemFiles& files : stems) {
        split.files.push_back({files.stem + kJvanRaceExtension, std::move(files.races)});
        if (horses)
            split.files.push_back({files.stem + kJvanHorseExtension, std::move(files.horses)});
    }
    return split;
}

} // namespace morv
