#pragma once

namespace morv::gui {

// Maps the Windows font names the windows ask for ("ＭＳ ゴシック", "MS Gothic",
// "ＭＳ Ｐゴシック", "FixedSys", …) to the Japanese fonts installed here, and makes a Japanese
// font the application's default so kana and kanji render everywhere.
void installJapaneseFontSubstitutes();

} // namespace morv::gui
