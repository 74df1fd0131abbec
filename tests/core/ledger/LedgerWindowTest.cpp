#include "LedgerFolder.h"

#include "accounts/LedgerWindow.h"

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

LedgerPage twoDays(LedgerKey key = LedgerKey::Day) {
    return {key,
            {{u"2024-06-01"_s, 700, 0}, {u"2024-06-02"_s, 1000, 4500}},
            {u"合計"_s, 1700, 4500},
            {}};
}

QStringList rowTexts(const Grid& grid, int row) {
    QStringList texts;
    for (int c = 0; c < grid.columnCount(); ++c)
        texts << grid.text(row, c);
    return texts;
}

TEST(LedgerGridTest, ShowsEachRowAndTheTotal) {
    const Grid grid = LedgerGrid(twoDays());
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(rowTexts(grid, 0),
              (QStringList{u"日付"_s, u"購入"_s, u"払戻"_s, u"収支"_s, u"回収率"_s}));
    EXPECT_EQ(rowTexts(grid, 1),
              (QStringList{u"2024-06-01"_s, u"700"_s, u"0"_s, u"-700"_s, u"0.0%"_s}));
    EXPECT_EQ(rowTexts(grid, 2),
              (QStringList{u"2024-06-02"_s, u"1,000"_s, u"4,500"_s, u"3,500"_s, u"450.0%"_s}));
    EXPECT_EQ(rowTexts(grid, 3),
              (QStringList{u"合計"_s, u"1,700"_s, u"4,500"_s, u"2,800"_s, u"264.7%"_s}));
}

TEST(LedgerGridTest, NumbersRightALossRedTheTotalBold) {
    const Grid grid = LedgerGrid(twoDays());
    EXPECT_EQ(grid.column(LedgerColKey).align, HAlign::Centre);
    for (int c : {LedgerColPurchases, LedgerColReturns, LedgerColProfit, LedgerColRate})
        EXPECT_EQ(grid.column(c).align, HAlign::Right) << c;
    const std::optional<Rgb> loss = grid.style(1, LedgerColProfit).fore;
    ASSERT_TRUE(loss.has_value());
    EXPECT_GT(loss->red, 0xA0);
    EXPECT_EQ(loss->green, 0);
    EXPECT_FALSE(grid.style(2, LedgerColProfit).fore.has_value()) << "a gain keeps the text colour";
    EXPECT_FALSE(grid.style(1, LedgerColKey).fore.has_value());
    for (int c = 0; c < LedgerColumnCount; ++c) {
        EXPECT_TRUE(grid.style(3, c).bold) << c;
        EXPECT_FALSE(grid.style(2, c).bold) << c;
    }
}

TEST(LedgerGridTest, TheKeyColumnIsHeadedByTheGrouping) {
    const struct {
        LedgerKey key;
        QString caption;
        QString header;
    } cases[] = {
        {LedgerKey::Day, u"日別"_s, u"日付"_s},
        {LedgerKey::Month, u"月別"_s, u"月"_s},
        {LedgerKey::Venue, u"場別"_s, u"場"_s},
        {LedgerKey::Type, u"券種別"_s, u"券種"_s},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.caption.toStdString());
        EXPECT_EQ(LedgerGroupings()[i].key, c.key);
        EXPECT_EQ(LedgerGroupings()[i].caption, c.caption);
        EXPECT_EQ(LedgerGrid(twoDays(c.key)).text(0, LedgerColKey), c.header);
    }
}

TEST(LedgerGridTest, AnEmptyRangeShowsAZeroTotal) {
    const Grid grid = LedgerGrid({LedgerKey::Venue, {}, {u"合計"_s}, {}});
    ASSERT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(rowTexts(grid, 1), (QStringList{u"合計"_s, u"0"_s, u"0"_s, u"0"_s, u"0.0%"_s}));
}

TEST(LedgerProfitCurveTest, RunsDayByDay) {
    const struct {
        const char* name;
        std::vector<LedgerRow> days;
        std::vector<LedgerProfitPoint> points;
    } cases[] = {
        {"none", {}, {}},
        {"one loss", {{u"2024-06-01"_s, 700, 0}}, {{QDate(2024, 6, 1), -700}}},
        {"gain after loss",
         {{u"2024-06-01"_s, 700, 0}, {u"2024-06-02"_s, 1000, 4500}, {u"2024-07-06"_s, 400, 0}},
         {{QDate(2024, 6, 1), -700}, {QDate(2024, 6, 2), 2800}, {QDate(2024, 7, 6), 2400}}},
        {"no date key",
         {{u"東京"_s, 100, 0}, {u"2024-06-02"_s, 100, 300}},
         {{QDate(2024, 6, 2), 200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CumulativeProfit(c.days), c.points);
    }
}

TEST(LedgerPageCsvTest, IsTheGridWithPlainNumbersBehindAByteOrderMark) {
    LedgerPage page = twoDays(LedgerKey::Venue);
    page.rows = {{u"東京"_s, 1000, 4500}, {u"中山"_s, 1234567, 0}};
    page.total = {u"合計"_s, 1235567, 4500};
    EXPECT_EQ(LedgerPageCsv(page),
              QByteArray("\xEF\xBB\xBF") + u"場,購入,払戻,収支,回収率\r\n"
                                           u"東京,1000,4500,3500,450.0\r\n"
                                           u"中山,1234567,0,-1234567,0.0\r\n"
                                           u"合計,1235567,4500,-1231067,0.4\r\n"_s.toUtf8());
}

// Three days of purchases: 中山 on 2024-06-01, 東京 on the meeting day (its race 11 won by 7 at
// 450 yen), 東京 again on 2024-07-06.
class LedgerPageTest : public LedgerFolderTest {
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
        writeLog(
            1,
            submission(QDateTime(kLedgerMeetingDay, QTime(10, 30)), 2, {voteOn(11, 1, 7, 0, 10)}),
            QDateTime(kLedgerMeetingDay, QTime(10, 31)));
        writeLog(2, submission(QDateTime(july6, QTime(12, 0)), 3, {voteOn(2, 5, 1, 2, 4)}),
                 QDateTime(july6, QTime(12, 1)));
        ASSERT_TRUE(ledger.open());
        ASSERT_TRUE(import(ledger).ok);
    }

    Ledger ledger{ledgerPath()};
};

TEST_F(LedgerPageTest, ReadsTheGroupingTotalAndDailyCurve) {
    LedgerPage page;
    QString error;
    ASSERT_TRUE(ReadLedgerPage(ledger, LedgerKey::Venue, {}, {}, page, error))
        << error.toStdString();
    const Grid grid = LedgerGrid(page);
    ASSERT_EQ(grid.rowCount(), 4);
    EXPECT_EQ(rowTexts(grid, 1),
              (QStringList{u"東京"_s, u"1,400"_s, u"4,500"_s, u"3,100"_s, u"321.4%"_s}));
    EXPECT_EQ(rowTexts(grid, 2), (QStringList{u"中山"_s, u"700"_s, u"0"_s, u"-700"_s, u"0.0%"_s}));
    EXPECT_EQ(rowTexts(grid, 3),
              (QStringList{u"合計"_s, u"2,100"_s, u"4,500"_s, u"2,400"_s, u"214.3%"_s}));
    EXPECT_EQ(page.profitCurve, (std::vector<LedgerProfitPoint>{{QDate(2024, 6, 1), -700},
                                                                {QDate(2024, 6, 2), 2800},
                                                                {QDate(2024, 7, 6), 2400}}));
}

TEST_F(LedgerPageTest, TheCurveStartsAtTheRangesFirstDay) {
    LedgerPage page;
    QString error;
    ASSERT_TRUE(ReadLedgerPage(ledger, LedgerKey::Month, QDate(2024, 6, 2), QDate(2024, 6, 30),
                               page, error));
    EXPECT_EQ(page.profitCurve, (std::vector<LedgerProfitPoint>{{QDate(2024, 6, 2), 3500}}));
    EXPECT_EQ(LedgerGrid(page).text(1, LedgerColKey), u"2024-06");
}

TEST_F(LedgerPageTest, AnUnreadableLedgerIsAnErrorAndLeavesThePage) {
    Ledger closed(ledgerPath() + u".other"_s);
    LedgerPage page = twoDays();
    QString error;
    EXPECT_FALSE(ReadLedgerPage(closed, LedgerKey::Day, {}, {}, page, error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(page.rows.size(), 2u);
}

} // namespace
