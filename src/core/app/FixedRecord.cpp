#include "FixedRecord.h"

#include "Cp932.h"
#include "Width.h"

#include <QFile>
#include <QFileInfo>

namespace morv {

FixedRecord::FixedRecord(QByteArray bytes, qsizetype length) : m_bytes(std::move(bytes)) {
    if (m_bytes.size() < length)
        m_bytes.append(QByteArray(length - m_bytes.size(), ' '));
    m_bytes.truncate(length);
}

QByteArray FixedRecord::bytes(qsizetype offset, qsizetype width) const {
    if (offset < 0 || width <= 0 || offset >= m_bytes.size())
        return {};
    return m_bytes.mid(offset, width);
}

QString FixedRecord::text(qsizetype offset, qsizetype width) const {
    return cp932::decode(bytes(offset, width));
}

QString FixedRecord::trimmed(qsizetype offset, qsizetype width) const {
    return text(offset, width).trimmed();
}

QString FixedRecord::narrowed(qsizetype offset, qsizetype width) const {
    return width::narrow(text(offset, width)).trimmed();
}

std::optional<FixedRecord> readRecord(const QString& path, qsizetype length, qsizetype number) {
    // A device or a pipe under a data file's name is no data file: opening a pipe would wait for
    // a writer, and it cannot be positioned.
    if (number < 1 || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return std::nullopt;
    if (!file.seek((number - 1) * length))
        return FixedRecord(QByteArray(), length);
    return FixedRecord(file.read(length), length);
}

} // namespace morv
