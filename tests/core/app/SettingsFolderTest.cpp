#include "app/SettingsFolder.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

namespace {

TEST(SettingsFolderTest, ProgramFolderUnlessReadOnlyWithoutSettingsFile) {
    QTemporaryDir program;
    const QString programDir = program.path() + QStringLiteral("/");
    const QString config = QStringLiteral("/home/u/.config/Morv");

    EXPECT_EQ(morv::chooseSettingsFolder(programDir, true, config), programDir);
    EXPECT_EQ(morv::chooseSettingsFolder(programDir, false, config), config + QStringLiteral("/"));

    // A settings file beside a read-only program still wins, whatever the case of its name.
    QFile file(programDir + QStringLiteral("MORV.INI"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(morv::chooseSettingsFolder(programDir, false, config), programDir);
}

} // namespace
