#include "BetList.h"

#include "app/AmountText.h"
#include "app/Formats.h"
#include "app/TextLayout.h"

#include <algorithm>

namespace morv {
namespace {

// The panel shows sums from 100 to 99899 as they are, caps larger ones at 99900 and leaves
// smaller ones out (0 formats as the empty text).
double shownTotal(double sum) {
    return sum < 100 ? 0 : std::min(sum, 99900.0);
}

} // namespace

void BetList::setCell(qsizetype index, BetColumn column, const QString& text) {
    BetRow& row = m_rows.at(std::size_t(index));
    row[column] = text;
    if (column == ColAmount || column == ColOdds)
        row.shortPayout = false;
}

void BetList::setChecked(qsizetype index, bool checked) {
    m_rows.at(std::size_t(index)).checked = checked;
}

void BetList::setSelected(qsizetype index, bool selected) {
    m_rows.at(std::size_t(index)).selected = selected;
}

void BetList::setShortPayout(qsizetype index, bool shortPayout) {
    m_rows.at(std::size_t(index)).shortPayout = shortPayout;
}

void BetList::clickRow(qsizetype index) {
    if (index >= 0 && index < size() && row(index).selected)
        m_currentRow = index;
}

void BetList::AddBetRow(const QString& meeting, const QString& race, const QString& type,
                        const QString& first, const QString& second, const QString& amount) {
    BetRow added;
    added[ColMeeting] = meeting;
    added[ColRace] = race;
    added[ColType] = type;
    added[ColFirst] = first;
    added[ColSecond] = second;
    added[ColAmount] = amount;
    m_rows.push_back(std::move(added));
}

void BetList::ReplaceBetList(std::vector<BetRow> rows) {
    m_rows = std::move(rows);
    m_currentRow.reset();
}

template <typename Predicate> void BetList::removeRowsWhere(Predicate matches) {
    if (std::erase_if(m_rows, matches) > 0)
        m_currentRow.reset();
}

void BetList::DeleteCheckedRows() {
    removeRowsWhere([](const BetRow& r) { return r.checked; });
}

void BetList::DeleteSelectedRows() {
    removeRowsWhere([](const BetRow& r) { return r.selected; });
}

void BetList::ClearBetList() {
    m_rows.clear();
    m_currentRow.reset();
}

void BetList::CheckAllRows() {
    for (BetRow& r : m_rows)
        r.checked = true;
}

void BetList::UncheckAllRows() {
    for (BetRow& r : m_rows)
        r.checked = false;
}

void BetList::CheckSelectedRows() {
    for (BetRow& r : m_rows)
        if (r.selected)
            r.checked = true;
}

void BetList::ToggleCurrentCheck() {
    if (m_currentRow)
        m_rows.at(std::size_t(*m_currentRow)).checked ^= true;
}

QString BetList::ShowTotals() const {
    if (m_rows.empty())
        return {};
    int count = 0;
    double sum = 0;
    for (const BetRow& r : m_rows) {
        if (r[ColCheck] == QStringView(kRefusedMark))
            continue;
        ++count;
        sum += double(amountYen(r[ColAmount]));
    }
    // A count of 1000 or more is shown whole: the field widens rather than cuts digits.
    return RightAlign(formatNumber(count, u"#,###"), AlignMode::AsIs, 3) +
           QStringLiteral("枚 合計") +
           RightAlign(formatNumber(shownTotal(sum), u"#,###"), AlignMode::AsIs, 8) +
           QStringLiteral("円");
}

} // namespace morv
