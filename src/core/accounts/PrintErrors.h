#pragma once

#include <QString>

namespace morv {

// The error number of a printer fault, as the printing services of the program's home platform
// report it.
inline constexpr int kPrinterErrorNumber = 482;

// A failure of printing or of the font dialog as the user is told: "Print Err ", the number, one
// blank and the description.
inline QString PrintErrMessage(int number, const QString& description) {
    return QStringLiteral("Print Err %1 %2").arg(number).arg(description);
}

} // namespace morv
