#include "WarsReader.h"

#include "app/Cp932.h"
#include "app/Settings.h"
#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "BetRowCells.h"

#include <QStringView>

namespace morv {
namespace {

QString warsAmount(const QString& amount) {
    return numericValue(amount) == 0 ? QStringLiteral("100") : amount;
}

QString pairTypeName(int16_t kind) {
    return BetTypeName(kind == 1 ? Wide : Umaren);
}

// `width` bytes from byte `start` (1-based) of a line's code-page-932 form, decoded.
QString bytesAt(const QByteArray& line, qsizetype start, qsizetype width) {
    return cp932::decode(line.mid(start - 1, width));
}

} // namespace

WarsBets WarsBets::fromSettings(const Settings& s) {
    return {.pairTypes = {pairTypeName(s.WarsKindA), pairTypeName(s.WarsKindB),
                          pairTypeName(s.WarsKindC), pairTypeName(s.WarsKindD),
                          pairTypeName(s.WarsKindE), pairTypeName(s.WarsKindF)},
            .pairAmounts = {warsAmount(s.WarsA), warsAmount(s.WarsB), warsAmount(s.WarsC),
                            warsAmount(s.WarsD), warsAmount(s.WarsE), warsAmount(s.WarsF)},
            .axisType = BetTypeName(s.WarsKindG == 1 ? Fukusho : Tansho),
            .axisAmount = warsAmount(s.WarsG),
            .axisBet = s.WarsAxisBet};
}

void WarsReader::readLine(const QString& text, BetRowStore& store) {
    readContext(text);
    const QByteArray line = cp932::encode(text);
    if (line.size() >= 3 && line[2] == 'R')
        readRaceLine(line, store);
}

// The venue from a line that starts with one, the day from the text before 日 (after the 回
// when there is one).
void WarsReader::readContext(const QString& line) {
    const qsizetype kai = line.indexOf(u'回');
    const qsizetype from = kai < 0 ? 0 : kai + 1;
    const qsizetype day = line.indexOf(u'日', from);
    if (day >= 0)
        m_dayText = QStringView(line).mid(from, day - from).trimmed().toString() + u'日';
    if (!line.isEmpty() && QStringView(u"札函福新東中京阪小").contains(line.front()))
        m_venue = line.left(2);
}

// The seven bets of a race line: the axis horse and six pairs.
void WarsReader::readRaceLine(const QByteArray& line, BetRowStore& store) const {
    const QString race = bytesAt(line, 1, 2);
    BetRow meeting;
    meeting[ColMeeting] = meetingCell(m_venue, m_dayText);
    const QString axis = bytesAt(line, 6, 2);
    if (m_bets.axisBet && numericValue(axis) != 0) {
        BetRow row = meeting;
        row[ColRace] = race.trimmed();
        row[ColType] = m_bets.axisType;
        row[ColFirst] = axis;
        row[ColAmount] = m_bets.axisAmount;
        store.add(std::move(row));
    }
    for (qsizetype k = 1; k <= 6; ++k) {
        const qsizetype start = 6 * k + 3; // five bytes each: 9, 15, 21, 27, 33, 39
        if (numericValue(bytesAt(line, start, 5)) == 0)
            continue;
        BetRow row = meeting;
        row[ColRace] = race;
        row[ColAmount] = m_bets.pairAmounts[std::size_t(k - 1)];
        if (line.mid(start - 1, 5).contains('-')) {
            // Horses: " 3-12", "12-3 ".
            row[ColType] = m_bets.pairTypes[std::size_t(k - 1)];
            setPairCells(row, bytesAt(line, start, 2).trimmed(), bytesAt(line, start + 3, 2));
        } else {
            // Frames: "   36".
            row[ColType] = BetTypeName(Wakuren);
            setPairCells(row, bytesAt(line, start + 2, 2).trimmed(), bytesAt(line, start + 4, 1));
        }
        store.add(std::move(row));
    }
}

} // namespace morv
