#include "PatDriverMessages.h"

namespace morv {

QString patWindowTimeLimitMessage(const QString& title, int minutes) {
    return QStringLiteral("ＰＡＴの画面「%1」が%2分待っても現れません").arg(title).arg(minutes);
}

QString patCommunicationTimeLimitMessage(int minutes) {
    return QStringLiteral("ＰＡＴの通信が%1分待っても終わりません").arg(minutes);
}

namespace {

QString activeOrNone(const QString& activeTitle) {
    return activeTitle.isEmpty() ? QStringLiteral("なし") : activeTitle;
}

} // namespace

QString patForeignWindowMessage(const QString& activeTitle) {
    return QStringLiteral("前面の画面がＰＡＴの画面ではないため、キー入力をしませんでした"
                          "（前面の画面: %1）")
        .arg(activeOrNone(activeTitle));
}

QString patNotLogInWindowMessage(const QString& activeTitle) {
    return QStringLiteral("前面の画面がＰＡＴのログイン画面ではないため、番号を入力しませんでした"
                          "（前面の画面: %1）")
        .arg(activeOrNone(activeTitle));
}

QString patKeysNotTypedMessage() {
    return QStringLiteral("ＰＡＴへのキー入力ができませんでした");
}

QString patKeysInterruptedMessage() {
    return QStringLiteral("ＰＡＴへのキー入力が途中で止まりました。ＰＡＴの画面を確認してください");
}

QString patStartFailedMessage(const QString& path) {
    return QStringLiteral("ＰＡＴを起動できませんでした（%1）").arg(path);
}

} // namespace morv
