#include "MainScreen.h"

#include "KeyHasNoUse.h"

namespace morv::patsim {

MainScreen::Reply MainScreen::press(const Key& key) {
    if (menuOpen_) {
        menuOpen_ = false;
        if (key.isLetter(u'x'))
            return Pushed{Button::Quit};
        if (key.is(Key::Code::Escape))
            return Done{};
        return Refused{QStringLiteral("メニューにない項目です")};
    }
    if (key.code == Key::Code::Character && key.alt && key.character == u'f') {
        menuOpen_ = true;
        return Done{};
    }
    if (key.is(Key::Code::Tab) || key.is(Key::Code::Backtab)) {
        const int by = key.is(Key::Code::Tab) ? 1 : kButtonCount - 1;
        focus_ = Button((int(focus_) + by) % kButtonCount);
        return Done{};
    }
    if (key.is(Key::Code::Enter))
        return Pushed{focus_};
    return Refused{kKeyHasNoUse};
}

QStringList MainScreen::view() const {
    const auto button = [this](Button b, const QString& label) {
        return focus_ == b ? QStringLiteral("［%1］").arg(label)
                           : QStringLiteral("　%1　").arg(label);
    };
    QStringList lines{menuOpen_ ? QStringLiteral("ファイル(F)　▼ 終了(X)")
                                : QStringLiteral("ファイル(F)"),
                      QString(),
                      button(Button::Vote, QStringLiteral("投票")) +
                          button(Button::Paddock, QStringLiteral("パドック")) +
                          button(Button::Balance, QStringLiteral("残高照会")) +
                          button(Button::Quit, QStringLiteral("終了"))};
    return lines;
}

} // namespace morv::patsim
