#include "LedgerFolder.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>

using namespace morv;
using namespace morv::test;
using namespace Qt::StringLiterals;

namespace {

QByteArray randomBytes(int size) {
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(20240602);
    for (char& byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A ledger whose header is whole and whose table pages (all but the first) are overwritten.
QByteArray malformedLedger(const QString& path) {
    {
        Ledger ledger(path);
        EXPECT_TRUE(ledger.open());
    }
    QByteArray bytes = contents(path);
    EXPECT_GT(bytes.size(), 4096);
    bytes.replace(4096, bytes.size() - 4096, QByteArray(bytes.size() - 4096, '\x5a'));
    return bytes;
}

// An SQLite database of another program.
QByteArray foreignDatabase(const QString& path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"foreign"_s);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(u"CREATE TABLE notes (text TEXT)"_s));
        EXPECT_TRUE(query.exec(u"INSERT INTO notes VALUES ('keep me')"_s));
        db.close();
    }
    QSqlDatabase::removeDatabase(u"foreign"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST_F(LedgerFolderTest, ANewLedgerIsInWalModeWithItsSchemaVersionAndKeepsWhatWasImported) {
    writeLog(0,
             submission(QDateTime(kLedgerMeetingDay, QTime(10, 30)), 1, {voteOn(11, 1, 7, 0, 10)}),
             QDateTime(kLedgerMeetingDay, QTime(10, 31)));
    {
        Ledger ledger(ledgerPath());
        ASSERT_TRUE(ledger.open()) << ledger.error().toStdString();
        EXPECT_TRUE(ledger.setAsidePath().isEmpty());
        EXPECT_TRUE(ledger.error().isEmpty());
        EXPECT_EQ(scalar(ledger, u"PRAGMA journal_mode"_s).toString(), u"wal"_s);
        EXPECT_EQ(scalar(ledger, u"SELECT version FROM schema_version"_s).toInt(),
                  kLedgerSchemaVersion);
        ASSERT_TRUE(import(ledger).ok);
        // A second ledger object on the same file beside the first: connections of their own.
        Ledger other(ledgerPath());
        ASSERT_TRUE(other.open()) << other.error().toStdString();
        EXPECT_EQ(scalar(other, u"SELECT count(*) FROM bets"_s).toInt(), 1);
    }
    Ledger reopened(ledgerPath());
    ASSERT_TRUE(reopened.open());
    EXPECT_TRUE(reopened.setAsidePath().isEmpty());
    EXPECT_EQ(scalar(reopened, u"SELECT count(*) FROM submissions"_s).toInt(), 1);
}

TEST_F(LedgerFolderTest, AFileThatIsNoLedgerIsSetAsideUntouchedAndReportedAndANewOneWorks) {
    const QString foreignPath = patDir() + u"../foreign.db"_s;
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"random bytes", randomBytes(8192)},
                 {"another program's database", foreignDatabase(foreignPath)},
                 {"a ledger with damaged pages", malformedLedger(patDir() + u"../malformed.db"_s)}};
    writeLog(0,
             submission(QDateTime(kLedgerMeetingDay, QTime(10, 30)), 1, {voteOn(11, 1, 7, 0, 10)}),
             QDateTime(kLedgerMeetingDay, QTime(10, 31)));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.isEmpty());
        QFile::remove(ledgerPath());
        writeRecordFile(ledgerPath(), c.bytes);

        Ledger ledger(ledgerPath());
        ASSERT_TRUE(ledger.open()) << ledger.error().toStdString();
        const QString aside = ledger.setAsidePath();
        EXPECT_TRUE(aside.startsWith(ledgerPath() + u".damaged-"_s)) << aside.toStdString();
        EXPECT_EQ(contents(aside), c.bytes);
        EXPECT_TRUE(ledger.error().contains(aside)) << ledger.error().toStdString();
        EXPECT_EQ(import(ledger).added.size(), 1u);
        EXPECT_EQ(scalar(ledger, u"SELECT version FROM schema_version"_s).toInt(),
                  kLedgerSchemaVersion);
        QFile::remove(aside);
    }
}

TEST(LedgerPath, TheLedgerLiesBesideTheSettingsFile) {
    EXPECT_EQ(LedgerPathBeside(u"/home/u/morv/Morv.ini"_s), u"/home/u/morv/Morv.db"_s);
}

} // namespace
