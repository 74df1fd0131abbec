#pragma once

#include <QString>
#include <QStringList>

// The entries of the bet editor's lists. Each drop-down list starts with a heading that counts
// as "not chosen", so entry i of the venue, day, race and type lists is venue code i, day i,
// race i and bet type i.
namespace morv::editor {

QStringList venueEntries(); // 馬場, then the ten venues in code order
QStringList dayEntries();   // 日次, then １日 .. ８日
QStringList raceEntries();  // 発走, then the races right-aligned in two full-width places and R
QStringList typeEntries();  // 式別, then 単勝 複勝 枠連 馬連 ﾜｲﾄﾞ

// The day entry's text, e.g. ８日; empty for the heading.
QString dayText(int day);

// How many numbers the number lists offer for a type: 8 frames for 枠連, 18 horses for the
// other types, none while no type is chosen.
int numberCount(int type);
// The number lists' entries: each number right-aligned in two characters (" 1" .. "18").
QStringList numberEntries(int count);

} // namespace morv::editor
