#include "PDen.h"

#include "app/TextValue.h"
#include "app/Width.h"

namespace morv {
namespace {

inline constexpr qsizetype kRecordLength = 958;
inline constexpr PatEntryTable kHorses{92, 48, kPatHorseEntries};

} // namespace

pDen::pDen() : PatRecord(kRecordLength, kPatRaceHeader) {}

QString pDen::StartTime() const {
    const QString hour = record().text(22, 2);
    if (hour.trimmed().isEmpty())
        return {};
    return QStringLiteral("発走 ") + hour + u':' + record().text(24, 2);
}

QString pDen::SibaDirt() const {
    return record().text(26, 2);
}

QString pDen::RightLeft() const {
    return record().text(28, 2);
}

QString pDen::Kyori() const {
    return record().text(30, 4);
}

QString pDen::Racemei() const {
    return record().trimmed(34, 28);
}

QString pDen::Joken() const {
    return record().trimmed(62, 28);
}

QString pDen::RaceCaption() const {
    return joinedCaption(Racemei(), Joken());
}

QString pDen::Tosu() const {
    return record().text(90, 2);
}

QString pDen::Wak(int h) const {
    return entryText(kHorses, h, 0, 2);
}

QString pDen::Uma(int h) const {
    return entryText(kHorses, h, 2, 2);
}

QString pDen::Bamei(int h) const {
    return entryNarrowed(kHorses, h, 6, 18);
}

// The name is kept in two parts; only the first 8 bytes of the 10-byte second part belong to it.
QString pDen::Kisi(int h) const {
    return entryTrimmed(kHorses, h, 24, 8) + entryTrimmed(kHorses, h, 32, 8);
}

QString pDen::Kinryou(int h) const {
    const QString weight = width::narrow(entryText(kHorses, h, 44, 4));
    const double value = numericValue(weight);
    return value != 0 ? numberText(value) : weight;
}

} // namespace morv
