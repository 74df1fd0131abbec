#pragma once

#include <QString>
#include <QStringList>

// The simulated terminal's journal: one line per event, in UTF-8, its fields separated by a tab
// and the first field naming the event ("shown", "bet", "error", ...; the list is in README.md).
// Tests read it to learn what the terminal saw and did. It never holds the PIN, and the
// subscriber number only as asterisks.
namespace morv::patsim {

class Journal {
  public:
    // Lines are appended to the file at `path` as they come (and kept in memory); with an empty
    // path they are only kept in memory.
    explicit Journal(QString path = {});

    void write(const QStringList& fields);

    // Every line written by this journal, without its line end.
    const QStringList& lines() const { return lines_; }
    // The lines whose first field is `event`, split into their fields.
    QList<QStringList> entries(const QString& event) const;
    // Whether a line could not be appended to the file.
    bool fileFailed() const { return fileFailed_; }

  private:
    QString path_;
    QStringList lines_;
    bool fileFailed_ = false;
};

// The lines of a journal file split into their fields; empty when the file cannot be read.
QList<QStringList> readJournal(const QString& path);

} // namespace morv::patsim
