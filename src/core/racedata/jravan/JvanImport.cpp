#include "JvanImport.h"

#include "app/FileLookup.h"
#include "JvanScheduleImport.h"
#include "JvanSplit.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace morv {
namespace {

using Outcome = JvanImportResult::Outcome;

const QString kNothingImported = QStringLiteral(" Nothing was imported.");

JvanImportResult failed(const QString& message) {
    return {Outcome::Failed, message + kNothingImported, {}};
}

// An extracted file; the extractor has already held it to the size a member may have.
std::optional<QByteArray> readExtracted(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

// The data files the archive's extracted files make; none (without an error) when the archive
// lacks the file the mode converts.
struct Conversion {
    std::vector<DataFile> files;
    QString missing; // the file the archive lacks
    QString error;
};

Conversion convertRaceCard(const QString& work) {
    Conversion conversion;
    const QString racesPath = findFile(work, kJvanRaceMember);
    if (racesPath.isEmpty()) {
        conversion.missing = kJvanRaceMember;
        return conversion;
    }
    const std::optional<QByteArray> races = readExtracted(racesPath, conversion.error);
    if (!races)
        return conversion;
    std::optional<QByteArray> horses;
    if (const QString horsesPath = findFile(work, kJvanHorseMember); !horsesPath.isEmpty()) {
        horses = readExtracted(horsesPath, conversion.error);
        if (!horses)
            return conversion;
    }
    JvanSplit split = Jvan_SplitDen(*races, horses);
    conversion.error = split.error;
    conversion.files = std::move(split.files);
    if (conversion.error.isEmpty() && conversion.files.empty())
        conversion.error = QStringLiteral("%1 holds no races").arg(kJvanRaceMember);
    return conversion;
}

Conversion convertSchedule(const QString& work) {
    Conversion conversion;
    const QString path = findFile(work, kJvanScheduleMember);
    if (path.isEmpty()) {
        conversion.missing = kJvanScheduleMember;
        return conversion;
    }
    std::optional<QByteArray> schedule = readExtracted(path, conversion.error);
    if (!schedule)
        return conversion;
    JvanScheduleImport kept = Jvan_RenameSch(std::move(*schedule));
    conversion.error = kept.error;
    if (kept.error.isEmpty())
        conversion.files.push_back(std::move(kept.file));
    return conversion;
}

} // namespace

JvanImportResult Jvan_Import(JvanImportMode mode, const QString& archivePath,
                             const QString& jvanDir, ArchiveExtractor& extractor,
                             const ArchiveProgressFn& progress) {
    if (jvanDir.isEmpty())
        return failed(QStringLiteral("No JRA-VAN data folder is set (JvanDir)."));
    if (!QFileInfo(jvanDir).isDir())
        return failed(QStringLiteral("The JRA-VAN data folder %1 does not exist.").arg(jvanDir));

    QTemporaryDir work;
    if (!work.isValid())
        return failed(
            QStringLiteral("No working folder could be made: %1.").arg(work.errorString()));
    const ArchiveExtraction extraction = extractor.extractAll(archivePath, work.path(), progress);
    if (extraction.outcome == ArchiveExtraction::Outcome::Cancelled)
        return {Outcome::Cancelled, {}, {}};
    if (!extraction.extracted())
        return failed(extraction.refusal + u'.');

    const Conversion conversion = mode == JvanImportMode::RaceCard ? convertRaceCard(work.path())
                                                                   : convertSchedule(work.path());
    const QString archive = QFileInfo(archivePath).fileName();
    if (!conversion.missing.isEmpty())
        return {Outcome::NothingToImport,
                QStringLiteral("%1 holds no %2.").arg(archive, conversion.missing),
                {}};
    if (!conversion.error.isEmpty())
        return failed(QStringLiteral("%1: %2.").arg(archive, conversion.error));

    DataFileWrite write = writeDataFiles(jvanDir, conversion.files);
    if (!write.ok()) {
        // Files replaced before a late failure stay replaced; the message says which.
        QString message = write.error + u'.';
        if (write.written.empty())
            message += kNothingImported;
        else
            for (const WrittenFile& file : write.written)
                message += QStringLiteral(" %1 was written.").arg(file.name);
        return {Outcome::Failed, message, std::move(write.written)};
    }
    return {Outcome::Imported, {}, std::move(write.written)};
}

} // namespace morv
