#include "accounts/FrmLedger.h"
#include "bets/BetListView.h"
#include "bets/MainStatusBar.h"
#include "MainWindowFixture.h"
#include "views/GridView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;

namespace {

const QStringList kDemoLines = {QStringLiteral("中山 5回 8日"), QStringLiteral("11R 単勝 3 500"),
                                QStringLiteral("11R 馬連 1-2,5 200")};

} // namespace

TEST_F(MainWindowTest, TheListCommandsAreEnabledOnlyWhileTheListHasRows) {
    start();
    const auto expectEnabled = [&](bool enabled) {
        for (int i : {0, 1, 4, 6})
            EXPECT_EQ(button(i)->isEnabled(), enabled) << i;
        EXPECT_EQ(window->toolStrip()->dayList()->isEnabled(), enabled);
        EXPECT_EQ(window->toolStrip()->timeList()->isEnabled(), enabled);
        for (MainMenuId id : {MainMenuId::Timer, MainMenuId::Invest, MainMenuId::Bets})
            EXPECT_EQ(window->menus()->menu(id)->menuAction()->isEnabled(), enabled);
        // Never depending on the list.
        EXPECT_TRUE(button(5)->isEnabled());
        EXPECT_TRUE(button(7)->isEnabled());
        EXPECT_TRUE(window->menus()->menu(MainMenuId::File)->menuAction()->isEnabled());
    };
    expectEnabled(false);
    window->readBetFile(betFile(QStringLiteral("a.bet"), kDemoLines));
    expectEnabled(true);
    action(MainCommand::DeleteAll)->trigger();
    expectEnabled(false);
}

TEST_F(MainWindowTest, TheSecondaryWindowsItemsAreEnabled) {
    start();
    window->readBetFile(betFile(QStringLiteral("a.bet"), kDemoLines));
    EXPECT_EQ(button(2)->text(), u"ｵｯｽﾞﾋﾞｭｱ");
    EXPECT_EQ(button(2)->toolTip(), u"オッズビュア");
    EXPECT_TRUE(button(2)->isEnabled());
    EXPECT_TRUE(action(MainCommand::OddsViewer)->isEnabled());
    EXPECT_EQ(button(3)->text(), u"NoteBet");
    EXPECT_TRUE(button(3)->isEnabled());
    EXPECT_TRUE(action(MainCommand::NoteBet)->isEnabled());
    EXPECT_EQ(action(MainCommand::Ledger)->text(), u"購入台帳");
    EXPECT_TRUE(action(MainCommand::Ledger)->isEnabled());
    EXPECT_EQ(action(MainCommand::News)->text(), u"Sorbinet");
    EXPECT_TRUE(action(MainCommand::News)->isEnabled());
    EXPECT_EQ(action(MainCommand::Calendar)->text(), u"Jraｶﾚﾝﾀﾞｰ");
    EXPECT_TRUE(action(MainCommand::Calendar)->isEnabled());
    EXPECT_TRUE(action(MainCommand::Paddock)->isEnabled());
}

TEST_F(MainWindowTest, TheLedgerItemOpensTheLedgerWindow) {
    start();
    action(MainCommand::Ledger)->trigger();
    const auto* ledger = window->findChild<FrmLedger*>();
    ASSERT_NE(ledger, nullptr);
    EXPECT_TRUE(ledger->isVisible());
    // A new ledger: the header and a total of nothing.
    EXPECT_EQ(ledger->grid()->rowCount(), 2);
    EXPECT_TRUE(desktop.prompt.messages.isEmpty())
        << desktop.prompt.messages.join(u'\n').toStdString();
}

TEST_F(MainWindowTest, TheStatusBarHasAPanelPerMeetingAndTheTotals) {
    start();
    QStringList panels = window->statusPanels()->panelTexts();
    ASSERT_EQ(panels.size(), 7);
    EXPECT_EQ(panels[0], u"送出モード");
    EXPECT_EQ(panels[1], u"ver 1.2.6");
    EXPECT_EQ(panels[2], u"12月18日 (水)");
    EXPECT_EQ(panels.mid(3, 3), QStringList({QStringLiteral("中山８日"), QStringLiteral("阪神８日"),
                                             QStringLiteral("中京４日")}));
    EXPECT_TRUE(panels[6].isEmpty());

    window->readBetFile(betFile(QStringLiteral("a.bet"), kDemoLines));
    EXPECT_EQ(window->statusPanels()->panelTexts().back(), QStringLiteral("  3枚 合計     900円"));
}

TEST_F(MainWindowTest, AClickOnTheVersionPanelRequestsTheStop) {
    start();
    auto* panel = window->statusPanels()->findChild<QLabel*>(QStringLiteral("Panel2"));
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(window->model().stopRequested());
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_TRUE(window->model().stopRequested());
}

TEST_F(MainWindowTest, TheListShowsItsRowsAndTakesTicksSelectionsAndDoubleClicks) {
    start();
    window->readBetFile(betFile(QStringLiteral("a.bet"), kDemoLines));
    BetListView* view = window->betListView();
    ASSERT_EQ(view->topLevelItemCount(), 3);
    EXPECT_EQ(view->topLevelItem(1)->text(0), u"中山８日");
    EXPECT_EQ(view->topLevelItem(1)->text(3), u"1");
    EXPECT_EQ(view->topLevelItem(1)->text(4), u"2");
    EXPECT_EQ(view->topLevelItem(1)->textAlignment(6), int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(view->headerItem()->text(5), u"ｵｯｽﾞ");

    view->topLevelItem(0)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(list().row(0).checked);
    view->topLevelItem(2)->setSelected(true);
    EXPECT_TRUE(list().row(2).selected);

    // A click on the selected row makes it current; a double click flips its tick.
    const QRect rect = view->visualItemRect(view->topLevelItem(2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(list().currentRow(), 2);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_TRUE(list().row(2).checked);
    EXPECT_EQ(view->topLevelItem(2)->checkState(0), Qt::Checked);

    // A click on a heading does not sort.
    QTest::mouseClick(view->header()->viewport(), Qt::LeftButton, {},
                      QPoint(view->header()->sectionPosition(3) + 5, 5));
    EXPECT_EQ(view->topLevelItem(0)->text(2), u"単勝");
}

TEST_F(MainWindowTest, AfterTheCheckItsMarksAreInViewAtTheWindowsSize) {
    start();
    QStringList lines = kDemoLines;
    for (int race = 1; race <= 12; ++race)
        lines.append(QStringLiteral("%1R ﾜｲﾄﾞ 1-2 100").arg(race));
    window->readBetFile(betFile(QStringLiteral("a.bet"), lines));
    button(6)->click(); // 確認
    ASSERT_FALSE(list().row(0)[ColCheck].isEmpty());

    const BetListView* view = window->betListView();
    const int left = view->header()->sectionViewportPosition(ColCheck);
    const int right = left + view->header()->sectionSize(ColCheck);
    EXPECT_GE(left, 0);
    EXPECT_LE(right, view->viewport()->width());
}

TEST_F(MainWindowTest, TheRightButtonOpensTheBetMenuOnlyOverRows) {
    start();
    QSignalSpy popups(window->betListView(), &BetListView::popupWanted);
    emit window->betListView()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(popups.count(), 0);
    window->readBetFile(betFile(QStringLiteral("a.bet"), kDemoLines));
    emit window->betListView()->customContextMenuRequested(QPoint(5, 5));
    EXPECT_EQ(popups.count(), 1);
    QMenu* bets = window->menus()->menu(MainMenuId::Bets);
    EXPECT_TRUE(bets->isVisible());
    bets->hide();
}

TEST_F(MainWindowTest, RowCommandsAndTheInvestmentButtons) {
    start();
    window->readBetFile(betFile(QStringLiteral("a.bet"), kDemoLines));
    list().setSelected(2, true);
    action(MainCommand::CheckSelected)->trigger();
    EXPECT_TRUE(list().row(2).checked);
    // The budget, 1000, over the ticked and the selected rows.
    window->betListView()->topLevelItem(0)->setCheckState(0, Qt::Checked);
    button(0)->click();
    EXPECT_EQ(rows(), QStringList({QStringLiteral("中山８日|11|単勝|3|||500"),
                                   QStringLiteral("中山８日|11|馬連|1|2||200"),
                                   QStringLiteral("中山８日|11|馬連|1|5||500")}));
    EXPECT_EQ(window->betListView()->topLevelItem(2)->text(6), u"500");
    EXPECT_EQ(window->betListView()->topLevelItem(2)->checkState(0), Qt::Unchecked);

    action(MainCommand::CheckAll)->trigger();
    action(MainCommand::DeleteChecked)->trigger();
    EXPECT_TRUE(list().isEmpty());
    EXPECT_EQ(window->betListView()->topLevelItemCount(), 0);
    EXPECT_TRUE(window->statusPanels()->panelTexts().back().isEmpty());
}

TEST_F(MainWindowTest, EvenPayoutWithoutOddsTellsWhy) {
    start();
    window->readBetFile(betFile(QStringLiteral("a.bet"), kDemoLines));
    action(MainCommand::CheckAll)->trigger();
    button(1)->click();
    ASSERT_EQ(desktop.prompt.messages.size(), 1);
    EXPECT_EQ(rows()[0], u"中山８日|11|単勝|3|||500");
}

TEST_F(MainWindowTest, LinksHelpAndTheVersionPanel) {
    start();
    action(MainCommand::LinkJra)->trigger();
    action(MainCommand::LinkNiftyKol)->trigger();
    action(MainCommand::LinkMail)->trigger();
    action(MainCommand::HelpKeyword)->trigger();
    ASSERT_EQ(desktop.links.opened.size(), 4);
    EXPECT_EQ(desktop.links.opened[0].host(), u"www.jra.go.jp");
    EXPECT_EQ(desktop.links.opened[1].host(), u"www.keibado.ne.jp");
    EXPECT_EQ(desktop.links.opened[2].toLocalFile(), programDir + QStringLiteral("Morv.html"));
    EXPECT_EQ(desktop.links.opened[3].fragment(), u"keywords");

    action(MainCommand::Version)->trigger();
    ASSERT_EQ(desktop.prompt.messages.size(), 1);
    EXPECT_TRUE(
        desktop.prompt.messages[0].startsWith(u"ﾊﾞｰｼﾞｮﾝ 1.2.6\r\n\r\n2024年12月18日 中山８日"))
        << desktop.prompt.messages[0].toStdString();
}

TEST_F(MainWindowTest, ExitCommandsCloseTheWindowAndWriteTheSettings) {
    start();
    QFile::remove(programDir + QStringLiteral("Morv.ini"));
    button(7)->click();
    EXPECT_TRUE(QFile::exists(programDir + QStringLiteral("Morv.ini")));
    EXPECT_FALSE(window->isVisible());
}
