#include "NoteBetFixture.h"

#include "../mainwindow/MainWindowFixture.h"
#include "app/PrintService.h"
#include "app/Twips.h"
#include "PlausibleDayFiles.h"
#include "PlausibleRace.h"
#include "views/FrmOdds.h"
#include "views/FrmUma.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

FrmNote* shownNoteBet() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* note = qobject_cast<FrmNote*>(w); note && note->isVisible())
            return note;
    return nullptr;
}

// The odds window on a 中山 meeting day of twelve races, with the test desktop.
class NoteBetFromViewsTest : public NoteBetTest {
  protected:
    NoteBetFromViewsTest() {
        PatMeetingDay day = meetingDay(u"中山", 8);
        day.date = QDate(2024, 12, 18);
        writePlausibleMeetingDay(context.settings.PatDir, u'a', context.settings.OddsDir, day);
        context.meetingTable = ReadMeetingInfo(context.settings.PatDir);
        odds = FrmOdds::open(context, nullptr, &desktop);
        odds->chooseVenue(1);
        odds->chooseRace(11);
    }
    ~NoteBetFromViewsTest() override {
        note = shownNoteBet();
        delete odds.data();
    }

    QAction* oddsPrintItem() const {
        return odds->menuBar()->actions().at(0)->menu()->actions().at(0);
    }

    QPointer<FrmOdds> odds;
};

TEST_F(NoteBetFromViewsTest, BetLinesFromTheOddsWindowOpenNoteBetShowingThem) {
    EXPECT_EQ(shownNoteBet(), nullptr);
    odds->pressCell(2, OddsColWin, Qt::LeftButton, {});
    odds->addBetLines();
    FrmNote* note = shownNoteBet();
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(context.noteBet.showRequested);
    EXPECT_TRUE(note->textEditor()->toPlainText().contains(u" 11R 単勝     2"_s));
    EXPECT_EQ(note->model().text(), context.noteBet.text);
    EXPECT_TRUE(note->model().hasUnsavedChanges());

    // The open window shows the next lines too, and the typed text goes with them.
    QTest::keyClicks(note->textEditor(), u" memo"_s);
    odds->pressCell(3, OddsColPlace, Qt::LeftButton, {});
    odds->addBetLines();
    EXPECT_EQ(shownNoteBet(), note);
    EXPECT_TRUE(note->textEditor()->toPlainText().contains(u" memo"_s));
    EXPECT_TRUE(note->textEditor()->toPlainText().contains(u" 11R 複勝     3"_s));

    // Nothing marked: nothing added, nothing shown anew.
    note->hide();
    odds->addBetLines();
    EXPECT_EQ(shownNoteBet(), nullptr);
    note->show();

    // NoteBet is not the odds window's: it stays when that closes.
    odds->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shownNoteBet(), note);
}

TEST_F(NoteBetFromViewsTest, TheOddsAndMatrixWindowsPrintAfterTheDialog) {
    ASSERT_TRUE(oddsPrintItem()->isEnabled());
    EXPECT_EQ(oddsPrintItem()->text(), u"印刷");
    oddsPrintItem()->trigger();
    EXPECT_EQ(printer.windows, QStringList({u"frmOdds"_s}));

    printer.outcome = PrintOutcome::cancelled();
    oddsPrintItem()->trigger();
    EXPECT_EQ(printer.dialogs, 2);
    EXPECT_EQ(printer.windows.size(), 1);
    EXPECT_TRUE(prompt().messages.isEmpty());

    odds->runButton(0); // 枠連
    FrmUma* matrix = odds->matrixWindow();
    ASSERT_NE(matrix, nullptr);
    QAction* matrixPrint = nullptr;
    for (QAction* action : matrix->menuBar()->actions())
        if (action->text() == u"印刷(&P)")
            matrixPrint = action;
    ASSERT_NE(matrixPrint, nullptr);
    printer.outcome = PrintOutcome::printed();
    matrixPrint->trigger();
    EXPECT_EQ(printer.windows, QStringList({u"frmOdds"_s, u"frmUma"_s}));

    printer.outcome = {PrintOutcome::Status::Failed, 482, u"プリンタ エラー"_s};
    matrixPrint->trigger();
    EXPECT_EQ(prompt().messages, QStringList({u"Print Err 482 プリンタ エラー"_s}));
}

// What a PDF printer made, as text; empty when no PDF reader is at hand.
QString pdfText(const QString& path) {
    const QString reader = QStandardPaths::findExecutable(u"pdftotext"_s);
    if (reader.isEmpty())
        return {};
    QProcess process;
    process.start(reader, {u"-layout"_s, path, u"-"_s});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

TEST_F(NoteBetTest, PrintedTextAndWindowsStayTextOnTheirPages) {
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        GTEST_SKIP() << "no pdftotext to read the PDF back";
    QString lines;
    for (int i = 1; i <= 150; ++i)
        lines += u" 11R 馬連  %1- 5     12.3    300\r\n"_s.arg(i);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(u"text.pdf"_s));
    const PrintOutcome text = renderText(printer, lines, QFont(u"IPAGothic"_s, 12));
    EXPECT_EQ(text.status, PrintOutcome::Status::Printed);
    const QString printed = pdfText(printer.outputFileName());
    EXPECT_TRUE(printed.simplified().contains(u"11R 馬連 1- 5 12.3 300"_s))
        << printed.left(300).toStdString();
    EXPECT_TRUE(printed.simplified().contains(u"11R 馬連 150- 5 12.3 300"_s));
    EXPECT_GT(printed.count(u'\f'), 1); // more than one page

    context.noteBet.text = u"  中山 11R 単勝  3  4.5  300\r\n"_s;
    FrmNote* window = openNote();
    printer.setOutputFileName(dir.filePath(u"window.pdf"_s));
    EXPECT_EQ(renderWindow(printer, *window).status, PrintOutcome::Status::Printed);
    const QString windowText = pdfText(printer.outputFileName());
    EXPECT_TRUE(windowText.simplified().contains(u"中山 11R 単勝 3 4.5 300"_s))
        << windowText.toStdString();

    printer.setOutputFileName(dir.filePath(u"none/window.pdf"_s));
    const PrintOutcome failed = renderWindow(printer, *window);
    EXPECT_EQ(failed.status, PrintOutcome::Status::Failed);
    EXPECT_EQ(failed.errorNumber, 482);
}

// Ending the program closes NoteBet first; unsaved text kept there keeps the program running.
TEST_F(MainWindowTest, NoteBetOpensFromTheMainWindowAndItsUnsavedTextHoldsTheExit) {
    start();
    window->runCommand(MainCommand::NoteBet);
    QPointer<FrmNote> note = shownNoteBet();
    ASSERT_TRUE(note);
    QTest::keyClicks(note->textEditor(), u"not saved"_s);

    desktop.prompt.answer = false;
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(desktop.prompt.defaultNoQuestions.size(), 1);

    desktop.prompt.answer = true;
    note->resize(twipsToPixels(QSize(7200, 5100), note));
    EXPECT_TRUE(window->close());
    Settings written;
    ASSERT_TRUE(LoadSettings(written, programDir + u"Morv.ini"_s).ok);
    EXPECT_EQ(written.frmNoteWidth, 7200);
    EXPECT_EQ(written.frmNoteHeight, 5100);
}

} // namespace
