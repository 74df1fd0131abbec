#pragma once

#include "QtPrinters.h"

#include "PatRaceFileWriter.h"

#include <gtest/gtest.h>
#include <ostream>
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>

namespace morv::test {

// A test with a folder of its own for the files it writes.
class PatFileTest : public ::testing::Test {
  protected:
    QString pathOf(const QString& name) const { return QDir(m_dir.path()).filePath(name); }

    // Writes `bytes` as the file `name`; gives its path.
    QString write(const QString& name, const QByteArray& bytes) const {
        const QString path = pathOf(name);
        writeRecordFile(path, bytes);
        return path;
    }

  private:
    QTemporaryDir m_dir;
};

// `record` with the bytes from `offset` replaced by `bytes`.
inline QByteArray patched(QByteArray record, qsizetype offset, const QByteArray& bytes) {
    return record.replace(offset, bytes.size(), bytes);
}

} // namespace morv::test
