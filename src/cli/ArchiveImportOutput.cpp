#include "ArchiveImportOutput.h"

#include "CliCommand.h"

#include <cstdio>
#include <unistd.h>

namespace morv::cli {

ArchiveProgressFn terminalProgress() {
    if (!::isatty(STDERR_FILENO))
        return {};
    return [](const ArchiveProgress& progress) {
        const qint64 percent =
            progress.bytesTotal > 0 ? progress.bytesDone * 100 / progress.bytesTotal : 100;
        const QByteArray line =
            QStringLiteral("\r\x1b[Kextracting %1 %2%").arg(progress.member).arg(percent).toUtf8();
        std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
        std::fflush(stderr);
        return true;
    };
}

int reportImport(const ArchiveImportResult& result, const QString& nothingHint) {
    if (::isatty(STDERR_FILENO))
        std::fputs("\r\x1b[K", stderr);
    for (const WrittenFile& file : result.written)
        printRecord({QStringLiteral("wrote"), file.name, QString::number(file.bytes)});
    switch (result.outcome) {
    case ArchiveImportResult::Outcome::Imported:
        return Success;
    case ArchiveImportResult::Outcome::NothingToImport:
        return fail(result.message + QStringLiteral(" Nothing was imported") + nothingHint + u'.');
    case ArchiveImportResult::Outcome::Cancelled:
        return fail(QStringLiteral("The import was stopped. Nothing was imported."));
    case ArchiveImportResult::Outcome::Failed:
        break;
    }
    return fail(result.message);
}

} // namespace morv::cli
