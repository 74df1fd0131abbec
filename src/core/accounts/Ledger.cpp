#include "Ledger.h"

#include <atomic>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

namespace morv {
namespace {

const QString kDriver = QStringLiteral("QSQLITE");

QString nextConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("morv-ledger-%1").arg(counter.fetch_add(1));
}

// The tables a ledger gains with version 2: what each sending came to, bet by bet, as the
// sender saw it. Submissions and their bets stay as the vote logs tell them.
const QStringList kSendingTables = {
    QStringLiteral("CREATE TABLE sendings ("
                   " id INTEGER PRIMARY KEY,"
                   " started TEXT NOT NULL, kind TEXT NOT NULL, outcome TEXT NOT NULL,"
                   " failed INTEGER NOT NULL, stopped INTEGER NOT NULL,"
                   " message TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE TABLE sending_bets ("
                   " id INTEGER PRIMARY KEY,"
                   " sending_id INTEGER NOT NULL REFERENCES sendings(id),"
                   " meeting TEXT NOT NULL, race TEXT NOT NULL, type TEXT NOT NULL,"
                   " first TEXT NOT NULL, second TEXT NOT NULL,"
                   " amount_yen INTEGER NOT NULL, outcome TEXT NOT NULL)"),
};

// The statements that make an empty ledger of kLedgerSchemaVersion. Dates are "yyyy-MM-dd" and
// times "hh:mm" so that text order is time order; amounts are yen.
const QStringList kSchema =
    QStringList{
        QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
        QStringLiteral("CREATE TABLE submissions ("
                       " id INTEGER PRIMARY KEY,"
                       " date TEXT NOT NULL, time TEXT NOT NULL,"
                       " receipt TEXT NOT NULL, acceptance TEXT NOT NULL,"
                       " total_yen INTEGER NOT NULL, balance_yen INTEGER NOT NULL,"
                       " UNIQUE (date, time, receipt, acceptance))"),
        QStringLiteral("CREATE TABLE bets ("
                       " id INTEGER PRIMARY KEY,"
                       " submission_id INTEGER NOT NULL REFERENCES submissions(id),"
                       " number INTEGER NOT NULL,"
                       " venue_code INTEGER NOT NULL, venue TEXT NOT NULL,"
                       " race INTEGER NOT NULL,"
                       " type_code INTEGER NOT NULL, type TEXT NOT NULL,"
                       " combination TEXT NOT NULL,"
                       " amount_yen INTEGER NOT NULL,"
                       " accepted INTEGER NOT NULL,"
                       " results_file TEXT NOT NULL DEFAULT '',"
                       " payout_yen INTEGER,"
                       " UNIQUE (submission_id, number))"),
        QStringLiteral("INSERT INTO schema_version (version) VALUES (%1)")
            .arg(kLedgerSchemaVersion),
    } +
    kSendingTables;

// Brings a ledger of version 1 up to the current version; it keeps all it holds.
const QStringList kMigrationFrom1 =
    kSendingTables +
    QStringList{QStringLiteral("UPDATE schema_version SET version = %1").arg(kLedgerSchemaVersion)};

QString queryError(const QSqlQuery& query) {
    return query.lastError().text();
}

// SQLite's own word that the file is no database or a damaged one; a file that is busy or cannot
// be read is neither and is left where it is.
bool isDamage(const QSqlError& error) {
    constexpr int kCorrupt = 11;                             // SQLITE_CORRUPT
    constexpr int kNotADatabase = 26;                        // SQLITE_NOTADB
    const int code = error.nativeErrorCode().toInt() & 0xff; // the primary code of an extended one
    return code == kCorrupt || code == kNotADatabase;
}

} // namespace

QString LedgerPathBeside(const QString& iniPath) {
    return QFileInfo(iniPath).absoluteDir().filePath(kLedgerFileName);
}

Ledger::Ledger(QString path) : m_path(std::move(path)), m_connection(nextConnectionName()) {}

Ledger::~Ledger() {
    disconnect();
}

QSqlDatabase Ledger::database() const {
    return QSqlDatabase::database(m_connection, false);
}

bool Ledger::connect() {
    QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, m_connection);
    if (!db.isValid()) {
        m_error = QStringLiteral("the Qt SQL driver %1 is missing").arg(kDriver);
        return false;
    }
    db.setDatabaseName(m_path);
    // The program and morv-cli may write at once: one waits for the other rather than failing.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        m_error = m_path + QStringLiteral(": ") + db.lastError().text();
        return false;
    }
    return true;
}

void Ledger::disconnect() {
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

bool Ledger::check(QString& reason) {
    QSqlQuery query(database());
    // A file of random bytes opens; the first read says it is no database.
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next()) {
        if (isDamage(query.lastError())) {
            reason = queryError(query);
            return true;
        }
        m_error = m_path + QStringLiteral(": ") + queryError(query);
        return false;
    }
    if (query.value(0).toString() != u"ok") {
        reason = QStringLiteral("damaged: ") + query.value(0).toString();
        return true;
    }
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
        m_error = m_path + QStringLiteral(": ") + queryError(query);
        return false;
    }
    if (query.value(0).toInt() == 0)
        return true; // new and empty
    if (!query.exec(QStringLiteral("SELECT version FROM schema_version")) || !query.next()) {
        reason = QStringLiteral("no ledger (no schema version)");
        return true;
    }
    const int version = query.value(0).toInt();
    m_migrateFromVersion1 = version == 1;
    if (version != kLedgerSchemaVersion && !m_migrateFromVersion1)
        reason = QStringLiteral("schema version %1, not %2").arg(version).arg(kLedgerSchemaVersion);
    return true;
}

bool Ledger::setAside(const QString& reason) {
    disconnect();
    const QString aside = m_path + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    if (!QFile::rename(m_path, aside)) {
        m_error = QStringLiteral("%1 (%2) cannot be renamed to %3").arg(m_path, reason, aside);
        return false;
    }
    // The journal files belong to the file set aside; left here they would be read into the
    // new ledger.
    for (const QString& suffix : {QStringLiteral("-wal"), QStringLiteral("-shm")})
        if (QFileInfo::exists(m_path + suffix))
            QFile::rename(m_path + suffix, aside + suffix);
    m_setAsidePath = aside;
    m_error = QStringLiteral("%1 (%2) was set aside as %3").arg(m_path, reason, aside);
    return connect();
}

bool Ledger::prepare() {
    QSqlQuery query(database());
    if (!query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !query.next()) {
        m_error = m_path + QStringLiteral(": ") + queryError(query);
        return false;
    }
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next()) {
        m_error = m_path + QStringLiteral(": ") + queryError(query);
        return false;
    }
    const bool empty = query.value(0).toInt() == 0;
    if (!empty && !m_migrateFromVersion1)
        return true;
    QSqlDatabase db = database();
    db.transaction();
    for (const QString& statement : empty ? kSchema : kMigrationFrom1) {
        if (!query.exec(statement)) {
            m_error = m_path + QStringLiteral(": ") + queryError(query);
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

bool Ledger::open() {
    m_error.clear();
    m_setAsidePath.clear();
    m_migrateFromVersion1 = false;
    disconnect();
    if (!connect())
        return false;
    QString reason;
    if (!check(reason) || (!reason.isEmpty() && !setAside(reason)))
        return false;
    // The report of a file set aside stays in error() though the new ledger opens.
    const QString report = m_error;
    if (!prepare())
        return false;
    m_error = report;
    return true;
}

} // namespace morv
