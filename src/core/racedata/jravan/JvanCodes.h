#pragma once

#include <QString>
#include <QStringView>

// The code tables of the JRA-VAN records that the displays use: code text in, display text out.
// A code a table does not list gives the default named beside it.
namespace morv {

QString JvanWeekday(QStringView code);        // 1 土 … 8 金; ""
QString JvanGrade(QStringView code);          // A G1, B G2, C G3, F J1, G J2, H J3; ""
QString JvanCalendarGrade(QStringView code);  // as JvanGrade, D 重賞, E 特別, blank 一般; ""
QString JvanRaceKind(QStringView code);       // 11 "サラ系      ３歳" …; "不明"
QString JvanWeightRule(QStringView code);     // 1 ﾊﾝﾃﾞ, 2 別定, 3 馬齢, 4 定量; ""
QString JvanTrack(QStringView code);          // by numeric value: 23 "ダート 左" …; ""
QString JvanGoing(QStringView code);          // 1 良, 2 稍, 3 重, 4 不; ""
QString JvanWeather(QStringView code);        // 1 晴 … 6 小雪; ""
QString JvanSex(QStringView code);            // 1 牡, 2 牝, 3 ｾﾝ; "不明"
QString JvanApprenticeMark(QStringView code); // 1 ☆, 2 △, 3 ▲; ""
QString JvanPreSale(QStringView code);        // 1 前売; ""
QString JvanCoatColour(QStringView code);     // 01 栗毛 … 11 白毛; "不明"
QString JvanHorseSymbol(QStringView code);    // 00 "", 01 (抽) … 27 (父)[外]; "不明"

// The surface of a track code by its two characters: "芝" for "10".."22", "ダ" for "23".."29",
// "障" for "51".."59", else "".
QString JvanSurface(QStringView trackCode);
// Whether a track code lies in "51".."59", the jump races.
bool JvanIsJump(QStringView trackCode);

} // namespace morv
