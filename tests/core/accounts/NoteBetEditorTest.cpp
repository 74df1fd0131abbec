#include "accounts/NoteBetEditor.h"
#include "app/Cp932.h"
#include "app/Settings.h"
#include "pat/MeetingInfo.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace morv;
using namespace Qt::StringLiterals;

namespace {

const QString kBetLines = u" ====================================\r\n"
                          u"    中山 2024年12月18日\r\n"
                          u" 11R 単勝      3     4.5      300"_s;

// An editor on a meeting day, 2024/12/18, with a bet folder and two vote dates whose histories
// name their date.
class NoteBetEditorTest : public ::testing::Test {
  protected:
    NoteBetEditorTest() {
        settings.BetDir = dir.filePath(u"bets/"_s);
        QDir().mkpath(settings.BetDir);
        MeetingInfo meeting;
        meeting.year = u"2024"_s;
        meeting.month = u"12"_s;
        meeting.day = u"18"_s;
        meetings.meetings.push_back(meeting);
    }

    NoteBetEditor editor() {
        NoteBetVotes votes{
            .dates = [this] { return voteDates; },
            .history = [](const QString& date) { return u"受付番号 0001 "_s + date + u"\r\n"_s; }};
        return NoteBetEditor(note, settings, meetings, dir.path() + u'/', QDate(2024, 12, 18),
                             votes);
    }

    QString betFile(const QString& name) const { return settings.BetDir + name; }
    QByteArray contentOf(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeBetFile(const QString& name, const QString& text) const {
        QFile file(betFile(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(cp932::encode(text));
    }

    QTemporaryDir dir;
    Settings settings;
    MeetingTable meetings;
    NoteBetText note;
    QStringList voteDates{u"2024年12月18日"_s, u"2024年12月15日"_s};
};

} // namespace

TEST_F(NoteBetEditorTest, StartsOnTheMeetingDayWithTheVoteDatesAndNothingToSave) {
    const NoteBetEditor e = editor();
    EXPECT_EQ(e.fileDates().size(), 9);
    EXPECT_EQ(e.fileDates().at(e.fileDate()), u"2024/12/18");
    EXPECT_EQ(e.voteDates(),
              QStringList({u"投票履歴"_s, u"2024年12月18日"_s, u"2024年12月15日"_s}));
    EXPECT_EQ(e.voteDate(), 0);
    EXPECT_EQ(e.saveButtonToolTip(), u"買目新規保存");
    EXPECT_TRUE(e.path().isEmpty());
    EXPECT_FALSE(e.hasUnsavedChanges());
    const NoteBetCommands enabled = e.enabled();
    EXPECT_FALSE(enabled.saveButton || enabled.newButton || enabled.overwrite || enabled.saveNew ||
                 enabled.saveAs || enabled.print || enabled.font);

    voteDates.clear(); // no vote index
    EXPECT_EQ(editor().voteDates(), QStringList({u"投票履歴"_s}));
}

TEST(NoteBetRules, CommandsNeedATextAndOverwriteAStoredPath) {
    const struct {
        const char16_t* text;
        bool pathStored;
        bool others;
        bool overwrite;
    } cases[] = {
        {u"", false, false, false},
        {u"", true, false, false},
        {u" ", false, true, false},
        {u"11R 単勝", true, true, true},
    };
    for (const auto& c : cases) {
        const NoteBetCommands e = NoteBetEnabled(QString::fromUtf16(c.text), c.pathStored);
        for (bool on : {e.saveButton, e.newButton, e.saveNew, e.saveAs, e.print, e.font})
            EXPECT_EQ(on, c.others) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(e.overwrite, c.overwrite);
    }
}

TEST(NoteBetRules, TheSaveButtonSavesAVoteHistoryAsTheVoteDateAndBetLinesAsABetFile) {
    const struct {
        const char16_t* text;
        SaveButtonAction action;
    } cases[] = {
        {u"", SaveButtonAction::Nothing},
        {u" 受付番号 0001", SaveButtonAction::SaveAsVoteDate},
        {u"受付番号 … 現在", SaveButtonAction::SaveAsVoteDate},
        {u"12月18日 現在", SaveButtonAction::SaveAsWithoutName},
        {u" 11R 単勝      3     4.5      300", SaveButtonAction::BetSave},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveButtonActionFor(QString::fromUtf16(c.text)), c.action)
            << QString::fromUtf16(c.text).toStdString();
}

TEST_F(NoteBetEditorTest, BetSaveNamesTheNextFileOfTheDayThenOverwritesIt) {
    for (const char16_t* name : {u"24121801.bet", u"24121802.bet", u"24121803.bet"})
        writeBetFile(QString::fromUtf16(name), u"old\r\n"_s);
    NoteBetEditor e = editor();
    note.text = kBetLines; // added by the odds window
    EXPECT_TRUE(e.hasUnsavedChanges());

    EXPECT_EQ(e.betSaveNew(), std::nullopt);
    EXPECT_EQ(e.path(), betFile(u"24121804.bet"_s));
    EXPECT_EQ(contentOf(e.path()), cp932::encode(kBetLines + u"\r\n"_s));
    EXPECT_FALSE(e.hasUnsavedChanges());
    EXPECT_TRUE(e.enabled().overwrite);

    e.edit(kBetLines + u"\r\n 11R 複勝      5     1.2      300"_s);
    EXPECT_TRUE(e.hasUnsavedChanges());
    EXPECT_EQ(e.betSave(), std::nullopt);
    EXPECT_EQ(e.path(), betFile(u"24121804.bet"_s));
    EXPECT_TRUE(contentOf(e.path()).endsWith(cp932::encode(u"1.2      300\r\n")));
    EXPECT_EQ(QDir(settings.BetDir).entryList(QDir::Files).size(), 4);

    // 買目新規保存 forgets the stored file; the file date list chooses the day.
    e.chooseFileDate(2);
    EXPECT_EQ(e.betSaveNew(), std::nullopt);
    EXPECT_EQ(e.path(), betFile(u"24121501.bet"_s));
    e.newText();
    EXPECT_TRUE(e.text().isEmpty());
    EXPECT_TRUE(e.path().isEmpty());
}

TEST_F(NoteBetEditorTest, WithoutTheBetFolderNothingIsWritten) {
    settings.BetDir = dir.filePath(u"gone/"_s);
    NoteBetEditor e = editor();
    note.text = kBetLines;
    EXPECT_EQ(e.betSave(), u" BETファイル保存先フォルダが見つかりません");
    EXPECT_EQ(e.betSaveNew(), u" BETファイル保存先フォルダが見つかりません");
    EXPECT_TRUE(e.path().isEmpty());
    EXPECT_FALSE(QDir(settings.BetDir).exists());
    EXPECT_TRUE(e.hasUnsavedChanges());
}

TEST_F(NoteBetEditorTest, AnEmptyTextOpensButSavesNothing) {
    writeBetFile(u"24121501.bet"_s, u"  中山\r\n 11R 単勝  3\r\n"_s);
    NoteBetEditor e = editor();
    EXPECT_EQ(e.betSave(), std::nullopt);
    EXPECT_EQ(e.betSaveNew(), std::nullopt);
    EXPECT_EQ(e.saveAs(dir.filePath(u"note.txt"_s)), std::nullopt);
    EXPECT_EQ(QDir(settings.BetDir).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(u"note.txt"_s)));
    EXPECT_EQ(e.saveButtonAction(), SaveButtonAction::Nothing);

    const NoteFileDialog open = e.openDialog();
    EXPECT_EQ(open.folder, settings.BetDir);
    EXPECT_TRUE(open.filter.startsWith(u"当日ﾌｧｲﾙ (241218*.bet)|241218*.bet|"));
    EXPECT_EQ(e.open(betFile(u"24121501.bet"_s)), std::nullopt);
    EXPECT_EQ(e.text(), u"  中山\r\n 11R 単勝  3\r\n");
    EXPECT_EQ(note.text, e.text());
    EXPECT_EQ(e.path(), betFile(u"24121501.bet"_s));
    // The file's date is chosen for its next bet files.
    EXPECT_EQ(e.fileDates().at(e.fileDate()), u"2024/12/15");
    EXPECT_EQ(e.saveButtonToolTip(), u"上書保存");
    EXPECT_FALSE(e.hasUnsavedChanges());
    EXPECT_TRUE(e.enabled().overwrite);
}

TEST_F(NoteBetEditorTest, AFileThatCannotBeReadLeavesTheTextAndPath) {
    NoteBetEditor e = editor();
    e.edit(u"typed"_s);
    const QString missing = betFile(u"24121809.bet"_s);
    EXPECT_EQ(e.open(missing), u"ファイルを読めません。\n"_s + missing + u": does not exist"_s);
    EXPECT_EQ(e.text(), u"typed");
    EXPECT_TRUE(e.path().isEmpty());
    EXPECT_TRUE(e.hasUnsavedChanges());
}

TEST_F(NoteBetEditorTest, AVoteHistoryIsSavedAsItsDateInTheProgramFolder) {
    NoteBetEditor e = editor();
    e.edit(u"typed"_s);
    // Item 0 "投票履歴" shows nothing.
    EXPECT_FALSE(e.chooseVoteDate(0));
    EXPECT_EQ(e.text(), u"typed");

    EXPECT_TRUE(e.chooseVoteDate(2));
    EXPECT_EQ(e.text(), u"受付番号 0001 2024年12月15日\r\n");
    // It is read anew whenever it is wanted: leaving it loses nothing.
    EXPECT_FALSE(e.hasUnsavedChanges());
    EXPECT_EQ(e.saveButtonAction(), SaveButtonAction::SaveAsVoteDate);
    EXPECT_EQ(e.voteDateText(), u"2024年12月15日");
    EXPECT_EQ(e.saveAsName(), u"2024年12月15日");
    const NoteFileDialog dialog = e.saveAsDialog(e.voteDateText());
    EXPECT_EQ(dialog.folder, dir.path() + u'/');
    EXPECT_EQ(dialog.fileName, u"2024年12月15日");

    const QString path = dir.filePath(u"2024年12月15日"_s);
    EXPECT_EQ(e.saveAs(path), std::nullopt);
    EXPECT_EQ(contentOf(path), cp932::encode(u"受付番号 0001 2024年12月15日\r\n"));
    EXPECT_EQ(e.path(), path);

    // Back on item 0, the save button still names the list's text; save-as names nothing.
    e.chooseVoteDate(0);
    EXPECT_EQ(e.voteDateText(), u"投票履歴");
    EXPECT_TRUE(e.saveAsName().isEmpty());

    voteDates.prepend(u"2024年12月21日"_s);
    e.reloadVoteDates();
    EXPECT_EQ(e.voteDates().size(), 4);
    EXPECT_EQ(e.voteDate(), 0);
}

TEST_F(NoteBetEditorTest, AFailedSaveAsSaysWhyAndKeepsThePathAndTheUnsavedText) {
    NoteBetEditor e = editor();
    e.edit(kBetLines);
    const QString path = dir.filePath(u"none/note.txt"_s);
    const std::optional<QString> message = e.saveAs(path);
    ASSERT_TRUE(message.has_value());
    EXPECT_TRUE(message->startsWith(u"ファイルを保存できません。\n"_s + path + u": "_s));
    EXPECT_TRUE(e.path().isEmpty());
    EXPECT_TRUE(e.hasUnsavedChanges());
}
