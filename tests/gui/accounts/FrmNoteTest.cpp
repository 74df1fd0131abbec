#include "NoteBetFixture.h"

#include "accounts/VersionInfo.h"
#include "app/EditorDialogs.h"
#include "app/Twips.h"
#include "PatVoteLogWriter.h"
#include "views/FrmOdds.h"

#include <QAction>
#include <QComboBox>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;
using namespace Qt::StringLiterals;

namespace {

const QString kBetLines = u" ====================================\r\n"
                          u"    中山 2024年12月18日\r\n"
                          u" 11R 単勝      3     4.5      300"_s;

class FrmNoteTest : public NoteBetTest {
  protected:
    QToolButton* button(const QString& name) const { return note->findChild<QToolButton*>(name); }
    QComboBox* combo(int index) const {
        return note->findChild<QComboBox*>(u"Combo1_"_s + QString::number(index));
    }
    // The file menu's items by their index, separators included.
    QAction* fileItem(int index) const {
        return note->menuBar()->actions().at(0)->menu()->actions().at(index);
    }
    QAction* menuBarItem(const QString& caption) const {
        for (QAction* action : note->menuBar()->actions())
            if (action->text() == caption)
                return action;
        return nullptr;
    }
    void type(const QString& text) { QTest::keyClicks(note->textEditor(), text); }
    QString shown() const { return note->textEditor()->toPlainText(); }
    void expectFileCommands(bool enabled, bool overwrite) const {
        EXPECT_EQ(button(u"Toolbar1_2"_s)->isEnabled(), enabled);
        EXPECT_EQ(button(u"Toolbar2_1"_s)->isEnabled(), enabled);
        for (int item : {3, 5, 7, 8})
            EXPECT_EQ(fileItem(item)->isEnabled(), enabled) << item;
        EXPECT_EQ(fileItem(2)->isEnabled(), overwrite);
    }
};

TEST_F(FrmNoteTest, OpensOnTheMeetingDayWithTheFileCommandsWaitingForText) {
    openNote();
    EXPECT_EQ(note->windowTitle(), u"NoteBet");
    EXPECT_EQ(combo(1)->count(), 9);
    EXPECT_EQ(combo(1)->currentText(), u"2024/12/18");
    EXPECT_EQ(combo(1)->toolTip(), u"ファイル名");
    EXPECT_EQ(combo(0)->itemText(0), u"投票履歴");
    EXPECT_EQ(combo(0)->currentIndex(), 0);
    EXPECT_EQ(combo(0)->toolTip(), u"投票確認選択");
    QStringList items;
    for (QAction* action : note->menuBar()->actions().at(0)->menu()->actions())
        items.append(action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(items.join(u'|'), u"開く|-|上書保存|買目新規保存|-|名前を付けて保存|-|印刷|ﾌｫﾝﾄ");
    EXPECT_NE(menuBarItem(u"ｵｯｽﾞﾋﾞｭｱ(&O)"_s), nullptr);
    EXPECT_NE(menuBarItem(u"閉じる(&C)"_s), nullptr);
    expectFileCommands(false, false);
    EXPECT_TRUE(fileItem(0)->isEnabled());

    // What is typed is the NoteBet text, its lines ending in CR LF.
    type(u"abc"_s);
    QTest::keyClick(note->textEditor(), Qt::Key_Return);
    type(u"def"_s);
    EXPECT_EQ(context.noteBet.text, u"abc\r\ndef");
    expectFileCommands(true, false);
    note->textEditor()->clear();
    expectFileCommands(false, false);
}

TEST_F(FrmNoteTest, TheTextKeepsTheColumnsOfHalfAndFullWidthCharacters) {
    openNote();
    const QFontMetricsF metrics(note->textEditor()->font());
    const qreal full = metrics.horizontalAdvance(u"ア"_s);
    EXPECT_GT(full, 0);
    for (const QString& half : {u"ｱ"_s, u"A"_s, u"1"_s, u" "_s, u"="_s})
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(half + half), full) << half.toStdString();
    for (const QString& other : {u"受"_s, u"　"_s, u"円"_s})
        EXPECT_DOUBLE_EQ(metrics.horizontalAdvance(other), full) << other.toStdString();
    EXPECT_DOUBLE_EQ(note->textEditor()->font().pointSizeF(), 13.5);
}

TEST_F(FrmNoteTest, UnsavedTextIsNeverLetGoWithoutAsking) {
    openNote();
    type(u"my note"_s);
    dialogs.openPath = betFile(u"24121501.bet"_s);
    writeFile(dialogs.openPath, u"from file\r\n"_s);
    prompt().answer = false; // No: keep the text

    button(u"Toolbar2_1"_s)->click(); // 新規
    fileItem(0)->trigger();           // 開く
    EXPECT_FALSE(note->close());
    EXPECT_EQ(shown(), u"my note");
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(dialogs.opened.empty());
    EXPECT_EQ(prompt().defaultNoQuestions.size(), 3);
    EXPECT_EQ(prompt().defaultNoQuestions.at(0),
              u"NoteBetの内容は保存されていません。破棄しますか？");

    prompt().answer = true;
    button(u"Toolbar1_1"_s)->click(); // 開く, the button
    EXPECT_EQ(shown(), u"from file\n");
    EXPECT_EQ(context.noteBet.text, u"from file\r\n");
    // As it was opened, it goes without a question.
    button(u"Toolbar2_1"_s)->click();
    EXPECT_EQ(prompt().defaultNoQuestions.size(), 4);
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(note->model().path().isEmpty());
}

TEST_F(FrmNoteTest, ClosingKeepsTheSizeAndLetsTheTextGo) {
    context.settings.frmNoteWidth = 4800; // too small: a share of the screen instead
    context.settings.frmNoteHeight = 2800;
    openNote();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_NEAR(note->width(), 0.6 * screen.width(), 1.0);
    EXPECT_NEAR(note->height(), 0.5 * screen.height(), 1.0);

    type(u"kept"_s);
    note->resize(twipsToPixels(QSize(6000, 4500), note));
    note->move(twipsToPixels(900, note), twipsToPixels(600, note));
    prompt().answer = true;
    EXPECT_TRUE(note->close());
    EXPECT_EQ(prompt().defaultNoQuestions.size(), 1);
    EXPECT_EQ(context.settings.frmNoteWidth, 6000);
    EXPECT_EQ(context.settings.frmNoteHeight, 4500);
    EXPECT_TRUE(context.noteBet.text.isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(note);

    openNote();
    EXPECT_EQ(note->size(), twipsToPixels(QSize(6000, 4500), note));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(FrmNoteTest, SavesBetLinesAsTheDaysNextBetFileAndOverwritesItThen) {
    for (const char16_t* name : {u"24121801.bet", u"24121802.bet", u"24121803.bet"})
        writeFile(betFile(QString::fromUtf16(name)), u"old\r\n"_s);
    context.noteBet.text = kBetLines;
    openNote();
    EXPECT_EQ(shown(), QString(kBetLines).replace(u"\r\n"_s, u"\n"_s));
    EXPECT_EQ(button(u"Toolbar1_2"_s)->toolTip(), u"買目新規保存");

    button(u"Toolbar1_2"_s)->click();
    EXPECT_EQ(contentOf(betFile(u"24121804.bet"_s)), cp932::encode(kBetLines + u"\r\n"_s));
    EXPECT_TRUE(fileItem(2)->isEnabled());
    note->textEditor()->moveCursor(QTextCursor::End);
    type(u"!"_s);
    fileItem(2)->trigger(); // 上書保存
    EXPECT_TRUE(contentOf(betFile(u"24121804.bet"_s)).endsWith("300!\r\n"));
    fileItem(3)->trigger(); // 買目新規保存
    EXPECT_TRUE(QFile::exists(betFile(u"24121805.bet"_s)));
    EXPECT_TRUE(prompt().messages.isEmpty());

    // The file date list names the day.
    combo(1)->activated(0);
    fileItem(3)->trigger();
    EXPECT_TRUE(QFile::exists(betFile(u"24121301.bet"_s)));

    context.settings.BetDir = dir.filePath(u"gone/"_s);
    fileItem(3)->trigger();
    EXPECT_EQ(prompt().messages, QStringList({u" BETファイル保存先フォルダが見つかりません"_s}));
}

TEST_F(FrmNoteTest, OpeningAFileShowsItAndChoosesItsDate) {
    writeFile(betFile(u"24121502.bet"_s), u"  中山\r\n 11R 馬連  3- 5\r\n"_s);
    dialogs.openPath = betFile(u"24121502.bet"_s);
    openNote();
    // With an empty text the menu and the button both open; the other items do nothing.
    for (int item : {2, 3, 5, 7, 8})
        fileItem(item)->trigger();
    EXPECT_TRUE(dialogs.saved.empty());
    EXPECT_EQ(printer.dialogs, 0);
    EXPECT_TRUE(dialogs.fontsOffered.empty());
    EXPECT_EQ(QDir(context.settings.BetDir).entryList(QDir::Files).size(), 1);

    fileItem(0)->trigger();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    EXPECT_EQ(dialogs.opened[0].title, u"ファイルを開く");
    EXPECT_EQ(dialogs.opened[0].folder, context.settings.BetDir);
    EXPECT_EQ(dialogs.opened[0].filter,
              u"当日ﾌｧｲﾙ (241218*.bet)|241218*.bet|全日ﾌｧｲﾙ (*.bet,*.csv)|*.bet;*.csv|"
              u"全てのﾌｧｲﾙ (*.*)|*.*");
    EXPECT_EQ(shown(), u"  中山\n 11R 馬連  3- 5\n");
    EXPECT_EQ(combo(1)->currentText(), u"2024/12/15");
    EXPECT_EQ(button(u"Toolbar1_2"_s)->toolTip(), u"上書保存");
    expectFileCommands(true, true);

    // Cancelled: nothing changes.
    dialogs.openPath.clear();
    button(u"Toolbar1_1"_s)->click();
    EXPECT_EQ(dialogs.opened.size(), 2u);
    EXPECT_EQ(note->model().path(), betFile(u"24121502.bet"_s));

    dialogs.openPath = betFile(u"none.bet"_s);
    button(u"Toolbar1_1"_s)->click();
    ASSERT_EQ(prompt().messages.size(), 1);
    EXPECT_TRUE(prompt().messages[0].startsWith(u"ファイルを読めません。\n"_s));
    EXPECT_EQ(shown(), u"  中山\n 11R 馬連  3- 5\n");
}

TEST_F(FrmNoteTest, SaveAsStartsInTheProgramFolderAndAFailedWriteSaysSo) {
    context.noteBet.text = u"12月18日 現在の収支"_s;
    openNote();
    dialogs.savePath = dir.filePath(u"none/note.txt"_s);
    button(u"Toolbar1_2"_s)->click(); // "現在": save as, no name suggested
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].title, u"名前を付けて保存");
    EXPECT_EQ(dialogs.saved[0].folder, context.programDir);
    EXPECT_TRUE(dialogs.saved[0].fileName.isEmpty());
    ASSERT_EQ(prompt().messages.size(), 1);
    EXPECT_TRUE(prompt().messages[0].startsWith(u"ファイルを保存できません。\n"_s +
                                                dialogs.savePath + u": "_s));
    EXPECT_TRUE(note->model().path().isEmpty());

    dialogs.savePath = dir.filePath(u"note.txt"_s);
    fileItem(5)->trigger(); // 名前を付けて保存: item 0 of the vote dates names nothing
    EXPECT_TRUE(dialogs.saved[1].fileName.isEmpty());
    EXPECT_EQ(contentOf(dialogs.savePath), cp932::encode(u"12月18日 現在の収支\r\n"));
    EXPECT_EQ(note->model().path(), dialogs.savePath);
    EXPECT_EQ(prompt().messages.size(), 1);
    EXPECT_TRUE(note->close()); // saved: no question
    EXPECT_TRUE(prompt().defaultNoQuestions.isEmpty());
}

TEST_F(FrmNoteTest, AChosenVoteDateShowsItsHistoryWhichTheSaveButtonNamesAfterIt) {
    QDir().mkpath(context.settings.PatDir);
    ::morv::test::PatVoteIndex index;
    index.voteDates[0] = QDate(2024, 12, 15);
    index.voteDates[1] = QDate(2024, 12, 18);
    ::morv::test::writeVoteIndex(context.settings.PatDir, index);
    ::morv::test::PatVoteLog log;
    log.time = kMeetingDay;
    log.bets.push_back({.saleKind = 1, .venue = 6, .race = 11, .type = 1, .first = 3});
    QFile written(::morv::test::writeVoteLog(context.settings.PatDir, 1, log));
    ASSERT_TRUE(written.open(QIODevice::ReadWrite));
    ASSERT_TRUE(written.setFileTime(kMeetingDay, QFileDevice::FileModificationTime));
    written.close();

    openNote();
    EXPECT_EQ(combo(0)->count(), 3);
    EXPECT_EQ(combo(0)->itemText(1), u"2024年12月18日");
    EXPECT_EQ(combo(0)->itemText(2), u"2024年12月15日");
    type(u"typed"_s);
    prompt().answer = false;
    combo(0)->activated(1);
    EXPECT_EQ(shown(), u"typed");
    EXPECT_EQ(combo(0)->currentIndex(), 0);

    prompt().answer = true;
    combo(0)->setCurrentIndex(1);
    combo(0)->activated(1);
    EXPECT_TRUE(shown().contains(u"受付番号"_s)) << shown().toStdString();
    EXPECT_EQ(context.noteBet.text, note->model().text());
    dialogs.savePath = dir.filePath(u"2024年12月18日"_s);
    button(u"Toolbar1_2"_s)->click();
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].fileName, u"2024年12月18日");
    EXPECT_EQ(dialogs.saved[0].folder, context.programDir);
    EXPECT_TRUE(contentOf(dialogs.savePath).startsWith(cp932::encode(note->model().text())));
    fileItem(5)->trigger(); // 名前を付けて保存 names the chosen date too
    EXPECT_EQ(dialogs.saved[1].fileName, u"2024年12月18日");
}

TEST_F(FrmNoteTest, ChoosingVoteHistoryItemZeroDoesNothing) {
    openNote();
    type(u"typed"_s);
    combo(0)->activated(0);
    EXPECT_EQ(shown(), u"typed");
    EXPECT_TRUE(prompt().defaultNoQuestions.isEmpty());
    button(u"Toolbar3_1"_s)->click(); // 投票履歴更新
    EXPECT_EQ(combo(0)->itemText(0), u"投票履歴");
    EXPECT_EQ(combo(0)->currentIndex(), 0);
}

TEST_F(FrmNoteTest, PrintsTheTextInItsFontAndTellsAFailure) {
    context.noteBet.text = kBetLines;
    openNote();
    fileItem(7)->trigger();
    ASSERT_EQ(printer.texts.size(), 1);
    EXPECT_EQ(printer.texts[0], kBetLines);
    EXPECT_EQ(printer.fonts[0], note->textEditor()->font());

    printer.outcome = PrintOutcome::cancelled();
    fileItem(7)->trigger();
    EXPECT_EQ(printer.dialogs, 2);
    EXPECT_EQ(printer.texts.size(), 1);
    EXPECT_TRUE(prompt().messages.isEmpty());

    printer.outcome = {PrintOutcome::Status::Failed, 482, u"プリンタ エラー (lp0)"_s};
    fileItem(7)->trigger();
    EXPECT_EQ(prompt().messages, QStringList({u"Print Err 482 プリンタ エラー (lp0)"_s}));
}

TEST_F(FrmNoteTest, TheFontDialogStartsFromTheTextsFont) {
    context.noteBet.text = kBetLines;
    openNote();
    const QFont before = note->textEditor()->font();
    fileItem(8)->trigger(); // cancelled
    ASSERT_EQ(dialogs.fontsOffered.size(), 1u);
    EXPECT_EQ(dialogs.fontsOffered[0], before);
    EXPECT_EQ(note->textEditor()->font(), before);

    QFont chosen(u"IPAGothic"_s);
    chosen.setPointSize(20);
    chosen.setBold(true);
    chosen.setStrikeOut(true);
    dialogs.font = chosen;
    fileItem(8)->trigger();
    EXPECT_EQ(note->textEditor()->font().pointSize(), 20);
    EXPECT_TRUE(note->textEditor()->font().bold());
    EXPECT_TRUE(note->textEditor()->font().strikeOut());
}

TEST_F(FrmNoteTest, TheMenuBarShowsTheVersionPanelAndTheOddsWindow) {
    context.meetingTable.bankBalance = 123456;
    context.meetingTable.purchasable = 2000;
    openNote();
    menuBarItem(u"銀行口座ロック高(&B)"_s)->trigger();
    EXPECT_EQ(prompt().messages, QStringList({Version_Info(context.meetingTable)}));
    EXPECT_EQ(prompt().icons, QList<PromptIcon>({PromptIcon::Information}));
    EXPECT_TRUE(prompt().messages[0].contains(u"中山８日"_s));

    menuBarItem(u"ｵｯｽﾞﾋﾞｭｱ(&O)"_s)->trigger();
    QPointer<FrmOdds> odds = FrmOdds::open(context, nullptr);
    EXPECT_TRUE(odds->isVisible());
    EXPECT_EQ(odds->parentWidget(), nullptr); // not NoteBet's: it stays when NoteBet closes
    delete odds.data();
}

TEST(EditorDialogFilters, EachLabelShowsAsWrittenOverThePatternsTheDialogFiltersBy) {
    EXPECT_EQ(nameFiltersOf(u"当日ﾌｧｲﾙ (241218*.bet)|241218*.bet|全日ﾌｧｲﾙ (*.bet,*.csv)|"
                            u"*.bet;*.csv|全てのﾌｧｲﾙ (*.*)|*.*"_s),
              QStringList({u"当日ﾌｧｲﾙ (241218*.bet) (241218*.bet)"_s,
                           u"全日ﾌｧｲﾙ (*.bet,*.csv) (*.bet *.csv)"_s, u"全てのﾌｧｲﾙ (*.*) (*)"_s}));
}

} // namespace
