// Archives packed by another LHA archiver (-lh5-, -lh6-, -lh7-), made once and kept here as
// bytes: the extractor reads what real archives hold, not only the stored members the tests
// write themselves.
#include "racedata/jravan/JvanImport.h"
#include "racedata/LhaExtractor.h"

#include "app/Cp932.h"
#include "JvanRecordWriter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// JracDen1.dat and JracUmaj.dat of a 中山 race of two runners on 2002-01-05, as
// jvanMeetingDay(2002-01-05, "06", 1, 2) writes them with one horse record per runner named
// after it; both -lh5-, header level 2.
const QByteArray kRaceCardLh5 = QByteArray::fromHex(
    "2e002d6c68352d9c000000b7050000c0ea363c2002edd04a0500000c3b0f00014a72616344656e312e646174"
    "00000081535291c5fe1fe4f3e99bdd7ef5688aa331f63819684cb2327a024a5a8c84b80d63803ea154243474"
    "9407014e2252ed2a238ab8601820e08b8af8b0ec52e186f67d3a73eab880184d582ec60b203ca1b985d0843d"
    "3624009f49e1f0f74d62fc4eeb834301cf8e0968825bec1475473c766bd14ffa6e739785d1125a76f79ecaa9"
    "7bdfbb8cb94e5067e5f5f47cd720f0f9764e8faf654a953f96d82e002d6c68352da600000082160000c0ea36"
    "3c2002f7424a050000cdcb0f00014a726163556d616a2e646174000000b25a6ca36914ff47419fe99fe628a6"
    "d002283432ec2698b506031586c4728110eea08ea10ea23ea06ea15fb50bb081041db2cb2b568597d3e2d7bd"
    "fb7e2f56ab67cf3e19f5e9c5e8eddfadba776d5b2a9ecdfe49d8fbec7e155f486af865e3cff3115711e71277"
    "130713971427cd1d000023f63f63f40000000000001ba1087e9af57bcd0394cd0266813340a99a06279628b7"
    "7a3a000047ec7ec7eccd02630f1fbfd9a00000");

// "ソ表の予定" and CR LF three times, as ソ表0.txt (-lh5-, level 0), ソ表1.txt (-lh6-, level 1)
// and ソ表2.txt (-lh7-, level 2): ソ and 表 end in the byte "\".
const QByteArray kNamesLh567 = QByteArray::fromHex(
    "1f262d6c68352d1b000000240000000060252c200009835c955c302e747874a27a000d3a699145b3f87a3ae4"
    "235ae08910481e4310249646e15cd7b0227d2d6c68362d20000000240000000060252c200109835c955c312e"
    "747874a27a4a0500003e420000000d3a699145b3f87a3ae4235ae08910481e4310092591b85735ec2b002d6c"
    "68372d1b00000024000000c0ea363c2002a27a4a050000cf430c0001835c955c322e7478740000000d3a6991"
    "45b3f87a3ae4235ae08910481e4310092591b85735ec00");

class PackedArchive : public ::testing::Test {
  protected:
    QString write(const QByteArray& archive) const {
        const QString path = m_dir.filePath(u"packed.lzh"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(archive);
        return path;
    }
    QString folder() const {
        QDir().mkpath(m_dir.filePath(u"out"_s));
        return m_dir.filePath(u"out"_s);
    }
    QByteArray read(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

  private:
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(PackedArchive, EveryPackingMethodAndHeaderLevelExtractsItsCp932Names) {
    const ArchiveExtraction extraction =
        LhaExtractor().extractAll(write(kNamesLh567), folder(), {});
    ASSERT_TRUE(extraction.extracted()) << extraction.refusal.toStdString();
    EXPECT_EQ(extraction.files, (QStringList{u"ソ表0.txt"_s, u"ソ表1.txt"_s, u"ソ表2.txt"_s}));
    const QByteArray text = cp932::encode(u"ソ表の予定\r\nソ表の予定\r\nソ表の予定\r\n"_s);
    for (const QString& name : extraction.files)
        EXPECT_EQ(read(folder() + u'/' + name), text) << name.toStdString();
}

TEST_F(PackedArchive, APackedRaceCardImportsTheSameFilesAsTheRecordsItWasMadeFrom) {
    const QString jvanDir = folder() + u"/jvan/"_s;
    QDir().mkpath(jvanDir);
    LhaExtractor extractor;
    const ArchiveImportResult result =
        Jvan_Import(JvanImportMode::RaceCard, write(kRaceCardLh5), jvanDir, extractor);
    ASSERT_EQ(result.outcome, ArchiveImportResult::Outcome::Imported)
        << result.message.toStdString();
    const std::vector<JvanRace> races = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 1, 2);
    QByteArray horses;
    for (const JvanRunner& runner : races[0].runners) {
        JvanHorse horse;
        horse.name = runner.name;
        horses += jvanHorseRecord(horse);
    }
    EXPECT_EQ(read(jvanDir + u"中山20020105.den"_s), jvanRaceRecord(races[0]));
    EXPECT_EQ(read(jvanDir + u"中山20020105.uma"_s), horses);
}

TEST_F(PackedArchive, APackedMemberWhoseBytesWereDamagedIsRefused) {
    for (qsizetype at : {kRaceCardLh5.size() - 20, qsizetype(120)}) {
        QByteArray damaged = kRaceCardLh5;
        damaged[at] = char(damaged[at] ^ 0x5A);
        const ArchiveExtraction extraction =
            LhaExtractor().extractAll(write(damaged), folder(), {});
        EXPECT_EQ(extraction.outcome, ArchiveExtraction::Outcome::Refused) << at;
        EXPECT_TRUE(extraction.refusal.contains(u"damaged"_s))
            << at << ": " << extraction.refusal.toStdString();
    }
}
