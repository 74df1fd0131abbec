#include "VersionInfo.h"

#include "app/Formats.h"
#include "app/TextLayout.h"
#include "pat/MeetingInfo.h"

namespace morv {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// A label, three blanks and the amount right-aligned in ten characters, then 円.
QString amountLine(const QString& label, qint64 yen) {
    return label + QStringLiteral("   ") +
           RightAlign(formatNumber(double(yen), u"#,##0"), AlignMode::AsIs, 10) +
           QStringLiteral("円");
}

} // namespace

QString Version_Info(const MeetingTable& meetings) {
    QString text = QStringLiteral("ﾊﾞｰｼﾞｮﾝ " MORV_VERSION);
    if (meetings.meetings.empty())
        return text;
    text += kCrLf + kCrLf;
    for (const MeetingInfo& m : meetings.meetings) {
        text += m.year + u'年' + m.month + u'月' + m.day + QStringLiteral("日 ") + m.name +
                QString(8, u' ') + kCrLf;
    }
    const qint64 balance = meetings.bankBalance;
    const qint64 purchasable = meetings.purchasable;
    // The day before's result: what can be bought less what the bank holds, in whole hundreds.
    const qint64 previousDay = balance != 0 ? (purchasable - balance / 100) * 100 : 0;
    text += kCrLf + amountLine(QStringLiteral("銀行口座高"), balance) + kCrLf +
            amountLine(QStringLiteral("購入可能額"), purchasable * 100) + kCrLf +
            amountLine(QStringLiteral("前日収支高"), previousDay) + QString(10, u' ');
    return text;
}

} // namespace morv
