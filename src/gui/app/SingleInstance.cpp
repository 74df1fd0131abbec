#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <unistd.h>

namespace morv::gui {

QString SingleInstance::lockPath(const QString& programDir) {
    const QDir dir(programDir);
    const QString real = dir.canonicalPath().isEmpty() ? dir.absolutePath() : dir.canonicalPath();
    const QByteArray id =
        QCryptographicHash::hash(real.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // Neither the runtime folder nor TMPDIR: both change with the environment a copy starts in.
    return QStringLiteral("/tmp/Morv-%1-%2.lock").arg(getuid()).arg(QString::fromLatin1(id));
}

SingleInstance::SingleInstance(const QString& programDir)
    : m_lock(std::make_unique<QLockFile>(lockPath(programDir))) {
    m_lock->setStaleLockTime(0); // a lock is stale only when its holder has gone
}

bool SingleInstance::acquire() {
    return m_lock->tryLock(0);
}

} // namespace morv::gui
