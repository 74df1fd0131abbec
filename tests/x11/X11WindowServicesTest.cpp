#include "X11WindowServices.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>
#include <memory>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRasterWindow>
#include <QTest>
#include <vector>

using namespace morv;

using morv::test::XvfbDisplay;

namespace {

struct SeenKey {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;

    bool operator==(const SeenKey&) const = default;
};

void PrintTo(const SeenKey& k, std::ostream* out) {
    *out << "{" << k.key << ", " << k.modifiers.toInt() << ", \"" << k.text.toStdString() << "\"}";
}

// A window of our own that notes the keys it receives, modifier keys left out.
class KeyWindow : public QRasterWindow {
  public:
    explicit KeyWindow(const QString& title) {
        setTitle(title);
        resize(240, 120);
    }

    std::vector<SeenKey> keys;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Alt && key != Qt::Key_Control)
            keys.push_back({key, event->modifiers(), event->text()});
    }
    void paintEvent(QPaintEvent*) override {}
};

KeySequence keys(const char16_t* notation) {
    return *KeySequence::fromNotation(QStringView(notation).toString());
}

// Each test program runs on an X server of its own, started here and stopped at its end.
class X11WindowServicesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        display_ = XvfbDisplay::start();
        if (!display_)
            return;
        static int argc = 1;
        static char name[] = "x11-tests";
        static char* argv[] = {name, nullptr};
        app_ = new QGuiApplication(argc, argv);
    }

    static void TearDownTestSuite() {
        delete app_;
        app_ = nullptr;
        display_.reset();
    }

    void SetUp() override {
        if (!app_)
            GTEST_SKIP() << "Xvfb is not installed or did not start";
        services = X11WindowServices::open();
        ASSERT_TRUE(services);
    }

    std::unique_ptr<KeyWindow> show(const QString& title) {
        auto window = std::make_unique<KeyWindow>(title);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        return window;
    }

    // Lets the keys sent arrive: waits until `window` has seen `count` keys, at most 2 s.
    static void waitForKeys(const KeyWindow& window, size_t count) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.keys.size() >= count; }, 2000));
        QTest::qWait(50); // and a little more, for any key too many
    }

    std::unique_ptr<X11WindowServices> services;

  private:
    static inline std::unique_ptr<XvfbDisplay> display_;
    static inline QGuiApplication* app_ = nullptr;
};

} // namespace

TEST_F(X11WindowServicesTest, FindsShownWindowsByTheirExactTitle) {
    const auto message = show(u"ﾒｯｾｰｼﾞ"_qs);
    const auto result = show(u"投票結果"_qs);
    const auto guide = show(u"開催場案内\u3000"_qs);
    const auto main = show(u"JRA PAT for Win98/95"_qs);
    KeyWindow hidden(u"通信"_qs);
    hidden.create();

    struct Case {
        const char16_t* title;
        bool exists;
    };
    const Case cases[] = {
        {u"ﾒｯｾｰｼﾞ", true},
        {u"メッセージ", false},
        {u"ﾒｯｾｰｼﾞ ", false},
        {u"投票結果", true},
        {u"投票", false},
        {u"開催場案内\u3000", true},
        {u"開催場案内", false},
        {u"JRA PAT for Win98/95", true},
        {u"jra pat for win98/95", false},
        {u"JRA PAT for Win 98/95", false},
        {u"通信", false},
    };
    for (const Case& c : cases) {
        const QString title = QStringView(c.title).toString();
        EXPECT_EQ(services->windowExists(title), c.exists) << title.toStdString();
    }

    message->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !services->windowExists(u"ﾒｯｾｰｼﾞ"_qs); }, 2000));
}

TEST_F(X11WindowServicesTest, TypesIntoTheWindowBroughtToTheFrontOnly) {
    const auto main = show(u"JRA PAT for Win98/95"_qs);
    const auto message = show(u"ﾒｯｾｰｼﾞ"_qs);

    ASSERT_TRUE(services->bringToFront(u"ﾒｯｾｰｼﾞ"_qs));
    EXPECT_EQ(services->activeWindowTitle(), u"ﾒｯｾｰｼﾞ");
    EXPECT_EQ(services->sendKeys(keys(u"%FX+{TAB}y{ENTER}{DOWN 2}12")), KeysSent::All);
    const std::vector<SeenKey> expected = {
        {Qt::Key_F, Qt::AltModifier, u"f"_qs},      {Qt::Key_X, Qt::ShiftModifier, u"X"_qs},
        {Qt::Key_Backtab, Qt::ShiftModifier, {}},   {Qt::Key_Y, Qt::NoModifier, u"y"_qs},
        {Qt::Key_Return, Qt::NoModifier, u"\r"_qs}, {Qt::Key_Down, Qt::NoModifier, {}},
        {Qt::Key_Down, Qt::NoModifier, {}},         {Qt::Key_1, Qt::NoModifier, u"1"_qs},
        {Qt::Key_2, Qt::NoModifier, u"2"_qs},
    };
    waitForKeys(*message, expected.size());
    EXPECT_EQ(message->keys, expected);
    EXPECT_TRUE(main->keys.empty());

    ASSERT_TRUE(services->bringToFront(u"JRA PAT for Win98/95"_qs));
    EXPECT_EQ(services->activeWindowTitle(), u"JRA PAT for Win98/95");
    EXPECT_EQ(services->sendKeys(keys(u"{F4}")), KeysSent::All);
    waitForKeys(*main, 1);
    EXPECT_EQ(main->keys, (std::vector<SeenKey>{{Qt::Key_F4, Qt::NoModifier, {}}}));
    EXPECT_EQ(message->keys.size(), expected.size());

    EXPECT_FALSE(services->bringToFront(u"投票"_qs));
}

TEST_F(X11WindowServicesTest, LettersComeOutAsWrittenUnderCapsLock) {
    const auto window = show(u"投票"_qs);
    ASSERT_TRUE(services->bringToFront(u"投票"_qs));
    ASSERT_TRUE(services->setLockKeyState(LockKey::CapsLock, true));

    EXPECT_EQ(services->sendKeys(KeySequence::literal(u"aB1")), KeysSent::All);
    waitForKeys(*window, 3);
    services->setLockKeyState(LockKey::CapsLock, false);
    QStringList texts;
    for (const SeenKey& k : window->keys)
        texts.append(k.text);
    EXPECT_EQ(texts, (QStringList{u"a"_qs, u"B"_qs, u"1"_qs}));
}

TEST_F(X11WindowServicesTest, NothingIsTypedWhenAKeyCannotBeMade) {
    const auto window = show(u"投票"_qs);
    ASSERT_TRUE(services->bringToFront(u"投票"_qs));
    // A kana character has no key on the server's keyboard: not even the "a" before it goes.
    EXPECT_EQ(services->sendKeys(KeySequence::literal(u"aｱ")), KeysSent::Nothing);
    QTest::qWait(100);
    EXPECT_TRUE(window->keys.empty());
}

TEST_F(X11WindowServicesTest, LockKeysCanBeSetAndRead) {
    for (LockKey key : {LockKey::NumLock, LockKey::CapsLock, LockKey::ScrollLock}) {
        for (bool on : {true, false}) {
            EXPECT_TRUE(services->setLockKeyState(key, on));
            EXPECT_EQ(services->lockKeyState(key), on) << int(key) << " " << on;
        }
    }
}
