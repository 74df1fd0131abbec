#pragma once

#include <QString>

// The texts bet sending shows.
namespace morv {

inline const QString kStopSendingQuestion = QStringLiteral("送出を中止しますか");
inline const QString kTestModeCheckMessage = QStringLiteral("正常に送出されたか確認してください");
inline const QString kVoteErrorMessage = QStringLiteral("投票エラーが発生しました");
// The voting window could not be brought to the front, so no key went to it.
inline const QString kVoteWindowNotInFrontMessage =
    QStringLiteral("ＰＡＴの投票画面を前面にできなかったため、送出を中止しました");

} // namespace morv
