#include "WindowDump.h"

namespace morv {
namespace {

QString field(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    text.replace(u'\n', QStringLiteral("\\n"));
    text.replace(u'\r', QStringLiteral("\\n"));
    text.replace(u'\t', QStringLiteral("\\t"));
    return text;
}

void addRecord(QString& out, const QStringList& fields) {
    out += fields.join(u'\t');
    out += u'\n';
}

QString colourText(const Rgb& c) {
    return QStringLiteral("#%1%2%3")
        .arg(c.red, 2, 16, QChar(u'0'))
        .arg(c.green, 2, 16, QChar(u'0'))
        .arg(c.blue, 2, 16, QChar(u'0'))
        .toUpper();
}

// The attributes of a cell that differ from the grid's look for its kind of cell.
QStringList styleFields(const Grid& grid, int row, int column) {
    const CellStyle& style = grid.style(row, column);
    QStringList fields;
    if (style.back)
        fields << QStringLiteral("bg=") + colourText(*style.back);
    if (style.fore)
        fields << QStringLiteral("fg=") + colourText(*style.fore);
    if (style.bold)
        fields << QStringLiteral("bold");
    if (style.strike)
        fields << QStringLiteral("strike");
    const double ownSize = grid.isHeader(row, column) ? grid.headerPoints : grid.dataPoints;
    if (grid.pointsOf(row, column) != ownSize)
        fields << QStringLiteral("size=") + QString::number(grid.pointsOf(row, column));
    return fields;
}

void dumpGrid(QString& out, const Grid& grid, bool withStyles) {
    addRecord(out, {QStringLiteral("grid"), grid.name(), QString::number(grid.rowCount()),
                    QString::number(grid.columnCount())});
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList fields{QStringLiteral("row"), QString::number(r)};
        for (int c = 0; c < grid.columnCount(); ++c)
            fields << field(grid.text(r, c));
        addRecord(out, fields);
    }
    if (!withStyles)
        return;
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QStringList attributes = styleFields(grid, r, c);
            if (!attributes.isEmpty())
                addRecord(out, QStringList{QStringLiteral("style"), grid.name(), QString::number(r),
                                           QString::number(c)} +
                                   attributes);
        }
}

} // namespace

QString DumpWindow(const WindowContent& window, bool withStyles) {
    QString out;
    addRecord(out, {QStringLiteral("window"), window.name});
    addRecord(out, {QStringLiteral("caption"), field(window.caption)});
    for (qsizetype i = 0; i < window.panels.size(); ++i)
        addRecord(out, {QStringLiteral("panel"), QString::number(i + 1), field(window.panels[i])});
    for (const Grid* grid : window.grids)
        dumpGrid(out, *grid, withStyles);
    return out;
}

} // namespace morv
