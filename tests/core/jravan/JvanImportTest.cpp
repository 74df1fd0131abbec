// Jvan_Import from an archive to the data folder: what it writes, and that a failed import
// leaves the data folder as it was.
#include "racedata/jravan/JvanImport.h"
#include "racedata/jravan/JvanImportDialog.h"
#include "racedata/LhaExtractor.h"

#include "app/Settings.h"
#include "JvanRecordWriter.h"
#include "LhaArchiveWriter.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;
using Outcome = ArchiveImportResult::Outcome;

namespace {

QByteArray scheduleOf(int year) {
    JvanSchedule record;
    record.date = QDate(year, 12, 22);
    record.name = u"有馬記念"_s;
    return jvanScheduleRecord(record);
}

// A day at 中山 and one at 京都.
std::vector<JvanRace> twoVenues() {
    std::vector<JvanRace> races = jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 2, 6);
    for (const JvanRace& race : jvanMeetingDay(QDate(2002, 1, 5), u"08"_s, 2, 5))
        races.push_back(race);
    return races;
}

class JvanImportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        QDir().mkpath(jvanDir());
        // The working folders are made where the test can see them.
        m_oldTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(tempDir()));
        QDir().mkpath(tempDir());
    }
    void TearDown() override { qputenv("TMPDIR", m_oldTemp); }

    QString jvanDir() const { return m_dir.filePath(u"jvan/"_s); }
    QString tempDir() const { return m_dir.filePath(u"tmp"_s); }
    QString archive(const QString& name, const std::vector<LhaMember>& members) const {
        const QString path = m_dir.filePath(name);
        writeLhaArchive(path, members);
        return path;
    }
    ArchiveImportResult import(JvanImportMode mode, const QString& path,
                               const ArchiveProgressFn& progress = {}) {
        LhaExtractor extractor;
        return Jvan_Import(mode, path, jvanDir(), extractor, progress);
    }

    // Every file of the data folder with its bytes.
    std::map<QString, QByteArray> dataFolder() const {
        std::map<QString, QByteArray> files;
        for (const QString& name :
             QDir(jvanDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            QFile file(jvanDir() + name);
            files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(folder)");
        }
        return files;
    }
    void put(const QString& name, const QByteArray& bytes) const {
        QFile file(jvanDir() + name);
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

TEST_F(JvanImportTest,
       ARaceCardArchiveGivesEachMeetingDayItsFilesAndReplacesThemWhenImportedAgain) {
    const std::vector<JvanRace> races = twoVenues();
    const QString path =
        archive(u"d020105.lzh"_s, {lhaFile(u"JracDen1.dat"_s, jvanRaceLines(races)),
                                   lhaFile(u"JracUmaj.dat"_s, jvanHorseLines(races)),
                                   lhaFile(u"readme.txt"_s, "JRA-VAN")});
    // An old file of another letter case is the one replaced.
    put(u"中山20020105.DEN"_s, "old");
    const ArchiveImportResult first = import(JvanImportMode::RaceCard, path);
    ASSERT_EQ(first.outcome, Outcome::Imported) << first.message.toStdString();
    EXPECT_EQ(namesOf(first.written),
              (QStringList{u"中山20020105.DEN 2926"_s, u"中山20020105.uma 34572"_s,
                           u"京都20020105.den 2926"_s, u"京都20020105.uma 28810"_s}));
    const std::map<QString, QByteArray> once = dataFolder();
    EXPECT_EQ(once.size(), 4u);
    EXPECT_EQ(once.at(u"中山20020105.DEN"_s), jvanRaceLines({races[0], races[1]}));

    const ArchiveImportResult again = import(JvanImportMode::RaceCard, path);
    EXPECT_EQ(again.outcome, Outcome::Imported);
    EXPECT_EQ(dataFolder(), once);
    EXPECT_EQ(leftInTemp(), QStringList()); // the working folders are gone
}

TEST_F(JvanImportTest, AScheduleArchiveKeepsTheScheduleUnderItsYearReplacingAnOlderOne) {
    put(u"Jra2002.sch"_s, "the schedule imported before");
    const QString path = archive(u"y2002.lzh"_s, {lhaFile(u"JracSch1.dat"_s, scheduleOf(2002))});
    const ArchiveImportResult result = import(JvanImportMode::Schedule, path);
    ASSERT_EQ(result.outcome, Outcome::Imported) << result.message.toStdString();
    EXPECT_EQ(namesOf(result.written), QStringList{u"Jra2002.sch 287"_s});
    EXPECT_EQ(dataFolder(), (std::map<QString, QByteArray>{{u"Jra2002.sch"_s, scheduleOf(2002)}}));
}

TEST_F(JvanImportTest, AnArchiveOfTheOtherKindImportsNothing) {
    const QString schedule =
        archive(u"y2002.lzh"_s, {lhaFile(u"JracSch1.dat"_s, scheduleOf(2002))});
    const QString raceCard =
        archive(u"d020105.lzh"_s, {lhaFile(u"JracDen1.dat"_s, jvanRaceLines(twoVenues()))});
    const ArchiveImportResult asRaceCard = import(JvanImportMode::RaceCard, schedule);
    EXPECT_EQ(asRaceCard.outcome, Outcome::NothingToImport);
    EXPECT_EQ(asRaceCard.message, u"y2002.lzh holds no JracDen1.dat.");
    const ArchiveImportResult asSchedule = import(JvanImportMode::Schedule, raceCard);
    EXPECT_EQ(asSchedule.outcome, Outcome::NothingToImport);
    EXPECT_EQ(asSchedule.message, u"d020105.lzh holds no JracSch1.dat.");
    EXPECT_TRUE(dataFolder().empty());
    EXPECT_EQ(leftInTemp(), QStringList());
}

TEST_F(JvanImportTest, AFailedImportLeavesTheOldFilesAsTheyWere) {
    const std::vector<JvanRace> races = twoVenues();
    put(u"中山20020105.den"_s, "old races");
    put(u"中山20020105.uma"_s, "old horses");
    const std::map<QString, QByteArray> before = dataFolder();

    LhaMember badCrc = lhaFile(u"JracUmaj.dat"_s, jvanHorseLines(races));
    badCrc.crc = 0;
    QByteArray shortLine = jvanRaceLines(races);
    shortLine.remove(10, 1);
    LhaMember climbing = lhaFile(u"x"_s, "x", 0);
    climbing.name = "..\\..\\jvan\\中山20020105.den";
    struct Case {
        const char* what;
        std::vector<LhaMember> members;
        QString message;
    };
    for (const Case& c : {
             Case{"bad CRC after a good member",
                  {lhaFile(u"JracDen1.dat"_s, jvanRaceLines(races)), badCrc},
                  u"d.lzh: member \"JracUmaj.dat\" is damaged: its bytes do not match the CRC of "
                  "its header. Nothing was imported."_s},
             Case{"a name that climbs out",
                  {lhaFile(u"JracDen1.dat"_s, jvanRaceLines(races)), climbing},
                  u"leads out of its folder"_s},
             Case{"a race line cut short",
                  {lhaFile(u"JracDen1.dat"_s, shortLine)},
                  u"d.lzh: JracDen1.dat line 1 holds 1460 bytes, not the 1461 of a race record. "
                  "Nothing was imported."_s},
         }) {
        const ArchiveImportResult result =
            import(JvanImportMode::RaceCard, archive(u"d.lzh"_s, c.members));
        EXPECT_EQ(result.outcome, Outcome::Failed) << c.what;
        EXPECT_TRUE(result.message.contains(c.message))
            << c.what << ": " << result.message.toStdString();
        EXPECT_EQ(dataFolder(), before) << c.what;
        EXPECT_EQ(leftInTemp(), QStringList()) << c.what;
    }

    // A folder under one of the names refuses the whole write, before any file is replaced.
    QDir().mkpath(jvanDir() + u"京都20020105.uma"_s);
    const ArchiveImportResult blocked =
        import(JvanImportMode::RaceCard,
               archive(u"d.lzh"_s, {lhaFile(u"JracDen1.dat"_s, jvanRaceLines(races)),
                                    lhaFile(u"JracUmaj.dat"_s, jvanHorseLines(races))}));
    EXPECT_EQ(blocked.outcome, Outcome::Failed);
    EXPECT_TRUE(blocked.message.contains(u"京都20020105.uma: is a folder"_s))
        << blocked.message.toStdString();
    EXPECT_EQ(dataFolder().at(u"中山20020105.den"_s), "old races");
}

TEST_F(JvanImportTest, AStoppedImportWritesNothing) {
    const std::vector<JvanRace> races = twoVenues();
    const QString path = archive(u"d.lzh"_s, {lhaFile(u"JracDen1.dat"_s, jvanRaceLines(races))});
    const ArchiveImportResult result =
        import(JvanImportMode::RaceCard, path, [](const ArchiveProgress&) { return false; });
    EXPECT_EQ(result.outcome, Outcome::Cancelled);
    EXPECT_TRUE(dataFolder().empty());
}

TEST_F(JvanImportTest, AMissingDataFolderFailsBeforeTheArchiveIsRead) {
    const QString path =
        archive(u"d.lzh"_s, {lhaFile(u"JracDen1.dat"_s, jvanRaceLines(twoVenues()))});
    LhaExtractor extractor;
    const ArchiveImportResult missing =
        Jvan_Import(JvanImportMode::RaceCard, path, jvanDir() + u"none/"_s, extractor);
    EXPECT_EQ(missing.outcome, Outcome::Failed);
    EXPECT_EQ(
        missing.message,
        u"The JRA-VAN data folder %1none/ does not exist. Nothing was imported."_s.arg(jvanDir()));
    const ArchiveImportResult unset = Jvan_Import(JvanImportMode::RaceCard, path, {}, extractor);
    EXPECT_EQ(unset.message, u"No JRA-VAN data folder is set (JvanDir). Nothing was imported.");
}

TEST(JvanImportDialog, TheModesArchivesAreListedFirstInTheArchiveFolder) {
    Settings settings;
    settings.JvanLhaDir = u"/lzh/"_s;
    const BetFileDialogSetup raceCard = JvanImportDialog(JvanImportMode::RaceCard, settings);
    EXPECT_EQ(raceCard.title, u"ファイル解凍");
    EXPECT_EQ(raceCard.folder, u"/lzh/");
    EXPECT_EQ(raceCard.filters,
              (QStringList{u"出馬表＋出走馬ファイル(d*.lzh)"_s, u"年間スケジュール(y*.lzh)"_s,
                           u"Lha ﾌｧｲﾙ (*.lzh)"_s}));
    EXPECT_EQ(JvanImportDialog(JvanImportMode::Schedule, settings).filters,
              (QStringList{u"年間スケジュール(y*.lzh)"_s, u"出馬表＋出走馬ファイル(d*.lzh)"_s,
                           u"Lha ﾌｧｲﾙ (*.lzh)"_s}));
}
