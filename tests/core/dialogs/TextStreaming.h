#pragma once

#include "QtPrinters.h"

#include <ostream>
#include <QString>

// Messages streamed after a check show texts as text.
QT_BEGIN_NAMESPACE
inline std::ostream& operator<<(std::ostream& os, const QString& text) {
    return os << text.toStdString();
}
QT_END_NAMESPACE
