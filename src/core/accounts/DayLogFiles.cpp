#include "DayLogFiles.h"

#include "pat/VoteLog.h"

#include <algorithm>
#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <vector>

namespace morv {

QStringList DayLogFiles(const QString& patDir, const QDate& day) {
    struct Stamped {
        QDateTime time;
        QString path;
    };
    std::vector<Stamped> logs;
    QSet<QString> numbers; // one log per number when names differ only in case
    for (const QString& path : VoteLogFiles(patDir)) {
        const QFileInfo info(path);
        const QDateTime time = info.lastModified();
        if (time.date() != day || numbers.contains(info.fileName().toLower()))
            continue;
        numbers.insert(info.fileName().toLower());
        logs.push_back({time, path});
    }
    std::stable_sort(logs.begin(), logs.end(),
                     [](const Stamped& a, const Stamped& b) { return a.time < b.time; });
    QStringList paths;
    for (const Stamped& log : logs)
        paths << log.path;
    return paths;
}

} // namespace morv
