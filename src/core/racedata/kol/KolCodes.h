#pragma once

#include <QString>
#include <QStringView>

// The code tables of the KOL records that the displays use: code text in, display text out. A
// code a table does not list gives the default named beside it. The venue table is KolVenueName.
namespace morv {

// Two digits: the second picks 土日月火水木金 (1 土 … 7 金), a first digit 1, 2 or 3 adds " 祝日",
// " 振替" or " 国民" ("13" 月 祝日); "".
QString KolWeekday(QStringView code);
QString KolGrade(QStringView code);      // 0 G1 … 5 J3; ""
QString KolWeightRule(QStringView code); // 00 別定, 01 馬齢, 02 ハンデ, 03 定量, 90 規定; ""
QString KolAgeClass(QStringView code);            // 0 ２歳 … 8 ４歳以上; ""
QString KolAdditionalCondition(QStringView code); // 00 勝入 … 35 牝馬(国際); ""
QString KolDesignation(QStringView code); // 01 (指定), 02 (特指), 03 [指定], 04 (指); ""
QString KolSurface(QStringView code);     // 0 ダ, 1 芝; ""
QString KolDirection(QStringView code);   // 0 右, 1 左, 2 直線; ""
QString KolCourseRoute(QStringView code); // 0 内廻り … 6 内→外; ""
QString KolCourseLane(QStringView code);  // 0 Aコース … 5 A2コース; ""
QString KolPace(QStringView code);        // 0 H, 1 M, 2 S; ""
QString KolWeather(QStringView code);     // 0 晴 … 5 風; ""
QString KolGoing(QStringView code);       // 0 良, 1 稍, 2 重, 3 不; ""
QString KolSex(QStringView code);         // 0 牡, 1 牝, 2 ｾﾝ; ""
QString KolPreSale(QStringView code);     // 1 前売; ""
QString KolMark(QStringView code);        // prediction marks 0 ◎ … 4 ×; ""
QString KolTraining(QStringView code);    // 1 一変 … 5 下降; ""
QString KolCoatColour(QStringView code);  // 01 栗 … 35 黒鹿; ""
QString KolHorseSymbol(QStringView code); // as the JRA-VAN table; ""

// A finishing field: an abnormality code as its text (34 取消), anything else, finishing
// positions included, unchanged.
QString KolAbnormality(QStringView code);

// A corner position in 2 characters: "40".."68" less 40 ("43" gives " 3"), "31" and "32" blanks,
// any other code by its value.
QString KolCorner(QStringView code);

} // namespace morv
