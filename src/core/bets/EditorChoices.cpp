#include "EditorChoices.h"

#include "app/TextLayout.h"
#include "app/Vocabulary.h"
#include "app/Width.h"

namespace morv::editor {
namespace {

constexpr int kDays = 8;
constexpr int kRaces = 12;

QString twoPlaces(int number) {
    return RightAlign(QString::number(number), AlignMode::AsIs, 2);
}

} // namespace

QStringList venueEntries() {
    QStringList entries{QStringLiteral("馬場")};
    for (int code = 1; code <= 10; ++code)
        entries.append(VenueName(code));
    return entries;
}

QString dayText(int day) {
    if (day < 1 || day > kDays)
        return {};
    return width::widen(QString::number(day)) + u'日';
}

QStringList dayEntries() {
    QStringList entries{QStringLiteral("日次")};
    for (int day = 1; day <= kDays; ++day)
        entries.append(dayText(day));
    return entries;
}

QStringList raceEntries() {
    QStringList entries{QStringLiteral("発走")};
    for (int race = 1; race <= kRaces; ++race)
        entries.append(width::widen(twoPlaces(race)) + u'R');
    return entries;
}

QStringList typeEntries() {
    QStringList entries{QStringLiteral("式別")};
    for (int type = 1; type <= kBetTypeCount; ++type)
        entries.append(BetTypeName(type));
    return entries;
}

int numberCount(int type) {
    if (type < 1 || type > kBetTypeCount)
        return 0;
    return type == Wakuren ? 8 : 18;
}

QStringList numberEntries(int count) {
    QStringList entries;
    for (int number = 1; number <= count; ++number)
        entries.append(twoPlaces(number));
    return entries;
}

} // namespace morv::editor
