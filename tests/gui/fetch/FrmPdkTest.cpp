#include "pat/FrmPdk.h"
#include "../TestDesktop.h"
#include "app/AppContext.h"
#include "app/PatSession.h"
#include "app/Twips.h"
#include "pat/PatTerminal.h"
#include "PatFileWriter.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;
using namespace morv::test;

namespace {

class FrmPdkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Settings& s = context.settings;
        s.PatDir = dir.path() + u'/';
        s.PatSaiKido = 1;
        touch(kPatProgramFile);
        touch(u"Ot-title.jra"_qs);
        touch(u"Oj-6.jra"_qs);
        touch(u"De-683.jra"_qs); // the race card of 中山８日 race 3
        writeMeetingInfo(s.PatDir, u'a', meetingDay(u"中山", 8));
        PatMeetingDay hanshin = meetingDay(u"阪神", 2);
        hanshin.race(1).status = 2;
        writeMeetingInfo(s.PatDir, u'b', hanshin);
        context.meetingTable = ReadMeetingInfo(s.PatDir);
    }

    void touch(const QString& name) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    static QTableWidget* grid(FrmPdk& dialog) {
        return dialog.findChild<QTableWidget*>(u"MSFlexGrid1"_qs);
    }
    static QString shown(FrmPdk& dialog, int row, int column) {
        return grid(dialog)->item(row, column)->text();
    }
    // Rows 1 to 6 of a race's column as shown, "-" for an empty cell.
    static QString shownColumn(FrmPdk& dialog, int race) {
        QString text;
        for (int row = kPadockAllOddsRow; row < kPadockRows; ++row) {
            const QString cell = shown(dialog, row, race);
            text += cell.isEmpty() ? u"-"_qs : cell;
        }
        return text;
    }
    static void press(FrmPdk& dialog, int row, int column, Qt::MouseButton button) {
        QTableWidget* table = grid(dialog);
        const QRect cell = table->visualItemRect(table->item(row, column));
        QTest::mousePress(table->viewport(), button, {}, cell.center());
        QTest::mouseRelease(table->viewport(), button, {}, cell.center());
    }
    static QPushButton* command(FrmPdk& dialog, int index) {
        return dialog.findChild<QPushButton*>(u"Command1_%1"_qs.arg(index));
    }

    QTemporaryDir dir;
    AppContext context;
    // A Wednesday morning.
    RecordingWindowServices windows{QDateTime(QDate(2024, 6, 5), QTime(10, 0))};
    RecordingPrompt prompt;
    RecordingPrompt notices;
};

} // namespace

TEST_F(FrmPdkTest, ShowsATabPerMeetingAndTheSheetOfTheSelectedOne) {
    PatSession pat(context.settings, &windows, windows, prompt);
    FrmPdk dialog(context, pat, notices, nullptr);
    dialog.show();

    EXPECT_EQ(dialog.windowTitle(), u"パドック");
    EXPECT_TRUE(dialog.isModal());
    auto* tabs = dialog.findChild<QTabBar*>(u"TabStrip1"_qs);
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), u"中山８日");
    EXPECT_EQ(tabs->tabText(1), u"阪神２日");
    EXPECT_EQ(tabs->currentIndex(), 0);

    QTableWidget* table = grid(dialog);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 7);
    EXPECT_EQ(table->columnCount(), 13);
    for (int column = 1; column < 13; ++column)
        EXPECT_EQ(table->columnWidth(column), twipsToPixels(400, table));
    EXPECT_EQ(table->font().pointSizeF(), 10.5);
    EXPECT_EQ(table->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(table->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 13; ++column)
            EXPECT_EQ(shown(dialog, row, column), dialog.form().grid().cell(row, column));
    }
    EXPECT_EQ(shown(dialog, 0, 12), u"12R");
    EXPECT_EQ(shown(dialog, 1, 0), u"全ｵｯｽﾞ出");
    EXPECT_EQ(shownColumn(dialog, 3), u"---△--");

    tabs->setCurrentIndex(1);
    EXPECT_EQ(shownColumn(dialog, 1), u"×××××-");
    EXPECT_EQ(shownColumn(dialog, 3), u"------");
}

TEST_F(FrmPdkTest, ClicksMarkTheGridAndMarksSurviveTabChanges) {
    PatSession pat(context.settings, &windows, windows, prompt);
    FrmPdk dialog(context, pat, notices, nullptr);
    dialog.show();
    auto* tabs = dialog.findChild<QTabBar*>(u"TabStrip1"_qs);

    press(dialog, 1, 3, Qt::LeftButton);
    EXPECT_EQ(shownColumn(dialog, 3), u"○○○△--");
    press(dialog, 2, 3, Qt::RightButton);
    press(dialog, 6, 3, Qt::LeftButton);
    press(dialog, 0, 3, Qt::LeftButton); // the header takes no click
    press(dialog, 3, 0, Qt::LeftButton); // nor does a label
    EXPECT_EQ(shownColumn(dialog, 3), u"○-○△-○");

    tabs->setCurrentIndex(1);
    press(dialog, 1, 1, Qt::LeftButton); // a closed race takes no click
    press(dialog, 6, 1, Qt::LeftButton);
    EXPECT_EQ(shownColumn(dialog, 1), u"×××××○");
    tabs->setCurrentIndex(0);
    EXPECT_EQ(shownColumn(dialog, 3), u"○-○△-○");
    EXPECT_EQ(dialog.form().store()[1].cell(6, 1), u"○");
}

TEST_F(FrmPdkTest, SendTypesThePicksIntoTheTerminalsPaddock) {
    using Kind = RecordedAction::Kind;
    windows.apply(WindowChange::opens(kPatMainTitle));
    windows.after(Kind::Send, u"+{TAB 3}"_qs, WindowChange::opens(kPatPaddockTitle));
    windows.after(Kind::Send, u"%{F4}"_qs, WindowChange::closes(kPatPaddockTitle));
    PatSession pat(context.settings, &windows, windows, prompt);
    FrmPdk dialog(context, pat, notices, nullptr);
    dialog.show();

    press(dialog, 4, 5, Qt::LeftButton);
    command(dialog, 0)->click();

    const QStringList keys = windows.sentKeys();
    const QStringList expected = {u"+{TAB 3}"_qs, u"{ENTER}"_qs, u"{DOWN 0}"_qs,  u"{TAB}"_qs,
                                  u"{DOWN 1}"_qs, u"{TAB 3}"_qs, u"{RIGHT 4}"_qs, u"{DOWN 2}"_qs,
                                  u"{ENTER}"_qs,  u"{UP 2}"_qs,  u"{TAB}"_qs,     u"%{F4}"_qs,
                                  u"{TAB 3}"_qs};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(prompt.messages, QStringList());
    EXPECT_TRUE(notices.messages.empty());
    EXPECT_TRUE(command(dialog, 0)->isEnabled());
    EXPECT_TRUE(dialog.isVisible());
}

TEST_F(FrmPdkTest, TellsWhyNothingWasSent) {
    {
        PatSession pat(context.settings, &windows, windows, prompt);
        FrmPdk dialog(context, pat, notices, nullptr);
        command(dialog, 1)->click();
        ASSERT_EQ(notices.messages.size(), 1);
        EXPECT_EQ(notices.icons[0], PromptIcon::Warning);
        EXPECT_EQ(notices.messages[0], u"取得するものがありません");
    }
    {
        // Without a desktop whose windows can be driven.
        PatSession pat(context.settings, nullptr, windows, prompt);
        FrmPdk dialog(context, pat, notices, nullptr);
        press(dialog, 2, 4, Qt::LeftButton);
        command(dialog, 0)->click();
        EXPECT_EQ(prompt.messages, QStringList{kNoDesktopMessage});
    }
    EXPECT_TRUE(windows.record().empty());
}

TEST_F(FrmPdkTest, CloseButtonClosesTheDialog) {
    PatSession pat(context.settings, &windows, windows, prompt);
    FrmPdk dialog(context, pat, notices, nullptr);
    dialog.show();
    command(dialog, 2)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
