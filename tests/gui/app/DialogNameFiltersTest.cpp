// The open dialog's filters: the label shown, the patterns filtered by.
#include "app/SystemDesktop.h"

#include <gtest/gtest.h>

using namespace morv::gui;
using namespace Qt::Literals::StringLiterals;

TEST(DialogNameFilters, ALabelFiltersByItsParenthesisOrByThePatternsAfterABar) {
    EXPECT_EQ(dialogNameFilters({u"BETﾌｧｲﾙ (*.bet)"_s, u"全てのﾌｧｲﾙ (*.*)"_s,
                                 u"オッズファイル(j*.lzh)|j*.lzh;kd*.lzh"_s, u"x|*.*"_s}),
              (QStringList{u"BETﾌｧｲﾙ (*.bet) (*.bet)"_s, u"全てのﾌｧｲﾙ (*.*) (*)"_s,
                           u"オッズファイル(j*.lzh) (j*.lzh kd*.lzh)"_s, u"x (*)"_s}));
}
