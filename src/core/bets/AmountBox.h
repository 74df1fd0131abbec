#pragma once

#include <QString>

namespace morv {

struct EditorState;
struct Settings;

// The amount box settles every text on a whole number of hundreds of at most six digits: the
// first 1 to 4 of its digits (by their count) followed by "00". Thousands separators are read as
// such ("1,000" settles on "1000"); a text of zeros keeps its tail after a "1" ("000000" gives
// "10000"); any other text that is not digits ("1.000", "2.5e3", "-500") settles on "100". The
// empty text stays empty.
struct NormalisedAmount {
    QString text;
    int caret = 0; // after the kept characters
};
NormalisedAmount normaliseAmount(const QString& text);

// The box's text changed to `text`: it is normalised and stored in Money.
void changeAmount(EditorState& state, const QString& text, Settings& settings);

// The keypad: keys 0 to 9 type their digit into the hundreds place ("500", 3 → "5300"), key 10
// empties the box. Returns false (the window beeps) when the box is full and nothing changed.
bool pressKeypad(EditorState& state, int key, Settings& settings);

} // namespace morv
