#pragma once

#include <optional>
#include <QByteArray>
#include <QString>

// One fixed-width record of a data file: code-page-932 text fields without separators, each cut
// from exactly its own bytes. A file shorter than its record reads as if padded with blanks, so
// no field is ever read out of bounds.
namespace morv {

class FixedRecord {
  public:
    FixedRecord() = default;
    FixedRecord(QByteArray bytes, qsizetype length);

    // The `width` bytes at `offset` (0-based), decoded on their own.
    QString text(qsizetype offset, qsizetype width) const;
    // The same, trimmed of blanks at both ends.
    QString trimmed(qsizetype offset, qsizetype width) const;
    // The same, narrowed to half-width and trimmed.
    QString narrowed(qsizetype offset, qsizetype width) const;
    // The raw bytes of a field.
    QByteArray bytes(qsizetype offset, qsizetype width) const;

    qsizetype length() const { return m_bytes.size(); }

  private:
    QByteArray m_bytes;
};

// Record `number` (1-based) of a file of records of `length` bytes; nothing when the file does
// not exist, is not a regular file or cannot be read. Bytes the file lacks are blanks.
std::optional<FixedRecord> readRecord(const QString& path, qsizetype length, qsizetype number = 1);

} // namespace morv
