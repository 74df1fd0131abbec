#include "app/WarsForm.h"
#include "TextStreaming.h"

#include <gtest/gtest.h>

using namespace morv;
using namespace Qt::StringLiterals;

TEST(WarsFormTest, OpeningShowsAmountsKindsFlagAndFolder) {
    Settings settings;
    settings.WarsA = u"1500"_s;
    settings.WarsB = u"0"_s;
    settings.WarsC = u""_s;
    settings.WarsD = u"abc"_s;
    settings.WarsE = settings.WarsF = settings.WarsG = u"200"_s;
    settings.WarsKindB = 1;
    settings.WarsKindG = 1;
    settings.WarsAxisBet = true;
    settings.WarsDir = u"/wars/"_s;

    const WarsFormValues form = warsFormValues(settings);
    EXPECT_EQ(form.amounts[0], u"1500");
    EXPECT_EQ(form.amounts[1], u"100");
    EXPECT_EQ(form.amounts[2], u"100");
    EXPECT_EQ(form.amounts[3], u"100");
    EXPECT_EQ(form.kindDown, (std::array<bool, 7>{false, true, false, false, false, false, true}));
    EXPECT_TRUE(form.axisBet);
    EXPECT_EQ(form.folder, u"/wars/");
}

TEST(WarsFormTest, ClosingStoresNumbersHundredForNothingAndTheFolderWithItsSlash) {
    const std::pair<const char16_t*, const char16_t*> amounts[] = {
        {u"300", u"300"}, {u" 1 200", u"1200"}, {u"0", u"100"},
        {u"", u"100"},    {u"abc", u"100"},     {u"12x", u"12"},
    };
    const std::pair<const char16_t*, const char16_t*> folders[] = {
        {u"/wars", u"/wars/"}, {u" /wars/ ", u"/wars/"}, {u"/", u""}, {u"", u""}};

    for (const auto& [field, stored] : amounts) {
        Settings settings;
        CurrentFolders current;
        WarsFormValues form = warsFormValues(settings);
        form.amounts[0] = form.amounts[6] = QString::fromUtf16(field);
        closeWarsForm(form, settings, current);
        EXPECT_EQ(settings.WarsA, QString::fromUtf16(stored)) << QString::fromUtf16(field);
        EXPECT_EQ(settings.WarsG, QString::fromUtf16(stored)) << QString::fromUtf16(field);
    }
    for (const auto& [field, stored] : folders) {
        Settings settings;
        CurrentFolders current{u"/pat/"_s, u"/odds/"_s, u"/bet/"_s, u"/old/"_s};
        WarsFormValues form = warsFormValues(settings);
        form.folder = QString::fromUtf16(field);
        closeWarsForm(form, settings, current);
        EXPECT_EQ(settings.WarsDir, QString::fromUtf16(stored));
        EXPECT_EQ(current.WarsDir, settings.WarsDir);
        EXPECT_EQ(current.BetDir, u"/bet/");
    }
}

TEST(WarsFormTest, ClosingStoresKindsAndTheAxisFlag) {
    Settings settings;
    settings.WarsKindA = 1;
    CurrentFolders current;
    WarsFormValues form = warsFormValues(settings);
    form.kindDown = {false, false, true, false, false, true, true};
    form.axisBet = true;
    closeWarsForm(form, settings, current);
    const int16_t kinds[] = {settings.WarsKindA, settings.WarsKindB, settings.WarsKindC,
                             settings.WarsKindD, settings.WarsKindE, settings.WarsKindF,
                             settings.WarsKindG};
    const int16_t expected[] = {0, 0, 1, 0, 0, 1, 1};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(kinds[i], expected[i]) << i;
    EXPECT_TRUE(settings.WarsAxisBet);
}
