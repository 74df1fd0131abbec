#include "MainWindowFixture.h"

#include "bets/MainStatusBar.h"

#include <QFile>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;

namespace {

QString firstPanel(const FrmMain& window) {
    return window.statusPanels()->panelTexts().front();
}

} // namespace

TEST_F(MainWindowTest, TheStatusBarTellsWhatABetFileCameTo) {
    start();
    const QString mode = firstPanel(*window);

    window->readBetFile(betFile(QStringLiteral("900.bet"), ::morv::test::sampleBetLines(900)));
    EXPECT_EQ(list().size(), 899);
    EXPECT_EQ(firstPanel(*window), u"900.bet の買目 899件を超える 1件は読み込んでいません");

    // A file read whole leaves the panel to its own text again.
    window->readBetFile(betFile(QStringLiteral("3.bet"), ::morv::test::sampleBetLines(3)));
    EXPECT_EQ(firstPanel(*window), mode);

    window->readBetFile(betFile(QStringLiteral("none.bet"), {QStringLiteral("合計=5000")}));
    EXPECT_EQ(firstPanel(*window), u"none.bet に買目がありません");
    EXPECT_EQ(list().size(), 3);

    const QString zero = settings.BetDir + QStringLiteral("zero.bet");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    window->readBetFile(zero);
    EXPECT_EQ(firstPanel(*window),
              QStringLiteral("読み込めません: %1: is a device, not a regular file").arg(zero));
    EXPECT_EQ(list().size(), 3);
}
