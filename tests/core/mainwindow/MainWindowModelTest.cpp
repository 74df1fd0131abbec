#include "bets/MainWindowModel.h"
#include "app/CurrentFolders.h"
#include "app/Settings.h"
#include "BetFileWriter.h"
#include "pat/MeetingInfo.h"
#include "PlausibleDayFiles.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;

namespace {

class MainWindowModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folders.PatDir = dir.path() + QStringLiteral("/pat/");
        folders.OddsDir = folders.PatDir;
        folders.BetDir = dir.path() + QStringLiteral("/bets/");
        settings.Money = QStringLiteral("1000");
    }

    // Three bets on 中山 day 8, race 11.
    QString betFile(const QString& name = QStringLiteral("bets.bet")) {
        return test::writeBetFile(dir.path() + u'/' + name,
                                  {QStringLiteral("中山 5回 8日"), QStringLiteral("11R 単勝 3 100"),
                                   QStringLiteral("11R 馬連 1-2,5 200")});
    }

    // The row loaded for "修正" is the second one.
    void loadSecondRow(MainWindowModel& model) {
        model.list().setSelected(1, true);
        model.list().clickRow(1);
        model.editor().editRow = 1;
    }

    QTemporaryDir dir;
    Settings settings;
    CurrentFolders folders;
    MeetingTable meetings;
};

} // namespace

TEST_F(MainWindowModelTest, DeletionsForgetTheRowLoadedForModifyChecksDoNot) {
    for (MainCommand command :
         {MainCommand::DeleteChecked, MainCommand::DeleteAll, MainCommand::DeleteSelected}) {
        MainWindowModel model(settings, folders, meetings);
        ASSERT_EQ(model.readBetFile(betFile()).outcome, BetFileOutcome::Replaced);
        loadSecondRow(model);
        model.runRowCommand(command);
        EXPECT_FALSE(model.editor().editRow) << int(command);
    }
    MainWindowModel model(settings, folders, meetings);
    model.readBetFile(betFile());
    loadSecondRow(model);
    model.runRowCommand(MainCommand::CheckSelected);
    model.runRowCommand(MainCommand::DeleteSelected);
    EXPECT_EQ(model.list().size(), 2);
}

TEST_F(MainWindowModelTest, ReadingAFileReplacesTheListAndForgetsTheLoadedRow) {
    MainWindowModel model(settings, folders, meetings);
    ASSERT_EQ(model.readBetFile(betFile()).outcome, BetFileOutcome::Replaced);
    ASSERT_EQ(model.list().size(), 3);
    loadSecondRow(model);

    // A file without bets changes nothing.
    const QString empty = test::writeBetFile(dir.path() + QStringLiteral("/none.bet"),
                                             {QStringLiteral("中山 11R 馬連 3-5 50")});
    EXPECT_EQ(model.readBetFile(empty).outcome, BetFileOutcome::NoBets);
    EXPECT_EQ(model.list().size(), 3);
    EXPECT_EQ(model.editor().editRow, 1);

    EXPECT_EQ(model.readBetFile(betFile(QStringLiteral("again.BET"))).outcome,
              BetFileOutcome::Replaced);
    EXPECT_FALSE(model.editor().editRow);
    EXPECT_FALSE(model.list().row(0).selected);
}

TEST_F(MainWindowModelTest, OddsAreLoadedAfterAReadOnlyWhenOddsInputIsOn) {
    test::PatMeetingDay day = test::meetingDay(u"中山", 8);
    test::writePlausibleMeetingDay(folders.PatDir, u'a', folders.OddsDir, day);
    meetings = ReadMeetingInfo(folders.PatDir);
    ASSERT_EQ(meetings.meetings.size(), 1u);

    MainWindowModel model(settings, folders, meetings);
    model.readBetFile(betFile());
    EXPECT_TRUE(model.list().row(0)[ColOdds].isEmpty());

    settings.OddsInput = 1;
    model.readBetFile(betFile());
    for (const BetRow& row : model.list().rows())
        EXPECT_FALSE(row[ColOdds].isEmpty()) << row[ColType].toStdString();
    EXPECT_EQ(model.dayFileDate(), day.date.toString(u"yyMMdd"));
}

TEST_F(MainWindowModelTest, StatusTextsShowTheTotalsAndTheStopPanelWhileABatchRuns) {
    MainWindowModel model(settings, folders, meetings);
    EXPECT_EQ(model.statusTexts().mode, u"送出モード");
    EXPECT_EQ(model.statusTexts().stopOrVersion, u"ver 1.2.6");
    EXPECT_TRUE(model.statusTexts().totals.isEmpty());

    model.readBetFile(betFile());
    model.setBatchRunning(true);
    const StatusTexts texts = model.statusTexts();
    EXPECT_EQ(texts.stopOrVersion, u"送出停止");
    EXPECT_EQ(texts.totals, QStringLiteral("  3枚 合計     500円"));
}

TEST_F(MainWindowModelTest, TheBudgetIsTheAmountBox) {
    MainWindowModel model(settings, folders, meetings);
    EXPECT_EQ(model.invest(InvestmentKind::EvenStake),
              QStringLiteral("計算対象の買目がありません"));
    model.readBetFile(betFile());
    model.runRowCommand(MainCommand::CheckAll);
    EXPECT_EQ(model.invest(InvestmentKind::EvenStake), std::nullopt);
    for (const BetRow& row : model.list().rows()) {
        EXPECT_EQ(row[ColAmount], u"300");
        EXPECT_FALSE(row.checked);
    }
}
