#include "bets/WebLinks.h"
#include "TextFileWriter.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;

TEST(WebLinks, TheHelpDocumentBesideTheProgramAtItsContentsOrKeywords) {
    QTemporaryDir dir;
    const QString programDir = dir.path() + u'/';
    ASSERT_TRUE(test::writeCp932Lines(programDir + QStringLiteral("MORV.HTML"), {}));

    const QUrl contents = helpPage(programDir, HelpPart::Contents);
    EXPECT_EQ(contents.toLocalFile(), programDir + QStringLiteral("MORV.HTML"));
    EXPECT_FALSE(contents.hasFragment());
    const QUrl keywords = helpPage(programDir, HelpPart::Keywords);
    EXPECT_EQ(keywords.toLocalFile(), contents.toLocalFile());
    EXPECT_EQ(keywords.fragment(), kHelpKeywordAnchor);
}

TEST(WebLinks, TheMakersLinksOpenTheHelpAndTheOthersTheServicesHomePages) {
    const QString programDir = QStringLiteral("/opt/morv/");
    EXPECT_EQ(WebTovel(0, programDir), helpPage(programDir, HelpPart::Contents));
    EXPECT_EQ(WebTovel(1, programDir), helpPage(programDir, HelpPart::Contents));
    EXPECT_EQ(WebTovel(2, programDir).host(), u"www.jra.go.jp");
    EXPECT_EQ(WebTovel(3, programDir).host(), u"jra-van.jp");
    EXPECT_EQ(WebTovel(4, programDir).host(), u"www.keibado.ne.jp");
    EXPECT_EQ(WebTovel(5, programDir), WebTovel(3, programDir));
    EXPECT_EQ(WebTovel(6, programDir), WebTovel(4, programDir));
    for (int link = 2; link <= 6; ++link)
        EXPECT_EQ(WebTovel(link, programDir).scheme(), u"https");
    EXPECT_TRUE(WebTovel(7, programDir).isEmpty());
}
