#include "DigitField.h"

#include "KeyHasNoUse.h"

#include <algorithm>

namespace morv::patsim {

std::optional<QString> DigitField::press(const Key& key) {
    if (key.isDigit()) {
        if (text_.size() >= maxLength_)
            return QStringLiteral("%1桁までです").arg(maxLength_);
        text_.insert(caret_++, key.character);
    } else if (key.is(Key::Code::Backspace)) {
        if (caret_ > 0)
            text_.remove(--caret_, 1);
    } else if (key.is(Key::Code::Left)) {
        caret_ = std::max(caret_ - 1, 0);
    } else if (key.is(Key::Code::Right)) {
        caret_ = std::min(caret_ + 1, int(text_.size()));
    } else {
        return kKeyHasNoUse;
    }
    return std::nullopt;
}

void DigitField::clear() {
    text_.clear();
    caret_ = 0;
}

QString DigitField::view() const {
    QString shown = text_;
    return shown.insert(caret_, u'|');
}

} // namespace morv::patsim
