#include "pat/RecordingWindowServices.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace morv;

namespace {

const QDateTime kStart(QDate(2024, 5, 12), QTime(8, 0));

KeySequence keys(const char16_t* notation) {
    return *KeySequence::fromNotation(QStringView(notation).toString());
}

} // namespace

TEST(RecordingWindowServicesTest, TheTopmostWindowIsActiveAndFrontRaisesByTitle) {
    RecordingWindowServices fake(kStart);
    EXPECT_EQ(fake.activeWindowTitle(), QString());
    fake.apply(WindowChange::opens(u"投票"_qs));
    fake.apply(WindowChange::opens(u"メモ帳"_qs));
    EXPECT_EQ(fake.activeWindowTitle(), u"メモ帳");
    EXPECT_TRUE(fake.windowExists(u"投票"_qs));
    EXPECT_FALSE(fake.windowExists(u"投票結果"_qs));

    EXPECT_TRUE(fake.bringToFront(u"投票"_qs));
    EXPECT_EQ(fake.activeWindowTitle(), u"投票");
    EXPECT_FALSE(fake.bringToFront(u"ﾒｯｾｰｼﾞ"_qs));
    EXPECT_EQ(fake.activeWindowTitle(), u"投票");

    fake.apply(WindowChange::closes(u"投票"_qs));
    EXPECT_EQ(fake.activeWindowTitle(), u"メモ帳");
    EXPECT_EQ(fake.recordLines(), (QStringList{u"front\t投票"_qs, u"front\tﾒｯｾｰｼﾞ"_qs}));
}

TEST(RecordingWindowServicesTest, WaitsMoveVirtualTimeAndRunTheChangesDueOnTheWay) {
    RecordingWindowServices fake(kStart);
    fake.schedule(500, WindowChange::opens(u"通信"_qs));
    fake.schedule(300, WindowChange::opens(u"投票"_qs));
    fake.schedule(900, WindowChange::closes(u"通信"_qs));

    fake.wait(200);
    EXPECT_TRUE(fake.windows().isEmpty());
    fake.wait(300);
    EXPECT_EQ(fake.windows(), (QStringList{u"投票"_qs, u"通信"_qs}));
    fake.wait(60 * 1000);
    EXPECT_EQ(fake.windows(), QStringList{u"投票"_qs});
    EXPECT_EQ(fake.elapsedMs(), 60500);
    EXPECT_EQ(fake.now(), kStart.addMSecs(60500));
    EXPECT_EQ(fake.recordLines(),
              (QStringList{u"wait\t200"_qs, u"wait\t300"_qs, u"wait\t60000"_qs}));
}

TEST(RecordingWindowServicesTest, ActionsTriggerScriptedChanges) {
    RecordingWindowServices fake(kStart);
    fake.apply(WindowChange::opens(u"JRA PAT for Win98/95"_qs));
    // The second "{ENTER}" opens a box 100 ms later; a start shows the log-in window at once.
    fake.after(RecordedAction::Kind::Send, u"{ENTER}"_qs, WindowChange::opens(u"ﾒｯｾｰｼﾞ"_qs), 100,
               2);
    fake.after(RecordedAction::Kind::Start, {}, WindowChange::opens(u"JRA PAT for Win 98/95"_qs));

    fake.sendKeys(keys(u"{ENTER}"));
    fake.sendKeys(keys(u"{TAB}"));
    fake.sendKeys(keys(u"{ENTER}"));
    fake.wait(99);
    EXPECT_FALSE(fake.windowExists(u"ﾒｯｾｰｼﾞ"_qs));
    fake.wait(1);
    EXPECT_TRUE(fake.windowExists(u"ﾒｯｾｰｼﾞ"_qs));
    fake.sendKeys(keys(u"{ENTER}")); // the rule fired once and is gone
    fake.wait(1000);
    EXPECT_EQ(fake.windows().count(u"ﾒｯｾｰｼﾞ"_qs), 1);

    EXPECT_TRUE(fake.startProgram(u"/pat/PAT98.exe"_qs));
    EXPECT_EQ(fake.activeWindowTitle(), u"JRA PAT for Win 98/95");
}

TEST(RecordingWindowServicesTest, AWindowOpenedByBringingAnotherToTheFrontEndsOnTop) {
    RecordingWindowServices fake(kStart);
    fake.apply(WindowChange::opens(u"JRA PAT for Win98/95"_qs));
    fake.apply(WindowChange::opens(u"Morv"_qs));
    fake.after(RecordedAction::Kind::Front, u"JRA PAT for Win98/95"_qs,
               WindowChange::opens(u"メモ帳"_qs));
    EXPECT_TRUE(fake.bringToFront(u"JRA PAT for Win98/95"_qs));
    EXPECT_EQ(fake.activeWindowTitle(), u"メモ帳");
}

TEST(RecordingWindowServicesTest, RecordsSendsWithTheirWindowAndHidesSecrets) {
    RecordingWindowServices fake(kStart);
    fake.apply(WindowChange::opens(u"JRA PAT for Win 98/95"_qs));
    fake.setStartSucceeds(false);
    EXPECT_EQ(fake.sendKeys(KeySequence::secret(u"12345678")), KeysSent::All);
    EXPECT_EQ(fake.sendKeys(KeySequence::literal(u"1+2")), KeysSent::All);
    fake.failNextSend(KeysSent::Part);
    EXPECT_EQ(fake.sendKeys(keys(u"{TAB 2}")), KeysSent::Part);
    fake.failNextSend(KeysSent::Nothing);
    EXPECT_EQ(fake.sendKeys(keys(u"y")), KeysSent::Nothing);
    EXPECT_FALSE(fake.startProgram(u"/pat/PAT98.exe"_qs));

    EXPECT_EQ(fake.recordLines(), (QStringList{
                                      u"send\t********\tJRA PAT for Win 98/95"_qs,
                                      u"send\t1{+}2\tJRA PAT for Win 98/95"_qs,
                                      u"send\t{TAB 2}\tJRA PAT for Win 98/95\tpartly typed"_qs,
                                      u"send\ty\tJRA PAT for Win 98/95\tnone typed"_qs,
                                      u"start\t/pat/PAT98.exe"_qs,
                                  }));
    EXPECT_EQ(fake.sentKeys(), (QStringList{u"********"_qs, u"1{+}2"_qs, u"{TAB 2}"_qs, u"y"_qs}));
}

TEST(RecordingWindowServicesTest, LockKeysReadAsSetAndRecordEveryChange) {
    RecordingWindowServices fake(kStart);
    EXPECT_EQ(fake.lockKeyState(LockKey::NumLock), false);
    fake.setLockKeyStateUnrecorded(LockKey::ScrollLock, std::nullopt);
    EXPECT_EQ(fake.lockKeyState(LockKey::ScrollLock), std::nullopt);

    fake.setLockKeyState(LockKey::CapsLock, true);
    EXPECT_EQ(fake.lockKeyState(LockKey::CapsLock), true);
    fake.setLockKeyState(LockKey::NumLock, false);
    EXPECT_EQ(fake.recordLines(), (QStringList{u"lock\tCapsLock on"_qs, u"lock\tNumLock off"_qs}));
}
