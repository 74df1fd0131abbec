#include "JschWindow.h"

#include "app/FileLookup.h"
#include "app/RegularFile.h"
#include "app/Settings.h"
#include "app/TextValue.h"
#include "app/Width.h"
#include "JvanCodes.h"
#include "JvanScheduleImport.h"
#include "JvanScheduleLayout.h"
#include "JvanVenues.h"

#include <algorithm>

namespace morv {
namespace {

struct ColumnLook {
    const char16_t* header;
    int widthTwips;
    HAlign align;
};

constexpr ColumnLook kColumns[] = {
    {u"開催日", 900, HAlign::Left},      {u"馬場", 550, HAlign::Centre},
    {u"回次日次", 1000, HAlign::Centre}, {u"重賞", 550, HAlign::Centre},
    {u"特別競走名", 3600, HAlign::Left},
};

bool allDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QDate dateOf(const FixedRecord& record) {
    const QString year = fieldText(record, jvan_key::kYear);
    const QString month = fieldText(record, jvan_key::kMonth);
    const QString day = fieldText(record, jvan_key::kDay);
    if (!allDigits(year) || !allDigits(month) || !allDigits(day))
        return {};
    return QDate(year.toInt(), month.toInt(), day.toInt());
}

// The edition is a number field: "045" and " 45" are both the 45th; blank or 0 is none.
QString editionText(const FixedRecord& record) {
    const QString stored =
        record.trimmed(jvan_schedule::kEdition.offset, jvan_schedule::kEdition.width);
    if (!allDigits(stored))
        return stored;
    const int value = stored.toInt();
    return value == 0 ? QString() : QString::number(value);
}

QString raceNameText(const FixedRecord& record) {
    const QString edition = editionText(record);
    QString name = record.trimmed(jvan_schedule::kName.offset, jvan_schedule::kName.width);
    if (name.isEmpty())
        name = QStringLiteral("特別");
    return edition.isEmpty() ? name : edition + QStringLiteral("回 ") + name;
}

} // namespace

JschWindow::JschWindow() : list(QStringLiteral("ListView1"), 5, 1, 0) {
    for (int c = 0; c < 5; ++c) {
        list.setText(0, c, QString::fromUtf16(kColumns[c].header));
        list.column(c).widthTwips = kColumns[c].widthTwips;
        list.column(c).align = kColumns[c].align;
    }
    list.scrollBars = ScrollBars::Both;
}

JschLoad JschWindow::load(const QString& path) {
    const RegularFileRead read = readRegularFile(path);
    if (!read.exists)
        return {};
    if (!read.ok())
        return {false, read.error};
    m_rows.clear();
    // As many records as the file holds whole.
    for (qsizetype start = 0; start + jvan_schedule::kLength <= read.bytes.size();
         start += jvan_schedule::kLength) {
        const FixedRecord record(read.bytes.mid(start, jvan_schedule::kLength),
                                 jvan_schedule::kLength);
        Row row;
        row.date = dateOf(record);
        row.texts[JschColDate] = fieldText(record, jvan_key::kYear).right(2) + u'/' +
                                 fieldText(record, jvan_key::kMonth) + u'/' +
                                 fieldText(record, jvan_key::kDay);
        row.texts[JschColVenue] = JvanVenueName(fieldText(record, jvan_key::kVenue));
        row.texts[JschColMeeting] =
            width::widen(QStringLiteral("%1回 %2日")
                             .arg(integerValue(fieldText(record, jvan_key::kMeeting)))
                             .arg(integerValue(fieldText(record, jvan_key::kDayNumber))));
        row.texts[JschColGrade] =
            width::widen(JvanCalendarGrade(fieldText(record, jvan_schedule::kGrade)));
        row.texts[JschColName] = raceNameText(record);
        m_rows.push_back(std::move(row));
    }
    fillGrid();
    return {true, {}};
}

std::optional<int> JschWindow::rowOfDate(QDate date) const {
    if (!date.isValid())
        return std::nullopt;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].date == date)
            return int(i) + list.fixedRows();
    return std::nullopt;
}

std::optional<int> JschWindow::selectDate(QDate date) {
    const std::optional<int> row = rowOfDate(date);
    if (row)
        selectRow(*row, false);
    return row;
}

void JschWindow::selectRow(int row, bool toggle) {
    const int index = row - list.fixedRows();
    if (index < 0 || std::size_t(index) >= m_rows.size())
        return;
    if (toggle) {
        m_rows[std::size_t(index)].selected = !m_rows[std::size_t(index)].selected;
    } else {
        for (Row& r : m_rows)
            r.selected = false;
        m_rows[std::size_t(index)].selected = true;
    }
    fillGrid();
}

std::vector<int> JschWindow::selectedRows() const {
    std::vector<int> rows;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].selected)
            rows.push_back(int(i) + list.fixedRows());
    return rows;
}

QDate JschWindow::dateOfRow(int row) const {
    const int index = row - list.fixedRows();
    if (index < 0 || std::size_t(index) >= m_rows.size())
        return {};
    return m_rows[std::size_t(index)].date;
}

QString JschWindow::toolTipOfRow(int row) const {
    const int index = row - list.fixedRows();
    if (index < 0 || std::size_t(index) >= m_rows.size())
        return {};
    return width::widen(m_rows[std::size_t(index)].texts[JschColName]);
}

void JschWindow::sortBy(int column) {
    if (column < 0 || column >= list.columnCount())
        return;
    std::stable_sort(m_rows.begin(), m_rows.end(), [column](const Row& a, const Row& b) {
        return a.texts[std::size_t(column)] < b.texts[std::size_t(column)];
    });
    fillGrid();
}

void JschWindow::fillGrid() {
    list.setRowCount(list.fixedRows() + int(m_rows.size()));
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        for (int c = 0; c < list.columnCount(); ++c) {
            const int r = int(i) + list.fixedRows();
            list.setText(r, c, m_rows[i].texts[std::size_t(c)]);
            CellStyle& style = list.style(r, c);
            style.back = m_rows[i].selected ? std::optional(kJschSelectedBack) : std::nullopt;
            style.fore = m_rows[i].selected ? std::optional(kJschSelectedText) : std::nullopt;
        }
}

QString JschFilePath(const QString& jvanDir, int year) {
    // No folder set is no schedule, not the working folder.
    if (jvanDir.isEmpty())
        return {};
    const QString name = JvanScheduleName(year);
    const QString found = findFile(jvanDir, name);
    return found.isEmpty() ? withTrailingSeparator(jvanDir) + name : found;
}

BetFileDialogSetup JschOpenDialog(const Settings& settings) {
    return {.title = QStringLiteral("ファイル解凍"),
            .folder = settings.JvanDir,
            .filters = {QStringLiteral("年間スケジュール (*.sch)")}};
}

} // namespace morv
