#include "BankBlock.h"

#include "pat/MeetingInfo.h"
#include "PLog.h"

namespace morv {
namespace {

QString figureLine(const QString& label, qint64 yen) {
    return label + QString(35, u' ') + YenColumn(yen, 10) + QStringLiteral("円");
}

} // namespace

QString BankBlock(qint64 profit, const MeetingTable& meetings) {
    const qint64 bank = meetings.bankBalance;
    const qint64 purchasable = meetings.purchasable * 100;
    // What the purchasable amount holds beyond the bank balance (in whole hundreds) is the
    // previous days' profit not yet paid back to the bank.
    const qint64 previous = bank != 0 ? purchasable - bank / 100 * 100 : 0;
    return QString(58, u'-') + QStringLiteral("\r\n") +
           figureLine(QStringLiteral("銀行口座高"), bank) + QStringLiteral("\r\n") +
           figureLine(QStringLiteral("購入可能額"), purchasable) + QStringLiteral("\r\n") +
           figureLine(QStringLiteral("前日収支高"), previous) + QStringLiteral("\r\n") +
           figureLine(QStringLiteral("総合収支高"), profit + previous);
}

} // namespace morv
