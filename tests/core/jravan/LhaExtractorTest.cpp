// Extraction of LHA archives: names in code page 932, every header level, and the archives that
// must be refused whole.
#include "racedata/LhaExtractor.h"
#include "racedata/LhaCrc16.h"
#include "racedata/LhaMemberName.h"

#include "app/Cp932.h"
#include "LhaArchiveWriter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray sjis(const QString& text) {
    return cp932::encode(text);
}

class LhaExtraction : public ::testing::Test {
  protected:
    QString archivePath() const { return m_dir.filePath(u"test.lzh"_s); }
    QString folder() const { return m_dir.filePath(u"work"_s); }

    ArchiveExtraction extract(const QByteArray& archive, const ArchiveProgressFn& progress = {}) {
        QDir().mkpath(folder());
        QFile file(archivePath());
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(archive);
        file.close();
        return LhaExtractor().extractAll(archivePath(), folder(), progress);
    }
    ArchiveExtraction extract(const std::vector<LhaMember>& members) {
        return extract(lhaArchive(members));
    }

    // Every file and folder below the working folder, relative to it.
    QStringList written() const {
        QStringList entries;
        QDirIterator it(folder(),
                        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries.append(QDir(folder()).relativeFilePath(it.next()));
        entries.sort();
        return entries;
    }

    QByteArray fileBytes(const QString& relative) const {
        QFile file(folder() + u'/' + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

  private:
    QTemporaryDir m_dir;
};

} // namespace

TEST(LhaCrc16, MatchesTheCheckValueAndContinuesAcrossPieces) {
    EXPECT_EQ(updateLhaCrc16(0, "123456789"), 0xBB3D);
    QByteArray random(70000, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char& c : random)
        c = char(generator.bounded(256));
    const std::uint16_t whole = updateLhaCrc16(0, random);
    EXPECT_EQ(whole, lhaCrc16(random)); // the writer's own, bit by bit
    EXPECT_EQ(updateLhaCrc16(updateLhaCrc16(0, random.first(12345)), random.sliced(12345)), whole);
}

TEST(LhaMemberName, SplitsAtSeparatorsOutsideDoubleByteCharactersAndRefusesUnsafeNames) {
    struct Case {
        const char* what;
        QByteArray directory;
        QByteArray name;
        QStringList parts;   // empty: refused
        QString refusalPart; // a word of the refusal
    };
    const QByteArray so = sjis(u"ソ"_s); // 83 5C: the trail byte is "\"
    ASSERT_EQ(so, QByteArray("\x83\x5C"));
    for (const Case& c : {
             Case{"plain", "", "JracDen1.dat", {u"JracDen1.dat"_s}, {}},
             Case{"level 0 folders", "", "a\\b\\c.dat", {u"a"_s, u"b"_s, u"c.dat"_s}, {}},
             Case{"slash", "", "a/c.dat", {u"a"_s, u"c.dat"_s}, {}},
             Case{"directory extension",
                  "a\xFF"
                  "b\xFF",
                  "c.dat",
                  {u"a"_s, u"b"_s, u"c.dat"_s},
                  {}},
             Case{"trail byte 0x5C", "", so + "\\" + so + ".dat", {u"ソ"_s, u"ソ.dat"_s}, {}},
             Case{"trail byte 0x5C in the directory",
                  so + "\xFF",
                  so + so,
                  {u"ソ"_s, u"ソソ"_s},
                  {}},
             Case{"dot folders dropped", "", "./a//b.dat", {u"a"_s, u"b.dat"_s}, {}},
             Case{"absolute", "", "/etc/passwd", {}, u"absolute"_s},
             Case{"absolute, backslash", "", "\\tmp\\x", {}, u"absolute"_s},
             Case{"absolute directory extension", "\xFFtmp\xFF", "x", {}, u"absolute"_s},
             Case{"drive", "", "C:\\x", {}, u"drive"_s},
             Case{"drive without separator", "", "C:x", {}, u"drive"_s},
             Case{"dot dot", "", "..\\..\\x", {}, u".."_s},
             Case{"dot dot inside", "a\xFF..\xFF", "x", {}, u".."_s},
             Case{"control character", "", QByteArray("a\x01.dat"), {}, u"control"_s},
         }) {
        const LhaMemberPath path = lhaMemberPath({c.directory, c.name});
        EXPECT_EQ(path.parts, c.parts) << c.what;
        if (c.parts.isEmpty())
            EXPECT_TRUE(path.refusal.contains(c.refusalPart))
                << c.what << ": " << path.refusal.toStdString();
        else
            EXPECT_TRUE(path.safe()) << c.what << ": " << path.refusal.toStdString();
    }
    EXPECT_FALSE(lhaMemberPath({"", "a\\"}).namesFile);
    EXPECT_TRUE(lhaMemberPath({"a", "b"}).namesFile);
}

TEST_F(LhaExtraction, WritesEveryMemberUnderItsCp932NameAtEveryHeaderLevel) {
    // ソ and 表 end in the byte "\": read as a separator they would split the names.
    std::vector<LhaMember> members;
    for (int level : {0, 1, 2})
        members.push_back(
            lhaFile(u"表%1/ソ予定.dat"_s.arg(level), "level " + QByteArray::number(level), level));
    members.push_back(lhaFile(u"JracDen1.dat"_s, QByteArray(70000, 'x'), 2));
    members.push_back(lhaFile(u"empty.dat"_s, {}, 1));
    const ArchiveExtraction extraction = extract(members);
    ASSERT_TRUE(extraction.extracted()) << extraction.refusal.toStdString();
    EXPECT_EQ(extraction.files,
              (QStringList{u"表0/ソ予定.dat"_s, u"表1/ソ予定.dat"_s, u"表2/ソ予定.dat"_s,
                           u"JracDen1.dat"_s, u"empty.dat"_s}));
    EXPECT_EQ(written(),
              (QStringList{u"JracDen1.dat"_s, u"empty.dat"_s, u"表0"_s, u"表0/ソ予定.dat"_s,
                           u"表1"_s, u"表1/ソ予定.dat"_s, u"表2"_s, u"表2/ソ予定.dat"_s}));
    EXPECT_EQ(fileBytes(u"表1/ソ予定.dat"_s), "level 1");
    EXPECT_EQ(fileBytes(u"JracDen1.dat"_s), QByteArray(70000, 'x'));
    EXPECT_EQ(fileBytes(u"empty.dat"_s), "");
}

TEST_F(LhaExtraction, FolderEntriesAreSkipped) {
    LhaMember folderEntry;
    folderEntry.method = "-lhd-";
    folderEntry.directory = "sub";
    const ArchiveExtraction extraction =
        extract({folderEntry, lhaFile(u"sub/a.dat"_s, "a"), lhaFile(u"b.dat"_s, "b", 0)});
    ASSERT_TRUE(extraction.extracted()) << extraction.refusal.toStdString();
    EXPECT_EQ(written(), (QStringList{u"b.dat"_s, u"sub"_s, u"sub/a.dat"_s}));
}

TEST_F(LhaExtraction, UnsafeOrDamagedArchivesAreRefusedWholeBeforeAnythingIsWritten) {
    const LhaMember good = lhaFile(u"JracDen1.dat"_s, "races\r\n");
    const auto named = [](const QByteArray& name, int level) {
        LhaMember m;
        m.name = name;
        m.data = "x";
        m.level = level;
        return m;
    };
    const auto inFolder = [](const QByteArray& directory, int level) {
        LhaMember m;
        m.directory = directory;
        m.name = "x";
        m.data = "x";
        m.level = level;
        return m;
    };
    const auto link = [](int level) {
        LhaMember m;
        m.name = "passwd";
        m.linkTarget = "/etc/passwd";
        m.level = level;
        m.os = 'U';
        return m;
    };
    const auto withMode = [](std::uint16_t mode) {
        LhaMember m = lhaFile(u"node"_s, {}, 2);
        m.unixMode = mode;
        m.os = 'U';
        return m;
    };
    LhaMember bomb = lhaFile(u"bomb.dat"_s, "tiny");
    bomb.originalSize = 200u * 1024 * 1024;
    LhaMember unknownMethod = lhaFile(u"odd.dat"_s, "x");
    unknownMethod.method = "-zz9-";

    struct Case {
        const char* what;
        std::vector<LhaMember> members;
        QString refusalPart;
    };
    std::vector<Case> cases = {
        {"absolute, level 0", {good, named("/tmp/x", 0)}, u"\"/tmp/x\" is an absolute path"_s},
        {"absolute, level 1", {good, inFolder("/tmp", 1)}, u"absolute"_s},
        {"absolute, level 2", {good, inFolder("/tmp", 2)}, u"absolute"_s},
        {"dot dot, level 0", {good, named("..\\..\\x", 0)}, u"\"../../x\" leads out"_s},
        {"dot dot, level 1", {good, inFolder("../..", 1)}, u"leads out"_s},
        {"dot dot, level 2", {good, inFolder("a/../..", 2)}, u"leads out"_s},
        {"drive, level 0", {good, named("C:\\x", 0)}, u"\"C:/x\" names a drive"_s},
        {"drive, level 2", {good, inFolder("D:", 2)}, u"names a drive"_s},
        {"link, level 0", {good, link(0)}, u"is a link"_s},
        {"link, level 1", {good, link(1)}, u"\"passwd|/etc/passwd\" is a link"_s},
        {"link, level 2", {good, link(2)}, u"is a link"_s},
        {"link by its mode", {good, withMode(0120777)}, u"\"node\" is a link"_s},
        {"character device", {good, withMode(020644)}, u"\"node\" is a device"_s},
        {"block device", {good, withMode(060644)}, u"is a device"_s},
        {"pipe", {good, withMode(010644)}, u"is a pipe"_s},
        {"member over 100 MB",
         {good, bomb},
         u"\"bomb.dat\" declares 209715200 bytes, more than the 100 MB"_s},
        {"unknown method",
         {good, unknownMethod},
         u"\"odd.dat\" is packed with the unknown method -zz9-"_s},
    };
    for (const Case& c : cases) {
        const ArchiveExtraction extraction = extract(c.members);
        EXPECT_EQ(extraction.outcome, ArchiveExtraction::Outcome::Refused) << c.what;
        EXPECT_TRUE(extraction.refusal.startsWith(u"test.lzh: "_s)) << c.what;
        EXPECT_TRUE(extraction.refusal.contains(c.refusalPart))
            << c.what << ": " << extraction.refusal.toStdString();
        EXPECT_EQ(written(), QStringList()) << c.what;
    }
}

TEST_F(LhaExtraction, ACutArchiveIsRefusedWhereverTheCutFalls) {
    const QByteArray first = lhaArchive({lhaFile(u"a.dat"_s, QByteArray(3000, 'a'))}, false);
    const QByteArray whole = lhaArchive({lhaFile(u"a.dat"_s, QByteArray(3000, 'a')),
                                         lhaFile(u"JracDen1.dat"_s, QByteArray(5000, 'b'))});
    struct Case {
        const char* what;
        qsizetype length;
        QString refusalPart;
    };
    for (const Case& c : {
             Case{"inside the first member's data", 1000, u"\"a.dat\" is cut short"_s},
             Case{"inside the second header", first.size() + 10, u"after member \"a.dat\""_s},
             Case{"inside the last member's data", whole.size() - 100,
                  u"\"JracDen1.dat\" is cut short"_s},
         }) {
        const ArchiveExtraction extraction = extract(whole.first(c.length));
        EXPECT_EQ(extraction.outcome, ArchiveExtraction::Outcome::Refused) << c.what;
        EXPECT_TRUE(extraction.refusal.contains(c.refusalPart))
            << c.what << ": " << extraction.refusal.toStdString();
        EXPECT_EQ(written(), QStringList()) << c.what;
    }
    // Without its end mark, or padded with end-of-file bytes, an archive is whole.
    EXPECT_TRUE(extract(whole.chopped(1)).extracted());
    EXPECT_TRUE(extract(whole + "\x1A\x1A").extracted());
}

TEST_F(LhaExtraction, BytesThatDoNotMatchTheirHeaderRefuseTheArchive) {
    LhaMember badCrc = lhaFile(u"JracDen1.dat"_s, "races");
    badCrc.crc = std::uint16_t(lhaCrc16("races") ^ 1);
    LhaMember longer = lhaFile(u"JracDen1.dat"_s, "races");
    longer.originalSize = 10; // the stored bytes hold 5
    LhaMember shorter = lhaFile(u"JracDen1.dat"_s, "races");
    shorter.originalSize = 3;

    struct Case {
        const char* what;
        LhaMember member;
        QString refusalPart;
    };
    for (const Case& c : {
             Case{"bad CRC", badCrc,
                  u"\"JracDen1.dat\" is damaged: its bytes do not match the CRC"_s},
             Case{"fewer bytes than declared", longer, u"5 of its 10 bytes"_s},
             // The reader stops at the declared length: the CRC tells the rest was lost.
             Case{"more bytes than declared", shorter, u"\"JracDen1.dat\" is damaged"_s},
         }) {
        const ArchiveExtraction extraction = extract({lhaFile(u"first.dat"_s, "fine"), c.member});
        EXPECT_EQ(extraction.outcome, ArchiveExtraction::Outcome::Refused) << c.what;
        EXPECT_TRUE(extraction.refusal.contains(c.refusalPart))
            << c.what << ": " << extraction.refusal.toStdString();
    }
}

TEST_F(LhaExtraction, WhatIsNoArchiveIsRefused) {
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("JracDen1.dat is plain text\r\n"), QByteArray(1, '\0')}) {
        const ArchiveExtraction extraction = extract(bytes);
        EXPECT_EQ(extraction.outcome, ArchiveExtraction::Outcome::Refused) << bytes.toStdString();
        EXPECT_TRUE(extraction.refusal.contains(u"no LHA archive"_s))
            << extraction.refusal.toStdString();
    }
    const ArchiveExtraction missing =
        LhaExtractor().extractAll(folder() + u"/none.lzh"_s, folder(), {});
    EXPECT_TRUE(missing.refusal.endsWith(u"none.lzh: does not exist"_s))
        << missing.refusal.toStdString();
    const ArchiveExtraction isFolder = LhaExtractor().extractAll(QDir::tempPath(), folder(), {});
    EXPECT_TRUE(isFolder.refusal.endsWith(u"is not a regular file"_s));
}

TEST_F(LhaExtraction, ProgressCountsTheBytesAndCanStopTheExtraction) {
    const std::vector<LhaMember> members = {lhaFile(u"a.dat"_s, QByteArray(3'000'000, 'a')),
                                            lhaFile(u"b.dat"_s, QByteArray(500, 'b'))};
    std::vector<ArchiveProgress> heard;
    const ArchiveExtraction extraction =
        extract(lhaArchive(members), [&](const ArchiveProgress& p) {
            heard.push_back(p);
            return true;
        });
    ASSERT_TRUE(extraction.extracted());
    ASSERT_GE(heard.size(), 3u); // each member's start and within the long one
    EXPECT_EQ(heard.front().member, u"a.dat");
    EXPECT_EQ(heard.back().member, u"b.dat");
    EXPECT_EQ(heard.back().bytesDone, 3'000'000);
    for (std::size_t i = 1; i < heard.size(); ++i)
        EXPECT_GE(heard[i].bytesDone, heard[i - 1].bytesDone);
    for (const ArchiveProgress& p : heard)
        EXPECT_EQ(p.bytesTotal, 3'000'500);

    int calls = 0;
    const ArchiveExtraction stopped =
        extract(lhaArchive(members), [&](const ArchiveProgress&) { return ++calls < 2; });
    EXPECT_EQ(stopped.outcome, ArchiveExtraction::Outcome::Cancelled);
}
