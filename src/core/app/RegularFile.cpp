#include "RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <QFile>
#include <QSaveFile>
#include <sys/stat.h>
#include <unistd.h>

namespace morv {
namespace {

QString refusal(const QString& path, const QString& reason) {
    return QStringLiteral("%1: %2").arg(path, reason);
}

QString systemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// What is at a path that is not a regular file, for the message that refuses it.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("is a folder, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("is a pipe, not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("is a socket, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("is a device, not a regular file");
    return QStringLiteral("is not a regular file");
}

QString tooLarge(qint64 size, qint64 maxSize) {
    return QStringLiteral("is too large to be read: %1 bytes, more than %2").arg(size).arg(maxSize);
}

} // namespace

RegularFileRead readRegularFile(const QString& path, qint64 maxSize) {
    RegularFileRead read;
    const QByteArray native = QFile::encodeName(path);
    // Opened without blocking, so that a pipe with no writer does not hold the open; the type is
    // then checked on the open file itself.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        read.exists = error != ENOENT && error != ENOTDIR;
        read.error = refusal(
            path, read.exists ? QStringLiteral("cannot be opened: %1").arg(systemError(error))
                              : QStringLiteral("does not exist"));
        return read;
    }
    read.exists = true;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        read.error = refusal(path, QStringLiteral("cannot be opened: %1").arg(file.errorString()));
        return read;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        read.error = refusal(path, systemError(errno));
        return read;
    }
    if (!S_ISREG(status.st_mode)) {
        read.error = refusal(path, kindOf(status.st_mode));
        return read;
    }
    if (status.st_size > maxSize) {
        read.error = refusal(path, tooLarge(status.st_size, maxSize));
        return read;
    }
    // One byte more than allowed tells a file that grew since it was measured.
    read.bytes = file.read(maxSize + 1);
    if (file.error() != QFileDevice::NoError) {
        read.error = refusal(path, QStringLiteral("cannot be read: %1").arg(file.errorString()));
        read.bytes.clear();
    } else if (read.bytes.size() > maxSize) {
        read.error = refusal(path, tooLarge(read.bytes.size(), maxSize));
        read.bytes.clear();
    }
    return read;
}

QString writeRegularFile(const QString& path, const QByteArray& bytes, FileAccess access) {
    if (const QString refused = replaceRefusal(path); !refused.isEmpty())
        return refused;
    const auto failed = [&](const QString& reason) { return path + QStringLiteral(": ") + reason; };
    // Unbuffered: a write cut short (a full disk) shows in what write() returns, where a buffered
    // one could be committed cut short.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    if (access == FileAccess::OwnerOnly &&
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return failed(file.errorString());
    const qint64 written = file.write(bytes);
    if (written < 0)
        return failed(file.errorString());
    if (written != bytes.size())
        return failed(
            QStringLiteral("only %1 of %2 bytes could be written").arg(written).arg(bytes.size()));
    if (!file.commit())
        return failed(file.errorString());
    return QString();
}

QString replaceRefusal(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return QString(); // nothing there yet, or a folder on the way that the writer reports
    return S_ISREG(status.st_mode) ? QString() : refusal(path, kindOf(status.st_mode));
}

} // namespace morv
