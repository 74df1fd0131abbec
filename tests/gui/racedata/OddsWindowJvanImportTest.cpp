// The odds window's "Jvan解凍": a race-card archive chosen in the dialog lands in the JRA-VAN
// folder, and a damaged one is refused with a message that says why.
#include "../TestDesktop.h"
#include "app/AppContext.h"
#include "JvanRecordWriter.h"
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

class OddsWindowJvanImport : public ::testing::Test {
  protected:
    OddsWindowJvanImport() : testDesktop(QDateTime(QDate(2002, 1, 5), QTime(10, 0))) {
        context.settings.JvanDir = dir.path() + u"/jvan/"_s;
        context.settings.JvanLhaDir = dir.path() + u"/lzh/"_s;
        QDir().mkpath(context.settings.JvanDir);
    }
    ~OddsWindowJvanImport() override { delete window.data(); }

    QAction* fileItem(const QString& caption) const {
        for (QAction* action : window->menuBar()->actions().at(0)->menu()->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
    QStringList dataFiles() const {
        return QDir(context.settings.JvanDir).entryList(QDir::Files, QDir::Name);
    }
    QString archiveOf(const std::vector<morv::test::LhaMember>& members) const {
        const QString path = context.settings.JvanLhaDir + u"d020105.lzh"_s;
        morv::test::writeLhaArchive(path, members);
        return path;
    }

    QTemporaryDir dir;
    AppContext context;
    TestDesktop testDesktop;
    Desktop desktop = testDesktop.desktop();
    QPointer<FrmOdds> window;
};

} // namespace

TEST_F(OddsWindowJvanImport, TheChosenRaceCardArchiveIsSplitIntoTheDataFolder) {
    window = FrmOdds::open(context, nullptr, &desktop);
    QAction* item = fileItem(u"Jvan解凍"_s);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    testDesktop.files.path = archiveOf({morv::test::lhaFile(
        u"JracDen1.dat"_s, morv::test::jvanRaceLines(
                               morv::test::jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 12, 16)))});
    item->trigger();
    ASSERT_EQ(testDesktop.files.asked.size(), 1u);
    EXPECT_EQ(testDesktop.files.asked[0].title, u"ファイル解凍");
    EXPECT_EQ(testDesktop.files.asked[0].folder, context.settings.JvanLhaDir);
    EXPECT_EQ(testDesktop.files.asked[0].filters.at(0), u"出馬表＋出走馬ファイル(d*.lzh)");
    EXPECT_EQ(dataFiles(), QStringList{u"中山20020105.den"_s});
    EXPECT_TRUE(testDesktop.prompt.messages.isEmpty());

    // Cancelling the dialog does nothing.
    testDesktop.files.path.clear();
    QFile::remove(context.settings.JvanDir + u"中山20020105.den"_s);
    item->trigger();
    EXPECT_EQ(dataFiles(), QStringList());
    EXPECT_TRUE(testDesktop.prompt.messages.isEmpty());
}

TEST_F(OddsWindowJvanImport, ADamagedArchiveIsRefusedWithAMessageThatSaysWhy) {
    window = FrmOdds::open(context, nullptr, &desktop);
    morv::test::LhaMember damaged = morv::test::lhaFile(
        u"JracDen1.dat"_s,
        morv::test::jvanRaceLines(morv::test::jvanMeetingDay(QDate(2002, 1, 5), u"06"_s, 1, 2)));
    damaged.crc = std::uint16_t(morv::test::lhaCrc16(damaged.data) ^ 0xFFFF);
    testDesktop.files.path = archiveOf({damaged});
    fileItem(u"Jvan解凍"_s)->trigger();
    EXPECT_EQ(testDesktop.prompt.messages,
              QStringList{u"d020105.lzh: member \"JracDen1.dat\" is damaged: its bytes do not "
                          "match the CRC of its header. Nothing was imported."_s});
    EXPECT_EQ(dataFiles(), QStringList());
}

TEST_F(OddsWindowJvanImport, WithoutADesktopTheImportIsDisabled) {
    window = FrmOdds::open(context, nullptr);
    EXPECT_FALSE(fileItem(u"Jvan解凍"_s)->isEnabled());
    EXPECT_FALSE(fileItem(u"KOL解凍"_s)->isEnabled());
}
