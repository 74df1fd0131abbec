#include "app/Folders.h"
#include "RecordBytes.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;

TEST(MakeFolders, CreatesEveryMissingFolderAlongThePath) {
    QTemporaryDir dir;
    const struct {
        const char16_t* path;
        const char16_t* made;
    } cases[] = {
        {u"/a/b/c/", u"/a/b/c"}, {u"/a/b/d", u"/a/b/d"}, // no separator at the end
        {u"/e/f  ", u"/e/f"},                            // trailing blanks are not part of the name
        {u"/g//h/", u"/g/h"},                            // a doubled separator
        {u"/a/b/c/", u"/a/b/c"},                         // everything there already
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(MakeFolders(dir.path() + QString::fromUtf16(c.path)));
        EXPECT_TRUE(QFileInfo(dir.path() + QString::fromUtf16(c.made)).isDir())
            << QString::fromUtf16(c.path).toStdString();
    }
}

TEST(MakeFolders, SwallowsErrors) {
    QTemporaryDir dir;
    const QString file = writeDataFile(dir.path(), QStringLiteral("file"), "x");
    EXPECT_TRUE(MakeFolders(file + QStringLiteral("/sub/deeper/")));
    EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("/sub")));
    EXPECT_TRUE(QFileInfo(file).isFile());
}
