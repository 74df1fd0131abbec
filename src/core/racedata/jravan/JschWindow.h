#pragma once

#include "app/Grid.h"
#include "bets/DayFiles.h"

#include <array>
#include <optional>
#include <QDate>
#include <QString>
#include <vector>

// The calendar window (frmJsch, "中央競馬 重賞カレンダー"): the special and graded races of a
// year from a JRA-VAN schedule file beside a month calendar. The model holds the race list; the
// window draws it and moves its calendar to the dates the model gives.
namespace morv {

struct Settings;

// The race list's columns.
enum JschColumn {
    JschColDate = 0, // 開催日: YY/MM/DD as stored
    JschColVenue,    // 馬場
    JschColMeeting,  // 回次日次: "5回 8日" in full width
    JschColGrade,    // 重賞: the calendar grade in full width
    JschColName,     // 特別競走名: "45回 " before the name, "特別" for a blank name
};

inline constexpr int kJschWidthTwips = 8430;
inline constexpr int kJschHeightTwips = 5025;
inline constexpr int kJschCalendarWidthTwips = 2385;
inline constexpr int kJschCalendarHeightTwips = 4230;

// Selected rows are drawn in the selection colours of the platform the window comes from.
inline constexpr Rgb kJschSelectedBack{0, 0, 128};
inline constexpr Rgb kJschSelectedText = kWhite;

// What loading a schedule file did.
struct JschLoad {
    bool loaded = false; // false: the file does not exist or could not be read
    QString error;       // the message for a file that exists but could not be read
};

class JschWindow {
  public:
    JschWindow();

    // Fills the list from the schedule file at `path`, one row per 287-byte record. A missing
    // file changes nothing and is no error.
    JschLoad load(const QString& path);

    // The first row (grid row, from 1) of the races on `date`; none when the list has none.
    std::optional<int> rowOfDate(QDate date) const;
    // A date clicked in the calendar: its first row becomes the one selected row, and is given
    // for the window to show. A date without races leaves the selection as it was.
    std::optional<int> selectDate(QDate date);
    // A row clicked: it becomes the one selected row, or with `toggle` (Ctrl) is added to the
    // selection or taken out of it. The header row selects nothing.
    void selectRow(int row, bool toggle);
    std::vector<int> selectedRows() const;
    // The date of a row's races; invalid when its date fields hold no date.
    QDate dateOfRow(int row) const;
    // The tooltip a clicked row gives the list: its race name column in full width.
    QString toolTipOfRow(int row) const;
    // Sorts the rows by a column's texts, ascending in character order; equal texts keep their
    // order.
    void sortBy(int column);

    const QString caption = QStringLiteral("中央競馬 重賞カレンダー");
    Grid list;

  private:
    struct Row {
        QDate date;
        std::array<QString, 5> texts;
        bool selected = false;
    };

    void fillGrid();

    std::vector<Row> m_rows;
};

// The schedule file of `year` in the JRA-VAN data folder: "Jra" + year + ".sch", found whatever
// the case of its letters; the path it would have when there is none; empty when no folder is set.
QString JschFilePath(const QString& jvanDir, int year);

// The open dialog of "開く": the data folder's schedule files.
BetFileDialogSetup JschOpenDialog(const Settings& settings);

} // namespace morv
