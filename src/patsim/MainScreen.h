#pragma once

#include "Key.h"

#include <QStringList>
#include <variant>

// The main window: a row of buttons that Tab and Shift+Tab go round (投票, パドック, 残高照会,
// 終了; the focus starts on 投票), pushed with Enter, and the menu ファイル(F) whose item 終了(X)
// asks to quit: Alt+F opens it, X chooses, Escape closes it.
namespace morv::patsim {

class MainScreen {
  public:
    enum class Button { Vote, Paddock, Balance, Quit };
    static constexpr int kButtonCount = 4;

    struct Done {};
    struct Refused {
        QString reason;
    };
    struct Pushed {
        Button button;
    };
    using Reply = std::variant<Done, Refused, Pushed>;

    Reply press(const Key& key);

    QStringList view() const;

  private:
    Button focus_ = Button::Vote;
    bool menuOpen_ = false;
};

} // namespace morv::patsim
