#include "SendingMessages.h"

namespace morv {

QString unconfirmedBetsMessage(int count) {
    return QStringLiteral("投票の結果を確かめられませんでした。%1件の買目はすでに購入されている"
                          "おそれがあります。ＰＡＴの照会（投票履歴）で確かめてください。\n"
                          "これらの買目は一覧に「？」で残り、確かめられるまで送出されません。")
        .arg(count);
}

QString resendUnconfirmedQuestion(int count) {
    return QStringLiteral("結果を確かめられなかった買目が%1件あります（一覧の「？」）。"
                          "すでに購入されているおそれがあります。\n"
                          "これらの買目をもう一度送出しますか")
        .arg(count);
}

QString notBoughtBetsMessage(const QStringList& refused, const QStringList& missing) {
    QStringList lines{QStringLiteral("ＰＡＴが受け付けなかった買目が%1件あります（一覧の「×」）。"
                                     "これらは購入されていません")
                          .arg(refused.size() + missing.size())};
    for (const QString& bet : refused)
        lines.append(QStringLiteral("受付不可　") + bet);
    for (const QString& bet : missing)
        lines.append(QStringLiteral("投票記録なし　") + bet);
    return lines.join(u'\n');
}

QString unconfirmedStoreProblemMessage(const QString& detail) {
    return QStringLiteral("結果を確かめられなかった買目の記録を扱えません（%1）").arg(detail);
}

QString sendUnguardedQuestion(const QString& detail) {
    return QStringLiteral(
               "購入台帳 (Morv.db) を使えないため、本日すでに購入した買目と本日の購入額を"
               "確かめられません（%1）。\n確かめずに送出しますか？")
        .arg(detail);
}

QString unguardedRefusalMessage(const QString& detail) {
    return QStringLiteral(
               "購入台帳 (Morv.db) を使えないため、本日すでに購入した買目と本日の購入額を"
               "確かめられません（%1）。送出しませんでした")
        .arg(detail);
}

} // namespace morv
