#pragma once

#include <functional>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Extraction of the data services' archives into a working folder, behind one interface so that
// the imports do not depend on the library that reads the archives.
namespace morv {

// The largest member an archive may hold, and the most all its members may hold together: a
// larger one is refused before anything is written (a data service's files are a few MB).
inline constexpr qint64 kMaxArchiveMemberBytes = 100LL * 1024 * 1024;
inline constexpr qint64 kMaxArchiveBytes = 400LL * 1024 * 1024;
inline constexpr int kMaxArchiveMembers = 4096;

struct ArchiveProgress {
    QString member;        // the member being extracted, as its name is shown
    qint64 bytesDone = 0;  // extracted so far, over all members
    qint64 bytesTotal = 0; // the sizes all members declare
};

// Told between members and within long ones; false stops the extraction.
using ArchiveProgressFn = std::function<bool(const ArchiveProgress&)>;

struct ArchiveExtraction {
    enum class Outcome { Extracted, Refused, Cancelled };

    Outcome outcome = Outcome::Refused;
    QString refusal;   // why the archive was refused, naming the member when one is at fault
    QStringList files; // the files written, relative to the folder, in archive order

    bool extracted() const { return outcome == Outcome::Extracted; }
};

class ArchiveExtractor {
  public:
    virtual ~ArchiveExtractor() = default;

    // Checks every member of the archive at `archivePath` and then writes each file member under
    // its own name into `folder`, which must be empty and the caller's own. An archive that is
    // unsafe or damaged is refused whole: a name that is absolute, names a drive or climbs out
    // with "..", a link or a device, a member larger than the limits, bytes that do not match
    // their header (a cut archive, a wrong CRC). What was written before a refusal stays in
    // `folder` for the caller to remove.
    virtual ArchiveExtraction extractAll(const QString& archivePath, const QString& folder,
                                         const ArchiveProgressFn& progress) = 0;
};

} // namespace morv
