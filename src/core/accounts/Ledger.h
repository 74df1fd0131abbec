#pragma once

#include <QSqlDatabase>
#include <QString>

// The purchase ledger: an SQLite database of every submission read from the terminal's vote
// logs and of its bets, kept beside the settings file. It is opened in WAL mode and carries a
// schema version; a ledger of version 1 is brought up to this version in place, keeping all it
// holds; a file that is no ledger of these versions (damaged, foreign, unreadable) is
// renamed aside and a new ledger made in its place, never emptied where it lies.
namespace morv {

inline const QString kLedgerFileName = QStringLiteral("Morv.db");
inline constexpr int kLedgerSchemaVersion = 2;

// The ledger beside the settings file `iniPath`.
QString LedgerPathBeside(const QString& iniPath);

class Ledger {
  public:
    explicit Ledger(QString path);
    ~Ledger();
    Ledger(const Ledger&) = delete;
    Ledger& operator=(const Ledger&) = delete;

    // Opens the ledger, creating it when missing; false with error() when it cannot be.
    bool open();
    QString error() const { return m_error; }
    // Where a file that was no usable ledger was moved by open(); empty when none was.
    QString setAsidePath() const { return m_setAsidePath; }
    QString path() const { return m_path; }

    // The open connection; invalid before open() succeeded.
    QSqlDatabase database() const;

  private:
    bool connect();
    void disconnect();
    // Whether the open file could be read; `reason` then tells why it is no usable ledger (empty
    // when it is one or is new and empty). False, with error(), when it is busy or unreadable.
    bool check(QString& reason);
    bool setAside(const QString& reason);
    bool prepare();

    QString m_path;
    QString m_connection; // unique per object: several ledgers may be open at once
    QString m_error;
    QString m_setAsidePath;
    bool m_migrateFromVersion1 = false; // found by check(), done by prepare()
};

} // namespace morv
