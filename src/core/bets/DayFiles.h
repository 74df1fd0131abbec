#pragma once

#include "BetFileFormat.h"

#include <QString>
#include <QStringList>

namespace morv {

struct MeetingTable;
struct Settings;

// The day's bet files are named after the date of the first meeting of the meeting table as
// yymmdd; with no meeting the text is empty and the patterns cover every file of their
// extension.
QString dayFileDate(const MeetingTable& meetings);

// BET and CSV files of the day start with the date ("yymmdd*.bet"), WARS files end with it
// ("*yymmdd.txt").
QString dayFilePattern(BetFileFormat format, const QString& yymmdd);

// What the open dialog of a format shows. Filters are in the "label (pattern)" form, the day's
// files first; a "label|pattern;pattern" filter shows the label and takes every pattern.
struct BetFileDialogSetup {
    QString title;
    QString folder; // WarsDir for WARS files, BetDir otherwise
    QStringList filters;
};
BetFileDialogSetup OpenBetFileDialog(BetFileFormat format, const QString& yymmdd,
                                     const Settings& settings);

} // namespace morv
