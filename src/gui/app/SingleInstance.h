#pragma once

#include <memory>
#include <QLockFile>
#include <QString>

namespace morv::gui {

// Detects an already running copy of the program: a lock file in the user's runtime folder, one
// per program folder. A killed holder's stale lock is taken over at once.
class SingleInstance {
  public:
    explicit SingleInstance(const QString& programDir);
    // True when this copy is the only one running; it then holds the lock until destroyed.
    bool acquire();

  private:
    std::unique_ptr<QLockFile> m_lock;
};

} // namespace morv::gui
