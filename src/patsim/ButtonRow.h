#pragma once

#include "Key.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <variant>

// A row of push buttons with one of them focused, as in a message box: Left and Right move the
// focus along the row (stopping at its ends), Tab and Shift+Tab move it round, Enter pushes the
// focused button, and a button's letter pushes it at once.
namespace morv::patsim {

class ButtonRow {
  public:
    // `letters` holds one letter per button (a blank for none); `escape` is the button that
    // Escape pushes, when any.
    ButtonRow(QStringList labels, int focus = 0, QString letters = {},
              std::optional<int> escape = std::nullopt);

    struct Moved {};
    struct Pushed {
        int button;
    };
    struct Refused {
        QString reason;
    };
    using Reply = std::variant<Moved, Pushed, Refused>;

    Reply press(const Key& key);

    // The labels with the focused one in brackets: "［いいえ］  はい".
    QString view() const;

  private:
    QStringList labels_;
    int focus_;
    QString letters_;
    std::optional<int> escape_;
};

} // namespace morv::patsim
