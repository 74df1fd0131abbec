// morv-cli send buys from a script: the bet file goes through pat-sim on the private X server,
// and every bet is reported with what became of it.
#include "accounts/Ledger.h"
#include "accounts/LedgerSendings.h"
#include "app/SettingsFile.h"
#include "PatSimOnX.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>

using namespace morv;

namespace {

const QByteArray kScenario = "subscriber 12345678\npin 4321\ncommunication 300\n"
                             "meeting 中山 5 8 today\nraces 12 16\nrace 5\nrefuse\n";

class SendCommandTest : public test::PatSimOnX {
  protected:
    SendCommandTest() : PatSimOnX(kScenario) {}

    // Runs the built morv-cli with the settings of the fixture and `options`; gives its stdout
    // lines.
    QStringList send(const QStringList& bets, int expectedExit, const QStringList& options = {}) {
        const QString ini = dir.filePath(QStringLiteral("Morv.ini"));
        EXPECT_TRUE(SaveSettings(settings, ini).ok);
        const QString betFile = dir.filePath(QStringLiteral("bets.bet"));
        QFile file(betFile);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bets.join(u'\n').toUtf8() + '\n');
        file.close();

        QProcess cli;
        cli.start(QStringLiteral(MORV_CLI_PATH),
                  QStringList{QStringLiteral("send"), betFile, QStringLiteral("--ini"), ini} +
                      options);
        EXPECT_TRUE(cli.waitForFinished(120000));
        stderrText = QString::fromUtf8(cli.readAllStandardError());
        EXPECT_EQ(cli.exitCode(), expectedExit) << stderrText.toStdString();
        return QString::fromUtf8(cli.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    QString stderrText; // of the last run
};

// Each line's outcome and race.
QStringList outcomesOf(const QStringList& lines) {
    QStringList outcomes;
    for (const QString& line : lines)
        outcomes.append(line.section(u'\t', 0, 0) + u' ' + line.section(u'\t', 2, 2));
    return outcomes;
}

const QStringList kTwoBets{QStringLiteral("中山 3R 単勝 4 100"),
                           QStringLiteral("中山 11R 馬連 5-12 300")};
const QStringList kTwoOtherBets{QStringLiteral("中山 4R 単勝 5 100"),
                                QStringLiteral("中山 6R 複勝 2 300")};

} // namespace

TEST_F(SendCommandTest, ReportsEveryBetAndFailsWhenOneWasNotBought) {
    const QStringList lines =
        send({QStringLiteral("中山 3R 単勝 4 100"), QStringLiteral("中山 11R 馬連 5-12 300"),
              QStringLiteral("中山 5R 複勝 2 100"), QStringLiteral("中山 1R 単勝 17 100")},
             1);

    QStringList outcomes;
    for (const QString& line : lines)
        outcomes.append(line.section(u'\t', 0, 0) + u' ' + line.section(u'\t', 2, 2));
    // The bets that left the list come first, then the rows it keeps.
    EXPECT_EQ(outcomes, (QStringList{u"bought 3"_qs, u"bought 11"_qs, u"not sendable 1"_qs,
                                     u"refused 5"_qs, u"total 1"_qs}))
        << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.last(), u"total\t2\t1");
    EXPECT_EQ(journal(QStringLiteral("accepted")).size(), 1);

    // The ledger keeps the sending with each bet as reported.
    Ledger ledger(dir.filePath(QStringLiteral("Morv.db")));
    ASSERT_TRUE(ledger.open());
    std::vector<LedgerSending> kept;
    QString error;
    ASSERT_TRUE(ReadLedgerSendings(ledger, kept, error)) << error.toStdString();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].kind, u"batch");
    QStringList keptOutcomes;
    for (const LedgerSendingBet& bet : kept[0].bets)
        keptOutcomes.append(bet.outcome + u' ' + bet.race);
    keptOutcomes.sort();
    EXPECT_EQ(keptOutcomes, (QStringList{u"bought 11"_qs, u"bought 3"_qs, u"not sendable 1"_qs,
                                         u"refused 5"_qs}));
}

TEST_F(SendCommandTest, TheSameBetFileSentAgainAfterARestartBuysNothingTwice) {
    send(kTwoBets, 0);
    ASSERT_EQ(journal(QStringLiteral("accepted")).size(), 1);

    // A new run knows only the ledger and the terminal's vote logs.
    const QStringList again = send(kTwoBets, 0);
    EXPECT_EQ(outcomesOf(again),
              (QStringList{u"already bought 3"_qs, u"already bought 11"_qs, u"total 2"_qs}))
        << again.join(u'\n').toStdString();
    EXPECT_EQ(again.last(), u"total\t0\t2");
    EXPECT_EQ(journal(QStringLiteral("accepted")).size(), 1);
    EXPECT_EQ(journal(QStringLiteral("bet")).size(), 2);

    const QStringList bought = send(kTwoBets, 0, {QStringLiteral("--buy-again")});
    EXPECT_EQ(bought.last(), u"total\t2\t0");
    EXPECT_EQ(journal(QStringLiteral("accepted")).size(), 2);
}

TEST_F(SendCommandTest, ASendingAtACapIsBoughtAndOneYenMoreTypesNothing) {
    settings.SendCap = 399; // the two bets come to 400 yen
    send(kTwoBets, 1);
    EXPECT_TRUE(stderrText.contains(u"1回の送出の上限額を超えるため、送出しません。"))
        << stderrText.toStdString();
    EXPECT_TRUE(journal(QStringLiteral("bet")).isEmpty());

    settings.SendCap = 400;
    EXPECT_EQ(send(kTwoBets, 0).last(), u"total\t2\t0");

    // 400 yen bought today and 400 more to send.
    settings.DayCap = 799;
    send(kTwoOtherBets, 1);
    EXPECT_TRUE(stderrText.contains(u"本日の購入 400円　この送出 400円（合計 800円）"))
        << stderrText.toStdString();
    EXPECT_EQ(journal(QStringLiteral("bet")).size(), 2);

    settings.DayCap = 800;
    EXPECT_EQ(send(kTwoOtherBets, 0).last(), u"total\t2\t0");
    EXPECT_EQ(journal(QStringLiteral("accepted")).size(), 2);
}

TEST_F(SendCommandTest, ALedgerThatCannotBeWrittenStopsTheSendingUnlessToldToGoOn) {
    send(kTwoBets, 0); // the ledger is made; the submission's vote log is read at the next run
    {
        Ledger ledger(dir.filePath(QStringLiteral("Morv.db")));
        ASSERT_TRUE(ledger.open());
        QSqlQuery query(ledger.database());
        ASSERT_TRUE(query.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON submissions"
                                              " BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    }

    const QStringList refused = send(kTwoOtherBets, 1);
    EXPECT_TRUE(stderrText.contains(u"購入台帳 (Morv.db) を使えないため"))
        << stderrText.toStdString();
    EXPECT_TRUE(stderrText.contains(u"disk full")) << stderrText.toStdString();
    EXPECT_EQ(journal(QStringLiteral("bet")).size(), 2);
    EXPECT_EQ(refused.last(), u"total\t0\t2");

    EXPECT_EQ(send(kTwoOtherBets, 0, {QStringLiteral("--buy-again")}).last(), u"total\t2\t0");
    EXPECT_EQ(journal(QStringLiteral("accepted")).size(), 2);
}
