#pragma once

#include <QStringView>

namespace morv {

class NinkiWindow;
class OddsWindow;
struct NoteBetText;

// 買目追加 of the list window: the odds window's marked win and place odds, then the list's
// marked bracket, quinella and wide odds become bet lines in the NoteBet text, headed by the
// odds window's caption. Every used mark is removed. Gives whether the text changed.
bool AddNinkiBetLines(NinkiWindow& list, OddsWindow& odds, NoteBetText& note, QStringView stake);

} // namespace morv
