// The calendar window's race list from a schedule file.
#include "racedata/jravan/JschWindow.h"

#include "app/Settings.h"
#include "JvanFolderTest.h"

#include <gtest/gtest.h>
#include <QDir>

using namespace morv;
using namespace morv::test;
using namespace Qt::Literals::StringLiterals;

namespace {

JvanSchedule special(QDate date, const QString& venue, const QString& name,
                     const QString& grade = u" "_s, const QString& edition = u"   "_s) {
    JvanSchedule record;
    record.date = date;
    record.venue = venue;
    record.name = name;
    record.grade = grade;
    record.edition = edition;
    return record;
}

class JschWindowTest : public JvanFolderTest {
  protected:
    QString writeSchedule(const QString& name, const std::vector<JvanSchedule>& records,
                          const QByteArray& tail = {}) const {
        QByteArray bytes;
        for (const JvanSchedule& record : records)
            bytes += jvanScheduleRecord(record);
        return writeBytes(name, bytes + tail);
    }

    QStringList row(int r) const {
        QStringList texts;
        for (int c = 0; c < window.list.columnCount(); ++c)
            texts.append(window.list.text(r, c));
        return texts;
    }

    JschWindow window;
};

} // namespace

TEST_F(JschWindowTest, EachRecordIsOneRowOfTheFiveColumns) {
    JvanSchedule arima = special(QDate(2002, 12, 22), u"06"_s, u"有馬記念"_s, u"A"_s, u" 47"_s);
    arima.meeting = u"05"_s;
    arima.dayNumber = u"08"_s;
    JvanSchedule blank = special(QDate(2002, 1, 5), u"08"_s, u""_s);
    blank.meeting = u"  "_s; // no number: its value is 0
    blank.dayNumber = u"1a"_s;
    // The last, partial record is no record.
    const QString path = writeSchedule(
        u"Jra2002.sch"_s,
        {arima, blank, special(QDate(2002, 2, 17), u"05"_s, u"フェブラリーＳ"_s, u"D"_s)}, "2002");
    const JschLoad load = window.load(path);
    EXPECT_TRUE(load.loaded);
    EXPECT_EQ(load.error, u"");
    ASSERT_EQ(window.list.rowCount(), 4);
    EXPECT_EQ(row(0),
              (QStringList{u"開催日"_s, u"馬場"_s, u"回次日次"_s, u"重賞"_s, u"特別競走名"_s}));
    EXPECT_EQ(row(1), (QStringList{u"02/12/22"_s, u"中山"_s, u"５回　８日"_s, u"Ｇ１"_s,
                                   u"47回 有馬記念"_s}));
    EXPECT_EQ(row(2),
              (QStringList{u"02/01/05"_s, u"京都"_s, u"０回　１日"_s, u"一般"_s, u"特別"_s}));
    EXPECT_EQ(row(3)[3], u"重賞");
    EXPECT_EQ(window.list.column(JschColName).widthTwips, 3600);
    EXPECT_EQ(window.list.column(JschColName).align, HAlign::Left);
    EXPECT_EQ(window.list.column(JschColVenue).align, HAlign::Centre);
    EXPECT_EQ(window.toolTipOfRow(1), u"４７回　有馬記念");
}

TEST_F(JschWindowTest, TheEditionIsANumberShownBeforeTheName) {
    struct Case {
        QString edition;
        QString shown;
    };
    std::vector<JvanSchedule> records;
    const std::vector<Case> cases = {
        {u" 45"_s, u"45回 菊花賞"_s}, {u"045"_s, u"45回 菊花賞"_s}, {u"45 "_s, u"45回 菊花賞"_s},
        {u"   "_s, u"菊花賞"_s},      {u"000"_s, u"菊花賞"_s},      {u"第3 "_s, u"第3回 菊花賞"_s},
    };
    for (const Case& c : cases)
        records.push_back(special(QDate(2002, 10, 20), u"08"_s, u"菊花賞"_s, u"A"_s, c.edition));
    window.load(writeSchedule(u"Jra2002.sch"_s, records));
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(window.list.text(int(i) + 1, JschColName), cases[i].shown)
            << cases[i].edition.toStdString();
}

TEST_F(JschWindowTest, AMissingFileChangesNothingAndAFileThatCannotBeReadSaysWhy) {
    EXPECT_FALSE(window.load(jvanDir() + u"Jra2002.sch"_s).loaded);
    EXPECT_EQ(window.list.rowCount(), 1); // the column headers only

    window.load(writeSchedule(u"Jra2002.sch"_s, {special(QDate(2002, 5, 5), u"05"_s, u"Ｇ１"_s)}));
    ASSERT_EQ(window.list.rowCount(), 2);
    EXPECT_FALSE(window.load(jvanDir() + u"Jra2003.sch"_s).loaded);
    EXPECT_EQ(window.list.rowCount(), 2);

    QDir().mkpath(jvanDir() + u"Jra2004.sch"_s);
    const JschLoad folder = window.load(jvanDir() + u"Jra2004.sch"_s);
    EXPECT_FALSE(folder.loaded);
    EXPECT_TRUE(folder.error.endsWith(u"Jra2004.sch: is a folder, not a file"_s))
        << folder.error.toStdString();
    EXPECT_EQ(window.list.rowCount(), 2);
}

TEST_F(JschWindowTest, ADateFindsItsFirstRaceAndARowGivesItsDateAsADate) {
    window.load(
        writeSchedule(u"Jra2002.sch"_s, {special(QDate(2002, 12, 21), u"09"_s, u"ラジオたんぱ杯"_s),
                                         special(QDate(2002, 12, 22), u"06"_s, u"有馬記念"_s),
                                         special(QDate(2002, 12, 22), u"09"_s, u"阪神牝馬Ｓ"_s)}));
    EXPECT_EQ(window.rowOfDate(QDate(2002, 12, 22)), 2);
    EXPECT_EQ(window.rowOfDate(QDate(2002, 12, 23)), std::nullopt);
    EXPECT_EQ(window.rowOfDate(QDate()), std::nullopt);
    // The same day of another century is another date, though its text is the same.
    EXPECT_EQ(window.rowOfDate(QDate(1902, 12, 22)), std::nullopt);
    EXPECT_EQ(window.dateOfRow(1), QDate(2002, 12, 21));
    EXPECT_EQ(window.dateOfRow(0), QDate());
    EXPECT_EQ(window.dateOfRow(4), QDate());

    JvanSchedule garbled = special(QDate(2002, 1, 1), u"06"_s, u"x"_s);
    QByteArray bytes = jvanScheduleRecord(garbled);
    bytes.replace(4, 2, "  "); // a blank month
    writeBytes(u"Jra2003.sch"_s, bytes);
    window.load(jvanDir() + u"Jra2003.sch"_s);
    EXPECT_EQ(window.list.text(1, JschColDate), u"02/  /01");
    EXPECT_EQ(window.dateOfRow(1), QDate());
}

TEST_F(JschWindowTest, AClickedDateSelectsItsFirstRaceAloneAndADateWithoutRacesChangesNothing) {
    window.load(
        writeSchedule(u"Jra2002.sch"_s, {special(QDate(2002, 12, 21), u"09"_s, u"ラジオたんぱ杯"_s),
                                         special(QDate(2002, 12, 22), u"06"_s, u"有馬記念"_s),
                                         special(QDate(2002, 12, 22), u"09"_s, u"阪神牝馬Ｓ"_s)}));
    window.selectRow(1, false);
    window.selectRow(3, true); // Ctrl adds
    EXPECT_EQ(window.selectedRows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(window.list.style(3, JschColName).back, kJschSelectedBack);
    EXPECT_EQ(window.list.style(3, JschColName).fore, kJschSelectedText);
    EXPECT_EQ(window.list.style(2, JschColName).back, std::nullopt);

    EXPECT_EQ(window.selectDate(QDate(2002, 12, 25)), std::nullopt);
    EXPECT_EQ(window.selectedRows(), (std::vector<int>{1, 3}));
    EXPECT_EQ(window.selectDate(QDate(2002, 12, 22)), 2);
    EXPECT_EQ(window.selectedRows(), std::vector<int>{2});
    EXPECT_EQ(window.list.style(1, JschColDate).back, std::nullopt);

    window.selectRow(2, true); // Ctrl takes it out again
    EXPECT_EQ(window.selectedRows(), std::vector<int>{});
    window.selectRow(0, false); // the header row
    window.selectRow(9, false);
    EXPECT_EQ(window.selectedRows(), std::vector<int>{});

    // The selection travels with its row when the list is sorted.
    window.selectRow(1, false);
    window.sortBy(JschColName);
    ASSERT_EQ(window.selectedRows().size(), 1u);
    EXPECT_EQ(window.list.text(window.selectedRows()[0], JschColName), u"ラジオたんぱ杯");
}

TEST_F(JschWindowTest, SortingByAColumnOrdersItsTextsAndTheDatesFollowTheirRows) {
    window.load(writeSchedule(u"Jra2002.sch"_s,
                              {special(QDate(2002, 12, 22), u"06"_s, u"有馬記念"_s, u"A"_s),
                               special(QDate(2002, 5, 5), u"05"_s, u"ＮＨＫマイルＣ"_s, u"A"_s),
                               special(QDate(2002, 1, 5), u"06"_s, u"中山金杯"_s, u"C"_s),
                               special(QDate(2002, 2, 17), u"05"_s, u"フェブラリーＳ"_s, u"A"_s)}));
    window.sortBy(JschColDate);
    EXPECT_EQ(window.list.text(1, JschColName), u"中山金杯");
    EXPECT_EQ(window.list.text(4, JschColName), u"有馬記念");
    EXPECT_EQ(window.rowOfDate(QDate(2002, 12, 22)), 4);
    EXPECT_EQ(window.dateOfRow(2), QDate(2002, 2, 17));
    // Equal grades keep the date order.
    window.sortBy(JschColGrade);
    QStringList names;
    for (int r = 1; r < window.list.rowCount(); ++r)
        names.append(window.list.text(r, JschColName));
    EXPECT_EQ(names, (QStringList{u"フェブラリーＳ"_s, u"ＮＨＫマイルＣ"_s, u"有馬記念"_s,
                                  u"中山金杯"_s}));
    window.sortBy(9); // no such column
    EXPECT_EQ(window.list.text(1, JschColName), u"フェブラリーＳ");
}

TEST_F(JschWindowTest, TheYearsFileIsFoundWhateverItsCaseAndTheOpenDialogListsScheduleFiles) {
    writeBytes(u"JRA2002.SCH"_s, {});
    EXPECT_EQ(JschFilePath(jvanDir(), 2002), jvanDir() + u"JRA2002.SCH"_s);
    EXPECT_EQ(JschFilePath(jvanDir(), 2003), jvanDir() + u"Jra2003.sch"_s);
    EXPECT_EQ(JschFilePath(QString(), 2003), QString());
    Settings settings;
    settings.JvanDir = jvanDir();
    const BetFileDialogSetup open = JschOpenDialog(settings);
    EXPECT_EQ(open.title, u"ファイル解凍");
    EXPECT_EQ(open.folder, jvanDir());
    EXPECT_EQ(open.filters, QStringList{u"年間スケジュール (*.sch)"_s});
}
