#include "ResultsPanel.h"

#include "app/Formats.h"
#include "app/StatusPanel.h"
#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "pat/RaceContext.h"
#include "RankColours.h"

namespace morv {
namespace {

constexpr int kNameColumn = 2;
constexpr int kHorseColumn = 1;
constexpr int kFirstPayoutRow = 7; // 単; then 複, 枠, 馬 and the wide rows

// " \ " (the yen sign of Japanese fonts), the amount written "#,##0", two blanks.
QString payout(QStringView amount) {
    QString digits = amount.trimmed().toString();
    digits.remove(u',');
    bool isNumber = false;
    const qlonglong value = digits.toLongLong(&isNumber);
    const QString text =
        isNumber ? formatNumber(double(value), u"#,##0") : amount.trimmed().toString();
    return QStringLiteral(" \\ ") + text + QStringLiteral("  ");
}

// A pair " 3-12" without its blanks: "3-12".
QString pairWithoutBlanks(QStringView pair) {
    return pair.left(3).trimmed().toString() + pair.mid(3, 2).trimmed().toString();
}

// The race grid row that shows horse `horse`; 0 when none does.
int rowOfHorse(const Grid& grid, int horse) {
    for (int r = grid.fixedRows(); r < grid.rowCount(); ++r)
        if (int(numericValue(grid.text(r, kHorseColumn))) == horse)
            return r;
    return 0;
}

void colourFinishers(const pSei98& sei, Grid& raceGrid) {
    for (int i = 1; i <= 5; ++i) {
        if (sei.ChakUma(i).trimmed().isEmpty())
            continue;
        const std::optional<Rgb> colour = topThreeColour(int(numericValue(sei.Chakjun(i))));
        const int row = rowOfHorse(raceGrid, int(numericValue(sei.ChakUma(i))));
        if (colour && row > 0)
            raceGrid.style(row, kNameColumn).back = colour;
    }
}

void setUpPanel(Grid& panel, int runners, bool fifthWide) {
    const std::vector<int> widths = twipsFromText(u"0340,0340,2620");
    const QStringList headers{QStringLiteral("着"), QStringLiteral("馬"),
                              QStringLiteral("馬名") + QString(12, u' ') +
                                  QStringLiteral("ﾀｲﾑ/着差")};
    panel.setColumnCount(3);
    panel.cutToHeader();
    panel.setRowCount(runners > 8 ? (fifthWide ? 14 : 13) : 10);
    panel.headerPoints = 9;
    panel.scrollBars = ScrollBars::None;
    for (int c = 0; c < 3; ++c) {
        panel.setText(0, c, headers[c]);
        panel.column(c) = {widths[std::size_t(c)], c == 2 ? HAlign::Left : HAlign::Centre};
    }
}

// Writes a cell of the panel; rows beyond its row count are dropped.
void put(Grid& panel, int row, int column, const QString& text) {
    if (row < panel.rowCount())
        panel.setText(row, column, text);
}

void putLabel(Grid& panel, int row, const QString& labels) {
    const int i = row - kFirstPayoutRow;
    if (i < labels.size() && row < panel.rowCount()) {
        panel.setText(row, 0, labels.at(i));
        panel.style(row, 0).points = 9;
        panel.style(row, 2).points = 9;
    }
}

} // namespace

void Sei_Viewer(const RaceContext& loaded, int runners, Grid& raceGrid, Grid& sidePanel) {
    const pSei98& sei = loaded.sei();
    if (runners == 0 || !sei.SeiLoaded())
        return;
    colourFinishers(sei, raceGrid);
    setUpPanel(sidePanel, runners, !sei.WideRen(5).trimmed().isEmpty());
    const bool manyRunners = runners > 8;
    const QString labels = manyRunners ? QStringLiteral("単複枠馬ワ") : QStringLiteral("単複枠");

    QString place;
    for (int i = 1; i <= 5; ++i) {
        if (manyRunners)
            putLabel(sidePanel, i + 6, labels);
        if (sei.Chakjun(i).trimmed().isEmpty())
            continue;
        sidePanel.setText(i, 0, u' ' + sei.Chakjun(i));
        sidePanel.setText(i, 1, sei.ChakUma(i));
        sidePanel.setText(i, 2, sei.Bamei(i).left(16) + sei.Chaksa(i));
        if (!sei.Fuk(i).trimmed().isEmpty())
            place += payout(sei.FukHaito(i));
        const int horse = int(numericValue(sei.ChakUma(i)));
        sidePanel.style(i, 0).back = HorseBackColour(horse, runners);
        sidePanel.style(i, 0).fore = HorseTextColour(horse, runners);
    }
    put(sidePanel, 8, 2, place.trimmed());

    QString win, bracket, quinella;
    for (int i = 1; i <= 3; ++i) {
        if (!manyRunners)
            putLabel(sidePanel, i + 6, labels);
        if (!sei.Tan(i).trimmed().isEmpty())
            win += payout(sei.TanHaito(i));
        if (!sei.WakRen(i).trimmed().isEmpty())
            bracket += sei.WakRen(i).trimmed() + payout(sei.WakHaito(i));
        if (!sei.UmaRen(i).trimmed().isEmpty())
            quinella += pairWithoutBlanks(sei.UmaRen(i)) + payout(sei.UmaHaito(i));
    }
    for (const auto& [row, text] : {std::pair{7, win}, {9, bracket}, {10, quinella}})
        if (!text.trimmed().isEmpty())
            put(sidePanel, row, 2, text.trimmed());

    for (int row = 11; row <= 13; ++row) {
        QString wide;
        for (int i = 2 * (row - 11) + 1; i <= 2 * (row - 11) + 2; ++i)
            if (!sei.WideRen(i).trimmed().isEmpty())
                wide += pairWithoutBlanks(sei.WideRen(i)) + payout(sei.WideHaito(i));
        if (!wide.isEmpty()) {
            put(sidePanel, row, 0, QStringLiteral("ワ"));
            put(sidePanel, row, 2, wide.trimmed());
        }
    }
}

} // namespace morv
