#pragma once

#include "BetRow.h"

#include <optional>
#include <QString>
#include <vector>

namespace morv {

// The bet list: the one store of bets, in insertion order (it is never sorted). Rows are
// addressed by their 0-based index. The owner re-renders it after every call that changes it.
class BetList {
  public:
    const std::vector<BetRow>& rows() const { return m_rows; }
    const BetRow& row(qsizetype index) const { return m_rows.at(std::size_t(index)); }
    qsizetype size() const { return qsizetype(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }

    void setCell(qsizetype index, BetColumn column, const QString& text);
    void setChecked(qsizetype index, bool checked);
    void setSelected(qsizetype index, bool selected);
    void setShortPayout(qsizetype index, bool shortPayout);

    // The last row clicked while selected; the editor's modify command works on it. It is
    // forgotten whenever rows are removed, so it never names a different bet than was clicked.
    std::optional<qsizetype> currentRow() const { return m_currentRow; }
    // A click on a row: it becomes the current row when it is selected.
    void clickRow(qsizetype index);

    // Appends a bet with empty odds and check mark.
    void AddBetRow(const QString& meeting, const QString& race, const QString& type,
                   const QString& first, const QString& second, const QString& amount);
    void ReplaceBetList(std::vector<BetRow> rows);
    void DeleteCheckedRows();
    void DeleteSelectedRows();
    void ClearBetList();
    void CheckAllRows();
    void UncheckAllRows();
    void CheckSelectedRows();
    // Flips the check box of the current row (a double click on the list).
    void ToggleCurrentCheck();

    // The text of the status bar's totals panel: the count and the sum of the amounts of the
    // rows not refused by the check; empty for an empty list.
    QString ShowTotals() const;

  private:
    template <typename Predicate> void removeRowsWhere(Predicate matches);

    std::vector<BetRow> m_rows;
    std::optional<qsizetype> m_currentRow;
};

} // namespace morv
