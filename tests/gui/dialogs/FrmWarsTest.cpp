#include "app/FrmWars.h"
#include "DialogTestSupport.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;
using namespace Qt::StringLiterals;

namespace {

class FrmWarsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Settings& s = program.context.settings;
        s.WarsA = s.WarsB = s.WarsC = s.WarsD = s.WarsE = s.WarsF = u"200"_s;
        s.WarsG = u"1500"_s;
        s.WarsKindA = 1;
        s.WarsDir = u"/wars/"_s;
        program.context.currentFolders = CurrentFolders::from(s);
    }

    template <typename T> T* child(FrmWars& dialog, const QString& name) {
        T* widget = dialog.findChild<T*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    TemporaryProgram program;
    ScriptedFolderChooser chooser;
};

} // namespace

TEST_F(FrmWarsTest, ClosingByButtonOrCloseBoxStoresTheFieldsButWritesNoFile) {
    for (const bool closeBox : {false, true}) {
        program.context.settings.WarsAxisBet = false;
        FrmWars dialog(program.context, chooser, nullptr);
        dialog.show();
        child<QLineEdit>(dialog, u"txtAmount0"_s)->setText(u"0"_s);
        child<QLineEdit>(dialog, u"txtAmount6"_s)->setText(u"300"_s);
        child<QPushButton>(dialog, u"tglKind0"_s)->click();
        child<QPushButton>(dialog, u"tglKind6"_s)->click();
        child<QPushButton>(dialog, u"tglAxisBet"_s)->click();
        child<QLineEdit>(dialog, u"txtFolder"_s)->setText(u" /w/x "_s);

        if (closeBox)
            dialog.close();
        else
            child<QPushButton>(dialog, u"cmdClose"_s)->click();

        EXPECT_FALSE(dialog.isVisible());
        const Settings& s = program.context.settings;
        EXPECT_EQ(s.WarsA, u"100");
        EXPECT_EQ(s.WarsB, u"200");
        EXPECT_EQ(s.WarsG, u"300");
        EXPECT_EQ(s.WarsKindA, 0);
        EXPECT_EQ(s.WarsKindG, 1);
        EXPECT_TRUE(s.WarsAxisBet);
        EXPECT_EQ(s.WarsDir, u"/w/x/");
        EXPECT_EQ(program.context.currentFolders.WarsDir, u"/w/x/");
        EXPECT_FALSE(QFileInfo::exists(program.root + u"Morv.ini"_s));

        // Back to the state the next round starts from.
        program.context.settings.WarsKindA = 1;
        program.context.settings.WarsKindG = 0;
    }
}

TEST_F(FrmWarsTest, TogglesShowTheCaptionOfTheirState) {
    FrmWars dialog(program.context, chooser, nullptr);
    EXPECT_EQ(dialog.windowTitle(), u"WARSファイル読込");
    struct Case {
        const char16_t* name;
        const char16_t* shown;
        const char16_t* afterClick;
    };
    const Case cases[] = {
        {u"tglKind0", u"ﾜｲﾄﾞ", u"馬連"}, // WarsKindA is 1: opens down
        {u"tglKind5", u"馬連", u"ﾜｲﾄﾞ"},
        {u"tglKind6", u"単勝", u"複勝"},
        {u"tglAxisBet", u"読込×", u"読込○"},
    };
    for (const Case& c : cases) {
        QPushButton* toggle = child<QPushButton>(dialog, QString::fromUtf16(c.name));
        EXPECT_EQ(toggle->text(), QString::fromUtf16(c.shown));
        toggle->click();
        EXPECT_EQ(toggle->text(), QString::fromUtf16(c.afterClick));
    }
}

TEST_F(FrmWarsTest, AmountFieldsTakeFiveCharactersAndBrowseFillsTheFolder) {
    FrmWars dialog(program.context, chooser, nullptr);
    QLineEdit* amount = child<QLineEdit>(dialog, u"txtAmount3"_s);
    amount->clear();
    QTest::keyClicks(amount, u"1234567"_s);
    EXPECT_EQ(amount->text(), u"12345");
    EXPECT_TRUE(amount->alignment() & Qt::AlignRight);

    chooser.answers = {u"/chosen/"_s};
    child<QPushButton>(dialog, u"cmdBrowse"_s)->click();
    EXPECT_EQ(child<QLineEdit>(dialog, u"txtFolder"_s)->text(), u"/chosen/");
    ASSERT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(chooser.asked[0].first, u"WARS形式フォルダを選択してください。");
    EXPECT_EQ(chooser.asked[0].second, u"/wars");

    const QSize needed = dialog.layout()->totalMinimumSize();
    EXPECT_LE(needed.width(), dialog.width());
    EXPECT_LE(needed.height(), dialog.height());
}
