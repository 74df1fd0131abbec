#include "PSei98.h"

#include "app/Formats.h"
#include "app/TextValue.h"

#include <QRegularExpression>

namespace morv {
namespace {

inline constexpr qsizetype kRecordLength = 714;
inline constexpr PatEntryTable kFinishers{90, 40, 7};
inline constexpr PatEntryTable kWin{375, 10, 3};
inline constexpr PatEntryTable kPlace{405, 10, 5};
inline constexpr PatEntryTable kBracket{455, 12, 3};
inline constexpr PatEntryTable kQuinella{492, 14, 3};
inline constexpr PatEntryTable kWide{534, 14, 6};

// A payout that is a number, blanks around it allowed, gets thousands separators; anything else
// (a blank entry, a garbled field) is shown as it is.
QString payoutText(const QString& field) {
    static const QRegularExpression number(
        QStringLiteral(R"(^[+-]?([0-9][0-9,]*\.?[0-9]*|\.[0-9]+)$)"));
    QString plain = field.trimmed();
    if (!number.match(plain).hasMatch())
        return field;
    return formatNumber(numericValue(plain.remove(u',')), u"#,##0");
}

} // namespace

pSei98::pSei98() : PatRecord(kRecordLength, kPatRaceHeader) {}

QString pSei98::Tenki() const {
    return record().trimmed(22, 4);
}

QString pSei98::Babajoutai() const {
    return record().trimmed(26, 8);
}

QString pSei98::Racemei() const {
    return record().trimmed(34, 28);
}

QString pSei98::Joken() const {
    return record().trimmed(62, 28);
}

QString pSei98::RaceCaption() const {
    return joinedCaption(Racemei(), Joken());
}

QString pSei98::Chakjun(int i) const {
    return entryText(kFinishers, i, 0, 2);
}

QString pSei98::ChakUma(int i) const {
    return entryText(kFinishers, i, 2, 2);
}

QString pSei98::Bamei(int i) const {
    return entryText(kFinishers, i, 4, 18);
}

QString pSei98::Chaksa(int i) const {
    return entryText(kFinishers, i, 22, 6);
}

QString pSei98::Tan(int i) const {
    return entryText(kWin, i, 0, 2);
}

QString pSei98::TanHaito(int i) const {
    return payoutText(entryText(kWin, i, 2, 8));
}

QString pSei98::Fuk(int i) const {
    return entryText(kPlace, i, 0, 2);
}

QString pSei98::FukHaito(int i) const {
    return payoutText(entryText(kPlace, i, 2, 8));
}

QString pSei98::WakRen(int i) const {
    return entryText(kBracket, i, 1, 3);
}

QString pSei98::WakHaito(int i) const {
    return payoutText(entryText(kBracket, i, 4, 8));
}

QString pSei98::UmaRen(int i) const {
    return entryText(kQuinella, i, 0, 5);
}

QString pSei98::UmaHaito(int i) const {
    return payoutText(entryText(kQuinella, i, 6, 7));
}

QString pSei98::WideRen(int i) const {
    return entryText(kWide, i, 0, 5);
}

QString pSei98::WideHaito(int i) const {
    return entryText(kWide, i, 6, 7);
}

} // namespace morv
