#include "ArchiveImport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace morv {
namespace {

using Outcome = ArchiveImportResult::Outcome;

const QString kNothingImported = QStringLiteral(" Nothing was imported.");

ArchiveImportResult failed(const QString& message) {
    return {Outcome::Failed, message + kNothingImported, {}};
}

// A failure after some files were written: the message names them.
ArchiveImportResult failedAfter(QString message, std::vector<WrittenFile> written) {
    if (written.empty())
        message += kNothingImported;
    for (const WrittenFile& file : written)
        message += QStringLiteral(" %1 was written.").arg(file.name);
    return {Outcome::Failed, message, std::move(written)};
}

} // namespace

std::optional<QByteArray> readExtracted(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

ArchiveImportResult importArchive(const QString& archivePath, const DataFolder& folder,
                                  ArchiveExtractor& extractor, const ArchiveProgressFn& progress,
                                  const ImportConverter& convert) {
    if (folder.path.isEmpty())
        return failed(
            QStringLiteral("No %1 data folder is set (%2).").arg(folder.service, folder.setting));
    if (!QFileInfo(folder.path).isDir())
        return failed(QStringLiteral("The %1 data folder %2 does not exist.")
                          .arg(folder.service, folder.path));

    QTemporaryDir work;
    if (!work.isValid())
        return failed(
            QStringLiteral("No working folder could be made: %1.").arg(work.errorString()));
    const ArchiveExtraction extraction = extractor.extractAll(archivePath, work.path(), progress);
    if (extraction.outcome == ArchiveExtraction::Outcome::Cancelled)
        return {Outcome::Cancelled, {}, {}};
    if (!extraction.extracted())
        return failed(extraction.refusal + u'.');

    const ImportConversion conversion = convert(work.path());
    const QString archive = QFileInfo(archivePath).fileName();
    if (!conversion.missing.isEmpty())
        return {Outcome::NothingToImport,
                QStringLiteral("%1 holds no %2.").arg(archive, conversion.missing),
                {}};
    if (!conversion.error.isEmpty())
        return failed(QStringLiteral("%1: %2.").arg(archive, conversion.error));

    DataFileWrite write = writeDataFiles(folder.path, conversion.files);
    // Files replaced before a late failure stay replaced.
    if (!write.ok())
        return failedAfter(write.error + u'.', std::move(write.written));
    if (!conversion.shortfall.isEmpty())
        return failedAfter(QStringLiteral("%1: %2.").arg(archive, conversion.shortfall),
                           std::move(write.written));
    return {Outcome::Imported, {}, std::move(write.written)};
}

} // namespace morv
