#pragma once

#include <QString>
#include <QStringView>

// Conversions of JRA-VAN codes that no display of the program calls: they serve the record
// fields it carries without reading. Each gives "不明" for a code it does not list unless noted.
namespace morv {

QString JvanLongWeekday(QStringView code); // 1 土曜 … 8 金曜
// The symbols of a 4-character condition code: its first, second and last character looked up
// in turn and joined, trimmed; "　" when nothing is left.
QString JvanConditionSymbols(QStringView code);
QString JvanPaddedWeightRule(QStringView code); // 1 ハンデ, 2 別定　 …; "　　　"
QString JvanLongTrack(QStringView code);        // as JvanTrack with 平地 before turf and dirt
QString JvanTimeKind(QStringView code);         // 1 基準タイム, 2 レコードタイム
QString JvanApprenticeText(QStringView code);   // 0 減量なし, 1 １Ｋｇ減(☆) …
QString JvanSales(QStringView code);            // 0 全国発売でない …
QString JvanUseFlag(QStringView code);          // 0 未使用, 1 使用
QString JvanBlinker(QStringView code);          // 1 B; ""
QString JvanDataKind(QStringView code);         // 0 成績更新 …
QString JvanRacingStatus(QStringView code);     // 0 現役, 1 抹消
QString JvanOrigin(QStringView code);           // 1 地方, 2 外国
QString JvanBreed(QStringView code);            // 1 サラブレッド … 7 アラブ
QString JvanAbnormality(QStringView code);      // 1 出走取消 … 7 降着; ""
// The margin of a 3-character code (" 12" 1/2馬身, "H  " ハナ), with the default "不明" or
// "　　" (two full-width blanks).
QString JvanMargin(QStringView code);
QString JvanMarginOrBlank(QStringView code);

} // namespace morv
