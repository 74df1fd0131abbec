#include "KeyEvents.h"

#include <QKeyEvent>

namespace morv::patsim {

std::optional<Key> keyFromEvent(const QKeyEvent& event) {
    const int key = event.key();
    const bool alt = event.modifiers().testFlag(Qt::AltModifier);
    const bool shift = event.modifiers().testFlag(Qt::ShiftModifier);
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return std::nullopt;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Key::named(Key::Code::Enter, alt);
    case Qt::Key_Tab:
        return Key::named(shift ? Key::Code::Backtab : Key::Code::Tab, alt);
    case Qt::Key_Backtab:
        return Key::named(Key::Code::Backtab, alt);
    case Qt::Key_Escape:
        return Key::named(Key::Code::Escape, alt);
    case Qt::Key_Backspace:
        return Key::named(Key::Code::Backspace, alt);
    case Qt::Key_Left:
        return Key::named(Key::Code::Left, alt);
    case Qt::Key_Right:
        return Key::named(Key::Code::Right, alt);
    case Qt::Key_Up:
        return Key::named(Key::Code::Up, alt);
    case Qt::Key_Down:
        return Key::named(Key::Code::Down, alt);
    case Qt::Key_F4:
        return Key::named(Key::Code::F4, alt);
    default:
        break;
    }
    // Letters and digits by their key, so that Alt, Shift and Caps Lock change nothing.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return Key::typed(QChar(u'a' + (key - Qt::Key_A)), alt);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return Key::typed(QChar(u'0' + (key - Qt::Key_0)), alt);
    const QString text = event.text();
    if (text.size() == 1 && text[0].isPrint())
        return Key::typed(text[0], alt);
    return Key{Key::Code::Other, QChar(), alt};
}

} // namespace morv::patsim
