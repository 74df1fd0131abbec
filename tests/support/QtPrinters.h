#pragma once

#include <ostream>
#include <QString>
#include <QStringList>

// Failures show texts and lists of texts as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[' << list.join(QStringLiteral("] [")).toStdString() << ']';
}
QT_END_NAMESPACE
