#pragma once

#include "KolFiles.h"
#include "racedata/DataFileSet.h"

#include <optional>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// `Kol_SplitDen` and `Kol_SplitOdds`: the lines of a KOL archive's files split into one file per
// meeting day. A run of lines with one meeting-day key (venue and meeting fields) goes to the
// files of the stem of its first line (KolStemOfLine); runs of one stem share its files. Lines
// are copied unchanged, each ended with CR LF. A line of the wrong length, or a run's first line
// whose date is no date, refuses the whole split.
namespace morv {

struct KolSplit {
    std::vector<DataFile> files; // in order of appearance
    QString error;               // why the files cannot be split, naming the file and line
};

// The runner and horse files of a race-card archive, line k of each the same runner.
struct KolRunnerFiles {
    QByteArray runners;
    QByteArray horses;
};

// The race lines into stem + ".de1" files; with `runners`, runner line k into stem + ".de2" and
// horse line k into stem + ".uma", the stem being that of the runner line. Runner and horse
// files of different line counts refuse the split.
KolSplit Kol_SplitDen(QByteArrayView races, const std::optional<KolRunnerFiles>& runners);

// The lines of one odds-archive member into stem + its extension files.
KolSplit Kol_SplitOdds(const KolOddsMember& member, QByteArrayView lines);

} // namespace morv
