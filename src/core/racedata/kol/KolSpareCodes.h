#pragma once

#include <QString>
#include <QStringView>

// Conversions of KOL codes that no display of the program calls: they serve the record fields it
// carries without reading. Each gives "" for a code it does not list unless noted.
namespace morv {

QString KolBreed(QStringView code);           // 01 サラ, 02 アラ … 50 サラ系
QString KolRegion(QStringView code);          // 0 中央, 1 南関東 … 4 外国
QString KolRaceClass(QStringView code);       // 0 一般, 1 特別, 2 準重賞, 3 重賞
QString KolFlatOrJump(QStringView code);      // 0 平地, 1 障害
QString KolAffiliation(QStringView code);     // 1 西, 2 東, 3 招
QString KolTrainingCentre(QStringView code);  // 1 栗, 2 南, 3 北; "地"
QString KolAbnormalityText(QStringView code); // 1 出走取消 … 6 発走除外
QString KolDistanceKind(QStringView code);    // 1 短, 2 中, 3 長
QString KolOrigin(QStringView code);          // 1 日本 … 5 外国
QString KolMarkText(QStringView code);        // 1 ◎, 2 ○, 3 △; " "
QString KolFlag(QStringView code);            // 1 *; " "
QString KolBlinkerText(QStringView code);     // 1 B; " "
QString KolSexLimit(QStringView code);        // 06, 11, 16, 20, 26, 27 $; 21 to 25 L; " "

// `text` followed by the connector of `code`: 0 以上, 1 以下, 2 ～, 3 未満, 4 ・, 5 以上(最後),
// 6 以下(最後), 7 未満(最後); `text` alone for another code.
QString KolConditionConnector(QStringView text, QStringView code);

} // namespace morv
