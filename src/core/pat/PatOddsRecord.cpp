#include "PatOddsRecord.h"

#include "app/TextValue.h"

namespace morv {
namespace {

inline constexpr PatHeaderLayout kHeader{28, 36, 38, 40};
inline constexpr qsizetype kHourOffset = 44;
inline constexpr qsizetype kMinuteOffset = 46;
inline constexpr qsizetype kRaceNameOffset = 48;
inline constexpr qsizetype kRaceNameWidth = 28;
inline constexpr qsizetype kConditionsOffset = 76;
inline constexpr qsizetype kConditionsWidth = 64;

} // namespace

PatOddsRecord::PatOddsRecord(qsizetype recordLength) : PatRecord(recordLength, kHeader) {}

QString PatOddsRecord::Racemei() const {
    return record().trimmed(kRaceNameOffset, kRaceNameWidth);
}

QString PatOddsRecord::Joken() const {
    return record().trimmed(kConditionsOffset, kConditionsWidth);
}

QString PatOddsRecord::Tosu() const {
    return record().text(140, 2);
}

QString PatOddsRecord::DateCaption() const {
    return Baba() + u' ' + Nendo().right(2) + QStringLiteral("年 ") + Tuki() +
           QStringLiteral("月 ") + Hizuke() + QStringLiteral("日 ") + Kaiji() +
           QStringLiteral("回 ") + Hiji() + u'日';
}

int PatOddsRecord::RunnerCount() const {
    return toInt32(numericValue(Tosu()));
}

QString PatOddsRecord::oddsTime() const {
    return record().text(kHourOffset, 2) + u':' + record().text(kMinuteOffset, 2) +
           QStringLiteral(" 現在");
}

bool PatOddsRecord::oddsHourIsBlank() const {
    return record().trimmed(kHourOffset, 2).isEmpty();
}

QString PatOddsRecord::conditionsOpening() const {
    return record().trimmed(kConditionsOffset, kRaceNameWidth);
}

} // namespace morv
