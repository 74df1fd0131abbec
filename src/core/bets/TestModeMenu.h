#pragma once

#include "MainCommands.h"
#include "pat/PatDriver.h"

#include <QString>

// The "ﾃｽﾄﾓｰﾄﾞ" sub-menu: test mode types bets into the terminal without sending them; its
// variant also answers the log-in's voting-data question with "no".
namespace morv {

inline const QString kSendModeText = QStringLiteral("送出モード");
inline const QString kTestModeText = QStringLiteral("テストモード");

// A click on 投票要項取得しない, 投票要項自動取得 or 解除. A checked item switches test mode
// off; an unchecked one switches it on, with or without the variant.
void clickTestModeItem(PatTestMode& mode, MainCommand item);

// Whether the item carries the check mark: in test mode 投票要項取得しない with the variant
// and 投票要項自動取得 without it; nothing outside test mode.
bool isTestModeItemChecked(const PatTestMode& mode, MainCommand item);

// The mode panel of the status bar: テストモード or 送出モード.
QString modePanelText(const PatTestMode& mode);

} // namespace morv
