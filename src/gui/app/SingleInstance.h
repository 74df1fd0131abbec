#pragma once

#include <memory>
#include <QLockFile>
#include <QString>

namespace morv::gui {

// Detects an already running copy of the program: a lock file per user and program folder (its
// real path, so a link to it is the same folder), in a fixed place whatever the environment. A
// killed holder's stale lock is taken over at once.
class SingleInstance {
  public:
    explicit SingleInstance(const QString& programDir);
    // True when this copy is the only one running; it then holds the lock until destroyed.
    bool acquire();

    // The lock file of the copies started in `programDir` by this user.
    static QString lockPath(const QString& programDir);

  private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace morv::gui
