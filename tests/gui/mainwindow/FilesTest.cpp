#include "MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QTimer>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;

namespace {

const QString kDay = QStringLiteral("241218");

void setWriteTime(const QString& path, const QDateTime& time) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
}

// A test that ended the program outside an event loop leaves its quit request standing, and
// every modal dialog then returns at once; an application loop that runs and quits clears it.
void clearQuitRequest() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Once "初期設定" shows, ticks or unticks its automatic read of bet files, chooses the watch
// period and presses OK.
void answerSettingsDialog(bool readFile, int waitE) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, readFile, waitE] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != u"frmSet")
            return;
        dialog->findChild<QCheckBox*>(QStringLiteral("chkOption0"))->setChecked(readFile);
        dialog->findChild<QComboBox*>(QStringLiteral("cboWait4"))->setCurrentIndex(waitE);
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        timer->deleteLater();
    });
    timer->start(10);
}

} // namespace

TEST_F(MainWindowTest, TheOpenDialogOffersTheDaysFilesOfTheFormat) {
    start();
    desktop.files.path =
        betFile(QStringLiteral("any.csv"), {QStringLiteral("東京,11R,単勝,3,100")});
    action(MainCommand::OpenCsvFile)->trigger();
    action(MainCommand::OpenWarsFile)->trigger();
    ASSERT_EQ(desktop.files.asked.size(), 2u);
    const BetFileDialogSetup& csv = desktop.files.asked[0];
    EXPECT_EQ(csv.title, u"ファイルを開く");
    EXPECT_EQ(csv.folder, settings.BetDir);
    EXPECT_EQ(csv.filters, QStringList({QStringLiteral("当日ﾌｧｲﾙ (241218*.csv)"),
                                        QStringLiteral("全てのﾌｧｲﾙ (*.*)")}));
    EXPECT_EQ(desktop.files.asked[1].folder, settings.WarsDir);
    EXPECT_EQ(desktop.files.asked[1].filters[0], u"当日ﾌｧｲﾙ (*241218.txt)");
    // The chosen file's extension decides how it is read.
    EXPECT_EQ(rows(), QStringList{QStringLiteral("東京|11|単勝|3|||100")});

    // Cancelling reads nothing.
    desktop.files.path.clear();
    button(5)->click();
    EXPECT_EQ(desktop.files.asked.back().filters[0], u"当日ﾌｧｲﾙ (241218*.bet)");
    EXPECT_EQ(list().size(), 1);
}

TEST_F(MainWindowTest, TheWatchRunsOnlyWhenReadFileIsOn) {
    start();
    EXPECT_FALSE(window->watchTimer().isActive());
    program.reset();

    settings.ReadFile = 1;
    settings.WaitE = 3;
    start();
    EXPECT_TRUE(window->watchTimer().isActive());
    EXPECT_EQ(window->watchTimer().interval(), 300);
    program->ExitProgram();
    EXPECT_FALSE(window->watchTimer().isActive());
}

TEST_F(MainWindowTest, TheWatchFollowsTheSettingsDialogAtOnce) {
    // Existing folders everywhere, so that OK asks nothing.
    for (QString* folder :
         {&settings.JvanLhaDir, &settings.JvanDir, &settings.KolLhaDir, &settings.KolDir})
        *folder = programDir;
    start();
    ASSERT_FALSE(window->watchTimer().isActive());
    clearQuitRequest();

    answerSettingsDialog(true, 3);
    action(MainCommand::InitialSettings)->trigger();
    EXPECT_TRUE(window->watchTimer().isActive());
    EXPECT_EQ(window->watchTimer().interval(), 300);

    // A new period, and the files seen so far stay seen.
    const QDateTime lastSeen = window->model().watch().lastSeen();
    answerSettingsDialog(true, 7);
    action(MainCommand::InitialSettings)->trigger();
    EXPECT_TRUE(window->watchTimer().isActive());
    EXPECT_EQ(window->watchTimer().interval(), 700);
    EXPECT_EQ(window->model().watch().lastSeen(), lastSeen);

    answerSettingsDialog(false, 7);
    action(MainCommand::InitialSettings)->trigger();
    EXPECT_FALSE(window->watchTimer().isActive());
}

TEST_F(MainWindowTest, TheWatchReadsEachNewDayFileOnce) {
    settings.ReadFile = 1;
    start();
    const QDateTime later = QDateTime::currentDateTime().addSecs(60);
    const QString old =
        betFile(kDay + QStringLiteral("01.bet"), {QStringLiteral("東京 1R 単勝 1 100")});
    setWriteTime(old, later.addSecs(-3600));
    const QString other =
        betFile(QStringLiteral("241217.bet"), {QStringLiteral("東京 2R 単勝 2 100")});
    setWriteTime(other, later);
    const QString fresh =
        betFile(kDay + QStringLiteral("02.BET"), {QStringLiteral("東京 3R 単勝 3 100")});
    setWriteTime(fresh, later);

    window->showMinimized();
    window->watchTick();
    EXPECT_EQ(rows(), QStringList{QStringLiteral("東京|3|単勝|3|||100")});
    EXPECT_FALSE(window->isMinimized());

    // Read once: a later tick leaves the list alone.
    list().setChecked(0, true);
    action(MainCommand::DeleteChecked)->trigger();
    window->watchTick();
    EXPECT_TRUE(list().isEmpty());
}

TEST_F(MainWindowTest, DeletingOddsFilesWhenTheFolderIsMissingShowsNothing) {
    settings.OddsDir = programDir + QStringLiteral("missing/");
    start();
    action(MainCommand::DeleteOddsFiles)->trigger();
    EXPECT_TRUE(desktop.prompt.messages.isEmpty());
    EXPECT_TRUE(desktop.prompt.questions.isEmpty());
}

TEST_F(MainWindowTest, DeletingOldFilesAsksFirst) {
    start();
    action(MainCommand::DeleteBetFiles)->trigger();
    EXPECT_EQ(desktop.prompt.messages,
              QStringList{QStringLiteral("削除する買目ファイルはありませんでした")});

    const QString bet = betFile(QStringLiteral("a.bet"), {});
    action(MainCommand::DeleteBetFiles)->trigger();
    EXPECT_EQ(desktop.prompt.questions,
              QStringList{QStringLiteral("全ての買目ファイルを削除しますか")});
    EXPECT_TRUE(QFileInfo::exists(bet));
    desktop.prompt.answer = true;
    action(MainCommand::DeleteBetFiles)->trigger();
    EXPECT_FALSE(QFileInfo::exists(bet));

    // The meeting-information files are not odds files.
    action(MainCommand::DeleteOddsFiles)->trigger();
    EXPECT_EQ(desktop.prompt.messages.back(), u"削除するオッズファイルはありませんでした");
}
