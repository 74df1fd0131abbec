#include "Journal.h"

#include <QFile>
#include <utility>

namespace morv::patsim {

Journal::Journal(QString path) : path_(std::move(path)) {}

void Journal::write(const QStringList& fields) {
    const QString line = fields.join(u'\t');
    lines_.append(line);
    if (path_.isEmpty())
        return;
    // Opened for each line, so that a reader sees every line as soon as it is written and a
    // terminal that is killed loses nothing.
    QFile file(path_);
    const QByteArray bytes = line.toUtf8() + '\n';
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(bytes) != bytes.size())
        fileFailed_ = true;
}

QList<QStringList> Journal::entries(const QString& event) const {
    QList<QStringList> found;
    for (const QString& line : lines_) {
        QStringList fields = line.split(u'\t');
        if (fields.first() == event)
            found.append(std::move(fields));
    }
    return found;
}

QList<QStringList> readJournal(const QString& path) {
    QFile file(path);
    QList<QStringList> entries;
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            entries.append(QString::fromUtf8(line).split(u'\t'));
    return entries;
}

} // namespace morv::patsim
