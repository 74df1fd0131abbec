#include "BetLines.h"

#include "accounts/NoteBetText.h"
#include "app/Formats.h"
#include "app/TextLayout.h"
#include "app/TextValue.h"

namespace morv {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// One blank and 36 "=": the rule around a block of bet lines.
QString ruleLine() {
    return u' ' + QString(36, u'=');
}

// Right-aligned in 7 characters; a longer text is left as it is.
QString rightAlignSeven(QStringView text) {
    return RightAlign(text, AlignMode::AsIs, 7);
}

// The odds text as Format "0.0" writes it; a text that is no number stays as it is.
QString oddsText(QStringView odds) {
    bool isNumber = false;
    const double value = odds.trimmed().toDouble(&isNumber);
    return isNumber ? formatNumber(value, u"0.0") : odds.toString();
}

} // namespace

bool isMarkableText(QStringView text) {
    const QStringView t = text.trimmed();
    return !t.isEmpty() && t != u"ﾄﾘｹｼ" && t != u"取消";
}

bool hasOddsMark(const Grid& grid, int row, int column) {
    return grid.style(row, column).back == kSelectedOddsColour;
}

void clearMark(Grid& grid, int row, int column) {
    CellStyle& style = grid.style(row, column);
    style.back.reset();
    style.bold = false;
}

QString horseCombination(int horse) {
    return QStringLiteral("   ") + QString::number(horse).rightJustified(2, u' ');
}

QString pairCombination(int a, int b) {
    return QString::number(std::min(a, b)).rightJustified(2, u' ') + u'-' +
           QString::number(std::max(a, b)).leftJustified(2, u' ');
}

QString BetLine(QStringView raceText, QStringView type, QStringView combination, QStringView odds,
                QStringView stake) {
    return QStringList{QString(), raceText.toString(), type.toString(), combination.toString()}
               .join(u' ') +
           QStringLiteral("  ") + rightAlignSeven(oddsText(odds)) + QStringLiteral("  ") +
           rightAlignSeven(stake) + kCrLf;
}

QStringList takeWinPlaceLines(Grid& raceGrid, QStringView raceText, QStringView stake) {
    constexpr int kHorseColumn = 1;
    const std::pair<int, QStringView> columns[] = {{7, u"単勝"}, {8, u"複勝"}};
    QStringList lines;
    for (const auto& [column, type] : columns)
        for (int r = raceGrid.fixedRows(); r < raceGrid.rowCount(); ++r) {
            if (!hasOddsMark(raceGrid, r, column))
                continue;
            const int horse = int(numericValue(raceGrid.text(r, kHorseColumn)));
            lines << BetLine(raceText, type, horseCombination(horse), raceGrid.text(r, column),
                             stake);
            clearMark(raceGrid, r, column);
        }
    return lines;
}

bool AppendBetLines(NoteBetText& note, QStringView caption, const QStringList& lines) {
    if (lines.isEmpty())
        return false;
    QString text = note.text;
    if (text.trimmed().isEmpty() || text.contains(u"受付番号") || text.contains(u"現在"))
        text = ruleLine();
    note.text = text + kCrLf + QStringLiteral("    ") + caption.toString() + kCrLf + ruleLine() +
                kCrLf + lines.join(QString()) + kCrLf + ruleLine();
    note.showRequested = true;
    return true;
}

} // namespace morv
