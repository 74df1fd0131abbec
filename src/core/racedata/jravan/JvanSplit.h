#pragma once

#include "racedata/DataFileSet.h"

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// `Jvan_SplitDen`: the race-card files of an archive split into one race file (stem + ".den") and
// one horse file (stem + ".uma") per meeting day. A group of races starts at every race whose
// venue code differs from the one before (the date is no part of it) and is named after its
// first race (JvanStemOfRace). A group takes as many horse lines as its races have runners;
// lines left after the last group's start all go to the last group.
namespace morv {

inline const QString kJvanRaceMember = QStringLiteral("JracDen1.dat");
inline const QString kJvanHorseMember = QStringLiteral("JracUmaj.dat");

struct JvanSplit {
    std::vector<DataFile> files; // per stem in order of appearance: ".den", then ".uma"
    QString error;               // why the files cannot be split, naming the file and line
};

// Lines are copied unchanged, each ended with CR LF. Two groups of one stem share its files.
// Without `horses` only race files are made. A line of the wrong length or a group's first race
// whose date is no date refuses the whole split.
JvanSplit Jvan_SplitDen(QByteArrayView races, const std::optional<QByteArray>& horses);

} // namespace morv
