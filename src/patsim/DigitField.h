#pragma once

#include "Key.h"

#include <optional>
#include <QString>

// An entry field that takes digits only, with a caret that the arrow keys move.
namespace morv::patsim {

class DigitField {
  public:
    explicit DigitField(int maxLength) : maxLength_(maxLength) {}

    // Digits go in at the caret, Backspace takes the digit before it, Left and Right move it (at
    // either end they do nothing). Any other key is refused, as is a digit past the field's
    // length; the reason comes back.
    std::optional<QString> press(const Key& key);

    void clear();
    const QString& text() const { return text_; }
    qint64 value() const { return text_.toLongLong(); }
    bool isEmpty() const { return text_.isEmpty(); }
    // The digits with the caret shown as "|".
    QString view() const;

  private:
    int maxLength_;
    QString text_;
    int caret_ = 0;
};

} // namespace morv::patsim
