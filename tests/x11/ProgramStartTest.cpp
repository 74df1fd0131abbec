#include "ProgramStart.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace morv;

namespace {

void writeFile(const QString& path, const QByteArray& content, bool executable) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
}

// The text of `path` once it has been written, waiting up to 5 s for it.
QString awaitFile(const QString& path) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(path).size() > 0; }, 5000))
        << path.toStdString();
    QTest::qWait(50);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

TEST(ProgramStartTest, AnExecutableStartsDirectlyInItsFolder) {
    QTemporaryDir dir;
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    writeFile(folder + u"/start.sh"_qs, "#!/bin/sh\npwd -P > started.txt\n", true);

    EXPECT_TRUE(startProgramInItsFolder(folder + u"/start.sh"_qs));
    EXPECT_EQ(awaitFile(folder + u"/started.txt"_qs), folder + u'\n');
}

TEST(ProgramStartTest, AWindowsProgramStartsThroughWine) {
    QTemporaryDir dir;
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    // A stand-in "wine" first on the search path notes its folder and its argument.
    QDir(folder).mkdir(u"bin"_qs);
    writeFile(folder + u"/bin/wine"_qs, "#!/bin/sh\n{ pwd -P; echo \"$1\"; } > ../wine.txt\n",
              true);
    QDir(folder).mkdir(u"pat"_qs);
    const QString program = folder + u"/pat/PAT98.exe"_qs;
    writeFile(program, QByteArray("MZ\x90\0\x03", 5), false);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(folder + u"/bin:"_qs) + path);

    const bool started = startProgramInItsFolder(program);
    qputenv("PATH", path);

    EXPECT_TRUE(started);
    EXPECT_EQ(awaitFile(folder + u"/wine.txt"_qs), folder + u"/pat\n"_qs + program + u'\n');
}

TEST(ProgramStartTest, RefusesWhatIsNeitherKindOfProgram) {
    QTemporaryDir dir;
    writeFile(dir.filePath(u"notes.txt"_qs), "#!/bin/sh\n", false);
    EXPECT_FALSE(startProgramInItsFolder(dir.filePath(u"notes.txt"_qs)));
    EXPECT_FALSE(startProgramInItsFolder(dir.filePath(u"PAT98.exe"_qs)));
    EXPECT_FALSE(startProgramInItsFolder(dir.path()));
}
