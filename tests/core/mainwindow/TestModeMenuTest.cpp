#include "bets/TestModeMenu.h"

#include <gtest/gtest.h>
#include <vector>

using namespace morv;

namespace {

struct Case {
    const char* name;
    std::vector<MainCommand> clicks;
    bool on;
    bool withoutVotingData;
};

} // namespace

TEST(TestModeMenu, ClicksSwitchTheModeAndItsVariant) {
    using C = MainCommand;
    const Case cases[] = {
        {"without data", {C::TestWithoutVotingData}, true, true},
        {"without data twice", {C::TestWithoutVotingData, C::TestWithoutVotingData}, false, false},
        {"auto data", {C::TestAutoVotingData}, true, false},
        {"auto data twice", {C::TestAutoVotingData, C::TestAutoVotingData}, false, false},
        {"without, then auto", {C::TestWithoutVotingData, C::TestAutoVotingData}, true, false},
        {"auto, then without", {C::TestAutoVotingData, C::TestWithoutVotingData}, true, true},
        {"off", {C::TestWithoutVotingData, C::TestOff}, false, false},
        {"off while off", {C::TestOff}, false, false},
    };
    for (const Case& c : cases) {
        PatTestMode mode;
        for (C click : c.clicks)
            clickTestModeItem(mode, click);
        EXPECT_EQ(mode.on, c.on) << c.name;
        EXPECT_EQ(mode.on && mode.withoutVotingData, c.withoutVotingData) << c.name;
        // The marks show the state: exactly one item in test mode, none outside it.
        EXPECT_EQ(isTestModeItemChecked(mode, C::TestWithoutVotingData),
                  c.on && c.withoutVotingData)
            << c.name;
        EXPECT_EQ(isTestModeItemChecked(mode, C::TestAutoVotingData), c.on && !c.withoutVotingData)
            << c.name;
        EXPECT_EQ(modePanelText(mode), c.on ? u"テストモード" : u"送出モード") << c.name;
    }
}
