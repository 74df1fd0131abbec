#include "pat/KeySequence.h"

#include <gtest/gtest.h>

using namespace morv;

namespace {

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{true, false, false};
constexpr KeyModifiers kControl{false, true, false};
constexpr KeyModifiers kAlt{false, false, true};
constexpr KeyModifiers kControlShift{true, true, false};

KeyAction key(NamedKey k, int count = 1, KeyModifiers modifiers = kNone) {
    return {k, QChar(), modifiers, count};
}

KeyAction ch(char16_t c, KeyModifiers modifiers = kNone, int count = 1) {
    return {std::nullopt, QChar(c), modifiers, count};
}

std::vector<KeyAction> parse(const QString& notation) {
    QString error;
    const std::optional<KeySequence> keys = KeySequence::fromNotation(notation, &error);
    EXPECT_TRUE(keys) << error.toStdString();
    return keys ? keys->actions() : std::vector<KeyAction>{};
}

} // namespace

TEST(KeySequenceTest, ReadsTheNotation) {
    struct Case {
        const char16_t* notation;
        std::vector<KeyAction> actions;
    };
    const Case cases[] = {
        {u"", {}},
        {u"{TAB}", {key(NamedKey::Tab)}},
        {u"{TAB 3}", {key(NamedKey::Tab, 3)}},
        {u"{DOWN 0}", {key(NamedKey::Down, 0)}},
        {u"{ENTER 2}", {key(NamedKey::Enter, 2)}},
        {u"{RIGHT 99}", {key(NamedKey::Right, 99)}},
        {u"{tab}{Enter}", {key(NamedKey::Tab), key(NamedKey::Enter)}},
        {u"{DOWN 3}{TAB}", {key(NamedKey::Down, 3), key(NamedKey::Tab)}},
        {u"%{F4}", {key(NamedKey::F4, 1, kAlt)}},
        {u"+{TAB 4}{ENTER}", {key(NamedKey::Tab, 4, kShift), key(NamedKey::Enter)}},
        {u"+{TAB}{ENTER}{RIGHT}",
         {key(NamedKey::Tab, 1, kShift), key(NamedKey::Enter), key(NamedKey::Right)}},
        // A letter under a modifier is its key without Shift; only the next key is modified.
        {u"%FX", {ch(u'f', kAlt), ch(u'X')}},
        {u"^+A", {ch(u'a', kControlShift)}},
        {u"^c", {ch(u'c', kControl)}},
        {u"+1", {ch(u'1', kShift)}},
        {u"y", {ch(u'y')}},
        {u"12345678",
         {ch(u'1'), ch(u'2'), ch(u'3'), ch(u'4'), ch(u'5'), ch(u'6'), ch(u'7'), ch(u'8')}},
        {u"ab c", {ch(u'a'), ch(u'b'), ch(u' '), ch(u'c')}},
        // Reserved characters typed in braces, a character with a count.
        {u"{+}{^}{%}{~}{(}{)}{[}{]}{{}{}}",
         {ch(u'+'), ch(u'^'), ch(u'%'), ch(u'~'), ch(u'('), ch(u')'), ch(u'['), ch(u']'), ch(u'{'),
          ch(u'}')}},
        {u"{a 3}{} 2}", {ch(u'a', kNone, 3), ch(u'}', kNone, 2)}},
        {u"{ }", {ch(u' ')}},
        {u"+{+}", {ch(u'+', kShift)}},
    };
    for (const Case& c : cases) {
        const QString notation = QStringView(c.notation).toString();
        EXPECT_EQ(parse(notation), c.actions) << notation.toStdString();
    }
}

TEST(KeySequenceTest, RefusesMalformedNotationWithAMessageThatPointsAtTheFault) {
    struct Case {
        const char16_t* notation;
        const char16_t* part; // a piece of the message
    };
    const Case cases[] = {
        {u"{TAB", u"1文字目"},
        {u"{TAB}{", u"6文字目"},
        {u"{}", u"「}」がありません"},
        {u"{TAB 100}", u"99を超えています"},
        {u"{TAB 1000000000000}", u"99を超えています"},
        {u"{TAB -1}", u"数字ではありません"},
        {u"{TAB x}", u"数字ではありません"},
        {u"{TAB }", u"数字ではありません"},
        {u"{TAB ３}", u"数字ではありません"},
        {u"{ 3}", u"キー名「」はありません"},
        {u"{FOO}", u"キー名「FOO」はありません"},
        {u"{F13}", u"キー名「F13」はありません"},
        {u"{TAB  3}", u"キー名「TAB 」はありません"},
        {u"+", u"修飾キーの後にキーがありません"},
        {u"%{F4}+", u"修飾キーの後にキーがありません"},
        {u"++a", u"修飾キー「+」が重なっています"},
        {u"~", u"「~」は{}で囲んでください"},
        {u"(ab)", u"「(」は{}で囲んでください"},
        {u"a}", u"「}」は{}で囲んでください"},
    };
    for (const Case& c : cases) {
        const QString notation = QStringView(c.notation).toString();
        QString error;
        EXPECT_FALSE(KeySequence::fromNotation(notation, &error)) << notation.toStdString();
        EXPECT_TRUE(error.contains(notation)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringView(c.part))) << error.toStdString();
    }
}

TEST(KeySequenceTest, LiteralTextTypesEveryCharacterAsItStands) {
    const QString text = QStringLiteral("a+b{}%^~(x)");
    const KeySequence keys = KeySequence::literal(text);
    std::vector<KeyAction> expected;
    for (QChar c : text)
        expected.push_back(ch(c.unicode()));
    EXPECT_EQ(keys.actions(), expected);
    EXPECT_FALSE(keys.isSecret());
    // Its display is notation that reads back as the same keys.
    EXPECT_EQ(parse(keys.displayText()), expected);
}

TEST(KeySequenceTest, SecretTextShowsOnlyAsterisks) {
    const KeySequence keys = KeySequence::secret(u"1234");
    EXPECT_EQ(keys.actions(), (std::vector<KeyAction>{ch(u'1'), ch(u'2'), ch(u'3'), ch(u'4')}));
    EXPECT_TRUE(keys.isSecret());
    EXPECT_EQ(keys.displayText(), u"****");
}
