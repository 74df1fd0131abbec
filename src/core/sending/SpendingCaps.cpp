#include "SpendingCaps.h"

#include "app/Formats.h"
#include "app/Settings.h"

namespace morv {
namespace {

QString yen(qint64 amount) {
    return formatNumber(double(amount), u"#,##0") + QStringLiteral("円");
}

const QString kWhereSet = QStringLiteral("\n上限額は初期設定の「ｵﾌﾟｼｮﾝ」で変えられます");

} // namespace

QString CapRefusal(const Settings& settings, qint64 sendingYen, qint64 spentTodayYen) {
    if (sendingYen > settings.SendCap)
        return QStringLiteral("1回の送出の上限額を超えるため、送出しません。\n"
                              "上限額 %1　この送出 %2")
                   .arg(yen(settings.SendCap), yen(sendingYen)) +
               kWhereSet;
    if (spentTodayYen + sendingYen > settings.DayCap)
        return QStringLiteral("1日の購入の上限額を超えるため、送出しません。\n"
                              "上限額 %1　本日の購入 %2　この送出 %3（合計 %4）")
                   .arg(yen(settings.DayCap), yen(spentTodayYen), yen(sendingYen),
                        yen(spentTodayYen + sendingYen)) +
               kWhereSet;
    return {};
}

} // namespace morv
