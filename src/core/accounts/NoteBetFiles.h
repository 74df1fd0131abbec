#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// The files of the NoteBet editor: the dated bet files it names in the bet folder, the dates it
// offers for them, its open and save-as dialogs, and how its text is read from and written to a
// file.
namespace morv {

struct MeetingTable;

// The file date list: today − 5 days to today + 3 days, as "yyyy/MM/dd".
QStringList NoteFileDates(const QDate& today);
// The item of `dates` that is the first meeting day's date; 0 when none is.
int MeetingDayItem(const QStringList& dates, const MeetingTable& meetings);
// The "yymmdd" form of a "yyyy/MM/dd" item.
QString FileDateYymmdd(const QString& item);
// The item of `dates` whose "yymmdd" form begins the file name `fileName`; -1 when none does.
int FileDateItemOfName(const QStringList& dates, const QString& fileName);

// The path of the next dated bet file of the day `yymmdd` in `betDir`: yymmdd, a number of at
// least two digits, ".bet". The number follows the count of the day's bet files named yymmdd*.bet
// (any letter case) that are twelve characters long; a number whose file is already there is
// passed over, so a gap left by a deleted file never overwrites a later one.
QString NextBetFilePath(const QString& betDir, const QString& yymmdd);

// A file dialog: title, initial folder, suggested file name and the filter text in the form
// "label|patterns|label|patterns", several patterns joined by ";".
struct NoteFileDialog {
    QString title;
    QString folder;
    QString fileName;
    QString filter;
};
// The open dialog in the bet folder, the day `yymmdd`'s bet files first.
NoteFileDialog NoteOpenDialog(const QString& betDir, const QString& yymmdd);
// The save-as dialog in the program's folder with a suggested name (none when empty).
NoteFileDialog NoteSaveAsDialog(const QString& programDir, const QString& suggestedName);

// A file read for the editor: its lines, each followed by CR LF.
struct NoteFileRead {
    QString text;
    QString error; // why the file could not be read, "PATH: reason"; empty when it was
};
// Reads a text file as the bet files are read: code page 932, or UTF-8 when the bytes are UTF-8.
NoteFileRead ReadNoteFile(const QString& path);

// Writes the editor's text (lines ending in CR LF) to `path` in code page 932 (in UTF-8 behind a
// byte-order mark when code page 932 cannot hold it exactly), followed by CR LF
// unless it already ends in a line break. The file is written beside the old one and renamed over
// it, so a failed write leaves the old file whole. Returns why it failed, "PATH: reason"; empty
// when it was written.
QString WriteNoteFile(const QString& path, const QString& text);

} // namespace morv
