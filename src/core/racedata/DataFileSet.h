#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

// The files an import writes into a data folder, written together: each through a temporary
// file that replaces the old one only once every file was written in full, so that an import
// that fails or is stopped leaves the folder as it was.
namespace morv {

struct DataFile {
    QString name; // within the folder
    QByteArray bytes;
};

struct WrittenFile {
    QString name; // as it stands in the folder
    qint64 bytes = 0;
};

struct DataFileWrite {
    QString error;                    // empty: every file was written
    std::vector<WrittenFile> written; // the files replaced or made, also before a late failure

    bool ok() const { return error.isEmpty(); }
};

// Writes `files` into the existing `folder`. A file already there under the same name in other
// letter case is the one replaced; a folder or a device under a file's name refuses the write.
DataFileWrite writeDataFiles(const QString& folder, const std::vector<DataFile>& files);

} // namespace morv
