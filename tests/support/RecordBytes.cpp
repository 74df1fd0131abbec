#include "RecordBytes.h"

#include "app/Cp932.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace morv::test {

RecordBytes::RecordBytes(qsizetype length) : m_bytes(length, ' ') {}

RecordBytes& RecordBytes::put(qsizetype offset, QStringView text) {
    const QByteArray field = cp932::encode(text);
    for (qsizetype i = 0; i < field.size() && offset + i < m_bytes.size(); ++i)
        m_bytes[offset + i] = field[i];
    return *this;
}

RecordBytes& RecordBytes::putField(qsizetype offset, qsizetype width, QStringView text) {
    qsizetype bytes = 0;
    qsizetype kept = 0;
    for (; kept < text.size(); ++kept) {
        const qsizetype size = cp932::encode(text.mid(kept, 1)).size();
        if (bytes + size > width)
            break;
        bytes += size;
    }
    return put(offset, text.first(kept));
}

RecordBytes& RecordBytes::putNumber(qsizetype offset, qint64 value, int width) {
    return put(offset, QStringLiteral("%1").arg(value, width, 10, QChar(u'0')));
}

QString writeDataFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write fixture file " + path.toStdString());
    return path;
}

} // namespace morv::test
