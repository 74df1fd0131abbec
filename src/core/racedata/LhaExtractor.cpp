#include "LhaExtractor.h"

#include "LhaCrc16.h"
#include "LhaMemberName.h"

#include <cstring>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <vector>

extern "C" {
#include <lhasa.h>
}

namespace morv {
namespace {

using Outcome = ArchiveExtraction::Outcome;

// One pass over an archive with liblhasa, which closes what it opened.
class LhaPass {
  public:
    explicit LhaPass(const QString& path) {
        QByteArray native = QFile::encodeName(path);
        m_stream = lha_input_stream_from(native.data());
        if (m_stream) {
            m_reader = lha_reader_new(m_stream);
            if (m_reader)
                lha_reader_set_dir_policy(m_reader, LHA_READER_DIR_PLAIN);
        }
    }
    ~LhaPass() {
        if (m_reader)
            lha_reader_free(m_reader);
        if (m_stream)
            lha_input_stream_free(m_stream);
    }
    LhaPass(const LhaPass&) = delete;
    LhaPass& operator=(const LhaPass&) = delete;

    bool opened() const { return m_reader != nullptr; }
    LHAFileHeader* next() { return lha_reader_next_file(m_reader); }
    qint64 read(char* buffer, qint64 size) {
        return qint64(lha_reader_read(m_reader, buffer, std::size_t(size)));
    }

  private:
    LHAInputStream* m_stream = nullptr;
    LHAReader* m_reader = nullptr;
};

struct PlannedMember {
    LhaMemberPath path;
    bool isFile = false;
    qint64 length = 0;
    std::uint16_t crc = 0;
};

struct Plan {
    std::vector<PlannedMember> members;
    qint64 totalBytes = 0;
    QString refusal;
};

QString memberRefusal(const QString& shown, const QString& reason) {
    return QStringLiteral("member \"%1\" %2").arg(shown, reason);
}

QString megabytes(qint64 bytes) {
    return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024));
}

// Why a member of this kind is not extracted; empty for files and folders.
QString kindRefusal(const LHAFileHeader& header) {
    if (header.symlink_target)
        return QStringLiteral("is a link");
    const bool folderMethod = std::strncmp(header.compress_method, LHA_COMPRESS_TYPE_DIR, 5) == 0;
    // liblhasa names only links among the folder entries; a level 0 link keeps its "|" in the name.
    if (folderMethod && header.filename && *header.filename)
        return QStringLiteral("is a link");
    if (LHA_FILE_HAVE_EXTRA(&header, LHA_FILE_UNIX_PERMS)) {
        switch (header.unix_perms & 0170000) {
        case 0:
        case 0100000:
        case 0040000:
            break;
        case 0120000:
            return QStringLiteral("is a link");
        case 0020000:
        case 0060000:
            return QStringLiteral("is a device");
        case 0010000:
            return QStringLiteral("is a pipe");
        default:
            return QStringLiteral("is no regular file");
        }
    }
    return {};
}

// Whatever follows the last member must be the end mark: a zero byte, or the end-of-file bytes
// some old archivers pad with. Anything else is a header the archive lost the end of.
bool onlyEndMarks(QFile& archive, qint64 from) {
    if (!archive.seek(from))
        return false;
    const QByteArray rest = archive.read(4096);
    if (!archive.atEnd())
        return false;
    for (char c : rest)
        if (c != 0 && c != 0x1A)
            return false;
    return true;
}

Plan planMembers(const QString& archivePath) {
    Plan plan;
    QFile archive(archivePath);
    if (!archive.open(QIODevice::ReadOnly)) {
        plan.refusal = QStringLiteral("cannot be opened: %1").arg(archive.errorString());
        return plan;
    }
    LhaPass pass(archivePath);
    if (!pass.opened()) {
        plan.refusal = QStringLiteral("cannot be read");
        return plan;
    }
    const qint64 archiveSize = archive.size();
    qint64 end = 0; // where the members read so far end in the archive
    QString last;
    while (LHAFileHeader* header = pass.next()) {
        PlannedMember member;
        const std::optional<LhaStoredName> stored = lhaStoredName(QByteArrayView(
            reinterpret_cast<const char*>(header->raw_data), qsizetype(header->raw_data_len)));
        if (!stored) {
            plan.refusal = QStringLiteral("holds a damaged header after %1")
                               .arg(last.isEmpty() ? QStringLiteral("its start") : last);
            return plan;
        }
        member.path = lhaMemberPath(*stored);
        const QString& shown = member.path.shown;
        last = QStringLiteral("member \"%1\"").arg(shown);
        if (!member.path.safe()) {
            plan.refusal = memberRefusal(shown, member.path.refusal);
            return plan;
        }
        if (const QString kind = kindRefusal(*header); !kind.isEmpty()) {
            plan.refusal = memberRefusal(shown, kind);
            return plan;
        }
        member.isFile = std::strncmp(header->compress_method, LHA_COMPRESS_TYPE_DIR, 5) != 0;
        member.length = qint64(header->length);
        member.crc = header->crc;
        end += qint64(header->raw_data_len) + qint64(header->compressed_length);
        if (end > archiveSize) {
            plan.refusal = memberRefusal(shown, QStringLiteral("is cut short: the archive ends "
                                                               "inside its data"));
            return plan;
        }
        if (member.isFile) {
            if (member.path.parts.isEmpty() || !member.path.namesFile) {
                plan.refusal = memberRefusal(shown, QStringLiteral("has no file name"));
                return plan;
            }
            if (!lha_decoder_for_name(header->compress_method)) {
                plan.refusal =
                    memberRefusal(shown, QStringLiteral("is packed with the unknown method %1")
                                             .arg(QString::fromLatin1(header->compress_method, 5)));
                return plan;
            }
            if (member.length > kMaxArchiveMemberBytes) {
                plan.refusal = memberRefusal(
                    shown, QStringLiteral("declares %1 bytes, more than the %2 a member may hold")
                               .arg(member.length)
                               .arg(megabytes(kMaxArchiveMemberBytes)));
                return plan;
            }
            plan.totalBytes += member.length;
            if (plan.totalBytes > kMaxArchiveBytes) {
                plan.refusal = QStringLiteral("holds more than the %1 an archive may hold")
                                   .arg(megabytes(kMaxArchiveBytes));
                return plan;
            }
        }
        plan.members.push_back(std::move(member));
        if (plan.members.size() > std::size_t(kMaxArchiveMembers)) {
            plan.refusal = QStringLiteral("holds more than %1 members").arg(kMaxArchiveMembers);
            return plan;
        }
    }
    if (plan.members.empty())
        plan.refusal = QStringLiteral("holds no members: it is no LHA archive, or is damaged");
    else if (!onlyEndMarks(archive, end))
        plan.refusal = QStringLiteral("is cut short or damaged after %1").arg(last);
    return plan;
}

class MemberWriter {
  public:
    MemberWriter(LhaPass& pass, const ArchiveProgressFn& progress, qint64 totalBytes)
        : m_pass(pass), m_progress(progress), m_total(totalBytes) {}

    // Extracts the current member into `path`; empty, or why it failed.
    QString write(const PlannedMember& member, const QString& path, bool& cancelled) {
        const QString& shown = member.path.shown;
        QFile out(path);
        if (!QDir().mkpath(QFileInfo(path).path()) ||
            !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return memberRefusal(shown, QStringLiteral("cannot be written to the working folder: "
                                                       "%1")
                                            .arg(out.errorString()));
        if (!tell(shown)) {
            cancelled = true;
            return {};
        }
        std::uint16_t crc = 0;
        qint64 written = 0;
        qint64 sinceTold = 0;
        for (;;) {
            const qint64 got = m_pass.read(m_buffer.data(), qint64(m_buffer.size()));
            if (got <= 0)
                break;
            written += got;
            m_done += got;
            sinceTold += got;
            if (written > member.length)
                return memberRefusal(shown, QStringLiteral("holds more than the %1 bytes its "
                                                           "header declares")
                                                .arg(member.length));
            crc = updateLhaCrc16(crc, QByteArrayView(m_buffer.data(), got));
            if (out.write(m_buffer.data(), got) != got)
                return memberRefusal(shown, QStringLiteral("cannot be written to the working "
                                                           "folder: %1")
                                                .arg(out.errorString()));
            if (sinceTold >= kTellEvery) {
                sinceTold = 0;
                if (!tell(shown)) {
                    cancelled = true;
                    return {};
                }
            }
        }
        if (written != member.length)
            return memberRefusal(shown, QStringLiteral("is cut short or damaged: %1 of its %2 "
                                                       "bytes could be read")
                                            .arg(written)
                                            .arg(member.length));
        if (crc != member.crc)
            return memberRefusal(shown, QStringLiteral("is damaged: its bytes do not match the "
                                                       "CRC of its header"));
        if (!out.flush())
            return memberRefusal(shown, QStringLiteral("cannot be written to the working folder: "
                                                       "%1")
                                            .arg(out.errorString()));
        return {};
    }

  private:
    static constexpr qint64 kTellEvery = 1024 * 1024;

    bool tell(const QString& member) {
        return !m_progress || m_progress({member, m_done, m_total});
    }

    LhaPass& m_pass;
    const ArchiveProgressFn& m_progress;
    qint64 m_total;
    qint64 m_done = 0;
    std::vector<char> m_buffer = std::vector<char>(64 * 1024);
};

} // namespace

ArchiveExtraction LhaExtractor::extractAll(const QString& archivePath, const QString& folder,
                                           const ArchiveProgressFn& progress) {
    ArchiveExtraction result;
    const auto refuse = [&result](const QString& why) {
        result.outcome = Outcome::Refused;
        result.refusal = why;
        return result;
    };
    const QFileInfo info(archivePath);
    if (!info.exists())
        return refuse(QStringLiteral("%1: does not exist").arg(archivePath));
    if (!info.isFile())
        return refuse(QStringLiteral("%1: is not a regular file").arg(archivePath));

    const Plan plan = planMembers(archivePath);
    if (!plan.refusal.isEmpty())
        return refuse(QStringLiteral("%1: %2").arg(info.fileName(), plan.refusal));

    const QString root = QDir::cleanPath(QDir(folder).absolutePath()) + u'/';
    LhaPass pass(archivePath);
    if (!pass.opened())
        return refuse(QStringLiteral("%1: cannot be read").arg(info.fileName()));
    MemberWriter writer(pass, progress, plan.totalBytes);
    std::size_t index = 0;
    while (LHAFileHeader* header = pass.next()) {
        // The second pass must meet the members the first one checked.
        if (index >= plan.members.size() || qint64(header->length) != plan.members[index].length ||
            header->crc != plan.members[index].crc)
            return refuse(QStringLiteral("%1: changed while it was read").arg(info.fileName()));
        const PlannedMember& member = plan.members[index++];
        if (!member.isFile)
            continue;
        const QString path = QDir::cleanPath(root + member.path.relativePath());
        // The name's checks keep it inside; this is the last guard before writing.
        if (!path.startsWith(root))
            return refuse(QStringLiteral("%1: %2").arg(
                info.fileName(),
                memberRefusal(member.path.shown, QStringLiteral("leads out of its folder"))));
        bool cancelled = false;
        const QString failure = writer.write(member, path, cancelled);
        if (cancelled) {
            result.outcome = Outcome::Cancelled;
            return result;
        }
        if (!failure.isEmpty())
            return refuse(QStringLiteral("%1: %2").arg(info.fileName(), failure));
        result.files.append(member.path.relativePath());
    }
    if (index != plan.members.size())
        return refuse(QStringLiteral("%1: changed while it was read").arg(info.fileName()));
    result.outcome = Outcome::Extracted;
    return result;
}

} // namespace morv
