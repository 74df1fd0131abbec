#include "bets/BetListView.h"
#include "bets/MainStatusBar.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QInputDialog>
#include <QTimer>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;

namespace {

// Three bets of 中山 11R.
const QStringList kRaceLines = {QStringLiteral("中山 5回 8日"), QStringLiteral("11R 単勝 3 500"),
                                QStringLiteral("11R 馬連 1-2,5 200")};

// Once the target dialog shows, enters `yen` and presses OK.
void answerTargetDialog(int yen) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, yen] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != u"dlgTargetProfit")
            return;
        dialog->setIntValue(yen);
        dialog->accept();
        timer->deleteLater();
    });
    timer->start(10);
}

} // namespace

TEST_F(MainWindowTest, ShortPayoutsAreShownAndTargetProfitWritesTheLeastAmounts) {
    settings.Money = QStringLiteral("10000");
    start();
    window->readBetFile(betFile(QStringLiteral("a.bet"), kRaceLines));
    for (const auto& [row, odds] : {std::pair{0, u"5.0"}, {1, u"4.0"}, {2, u"1.5"}})
        list().setCell(row, ColOdds, QString::fromUtf16(odds));

    // 3300 each of a 9900 race: 1.5 pays 4950.
    action(MainCommand::CheckAll)->trigger();
    action(MainCommand::EvenStake)->trigger();
    EXPECT_EQ(window->statusPanels()->panelTexts().front(), u"トリガミ 1点");
    BetListView* view = window->betListView();
    EXPECT_EQ(view->topLevelItem(2)->background(0).color(), QColor(0xFF, 0xD8, 0xA0));
    EXPECT_EQ(view->topLevelItem(0)->background(0).style(), Qt::NoBrush);

    // Total 3800: every bet returns at least 4800.
    list().setCell(2, ColOdds, QStringLiteral("3.0"));
    action(MainCommand::CheckAll)->trigger();
    answerTargetDialog(1000);
    action(MainCommand::TargetProfit)->trigger();
    EXPECT_TRUE(desktop.prompt.messages.isEmpty())
        << desktop.prompt.messages.join(u'\n').toStdString();
    EXPECT_EQ(rows(), QStringList({QStringLiteral("中山８日|11|単勝|3||5.0|1000"),
                                   QStringLiteral("中山８日|11|馬連|1|2|4.0|1200"),
                                   QStringLiteral("中山８日|11|馬連|1|5|3.0|1600")}));
    EXPECT_EQ(window->statusPanels()->panelTexts().front(), u"送出モード");
    EXPECT_EQ(view->topLevelItem(2)->background(0).style(), Qt::NoBrush);

    // Over the budget: refused, the amounts stay.
    action(MainCommand::CheckAll)->trigger();
    answerTargetDialog(3000);
    action(MainCommand::TargetProfit)->trigger();
    ASSERT_EQ(desktop.prompt.messages.size(), 1);
    EXPECT_TRUE(desktop.prompt.messages[0].startsWith(u"予算内で目標利益に届く配分がありません"));
    EXPECT_EQ(list().row(2)[ColAmount], u"1600");
}
