#pragma once

#include "app/Colour.h"
#include "app/Grid.h"

#include <optional>
#include <QString>
#include <QStringView>

// What the JRA-VAN and KOL news fill alike: the runner rows, their numbers in the frame colours
// and the colours of the past races.
namespace morv {

inline const QString kNewsLineBreak = QStringLiteral("\r\n");
// The win odds of a scratched horse.
inline const QString kNewsScratched = QStringLiteral("ﾄﾘｹｼ");

// The grid cut to its header, then `count` runner rows of the news's height, scroll bars both.
void SetUpNewsRows(Grid& grid, int count);

// Row r's number in the colours of `frame` (its frame number as stored).
void FillNewsNumber(Grid& grid, int r, QStringView frame);

// The background of a past race by its finishing position: 1, 2 and 3 each have theirs.
std::optional<Rgb> NewsFinishColour(QStringView position);

} // namespace morv
