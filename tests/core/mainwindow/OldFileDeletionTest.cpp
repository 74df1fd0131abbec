#include "bets/OldFileDeletion.h"
#include "app/CurrentFolders.h"
#include "TextFileWriter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace morv;
using namespace Qt::Literals::StringLiterals;

namespace {

QStringList namesOf(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names.append(QFileInfo(path).fileName());
    names.sort();
    return names;
}

class OldFileDeletionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folders.OddsDir = dir.path() + QStringLiteral("/odds/");
        folders.BetDir = dir.path() + QStringLiteral("/bets/");
    }
    void touch(const QString& folder, const QString& name) {
        QDir().mkpath(folder);
        ASSERT_TRUE(test::writeCp932Lines(folder + name, {QStringLiteral("x")}));
    }

    QTemporaryDir dir;
    CurrentFolders folders;
};

} // namespace

TEST_F(OldFileDeletionTest, AMissingFolderMeansNothingAtAll) {
    EXPECT_FALSE(oldFilesToDelete(OldFiles::Odds, folders));
    EXPECT_FALSE(oldFilesToDelete(OldFiles::Bets, folders));
    folders.OddsDir.clear();
    EXPECT_FALSE(oldFilesToDelete(OldFiles::Odds, folders));
}

TEST_F(OldFileDeletionTest, AnEmptyFolderGivesTheNothingToDeleteMessage) {
    touch(folders.OddsDir, QStringLiteral("Uy-a.jra"));
    touch(folders.BetDir, QStringLiteral("notes.doc"));
    const auto odds = oldFilesToDelete(OldFiles::Odds, folders);
    ASSERT_TRUE(odds);
    EXPECT_TRUE(odds->paths.isEmpty());
    EXPECT_EQ(odds->noneMessage, u"削除するオッズファイルはありませんでした");
    EXPECT_EQ(odds->question, u"全てのオッズファイルを削除しますか");
    const auto bets = oldFilesToDelete(OldFiles::Bets, folders);
    ASSERT_TRUE(bets);
    EXPECT_TRUE(bets->paths.isEmpty());
    EXPECT_EQ(bets->noneMessage, u"削除する買目ファイルはありませんでした");
    EXPECT_EQ(bets->question, u"全ての買目ファイルを削除しますか");
}

TEST_F(OldFileDeletionTest, FindsTheFilesOfEveryPatternInAnyLetterCaseAndDeletesThem) {
    for (const char16_t* name :
         {u"De-54B.jra", u"ZO-541.JRA", u"Uo-541.jra", u"Ut-541.jra", u"Ks-45121.jra", u"Uy-a.jra"})
        touch(folders.OddsDir, QString::fromUtf16(name));
    for (const char16_t* name : {u"240101.bet", u"240101.CSV", u"wars240101.txt", u"a.doc"})
        touch(folders.BetDir, QString::fromUtf16(name));

    const auto odds = oldFilesToDelete(OldFiles::Odds, folders);
    ASSERT_TRUE(odds);
    EXPECT_EQ(namesOf(odds->paths),
              QStringList({u"De-54B.jra"_s, u"Ks-45121.jra"_s, u"Uo-541.jra"_s, u"Ut-541.jra"_s,
                           u"ZO-541.JRA"_s}));
    const auto bets = oldFilesToDelete(OldFiles::Bets, folders);
    ASSERT_TRUE(bets);
    EXPECT_EQ(namesOf(bets->paths),
              QStringList({u"240101.CSV"_s, u"240101.bet"_s, u"wars240101.txt"_s}));

    EXPECT_TRUE(deleteOldFiles(odds->paths).isEmpty());
    EXPECT_TRUE(deleteOldFiles(bets->paths).isEmpty());
    EXPECT_EQ(QDir(folders.OddsDir).entryList(QDir::Files), QStringList{u"Uy-a.jra"_s});
    EXPECT_EQ(QDir(folders.BetDir).entryList(QDir::Files), QStringList{u"a.doc"_s});
}
