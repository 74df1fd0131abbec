#include "ProgramStart.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace morv {
namespace {

bool isWindowsProgram(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(2) == QByteArrayLiteral("MZ");
}

} // namespace

bool startProgramInItsFolder(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    const QString file = info.absoluteFilePath();
    if (isWindowsProgram(file))
        return QProcess::startDetached(QStringLiteral("wine"), {file}, info.absolutePath());
    if (!info.isExecutable())
        return false;
    return QProcess::startDetached(file, {}, info.absolutePath());
}

} // namespace morv
