#pragma once

#include <QString>

// What must hold before bets are sent or the terminal is started from the PAT menu.
namespace morv {

class BetList;
struct Settings;

inline const QString kPatNotFoundMessage = QStringLiteral("ＰＡＴが見つかりません");
inline const QString kPatNumberInvalidMessage = QStringLiteral("ＰＡＴの番号が不正です");
inline const QString kNothingToSendMessage = QStringLiteral("送出する買目がありません");

// The subscriber number has 8 characters and the PIN 4.
bool isPatNumberValid(const Settings& settings);

struct SendingCheck {
    bool passed = true;
    QString message; // the last problem found; shown when the check did not pass
};

// The terminal's program must be in `patDir`, the number and PIN must be valid and the bet list
// must have rows. A wrong number is told rather than a missing terminal.
SendingCheck CheckBeforeSending(const Settings& settings, const QString& patDir,
                                const BetList& list);

} // namespace morv
