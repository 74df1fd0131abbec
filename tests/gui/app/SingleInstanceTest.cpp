#include "app/SingleInstance.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

using namespace morv::gui;

// Two copies started on the same program folder must find each other whatever environment each
// was started in, and whichever path to the folder each was given.
TEST(SingleInstanceTest, TheLockDependsOnlyOnTheFolderAndTheUser) {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(dir.path(), link));

    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    SingleInstance first(dir.path());
    ASSERT_TRUE(first.acquire());
    qputenv("XDG_RUNTIME_DIR", QTemporaryDir().path().toUtf8());
    qputenv("TMPDIR", dir.path().toUtf8());
    SingleInstance throughLink(link);
    SingleInstance elsewhere(dir.path() + QStringLiteral("/"));
    EXPECT_FALSE(throughLink.acquire());
    EXPECT_FALSE(elsewhere.acquire());
    EXPECT_EQ(SingleInstance::lockPath(link), SingleInstance::lockPath(dir.path()));
    qputenv("XDG_RUNTIME_DIR", runtime);
    qunsetenv("TMPDIR");

    QTemporaryDir other;
    SingleInstance another(other.path());
    EXPECT_TRUE(another.acquire());
}
