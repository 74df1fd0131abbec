#pragma once

#include <QString>

namespace morv::patsim {

// The reason given for a key that means nothing where it was pressed.
inline const QString kKeyHasNoUse = QStringLiteral("このキーは使えません");

} // namespace morv::patsim
