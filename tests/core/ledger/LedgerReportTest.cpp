#include "LedgerFolder.h"

#include "accounts/LedgerReport.h"

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

// Three days of purchases: 中山 on 2024-06-01, 東京 on the meeting day (its race 11 won by 7 at
// 450 yen, one bet refused), 東京 again on 2024-07-06.
class LedgerReportTest : public LedgerFolderTest {
  protected:
    void SetUp() override {
        LedgerFolderTest::SetUp();
        writeRace(11, 7, 450);
        const QDate june1(2024, 6, 1);
        const QDate july6(2024, 7, 6);
        writeLog(0,
                 submission(QDateTime(june1, QTime(10, 0)), 1,
                            {voteAt(6, 1, 1, 5, 0, 5), voteAt(6, 1, 4, 1, 2, 2)}),
                 QDateTime(june1, QTime(10, 1)));
        writeLog(1,
                 submission(QDateTime(kLedgerMeetingDay, QTime(10, 30)), 2,
                            {voteOn(11, 1, 7, 0, 10), voteOn(11, 4, 5, 12, 3, 31)}),
                 QDateTime(kLedgerMeetingDay, QTime(10, 31)));
        writeLog(2, submission(QDateTime(july6, QTime(12, 0)), 3, {voteOn(2, 5, 1, 2, 4)}),
                 QDateTime(july6, QTime(12, 1)));
        ASSERT_TRUE(ledger.open());
        ASSERT_TRUE(import(ledger).ok);
    }

    // The rows as "key purchases returns profit rate".
    QStringList sums(LedgerKey key, const QDate& from = {}, const QDate& to = {}) {
        std::vector<LedgerRow> rows;
        QString error;
        EXPECT_TRUE(LedgerSums(ledger, key, from, to, rows, error)) << error.toStdString();
        QStringList texts;
        for (const LedgerRow& row : rows)
            texts << u"%1 %2 %3 %4 %5"_s.arg(row.key)
                         .arg(row.purchases)
                         .arg(row.returns)
                         .arg(row.profit())
                         .arg(ReturnRateText(row.purchases, row.returns));
        return texts;
    }

    Ledger ledger{ledgerPath()};
};

TEST_F(LedgerReportTest, SumsByEachKey) {
    const struct {
        LedgerKey key;
        QStringList rows;
    } cases[] = {
        {LedgerKey::Day,
         {u"2024-06-01 700 0 -700 0.0"_s, u"2024-06-02 1000 4500 3500 450.0"_s,
          u"2024-07-06 400 0 -400 0.0"_s}},
        {LedgerKey::Month, {u"2024-06 1700 4500 2800 264.7"_s, u"2024-07 400 0 -400 0.0"_s}},
        // In order of the venue code: 東京 5, 中山 6.
        {LedgerKey::Venue, {u"東京 1400 4500 3100 321.4"_s, u"中山 700 0 -700 0.0"_s}},
        {LedgerKey::Type,
         {u"単勝 1500 4500 3000 300.0"_s, u"馬連 200 0 -200 0.0"_s, u"ﾜｲﾄﾞ 400 0 -400 0.0"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.key));
        EXPECT_EQ(sums(c.key), c.rows);
    }
}

TEST_F(LedgerReportTest, ADateRangeIncludesBothEnds) {
    EXPECT_EQ(sums(LedgerKey::Day, QDate(2024, 6, 2), QDate(2024, 7, 6)),
              (QStringList{u"2024-06-02 1000 4500 3500 450.0"_s, u"2024-07-06 400 0 -400 0.0"_s}));
    EXPECT_EQ(sums(LedgerKey::Venue, {}, QDate(2024, 6, 1)), QStringList{u"中山 700 0 -700 0.0"_s});
    EXPECT_EQ(sums(LedgerKey::Month, QDate(2024, 6, 2), QDate(2024, 6, 30)),
              QStringList{u"2024-06 1000 4500 3500 450.0"_s});
    EXPECT_TRUE(sums(LedgerKey::Type, QDate(2024, 8, 1)).isEmpty());
}

TEST(ReturnRate, PercentWithOneDecimalRoundedHalfUp) {
    const struct {
        qint64 purchases, returns;
        const char16_t* text;
    } cases[] = {{0, 0, u"0.0"},         {0, 500, u"0.0"}, {1000, 4500, u"450.0"},
                 {1700, 4500, u"264.7"}, {300, 1, u"0.3"}, {2000, 1, u"0.1"},
                 {3, 2, u"66.7"},        {1000, 0, u"0.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(ReturnRateText(c.purchases, c.returns), QString::fromUtf16(c.text))
            << c.purchases << " " << c.returns;
}

TEST_F(LedgerReportTest, TheCsvHasAByteOrderMarkAHeaderAndOneLinePerBet) {
    QString error;
    const QByteArray csv = LedgerCsv(ledger, error);
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QStringList lines = QString::fromUtf8(csv.mid(3)).split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 7); // header, 5 bets, and after the last line end nothing
    EXPECT_EQ(lines[0], u"date,time,receipt,acceptance,bet,venue,race,type,combination,amount,"
                        u"accepted,payout"_s);
    EXPECT_EQ(lines[3], u"2024-06-02,10:30,0002,00000014,1,東京,11,単勝,07,1000,1,4500"_s);
    EXPECT_EQ(lines[4], u"2024-06-02,10:30,0002,00000014,2,東京,11,馬連,05-12,300,0,"_s);
    EXPECT_TRUE(lines[6].isEmpty());
}

TEST_F(LedgerReportTest, CsvFieldsWithACommaAQuoteOrALineEndAreQuoted) {
    const struct {
        QString field, written;
    } cases[] = {{u"東京"_s, u"東京"_s},
                 {u"a,b"_s, u"\"a,b\""_s},
                 {u"say \"hi\""_s, u"\"say \"\"hi\"\"\""_s},
                 {u"two\nlines"_s, u"\"two\nlines\""_s},
                 {u""_s, u""_s}};
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.field), c.written);

    QSqlQuery rename(ledger.database());
    ASSERT_TRUE(rename.exec(u"UPDATE bets SET venue = '東京,芝' WHERE venue = '東京'"_s));
    QString error;
    EXPECT_TRUE(
        QString::fromUtf8(LedgerCsv(ledger, error))
            .contains(u"2024-07-06,12:00,0003,00000021,1,\"東京,芝\",2,ﾜｲﾄﾞ,01-02,400,1,"_s));
}

} // namespace
