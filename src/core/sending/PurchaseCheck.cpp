#include "PurchaseCheck.h"

#include "DuplicateGuard.h"
#include "SendingBets.h"
#include "SpendingCaps.h"
#include "TodaysPurchases.h"

#include <QStringList>

namespace morv {

QString CheckPurchases(BetList& list, const MeetingTable& meetings, const TodaysPurchases& today,
                       const Settings& settings) {
    if (!today.known)
        return QStringLiteral(
                   "購入台帳 (Morv.db) を使えないため、本日購入済みの買目を確かめられません"
                   "（%1）")
            .arg(today.problem);
    MarkAlreadyBought(list, meetings, today.bets);
    const SendingBets next = CollectSendingBets(list, meetings);
    QString cap = CapRefusal(settings, next.totalYen, today.spentYen);
    return JoinNotes({AlreadyBoughtNote(list), cap.replace(u'\n', u'　')});
}

QString JoinNotes(std::initializer_list<QString> notes) {
    QStringList shown;
    for (const QString& note : notes)
        if (!note.isEmpty())
            shown.append(note);
    return shown.join(QStringLiteral("　"));
}

} // namespace morv
