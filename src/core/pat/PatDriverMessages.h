#pragma once

#include <QString>

// The texts the terminal driver shows.
namespace morv {

// Told instead of driving the terminal when there is no desktop whose windows can be driven.
inline const QString kNoDesktopMessage =
    QStringLiteral("画面（X11 ディスプレイ）に接続できないため、ＰＡＴを操作できません");

// Quitting the terminal was refused because it talks to the centre.
inline const QString kPatCommunicatingMessage =
    QStringLiteral("通信中ですPATを手動で終了してください");

QString patWindowTimeLimitMessage(const QString& title, int limitMs);
QString patCommunicationTimeLimitMessage(int limitMs);
// Keys were not typed because `activeTitle` (empty: no window) was in front, not a window of the
// terminal, or not its log-in window.
QString patForeignWindowMessage(const QString& activeTitle);
QString patNotLogInWindowMessage(const QString& activeTitle);
// Keys meant for the terminal's window `expectedTitle` were not typed: `activeTitle` was in front.
QString patNotExpectedWindowMessage(const QString& expectedTitle, const QString& activeTitle);
QString patKeysNotTypedMessage();
QString patKeysInterruptedMessage();
QString patStartFailedMessage(const QString& path);

} // namespace morv
