// morv-cli import kol: an archive imported into the KOL data folder.
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "CliRun.h"
#include "KolRecordWriter.h"
#include "LhaArchiveWriter.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// A settings file Morv.ini whose KolDir is kol/ beside it.
class KolCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        QDir().mkpath(path(u"kol"_s));
        Settings settings;
        settings.KolDir = path(u"kol/"_s);
        ASSERT_TRUE(SaveSettings(settings, ini).ok);
    }

    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    QStringList dataFiles() const {
        return QDir(path(u"kol"_s)).entryList(QDir::Files, QDir::Name);
    }
    CliRun importKol(const QString& archive) const {
        return morvCli({u"import"_s, u"kol"_s, archive, u"--ini"_s, ini});
    }

    QTemporaryDir dir;
    QString ini = path(u"Morv.ini"_s);
};

} // namespace

TEST_F(KolCommands, ImportPrintsOneLinePerFileWritten) {
    const std::vector<KolRace> races = kolMeetingDay(QDate(2002, 1, 5), u"05"_s, 2, 3);
    const QString archive = path(u"h020105.lzh"_s);
    writeLhaArchive(archive, {lhaFile(u"kol_den1.kd2"_s, kolRaceLines(races)),
                              lhaFile(u"kol_den2.kd2"_s, kolRunnerLines(races)),
                              lhaFile(u"kol_uma.kd2"_s, kolHorseLines(races))});
    const CliRun run = importKol(archive);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out,
              (QStringList{u"wrote\t中山20020105.de1\t1558"_s, u"wrote\t中山20020105.de2\t4458"_s,
                           u"wrote\t中山20020105.uma\t30996"_s}));
    EXPECT_EQ(run.err, u"");
}

TEST_F(KolCommands, AnArchiveWithNothingToImportOrUnsafeFailsAndWritesNothing) {
    const QString staff = path(u"k.lzh"_s);
    writeLhaArchive(staff, {lhaFile(u"kol_kis.kd2"_s, "staff")});
    CliRun run = importKol(staff);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              u"morv-cli: k.lzh holds no KOL race-card or odds file. Nothing was imported.\n"_s);

    const QString unsafe = path(u"j.lzh"_s);
    LhaMember climbing = lhaFile(u"x"_s, "x", 0);
    climbing.name = "..\\..\\Morv.ini";
    writeLhaArchive(unsafe,
                    {lhaFile(u"kol_ods.kd2"_s, kolKeyedLine({}, 1504)), std::move(climbing)});
    run = importKol(unsafe);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, QStringList());
    EXPECT_EQ(run.err, u"morv-cli: j.lzh: member \"../../Morv.ini\" leads out of its folder with "
                       "\"..\". Nothing was imported.\n"_s);
    EXPECT_EQ(dataFiles(), QStringList());

    EXPECT_EQ(morvCli({u"import"_s, u"kol"_s, unsafe}).exitCode, 2);
}
