#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

// Building blocks of the writers of fixture files: a fixed-width record filled field by field,
// and the file it goes into.
namespace morv::test {

class RecordBytes {
  public:
    // A record of `length` blanks.
    explicit RecordBytes(qsizetype length);

    // Writes `text` in code page 932 from byte `offset` (0-based); bytes past the record's end are
    // dropped.
    RecordBytes& put(qsizetype offset, QStringView text);
    // Writes `text` into the field of `width` bytes at `offset`, cut before the first character
    // that would not fit whole.
    RecordBytes& putField(qsizetype offset, qsizetype width, QStringView text);
    // Writes `value` as `width` digits with leading zeros.
    RecordBytes& putNumber(qsizetype offset, qint64 value, int width);

    const QByteArray& bytes() const { return m_bytes; }

  private:
    QByteArray m_bytes;
};

// Writes `bytes` as the file `name` in `folder`, creating the folder when needed; gives the path.
QString writeDataFile(const QString& folder, const QString& name, const QByteArray& bytes);

} // namespace morv::test
