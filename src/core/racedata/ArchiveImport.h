#pragma once

#include "ArchiveExtractor.h"
#include "DataFileSet.h"

#include <functional>
#include <optional>
#include <QByteArray>
#include <QString>
#include <vector>

// The frame of the data services' imports: one archive extracted into a private working folder
// that is removed afterwards, its extracted files converted into data files, and those written
// into the data folder together, only when the conversion succeeded.
namespace morv {

struct ArchiveImportResult {
    enum class Outcome {
        Imported,
        NothingToImport, // the archive lacks the files the import converts
        Cancelled,
        Failed,
    };

    Outcome outcome = Outcome::Failed;
    QString message; // NothingToImport and Failed: what failed, naming the archive or file and why
    std::vector<WrittenFile> written;
};

// What the extracted files make.
struct ImportConversion {
    std::vector<DataFile> files;
    QString missing; // not empty: the archive lacks this and nothing is converted
    QString error;   // not empty: the archive's files cannot be converted and nothing is written
    // Not empty: `files` are written but the import is incomplete for this reason.
    QString shortfall;
};

// The data folder of one service, named in the messages: "JRA-VAN" and its setting "JvanDir".
struct DataFolder {
    QString path;
    QString service;
    QString setting;
};

// Converts the files extracted into the working folder `work`.
using ImportConverter = std::function<ImportConversion(const QString& work)>;

// Existing files of the same names are replaced. `progress` hears of the extraction.
ArchiveImportResult importArchive(const QString& archivePath, const DataFolder& folder,
                                  ArchiveExtractor& extractor, const ArchiveProgressFn& progress,
                                  const ImportConverter& convert);

// An extracted file read whole; the extractor has already held it to the size a member may
// have. Nothing, with `error` naming the file, when it cannot be read.
std::optional<QByteArray> readExtracted(const QString& path, QString& error);

} // namespace morv
