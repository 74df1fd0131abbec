#include "TextFileWriter.h"

#include "app/Cp932.h"

#include <QFile>

namespace morv::test {

bool writeCp932Lines(const QString& path, const QStringList& lines, QByteArrayView lineEnd) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += cp932::encode(line);
        bytes += lineEnd;
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace morv::test
