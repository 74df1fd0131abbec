#pragma once

#include <QString>

// What the NoteBet editor's buttons and file menu items may do for its text.
namespace morv {

// The commands that need a text; an empty text disables them all.
struct NoteBetCommands {
    bool saveButton = false; // 買目新規保存 / 上書保存
    bool newButton = false;  // 新規
    bool overwrite = false;  // 上書保存: also needs a stored path
    bool saveNew = false;    // 買目新規保存
    bool saveAs = false;     // 名前を付けて保存
    bool print = false;      // 印刷
    bool font = false;       // ﾌｫﾝﾄ
};
NoteBetCommands NoteBetEnabled(const QString& text, bool pathStored);

// What the save button does with the text.
enum class SaveButtonAction {
    Nothing,           // an empty text
    SaveAsVoteDate,    // a vote history ("受付番号"): save as, named after the vote date list
    SaveAsWithoutName, // a text holding "現在": save as, with no name suggested
    BetSave,           // bet lines: the dated bet file in the bet folder
};
SaveButtonAction SaveButtonActionFor(const QString& text);

} // namespace morv
