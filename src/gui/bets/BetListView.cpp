#include "BetListView.h"

#include "app/PlainFontHeader.h"
#include "app/QtAlignment.h"
#include "app/Twips.h"
#include "bets/BetList.h"
#include "bets/BetListColumns.h"

#include <algorithm>
#include <QColor>
#include <QHeaderView>
#include <QScrollBar>

namespace morv::gui {

BetListView::BetListView(BetList& list, QWidget* parent) : QTreeWidget(parent), m_list(list) {
    setObjectName(QStringLiteral("ListView1"));
    auto* plainHeader = new PlainFontHeader(Qt::Horizontal, this);
    plainHeader->setSectionsMovable(header()->sectionsMovable());
    plainHeader->setDefaultAlignment(header()->defaultAlignment());
    setHeader(plainHeader);
    QFont listFont = font();
    listFont.setPointSizeF(kBetListFontPoints);
    setFont(listFont);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSortingEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setContextMenuPolicy(Qt::CustomContextMenu);

    const auto& columns = betListColumns();
    setColumnCount(int(columns.size()));
    QStringList headings;
    for (const BetListColumn& column : columns)
        headings.append(column.heading);
    setHeaderLabels(headings);
    header()->setSectionsClickable(false); // the list is never sorted
    header()->setStretchLastSection(false);
    for (int i = 0; i < int(columns.size()); ++i) {
        setColumnWidth(i, twipsToPixels(columns[std::size_t(i)].widthTwips, this));
        headerItem()->setTextAlignment(i, toQtAlignment(columns[std::size_t(i)].align));
    }

    connect(this, &QTreeWidget::itemChanged, this, &BetListView::takeCheck);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &BetListView::takeSelection);
    connect(this, &QTreeWidget::itemClicked, this, &BetListView::takeClick);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &BetListView::toggleCurrent);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (!m_list.isEmpty())
            emit popupWanted(viewport()->mapToGlobal(pos));
    });
}

void BetListView::render() {
    m_rendering = true;
    const int scroll = verticalScrollBar()->value();
    clear();
    const auto& columns = betListColumns();
    QList<QTreeWidgetItem*> items;
    for (const BetRow& row : m_list.rows()) {
        auto* item = new QTreeWidgetItem;
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const std::optional<Rgb> back = betRowBackground(row);
        for (int i = 0; i < kBetColumnCount; ++i) {
            item->setText(i, row.cells[std::size_t(i)]);
            item->setTextAlignment(i, toQtAlignment(columns[std::size_t(i)].align));
            if (back)
                item->setBackground(i, QColor(back->red, back->green, back->blue));
        }
        item->setCheckState(0, row.checked ? Qt::Checked : Qt::Unchecked);
        items.append(item);
    }
    addTopLevelItems(items);
    for (int i = 0; i < items.size(); ++i)
        items[i]->setSelected(m_list.row(i).selected);
    if (const auto current = m_list.currentRow())
        setCurrentItem(topLevelItem(int(*current)), 0, QItemSelectionModel::NoUpdate);
    verticalScrollBar()->setValue(scroll);
    if (std::any_of(m_list.rows().begin(), m_list.rows().end(),
                    [](const BetRow& row) { return !row[ColCheck].isEmpty(); }))
        scrollColumnIntoView(ColCheck);
    m_rendering = false;
}

void BetListView::scrollColumnIntoView(int column) {
    executeDelayedItemsLayout(); // the scroll bar's range follows the rows just added
    const int left = header()->sectionPosition(column);
    const int right = left + header()->sectionSize(column);
    QScrollBar* bar = horizontalScrollBar();
    const int width = viewport()->width();
    if (right - bar->value() > width)
        bar->setValue(right - width);
    if (left < bar->value())
        bar->setValue(left);
}

void BetListView::takeCheck(QTreeWidgetItem* item, int column) {
    if (m_rendering || column != 0)
        return;
    const int index = indexOfTopLevelItem(item);
    if (index < 0 || index >= m_list.size())
        return;
    m_list.setChecked(index, item->checkState(0) == Qt::Checked);
}

void BetListView::takeSelection() {
    if (m_rendering)
        return;
    for (int i = 0; i < topLevelItemCount() && i < m_list.size(); ++i)
        m_list.setSelected(i, topLevelItem(i)->isSelected());
}

void BetListView::takeClick(QTreeWidgetItem* item) {
    m_list.clickRow(indexOfTopLevelItem(item));
}

void BetListView::toggleCurrent() {
    const auto current = m_list.currentRow();
    if (!current)
        return;
    m_list.ToggleCurrentCheck();
    m_rendering = true;
    topLevelItem(int(*current))
        ->setCheckState(0, m_list.row(*current).checked ? Qt::Checked : Qt::Unchecked);
    m_rendering = false;
}

} // namespace morv::gui
