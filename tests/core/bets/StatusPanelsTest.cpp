#include "bets/StatusPanels.h"

#include <gtest/gtest.h>

using namespace morv;

TEST(StatusPanels, ModeVersionDateOnePanelPerMeetingAndTotals) {
    const StatusTexts texts{QStringLiteral("送出モード"), VersionPanelText(),
                            QStringLiteral("3点")};
    const QStringList meetings{QStringLiteral("中山８日"), QStringLiteral("阪神８日"),
                               QStringLiteral("中京４日")};
    const auto panels = BuildStatusPanels(texts, QDate(2026, 12, 13), meetings);

    ASSERT_EQ(panels.size(), 7u);
    EXPECT_EQ(panels[0].text, QStringLiteral("送出モード"));
    EXPECT_EQ(panels[0].widthTwips, 0);
    EXPECT_EQ(panels[0].align, HAlign::Left);
    EXPECT_EQ(panels[1].text, u"ver 1.2.6");
    EXPECT_TRUE(panels[1].raised);
    EXPECT_EQ(panels[2].text, QStringLiteral("12月13日 (日)"));
    EXPECT_EQ(panels[2].widthTwips, 1300);
    EXPECT_EQ(panels[5].text, QStringLiteral("中京４日"));
    EXPECT_EQ(panels[5].widthTwips, 800);
    EXPECT_EQ(panels[6].text, QStringLiteral("3点"));
    EXPECT_EQ(panels[6].widthTwips, 1840);
    EXPECT_EQ(panels[6].align, HAlign::Right);
}
