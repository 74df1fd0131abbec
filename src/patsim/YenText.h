#pragma once

#include "app/Formats.h"

#include <QString>

namespace morv::patsim {

// An amount as the terminal's windows show it: "1,200円".
inline QString yenText(qint64 yen) {
    return formatNumber(double(yen), u"#,##0") + QStringLiteral("円");
}

} // namespace morv::patsim
