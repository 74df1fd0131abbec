#include "pat/OddsFileCleanup.h"
#include "RecordBytes.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;

namespace {

QStringList namesOf(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths)
        names.append(QFileInfo(path).fileName());
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

TEST(OddsFileCleanup, MatchesTheFivePatternsWhateverTheCase) {
    QTemporaryDir dir;
    const QStringList matching = {QStringLiteral("De-58B.jra"), QStringLiteral("ZO-58B.JRA"),
                                  QStringLiteral("uo-11C.jra"), QStringLiteral("Ut-58B.Jra"),
                                  QStringLiteral("Ks-5324B.jra")};
    const QStringList others = {QStringLiteral("Uy-a.jra"),    QStringLiteral("To-58B.jra"),
                                QStringLiteral("Lg-01.jra"),   QStringLiteral("De-58B.jra.bak"),
                                QStringLiteral("xDe-58B.jra"), QStringLiteral("Ka-annai.jra"),
                                QStringLiteral("De-58B.txt")};
    for (const QString& name : matching + others)
        writeDataFile(dir.path(), name, "x");
    QDir(dir.path()).mkdir(QStringLiteral("De-folder.jra"));

    const std::optional<QStringList> found = OddsFilesToDelete(dir.path());
    ASSERT_TRUE(found.has_value());
    QStringList expected = matching;
    expected.sort(Qt::CaseInsensitive);
    EXPECT_EQ(namesOf(*found), expected);

    EXPECT_EQ(DeleteOddsFiles(*found), QStringList());
    EXPECT_EQ(OddsFilesToDelete(dir.path()), QStringList());
    for (const QString& name : others)
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
}

TEST(OddsFileCleanup, MissingFolderIsNotAnEmptyFolder) {
    QTemporaryDir dir;
    EXPECT_EQ(OddsFilesToDelete(dir.path()), QStringList());
    EXPECT_FALSE(OddsFilesToDelete(dir.filePath(QStringLiteral("missing"))).has_value());
}

TEST(OddsFileCleanup, ReportsWhatCouldNotBeDeleted) {
    QTemporaryDir dir;
    const QString gone = dir.filePath(QStringLiteral("De-111.jra")); // never existed
    const QString stuck = dir.filePath(QStringLiteral("Zo-111.jra"));
    QDir().mkpath(stuck + QStringLiteral("/inside")); // a non-empty folder cannot be removed so
    const QString plain = writeDataFile(dir.path(), QStringLiteral("Uo-111.jra"), "x");

    EXPECT_EQ(DeleteOddsFiles({gone, stuck, plain}), QStringList{stuck});
    EXPECT_FALSE(QFileInfo::exists(plain));
}
