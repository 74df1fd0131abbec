#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace morv::test {

// Writes `lines` as code page 932 text, each followed by `lineEnd`; false when it cannot.
[[nodiscard]] bool writeCp932Lines(const QString& path, const QStringList& lines,
                                   QByteArrayView lineEnd = "\r\n");

} // namespace morv::test
