#include "Launcher.h"

#include "app/FileLookup.h"
#include "pat/PatTerminal.h"

#include <QFile>

namespace morv::patsim {
namespace {

// One word for the shell, whatever it holds.
QString quoted(QString word) {
    return u'\'' + word.replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

} // namespace

QString writeLauncher(const QString& folder, const QString& program, const QStringList& arguments) {
    QString command = QStringLiteral("exec ") + quoted(program);
    for (const QString& argument : arguments)
        command += u' ' + quoted(argument);
    const QByteArray script = QStringLiteral("#!/bin/sh\n%1 \"$@\"\n").arg(command).toUtf8();
    const QString path = withTrailingSeparator(folder) + kPatProgramFile;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(script) != script.size())
        return {};
    file.close();
    if (!file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeGroup |
                             QFile::ExeOther))
        return {};
    return path;
}

} // namespace morv::patsim
