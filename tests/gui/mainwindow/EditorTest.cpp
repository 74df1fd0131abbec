#include "bets/BetEditorPanel.h"
#include "bets/BetListView.h"
#include "MainWindowFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;

namespace {

class EditorTest : public MainWindowTest {
  protected:
    template <typename W> W* control(const QString& name) const {
        auto* found = window->editorPanel()->findChild<W*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // What the user does with a drop-down list.
    void choose(int combo, int entry) const {
        QComboBox* list = control<QComboBox>(QStringLiteral("Combo1_%1").arg(combo));
        list->setCurrentIndex(entry);
        emit list->activated(entry);
    }
    void tick(int list, std::initializer_list<int> numbers) const {
        QListWidget* view = control<QListWidget>(QStringLiteral("List1_%1").arg(list));
        for (int n : numbers)
            view->item(n - 1)->setCheckState(Qt::Checked);
    }
    void click(const QString& name) const { control<QAbstractButton>(name)->click(); }
    QListWidget* numbers(int list) const {
        return control<QListWidget>(QStringLiteral("List1_%1").arg(list));
    }
    QLineEdit* amount() const { return control<QLineEdit>(QStringLiteral("Text1")); }
};

} // namespace

TEST_F(EditorTest, ChoicesTicksAndAddGiveBets) {
    start();
    choose(0, 5);  // 東京
    choose(1, 8);  // ８日
    choose(2, 11); // １１R
    choose(3, 4);  // 馬連
    EXPECT_EQ(numbers(0)->count(), 18);
    EXPECT_EQ(numbers(0)->item(4)->text(), u" 5");
    click(QStringLiteral("Option1_1")); // 軸流
    tick(0, {5});
    tick(1, {2, 5, 9});
    click(QStringLiteral("Command3_0"));

    EXPECT_EQ(rows(), QStringList({QStringLiteral("東京８日|11|馬連|2|5||1000"),
                                   QStringLiteral("東京８日|11|馬連|5|9||1000")}));
    EXPECT_EQ(window->betListView()->topLevelItemCount(), 2);
    EXPECT_TRUE(button(0)->isEnabled());
    // The numbers are unticked; the choices stay.
    EXPECT_EQ(numbers(1)->item(8)->checkState(), Qt::Unchecked);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("Combo1_3"))->currentIndex(), 4);
}

TEST_F(EditorTest, WinAndPlaceHaveNoPartnersAndNoBox) {
    start();
    choose(3, 5); // ﾜｲﾄﾞ
    click(QStringLiteral("Option1_2"));
    EXPECT_FALSE(numbers(1)->isEnabled());
    choose(3, 1); // 単勝
    EXPECT_FALSE(numbers(1)->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("Option1_0"))->isChecked());
    EXPECT_FALSE(control<QRadioButton>(QStringLiteral("Option1_2"))->isEnabled());
    choose(3, 3); // 枠連
    EXPECT_EQ(numbers(0)->count(), 8);
    EXPECT_TRUE(numbers(1)->isEnabled());
}

TEST_F(EditorTest, MissingChoicesAreTold) {
    start();
    click(QStringLiteral("Command3_0"));
    choose(0, 5);
    choose(2, 11);
    choose(3, 4);
    click(QStringLiteral("Command2_10")); // Ｃ empties the amount
    click(QStringLiteral("Command3_0"));
    click(QStringLiteral("Command3_1"));
    EXPECT_EQ(desktop.prompt.messages, QStringList({QStringLiteral("買目の設定エラー"),
                                                    QStringLiteral("馬番 金額を設定してください"),
                                                    QStringLiteral("編集する買目がありません")}));
    EXPECT_TRUE(list().isEmpty());
}

TEST_F(EditorTest, TheKeypadAndTheAmountBoxKeepWholeHundreds) {
    start();
    EXPECT_EQ(amount()->text(), u"1000");
    click(QStringLiteral("Command2_10"));
    EXPECT_EQ(amount()->text(), u"");
    click(QStringLiteral("Command2_5"));
    click(QStringLiteral("Command2_3"));
    EXPECT_EQ(amount()->text(), u"5300");
    EXPECT_EQ(live().Money, u"5300");

    amount()->clear();
    QTest::keyClicks(amount(), QStringLiteral("50"));
    EXPECT_EQ(amount()->text(), u"5000");
    EXPECT_EQ(live().Money, u"5000");
}

TEST_F(EditorTest, ModifyLoadsTheCurrentRowAndRewritesIt) {
    start();
    window->readBetFile(betFile(QStringLiteral("a.bet"),
                                {QStringLiteral("小倉 2回 4日"), QStringLiteral("9R 単勝 5 300"),
                                 QStringLiteral("10R 馬連 2-7 400")}));
    list().setSelected(0, true);
    list().clickRow(0);
    action(MainCommand::ModifyRow)->trigger();
    EXPECT_EQ(control<QComboBox>(QStringLiteral("Combo1_0"))->currentText(), u"小倉");
    EXPECT_EQ(control<QComboBox>(QStringLiteral("Combo1_1"))->currentIndex(), 4);
    EXPECT_EQ(numbers(0)->item(4)->checkState(), Qt::Checked);
    EXPECT_EQ(amount()->text(), u"300");

    // 単勝 5 becomes 複勝 8 for 600 yen.
    choose(3, 2);
    tick(0, {8});
    click(QStringLiteral("Command2_10"));
    click(QStringLiteral("Command2_6"));
    click(QStringLiteral("Command3_1"));
    EXPECT_EQ(rows(), QStringList({QStringLiteral("小倉４日|9|複勝|8|||600"),
                                   QStringLiteral("小倉４日|10|馬連|2|7||400")}));
    EXPECT_TRUE(window->betListView()->topLevelItem(0)->isSelected());
    EXPECT_FALSE(window->model().editor().editRow);
}

TEST_F(EditorTest, ReadingAFileForgetsTheLoadedRow) {
    start();
    const QString file = betFile(QStringLiteral("a.bet"), {QStringLiteral("小倉 9R 単勝 5 300")});
    window->readBetFile(file);
    list().setSelected(0, true);
    list().clickRow(0);
    action(MainCommand::ModifyRow)->trigger();
    window->readBetFile(file);
    click(QStringLiteral("Command3_1"));
    EXPECT_EQ(desktop.prompt.messages, QStringList{QStringLiteral("編集する買目がありません")});
}
