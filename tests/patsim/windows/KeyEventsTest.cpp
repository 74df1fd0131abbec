#include "KeyEvents.h"

#include <gtest/gtest.h>
#include <QKeyEvent>

using namespace morv::patsim;

namespace {

TEST(KeyEventsTest, TurnsKeyEventsIntoTheTerminalsKeys) {
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char16_t* text;
        const char16_t* notation; // empty: no key at all
    } cases[] = {
        {Qt::Key_Tab, Qt::NoModifier, u"\t", u"{TAB}"},
        {Qt::Key_Tab, Qt::ShiftModifier, u"", u"+{TAB}"},
        {Qt::Key_Backtab, Qt::ShiftModifier, u"", u"+{TAB}"},
        {Qt::Key_Return, Qt::NoModifier, u"\r", u"{ENTER}"},
        {Qt::Key_Enter, Qt::KeypadModifier, u"\r", u"{ENTER}"},
        {Qt::Key_F, Qt::AltModifier, u"", u"%f"},
        {Qt::Key_X, Qt::ShiftModifier, u"X", u"x"},
        {Qt::Key_Y, Qt::NoModifier, u"Y", u"y"}, // with Caps Lock on
        {Qt::Key_7, Qt::KeypadModifier, u"7", u"7"},
        {Qt::Key_F4, Qt::AltModifier, u"", u"%{F4}"},
        {Qt::Key_Down, Qt::NoModifier, u"", u"{DOWN}"},
        {Qt::Key_Home, Qt::NoModifier, u"", u"{?}"},
        {Qt::Key_Shift, Qt::ShiftModifier, u"", u""},
        {Qt::Key_Alt, Qt::AltModifier, u"", u""},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, QString::fromUtf16(c.text));
        const std::optional<Key> key = keyFromEvent(event);
        EXPECT_EQ(key ? key->notation() : QString(), QString::fromUtf16(c.notation))
            << "key " << c.key;
    }
}

} // namespace
