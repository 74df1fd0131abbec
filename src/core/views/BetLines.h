#pragma once

#include "app/Grid.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// Bet lines: the one-line texts of bets that the odds views ("買目追加") append to the NoteBet
// text, which the user saves as a bet file.
namespace morv {

struct NoteBetText;

// The marks of the odds views: cell backgrounds.
inline constexpr Rgb kSelectedHorseColour{0xFF, 0xFF, 0x00}; // odds window, horse number
inline constexpr Rgb kHighlightColour{0xC0, 0xFF, 0xC0};     // odds window, name to weights
inline constexpr Rgb kSelectedOddsColour{0x00, 0xFF, 0xFF};  // odds cells of every view

// Whether a cell holds something that can be marked: not blank, not scratched.
bool isMarkableText(QStringView text);
// Whether the cell carries the odds mark.
bool hasOddsMark(const Grid& grid, int row, int column);
// Removes a cell's mark: white and not bold again.
void clearMark(Grid& grid, int row, int column);

// A win or place combination: three blanks and the horse number right-aligned in 2 characters.
QString horseCombination(int horse);
// A pair: the smaller number right-aligned in 2, "-", the larger left-aligned in 2 (" 5-12").
QString pairCombination(int a, int b);

// One bet line with its line end: the race text (11R), the type, the combination, then the odds
// formatted "0.0" and the stake, each right-aligned in 7 characters.
QString BetLine(QStringView raceText, QStringView type, QStringView combination, QStringView odds,
                QStringView stake);

// The lines of the odds-marked cells of the odds window's win and then place column, rows in
// grid order; each used mark is removed.
QStringList takeWinPlaceLines(Grid& raceGrid, QStringView raceText, QStringView stake);

// Puts the lines into the NoteBet text as one block headed by the odds window's caption, after
// the text there unless it is blank or a vote history or an odds list. Nothing changes without
// lines. Gives whether the text changed.
bool AppendBetLines(NoteBetText& note, QStringView caption, const QStringList& lines);

} // namespace morv
