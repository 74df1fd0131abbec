#include "LoginScreen.h"

#include "KeyHasNoUse.h"

namespace morv::patsim {

LoginScreen::Reply LoginScreen::press(const Key& key) {
    if (key.is(Key::Code::Tab) || key.is(Key::Code::Backtab)) {
        focus_ = Stop((int(focus_) + (key.is(Key::Code::Tab) ? 1 : 3)) % 4);
        return Done{};
    }
    DigitField* field = focus_ == Stop::Number ? &number_ : focus_ == Stop::Pin ? &pin_ : nullptr;
    if (field) {
        if (const auto why = field->press(key))
            return Refused{*why};
        return Done{};
    }
    if (!key.is(Key::Code::Enter))
        return Refused{kKeyHasNoUse};
    if (focus_ == Stop::LogIn)
        return LogIn{};
    return Quit{};
}

void LoginScreen::startAgain() {
    number_.clear();
    pin_.clear();
    focus_ = Stop::Number;
}

QStringList LoginScreen::view() const {
    const auto mark = [this](Stop stop) {
        return focus_ == stop ? QStringLiteral("▶") : QStringLiteral("　");
    };
    return {QStringLiteral("ＪＲＡ　ＰＡＴ　ログイン"),
            QString(),
            mark(Stop::Number) + QStringLiteral("加入者番号　") +
                QString(number_.text().size(), u'*'),
            mark(Stop::Pin) + QStringLiteral("暗証番号　　") + QString(pin_.text().size(), u'*'),
            mark(Stop::LogIn) + QStringLiteral("［ログイン］"),
            mark(Stop::Quit) + QStringLiteral("［終了］")};
}

} // namespace morv::patsim
