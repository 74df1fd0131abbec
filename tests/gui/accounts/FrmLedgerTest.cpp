#include "../../core/ledger/LedgerFolder.h"
#include "../ScriptedEditorDialogs.h"
#include "../TestDesktop.h"

#include "accounts/FrmLedger.h"
#include "accounts/FrmNote.h"
#include "app/AppContext.h"
#include "views/GridView.h"

#include <QApplication>
#include <QLineSeries>
#include <QPointer>
#include <QToolButton>

using namespace morv;
using namespace morv::gui;
using namespace morv::gui::test;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// A ledger of two days beside the settings: 中山 on 2024-06-01 (700 yen, nothing back) and 東京 on
// the meeting day (1,000 yen, its race 11 won by 7 at 450 yen).
class FrmLedgerTest : public LedgerFolderTest {
  protected:
    FrmLedgerTest() : testDesktop(QDateTime(kLedgerMeetingDay, QTime(18, 0))) {}

    void SetUp() override {
        LedgerFolderTest::SetUp();
        writeRace(11, 7, 450);
        const QDate june1(2024, 6, 1);
        writeLog(0,
                 submission(QDateTime(june1, QTime(10, 0)), 1,
                            {voteAt(6, 1, 1, 5, 0, 5), voteAt(6, 1, 4, 1, 2, 2)}),
                 QDateTime(june1, QTime(10, 1)));
        writeLog(
            1,
            submission(QDateTime(kLedgerMeetingDay, QTime(10, 30)), 2, {voteOn(11, 1, 7, 0, 10)}),
            QDateTime(kLedgerMeetingDay, QTime(10, 31)));
        {
            Ledger ledger(ledgerPath());
            ASSERT_TRUE(ledger.open());
            ASSERT_TRUE(import(ledger).ok);
        }
        context.settingsDir = QDir::cleanPath(patDir() + u".."_s) + u'/';
        context.settings.PatDir = patDir();
        desktop.editorDialogs = &dialogs;
    }
    void TearDown() override {
        delete window.data();
        delete note.data();
    }

    QStringList rowTexts(int row) const {
        QStringList texts;
        for (int c = 0; c < LedgerColumnCount; ++c)
            texts << window->grid()->cellText(row, c);
        return texts;
    }
    static QByteArray contentOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    AppContext context;
    TestDesktop testDesktop;
    ScriptedEditorDialogs dialogs;
    Desktop desktop = testDesktop.desktop();
    QPointer<FrmLedger> window;
    QPointer<FrmNote> note;
};

TEST_F(FrmLedgerTest, ShowsTheDaysTheCurveAndWritesWhatItShows) {
    window = FrmLedger::open(context, desktop, nullptr);
    EXPECT_EQ(window->windowTitle(), u"購入台帳");
    ASSERT_EQ(window->grid()->rowCount(), 4);
    EXPECT_EQ(rowTexts(1), (QStringList{u"2024-06-01"_s, u"700"_s, u"0"_s, u"-700"_s, u"0.0%"_s}));
    EXPECT_EQ(rowTexts(2),
              (QStringList{u"2024-06-02"_s, u"1,000"_s, u"4,500"_s, u"3,500"_s, u"450.0%"_s}));
    EXPECT_EQ(rowTexts(3),
              (QStringList{u"合計"_s, u"1,700"_s, u"4,500"_s, u"2,800"_s, u"264.7%"_s}));
    ASSERT_EQ(window->profitSeries()->count(), 2);
    EXPECT_EQ(window->profitSeries()->at(1).y(), 2800);

    window->chooseGrouping(2); // 場別
    EXPECT_EQ(window->grid()->cellText(1, LedgerColKey), u"東京");
    dialogs.savePath = patDir() + u"../場別.csv"_s;
    window->exportCsv();
    ASSERT_EQ(dialogs.saved.size(), 1u);
    EXPECT_EQ(dialogs.saved[0].fileName, u"購入台帳_場別.csv");
    EXPECT_EQ(contentOf(dialogs.savePath),
              "\xEF\xBB\xBF" + u"場,購入,払戻,収支,回収率\r\n"
                               u"東京,1000,4500,3500,450.0\r\n"
                               u"中山,700,0,-700,0.0\r\n"
                               u"合計,1700,4500,2800,264.7\r\n"_s.toUtf8());
    EXPECT_TRUE(testDesktop.prompt.messages.isEmpty())
        << testDesktop.prompt.messages.join(u'\n').toStdString();
}

TEST_F(FrmLedgerTest, TheRangeLimitsTheGridAndTheCurve) {
    window = FrmLedger::open(context, desktop, nullptr);
    window->chooseRange(kLedgerMeetingDay, kLedgerMeetingDay);
    ASSERT_EQ(window->grid()->rowCount(), 3);
    EXPECT_EQ(window->grid()->cellText(2, LedgerColProfit), u"3,500");
    EXPECT_EQ(window->profitSeries()->count(), 1);
}

TEST_F(FrmLedgerTest, AWriteThatFailsIsToldAndALedgerThatCannotBeOpenedToo) {
    window = FrmLedger::open(context, desktop, nullptr);
    dialogs.savePath = patDir() + u"no-such-folder/out.csv"_s;
    window->exportCsv();
    ASSERT_EQ(testDesktop.prompt.messages.size(), 1);
    EXPECT_TRUE(testDesktop.prompt.messages[0].contains(u"out.csv"));
    delete window.data();

    // A settings folder below a file: no ledger can be made there.
    context.settingsDir = ledgerPath() + u"/"_s;
    window = FrmLedger::open(context, desktop, nullptr);
    ASSERT_EQ(testDesktop.prompt.messages.size(), 2);
    EXPECT_TRUE(testDesktop.prompt.messages[1].startsWith(u"購入台帳 (Morv.db): "));
    EXPECT_EQ(window->grid()->rowCount(), 0);
    EXPECT_EQ(window->profitSeries()->count(), 0);
}

TEST_F(FrmLedgerTest, OpensFromTheNoteBetWindow) {
    note = FrmNote::open(context, desktop, nullptr);
    auto* button = note->findChild<QToolButton*>(u"Toolbar3_2"_s);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), u"購入台帳");
    button->click();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<FrmLedger*>(top))
            window = found;
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->grid()->rowCount(), 4);
}

} // namespace
