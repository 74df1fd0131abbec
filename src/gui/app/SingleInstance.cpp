#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace morv::gui {

SingleInstance::SingleInstance(const QString& programDir) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    const QByteArray id =
        QCryptographicHash::hash(QDir(programDir).absolutePath().toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(16);
    m_lock = std::make_unique<QLockFile>(folder + QStringLiteral("/Morv-") +
                                         QString::fromLatin1(id) + QStringLiteral(".lock"));
    m_lock->setStaleLockTime(0); // a lock is stale only when its holder has gone
}

bool SingleInstance::acquire() {
    return m_lock->tryLock(0);
}

} // namespace morv::gui
