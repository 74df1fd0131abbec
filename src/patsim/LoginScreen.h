#pragma once

#include "DigitField.h"
#include "Key.h"

#include <QStringList>
#include <variant>

// The log-in window. Its controls, in the order Tab visits them (round): 加入者番号 (8 digits),
// 暗証番号 (4 digits), ログイン, 終了. The fields take digits; Enter pushes a button and means
// nothing in a field. The view shows neither the number nor the PIN.
namespace morv::patsim {

class LoginScreen {
  public:
    enum class Stop { Number, Pin, LogIn, Quit };

    struct Done {};
    struct Refused {
        QString reason;
    };
    struct LogIn {};
    struct Quit {};
    using Reply = std::variant<Done, Refused, LogIn, Quit>;

    Reply press(const Key& key);
    // Empties both fields and puts the focus on the number, after a refused log-in.
    void startAgain();

    const QString& number() const { return number_.text(); }
    const QString& pin() const { return pin_.text(); }
    QStringList view() const;

  private:
    DigitField number_{8};
    DigitField pin_{4};
    Stop focus_ = Stop::Number;
};

} // namespace morv::patsim
