#include "PatDriverMessages.h"

namespace morv {

namespace {

// "2分", or "90秒" for a limit that is not whole minutes.
QString duration(int ms) {
    constexpr int kMsPerMinute = 60 * 1000;
    if (ms % kMsPerMinute == 0)
        return QStringLiteral("%1分").arg(ms / kMsPerMinute);
    return QStringLiteral("%1秒").arg((ms + 999) / 1000);
}

QString activeOrNone(const QString& activeTitle) {
    return activeTitle.isEmpty() ? QStringLiteral("なし") : activeTitle;
}

} // namespace

QString patWindowTimeLimitMessage(const QString& title, int limitMs) {
    return QStringLiteral("ＰＡＴの画面「%1」が%2待っても現れません").arg(title, duration(limitMs));
}

QString patCommunicationTimeLimitMessage(int limitMs) {
    return QStringLiteral("ＰＡＴの通信が%1待っても終わりません").arg(duration(limitMs));
}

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

QString patNotExpectedWindowMessage(const QString& expectedTitle, const QString& activeTitle) {
    return QStringLiteral("前面の画面がＰＡＴの「%1」ではないため、キー入力をしませんでした"
                          "（前面の画面: %2）")
        .arg(expectedTitle, activeOrNone(activeTitle));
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
