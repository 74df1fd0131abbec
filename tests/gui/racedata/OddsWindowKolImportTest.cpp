// The odds window's "KOL解凍": the odds archives listed first, the chosen archive's files landing
// in the KOL folder, and a message when the archive lacks part of a race card.
#include "../TestDesktop.h"
#include "app/AppContext.h"
#include "KolRecordWriter.h"
#include "LhaArchiveWriter.h"
#include "QtPrinters.h"
#include "views/FrmOdds.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTemporaryDir>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;
using namespace Qt::StringLiterals;

namespace {

class OddsWindowKolImport : public ::testing::Test {
  protected:
    OddsWindowKolImport() : testDesktop(QDateTime(QDate(2002, 1, 5), QTime(10, 0))) {
        context.settings.KolDir = dir.path() + u"/kol/"_s;
        context.settings.KolLhaDir = dir.path() + u"/lzh/"_s;
        QDir().mkpath(context.settings.KolDir);
        window = FrmOdds::open(context, nullptr, &desktop);
    }
    ~OddsWindowKolImport() override { delete window.data(); }

    QAction* kolItem() const {
        for (QAction* action : window->menuBar()->actions().at(0)->menu()->actions())
            if (action->text() == u"KOL解凍")
                return action;
        return nullptr;
    }
    QStringList dataFiles() const {
        return QDir(context.settings.KolDir).entryList(QDir::Files, QDir::Name);
    }
    void choose(const std::vector<morv::test::LhaMember>& members) {
        testDesktop.files.path = context.settings.KolLhaDir + u"j020105.lzh"_s;
        morv::test::writeLhaArchive(testDesktop.files.path, members);
    }

    QTemporaryDir dir;
    AppContext context;
    TestDesktop testDesktop;
    Desktop desktop = testDesktop.desktop();
    QPointer<FrmOdds> window;
};

} // namespace

TEST_F(OddsWindowKolImport, TheChosenOddsArchiveLandsInTheKolFolder) {
    QAction* item = kolItem();
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    const std::vector<morv::test::KolRace> races =
        morv::test::kolMeetingDay(QDate(2002, 1, 5), u"05"_s, 2, 8);
    QByteArray odds;
    for (const morv::test::KolRace& race : races)
        odds += morv::test::kolKeyedLine(race.key, 1504);
    choose({morv::test::lhaFile(u"kol_ods.kd2"_s, odds)});
    item->trigger();
    ASSERT_EQ(testDesktop.files.asked.size(), 1u);
    EXPECT_EQ(testDesktop.files.asked[0].title, u"ファイル解凍");
    EXPECT_EQ(testDesktop.files.asked[0].folder, context.settings.KolLhaDir);
    EXPECT_EQ(testDesktop.files.asked[0].filters.at(0), u"オッズファイル(j*.lzh)|j*.lzh;kd*.lzh");
    EXPECT_EQ(dataFiles(), QStringList{u"中山20020105.ods"_s});
    EXPECT_TRUE(testDesktop.prompt.messages.isEmpty());
}

TEST_F(OddsWindowKolImport, ARaceCardWithoutItsHorseFileIsToldWhatWasWritten) {
    const std::vector<morv::test::KolRace> races =
        morv::test::kolMeetingDay(QDate(2002, 1, 5), u"05"_s, 1, 2);
    choose({morv::test::lhaFile(u"kol_den1.kd2"_s, morv::test::kolRaceLines(races)),
            morv::test::lhaFile(u"kol_den2.kd2"_s, morv::test::kolRunnerLines(races))});
    kolItem()->trigger();
    EXPECT_EQ(testDesktop.prompt.messages,
              QStringList{u"j020105.lzh: no kol_uma.kd2, so only the race files were made. "
                          "中山20020105.de1 was written."_s});
    EXPECT_EQ(dataFiles(), QStringList{u"中山20020105.de1"_s});
}
