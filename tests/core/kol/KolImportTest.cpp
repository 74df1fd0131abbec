// Kol_Import from an archive to the KOL data folder: what each kind of archive writes, and that an
// import that fails leaves the data folder as it was.
#include "racedata/kol/KolImport.h"
#include "racedata/kol/KolImportDialog.h"
#include "racedata/LhaExtractor.h"

#include "app/Settings.h"
#include "KolRecordWriter.h"
#include "LhaArchiveWriter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <map>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;
using Outcome = ArchiveImportResult::Outcome;

namespace {

const QDate kDay(2002, 1, 5);

// Two races at 東京 with 3 runners each and one at 中山 with 2, on one day.
std::vector<KolRace> twoVenues() {
    std::vector<KolRace> races = kolMeetingDay(kDay, u"04"_s, 2, 3);
    for (KolRace race : kolMeetingDay(kDay, u"05"_s, 1, 2)) {
        for (KolRunner& runner : race.runners)
            runner.name = u"中山"_s + runner.name;
        races.push_back(race);
    }
    return races;
}

// The odds records of the races, one per race.
QByteArray oddsOf(const std::vector<KolRace>& races, qsizetype length = 1504) {
    QByteArray bytes;
    for (const KolRace& race : races)
        bytes += kolKeyedLine(race.key, length);
    return bytes;
}

QByteArray linesOf(const QByteArray& lines, int first, int count, qsizetype length) {
    return lines.mid(first * length, count * length);
}

class KolImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(kolDir());
        // The working folders are made where the test can see them.
        m_oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tempDir()));
        QDir().mkpath(tempDir());
    }
    void TearDown() override { qputenv("TMPDIR", m_oldTemp); }

    QString kolDir() const { return m_dir.filePath(u"kol/"_s); }
    QString tempDir() const { return m_dir.filePath(u"tmp"_s); }
    QString archive(const QString& name, const std::vector<LhaMember>& members) const {
        const QString path = m_dir.filePath(name);
        writeLhaArchive(path, members);
        return path;
    }
    ArchiveImportResult import(const QString& path) {
        LhaExtractor extractor;
        return Kol_Import(path, kolDir(), extractor);
    }

    // Every file of the data folder with its bytes.
    std::map<QString, QByteArray> dataFolder() const {
        std::map<QString, QByteArray> files;
        for (const QString& name :
             QDir(kolDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QFile file(kolDir() + name);
            files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(folder)");
        }
        return files;
    }
    void put(const QString& name, const QByteArray& bytes) const {
        QFile file(kolDir() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QStringList leftInTemp() const {
        return QDir(tempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

  private:
    QTemporaryDir m_dir;
    QByteArray m_oldTemp;
};

QStringList namesOf(const std::vector<WrittenFile>& files) {
    QStringList names;
    for (const WrittenFile& file : files)
        names.append(u"%1 %2"_s.arg(file.name).arg(file.bytes));
    return names;
}

} // namespace

TEST_F(KolImportTest, ARaceCardArchiveGivesEachMeetingDayItsFilesHorsesFollowingTheirRunners) {
    const std::vector<KolRace> races = twoVenues();
    const QByteArray runners = kolRunnerLines(races);
    const QByteArray horses = kolHorseLines(races);
    const QString path = archive(u"h020105.lzh"_s, {lhaFile(u"kol_kis.kd2"_s, "staff"),
                                                    lhaFile(u"KOL_DEN1.KD2"_s, kolRaceLines(races)),
                                                    lhaFile(u"kol_den2.kd2"_s, runners),
                                                    lhaFile(u"kol_uma.kd2"_s, horses)});
    put(u"東京20020105.de1"_s, "old");
    const ArchiveImportResult first = import(path);
    ASSERT_EQ(first.outcome, Outcome::Imported) << first.message.toStdString();
    EXPECT_EQ(namesOf(first.written),
              (QStringList{u"東京20020105.de1 1558"_s, u"中山20020105.de1 779"_s,
                           u"東京20020105.de2 4458"_s, u"東京20020105.uma 30996"_s,
                           u"中山20020105.de2 1486"_s, u"中山20020105.uma 10332"_s}));
    const std::map<QString, QByteArray> once = dataFolder();
    EXPECT_EQ(once.size(), 6u);
    EXPECT_EQ(once.at(u"中山20020105.de1"_s), kolRaceRecord(races[2]));
    EXPECT_EQ(once.at(u"東京20020105.de2"_s), linesOf(runners, 0, 6, 743));
    EXPECT_EQ(once.at(u"中山20020105.de2"_s), linesOf(runners, 6, 2, 743));
    EXPECT_EQ(once.at(u"東京20020105.uma"_s), linesOf(horses, 0, 6, 5166));
    EXPECT_EQ(once.at(u"中山20020105.uma"_s), linesOf(horses, 6, 2, 5166));

    // Imported again, the files are replaced, not added to.
    EXPECT_EQ(import(path).outcome, Outcome::Imported);
    EXPECT_EQ(dataFolder(), once);
    EXPECT_EQ(leftInTemp(), QStringList());
}

TEST_F(KolImportTest, AnOddsArchiveKeepsEachOfItsFilesPerMeetingDay) {
    const std::vector<KolRace> races = twoVenues();
    // Staff and bloodline files listed first stop nothing.
    const QString path = archive(u"j020105.lzh"_s, {lhaFile(u"kol_ket.kd2"_s, "bloodlines"),
                                                    lhaFile(u"KOL_ODS.KD2"_s, oddsOf(races)),
                                                    lhaFile(u"kol_sei1.kd2"_s, oddsOf(races, 62))});
    const ArchiveImportResult result = import(path);
    ASSERT_EQ(result.outcome, Outcome::Imported) << result.message.toStdString();
    EXPECT_EQ(namesOf(result.written),
              (QStringList{u"東京20020105.se1 124"_s, u"中山20020105.se1 62"_s,
                           u"東京20020105.ods 3008"_s, u"中山20020105.ods 1504"_s}));
    EXPECT_EQ(dataFolder().at(u"中山20020105.ods"_s), kolKeyedLine(races[2].key, 1504));
}

TEST_F(KolImportTest, AnArchiveHoldingBothKindsGetsBothConverted) {
    const std::vector<KolRace> races = kolMeetingDay(kDay, u"04"_s, 1, 2);
    const ArchiveImportResult result =
        import(archive(u"h.lzh"_s, {lhaFile(u"kol_ods.kd2"_s, oddsOf(races)),
                                    lhaFile(u"kol_den1.kd2"_s, kolRaceLines(races)),
                                    lhaFile(u"kol_den2.kd2"_s, kolRunnerLines(races)),
                                    lhaFile(u"kol_uma.kd2"_s, kolHorseLines(races))}));
    ASSERT_EQ(result.outcome, Outcome::Imported) << result.message.toStdString();
    EXPECT_EQ(dataFolder().size(), 4u);
}

TEST_F(KolImportTest, AnArchiveWithoutKolFilesImportsNothing) {
    const ArchiveImportResult result =
        import(archive(u"k.lzh"_s, {lhaFile(u"kol_kis.kd2"_s, "staff")}));
    EXPECT_EQ(result.outcome, Outcome::NothingToImport);
    EXPECT_EQ(result.message, u"k.lzh holds no KOL race-card or odds file.");
    EXPECT_TRUE(dataFolder().empty());
    EXPECT_EQ(leftInTemp(), QStringList());
}

TEST_F(KolImportTest, ARaceCardArchiveWithoutItsHorseFileGivesTheRaceFilesOnlyAndSaysSo) {
    const std::vector<KolRace> races = twoVenues();
    const ArchiveImportResult result =
        import(archive(u"h.lzh"_s, {lhaFile(u"kol_den1.kd2"_s, kolRaceLines(races)),
                                    lhaFile(u"kol_den2.kd2"_s, kolRunnerLines(races))}));
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_EQ(result.message, u"h.lzh: no kol_uma.kd2, so only the race files were made. "
                              "東京20020105.de1 was written. 中山20020105.de1 was written.");
    EXPECT_EQ(dataFolder().size(), 2u);

    const ArchiveImportResult noRaces =
        import(archive(u"h.lzh"_s, {lhaFile(u"kol_den2.kd2"_s, kolRunnerLines(races)),
                                    lhaFile(u"kol_uma.kd2"_s, kolHorseLines(races))}));
    EXPECT_EQ(noRaces.outcome, Outcome::Failed);
    EXPECT_EQ(noRaces.message, u"h.lzh: no kol_den1.kd2, so no race-card file was made. "
                               "Nothing was imported.");
}

TEST_F(KolImportTest, AFailedImportLeavesTheOldFilesAsTheyWere) {
    const std::vector<KolRace> races = twoVenues();
    put(u"東京20020105.de1"_s, "old races");
    put(u"東京20020105.ods"_s, "old odds");
    const std::map<QString, QByteArray> before = dataFolder();

    LhaMember badCrc = lhaFile(u"kol_uma.kd2"_s, kolHorseLines(races));
    badCrc.crc = 0;
    LhaMember climbing = lhaFile(u"x"_s, "x", 0);
    climbing.name = "..\\..\\kol\\東京20020105.de1";
    QByteArray shortLine = kolRaceLines(races);
    shortLine.remove(10, 1);
    QByteArray oneHorseShort = kolHorseLines(races);
    oneHorseShort.chop(5166);
    std::vector<KolRace> climbingDate = races;
    climbingDate[2].key.month = u"/."_s;
    const LhaMember raceFile = lhaFile(u"kol_den1.kd2"_s, kolRaceLines(races));
    const LhaMember runnerFile = lhaFile(u"kol_den2.kd2"_s, kolRunnerLines(races));
    const LhaMember horseFile = lhaFile(u"kol_uma.kd2"_s, kolHorseLines(races));
    struct Case {
        const char* what;
        std::vector<LhaMember> members;
        QString message;
    };
    for (const Case& c : {
             Case{"bad CRC after good members",
                  {raceFile, runnerFile, badCrc},
                  u"h.lzh: member \"kol_uma.kd2\" is damaged: its bytes do not match the CRC of "
                  "its header. Nothing was imported."_s},
             Case{"a name that climbs out", {raceFile, climbing}, u"leads out of its folder"_s},
             Case{"a race line cut short",
                  {lhaFile(u"kol_den1.kd2"_s, shortLine)},
                  u"h.lzh: kol_den1.kd2 line 1 holds 776 bytes, not the 777 of a race record. "
                  "Nothing was imported."_s},
             Case{"one horse line too few",
                  {raceFile, runnerFile, lhaFile(u"kol_uma.kd2"_s, oneHorseShort)},
                  u"h.lzh: kol_uma.kd2 holds 7 lines for the 8 runners of kol_den2.kd2. "
                  "Nothing was imported."_s},
             Case{"a date that is no date",
                  {lhaFile(u"kol_ods.kd2"_s, oddsOf(climbingDate))},
                  u"h.lzh: kol_ods.kd2 line 3: \"2002/.05\" is no date. Nothing was imported."_s},
             Case{"an odds line of the wrong length",
                  {raceFile, runnerFile, horseFile, lhaFile(u"kol_ods.kd2"_s, oddsOf(races, 1500))},
                  u"h.lzh: kol_ods.kd2 line 1 holds 1498 bytes, not the 1502 of a KOL odds record. "
                  "Nothing was imported."_s},
         }) {
        const ArchiveImportResult result = import(archive(u"h.lzh"_s, c.members));
        EXPECT_EQ(result.outcome, Outcome::Failed) << c.what;
        EXPECT_TRUE(result.message.contains(c.message))
            << c.what << ": " << result.message.toStdString();
        EXPECT_EQ(dataFolder(), before) << c.what;
        EXPECT_EQ(leftInTemp(), QStringList()) << c.what;
    }
}

TEST_F(KolImportTest, AMissingDataFolderFailsBeforeTheArchiveIsRead) {
    LhaExtractor extractor;
    const ArchiveImportResult unset = Kol_Import(u"h.lzh"_s, {}, extractor);
    EXPECT_EQ(unset.message, u"No KOL data folder is set (KolDir). Nothing was imported.");
    const ArchiveImportResult missing = Kol_Import(u"h.lzh"_s, kolDir() + u"none/"_s, extractor);
    EXPECT_EQ(missing.message,
              u"The KOL data folder %1none/ does not exist. Nothing was imported."_s.arg(kolDir()));
}

TEST(KolImportDialog, TheModesArchivesAreListedFirstInTheArchiveFolder) {
    Settings settings;
    settings.KolLhaDir = u"/lzh/"_s;
    const BetFileDialogSetup raceCard = KolImportDialog(KolImportMode::RaceCard, settings);
    EXPECT_EQ(raceCard.title, u"ファイル解凍");
    EXPECT_EQ(raceCard.folder, u"/lzh/");
    EXPECT_EQ(raceCard.filters,
              (QStringList{u"出馬表＋出走馬ファイル(h*.lzh)"_s,
                           u"オッズファイル(j*.lzh)|j*.lzh;kd*.lzh"_s, u"Lha ﾌｧｲﾙ (*.lzh)"_s}));
    EXPECT_EQ(KolImportDialog(KolImportMode::Odds, settings).filters,
              (QStringList{u"オッズファイル(j*.lzh)|j*.lzh;kd*.lzh"_s,
                           u"出馬表＋出走馬ファイル(h*.lzh)"_s, u"Lha ﾌｧｲﾙ (*.lzh)"_s}));
}
