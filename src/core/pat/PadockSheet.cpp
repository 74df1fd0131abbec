#include "PadockSheet.h"

#include "app/FolderListing.h"
#include "MeetingInfo.h"
#include "PatNames.h"

namespace morv {
namespace {

const std::array<QString, kPadockRows> kRowLabels = {
    QString(),
    QStringLiteral("全ｵｯｽﾞ出"),
    QStringLiteral("単複枠"),
    QStringLiteral("馬連/ﾜｲﾄﾞ"),
    QStringLiteral("出馬表"),
    QStringLiteral("馬体重"),
    QStringLiteral("成\u3000績"),
};

// The horse whose status decides the quinella and wide odds of a race of exactly nine runners.
constexpr int kNinthHorse = 9;

void markUnavailable(PadockSheet& sheet, int race, int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row)
        sheet.setCell(row, race, kPadockUnavailable);
}

void toggleAllOdds(PadockSheet& sheet, int column) {
    const QString mark =
        sheet.cell(kPadockAllOddsRow, column).isEmpty() ? kPadockSelected : QString();
    for (int row = kPadockAllOddsRow; row <= kPadockPairOddsRow; ++row) {
        if (sheet.cell(row, column) != kPadockUnavailable)
            sheet.setCell(row, column, mark);
    }
    const QString& raceCard = sheet.cell(kPadockRaceCardRow, column);
    if (raceCard != kPadockUnavailable && raceCard != kPadockFileExists)
        sheet.setCell(kPadockRaceCardRow, column, mark);
}

void toggleKind(PadockSheet& sheet, int row, int column) {
    const QString& cell = sheet.cell(row, column);
    // Odds change during the day and may be fetched again; the other files do not.
    if (row >= kPadockRaceCardRow && cell == kPadockFileExists)
        return;
    sheet.setCell(row, column, cell == kPadockSelected ? QString() : kPadockSelected);
}

void clearAllOdds(PadockSheet& sheet, int column) {
    for (int row = kPadockAllOddsRow; row <= kPadockRaceCardRow; ++row) {
        if (sheet.cell(row, column) != kPadockUnavailable)
            sheet.setCell(row, column, QString());
    }
}

} // namespace

PadockSheet::PadockSheet() {
    for (int row = 0; row < kPadockRows; ++row)
        cells_.at(row).at(0) = kRowLabels.at(row);
    for (int race = 1; race < kPadockColumns; ++race)
        cells_.at(kPadockHeaderRow).at(race) = QString::number(race) + u'R';
}

QString PadockFileName(const MeetingInfo& meeting, int race, int row) {
    switch (row) {
    case kPadockWinOddsRow:
        return kPrefixZo + PatFileKey(meeting, race);
    case kPadockPairOddsRow:
        return kPrefixUo + PatFileKey(meeting, race);
    case kPadockRaceCardRow:
        return kPrefixDe + PatFileKey(meeting, race);
    case kPadockWeightsRow:
        return kPrefixUt + PatFileKey(meeting, race);
    case kPadockResultsRow:
        return kPrefixKs + ResultsFileKey(meeting, race);
    default:
        return QString();
    }
}

PadockSheet BuildPadockSheet(const MeetingInfo& meeting, const FolderListing& patFolder) {
    PadockSheet sheet;
    for (int race = 1; race <= kRacesPerMeeting; ++race) {
        const MeetingRace& sale = meeting.race(race);
        if (sale.status == kRaceStatusClosed || sale.status == kRaceStatusNone)
            markUnavailable(sheet, race, kPadockAllOddsRow, kPadockWeightsRow);
        if (meeting.saleKind == kAdvanceSale)
            markUnavailable(sheet, race, kPadockWeightsRow, kPadockResultsRow);
        if (sale.runners < kNinthHorse ||
            (sale.runners == kNinthHorse && sale.horseStatus.at(kNinthHorse - 1) != u"7"))
            markUnavailable(sheet, race, kPadockPairOddsRow, kPadockPairOddsRow);
        for (int row = kPadockFirstKindRow; row < kPadockRows; ++row) {
            if (patFolder.contains(PadockFileName(meeting, race, row)))
                sheet.setCell(row, race, kPadockFileExists);
        }
    }
    return sheet;
}

std::vector<PadockSheet> BuildPadockStore(const MeetingTable& table, const QString& patDir) {
    const FolderListing patFolder(patDir);
    std::vector<PadockSheet> store;
    store.reserve(table.meetings.size());
    for (const MeetingInfo& meeting : table.meetings)
        store.push_back(BuildPadockSheet(meeting, patFolder));
    return store;
}

void ClickPadockSheet(PadockSheet& sheet, int row, int column, PadockButton button) {
    if (row <= kPadockHeaderRow || row >= kPadockRows || column <= 0 || column >= kPadockColumns)
        return;
    if (sheet.cell(row, column) == kPadockUnavailable)
        return;
    if (button == PadockButton::Right) {
        if (row == kPadockAllOddsRow)
            clearAllOdds(sheet, column);
        else
            sheet.setCell(row, column, QString());
    } else if (row == kPadockAllOddsRow) {
        toggleAllOdds(sheet, column);
    } else {
        toggleKind(sheet, row, column);
    }
}

} // namespace morv
