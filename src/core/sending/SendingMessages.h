#pragma once

#include <QString>
#include <QStringList>

// The texts bet sending shows.
namespace morv {

inline const QString kStopSendingQuestion = QStringLiteral("送出を中止しますか");
inline const QString kTestModeCheckMessage = QStringLiteral("正常に送出されたか確認してください");
inline const QString kVoteErrorMessage = QStringLiteral("投票エラーが発生しました");
// The voting window could not be brought to the front, so no key went to it.
inline const QString kVoteWindowNotInFrontMessage =
    QStringLiteral("ＰＡＴの投票画面を前面にできなかったため、送出を中止しました");

// The submission was typed but no vote log tells whether the terminal took it.
QString unconfirmedBetsMessage(int count);
// Bets of the list that a sending left unconfirmed are to be sent: asked with No as the default.
QString resendUnconfirmedQuestion(int count);
// The summary at the end of a sending: the bets the terminal's vote log shows it did not accept
// (`refused`) and the typed bets it lacks (`missing`), each named in one line.
QString notBoughtBetsMessage(const QStringList& refused, const QStringList& missing);
// The settings file's companion that keeps the unconfirmed bets could not be read or written.
QString unconfirmedStoreProblemMessage(const QString& detail);
// The ledger cannot tell what was bought today (`detail` says why): asked with No as the default.
QString sendUnguardedQuestion(const QString& detail);
// The same when nobody is asked: nothing is sent.
QString unguardedRefusalMessage(const QString& detail);

// The check mark of a bet that may have been bought already: it is not sent until a vote log
// settles it or the user chooses to send it again. The check keeps it.
inline const QString kUnconfirmedMark = QStringLiteral("？");

} // namespace morv
