#include "TerminalFiles.h"

#include "app/FileLookup.h"
#include "app/FixedRecord.h"
#include "app/Vocabulary.h"
#include "pat/PatNames.h"
#include "pat/PatNumberFile.h"
#include "PatVoteLogWriter.h"
#include "TextFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <utility>

namespace morv::patsim {
namespace {

constexpr qsizetype kVoteLogLength = 1009;
constexpr int kVoteLogBets = 50;

[[noreturn]] void cannotWrite(const QString& name) {
    throw std::runtime_error(QStringLiteral("cannot write %1").arg(name).toStdString());
}

// The number of a vote log's name ("Lg-07.jra" is 7); none for another name.
std::optional<int> voteLogNumber(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    bool ok = false;
    const int number = name.mid(3, 2).toInt(&ok);
    if (!ok || !name.at(3).isDigit() || !name.at(4).isDigit())
        return std::nullopt;
    return number;
}

QDate voteLogDate(const FixedRecord& record) {
    return QDate::fromString(record.text(0, 8), QStringLiteral("yyyyMMdd"));
}

} // namespace

TerminalFiles::TerminalFiles(QString folder) : folder_(withTrailingSeparator(folder)) {}

bool TerminalFiles::exists(const QString& name) const {
    return fileExists(folder_, name);
}

QString TerminalFiles::pathOf(const QString& name) const {
    const QString existing = findFile(folder_, name);
    return existing.isEmpty() ? folder_ + name : existing;
}

QString TerminalFiles::writeText(const QString& name, const QStringList& lines) {
    if (!test::writeCp932Lines(pathOf(name), lines))
        cannotWrite(name);
    return name;
}

QStringList TerminalFiles::writeMeetingInfo(const std::vector<SaleMeeting>& meetings,
                                            qint64 purchasable, qint64 bankBalance) {
    QStringList written;
    for (qsizetype i = 0; i < kMeetingInfoLetters.size(); ++i) {
        const QString name = MeetingInfoFileName(kMeetingInfoLetters[i]);
        if (i >= qsizetype(meetings.size())) {
            if (const QString stale = findFile(folder_, name); !stale.isEmpty())
                QFile::remove(stale);
            continue;
        }
        test::PatMeetingDay day = meetings[size_t(i)].day;
        day.purchasable = purchasable;
        day.bankBalance = bankBalance;
        test::writeRecordFile(pathOf(name), test::meetingInfoRecord(day));
        written.append(name);
    }
    return written;
}

QString TerminalFiles::writeNumberFile(const QString& subscriber) {
    if (!writePatNumberFile(folder_, subscriber))
        cannotWrite(kPatNumberFile);
    return kPatNumberFile;
}

QString TerminalFiles::writeVenueGuide(const std::vector<SaleMeeting>& meetings) {
    QStringList lines;
    for (const SaleMeeting& m : meetings)
        lines.append(m.name + u' ' + m.day.date.toString(u"yyyy/MM/dd"));
    return writeText(kVenueGuideFile, lines);
}

QString TerminalFiles::writeTitleFile(const std::vector<SaleMeeting>& meetings) {
    QStringList lines;
    for (const SaleMeeting& m : meetings)
        lines.append(m.name);
    return writeText(kTitleFile, lines);
}

QString TerminalFiles::writeOj6File() {
    return writeText(kOj6File, {QStringLiteral("6")});
}

std::optional<QString> TerminalFiles::writeRaceData(const ScenarioRace& race, DataKind kind) {
    const test::PatRace data = raceData(race);
    QString name;
    QByteArray record;
    switch (kind) {
    case DataKind::WinOdds:
        name = kPrefixZo + test::patRaceKey(data);
        record = test::winOddsRecord(data);
        break;
    case DataKind::PairOdds:
        name = kPrefixUo + test::patRaceKey(data);
        record = test::pairOddsRecord(data);
        break;
    case DataKind::RaceCard:
        name = kPrefixDe + test::patRaceKey(data);
        record = test::raceCardRecord(data);
        break;
    case DataKind::Weights:
        name = kPrefixUt + test::patRaceKey(data);
        record = test::weightRecord(data);
        break;
    case DataKind::Results:
        if (!data.result)
            return std::nullopt;
        name = kPrefixKs + test::patResultsKey(data);
        record = test::resultsRecord(data);
        break;
    }
    test::writeRecordFile(pathOf(name), record);
    return name;
}

QStringList TerminalFiles::voteLogs() const {
    QStringList logs;
    for (const QString& path :
         findFiles(folder_, kPrefixLg + QStringLiteral("??") + kPatFileExtension))
        if (voteLogNumber(path))
            logs.append(path);
    return logs;
}

DaySpending TerminalFiles::spending(QDate day) const {
    DaySpending spent;
    for (const QString& path : voteLogs()) {
        const std::optional<FixedRecord> record = readRecord(path, kVoteLogLength);
        if (!record || voteLogDate(*record) != day)
            continue;
        spent.units += record->text(978, 6).toLongLong();
        for (int j = 0; j < kVoteLogBets; ++j)
            spent.bets += record->text(22 + 19 * j, 3).toInt() != 0 ? 1 : 0;
    }
    return spent;
}

QString TerminalFiles::writeVoteLog(const std::vector<SaleMeeting>& meetings,
                                    const std::vector<Bet>& bets, const std::vector<bool>& accepted,
                                    const QDateTime& time, int remainingBets,
                                    qint64 remainingUnits) {
    int number = 0;
    for (const QString& path : voteLogs())
        number = std::max(number, *voteLogNumber(path) + 1);
    number %= test::kVoteIndexEntries;

    test::PatVoteLog log;
    log.time = time;
    log.receipt = number + 1;
    // Result codes: 01 accepted, 31 not.
    for (size_t i = 0; i < bets.size(); ++i) {
        const Bet& bet = bets[i];
        const SaleMeeting& meeting = meetings.at(size_t(bet.meeting));
        log.bets.push_back({meeting.saleKind, meeting.venue, bet.race, bet.type, bet.first,
                            bet.second, bet.units, accepted.at(i) ? 1 : 31});
    }
    log.remainingBets = remainingBets;
    log.remainingUnits = remainingUnits;
    log.acceptance =
        time.toString(u"hhmmss") + QStringLiteral("%1").arg(number, 2, 10, QChar(u'0'));
    const QString name = test::voteLogFileName(number);
    test::writeRecordFile(pathOf(name), test::voteLogRecord(log));

    test::PatVoteIndex index;
    index.date = time.date();
    for (const QString& path : voteLogs())
        if (const std::optional<FixedRecord> record = readRecord(path, kVoteLogLength))
            index.voteDates[size_t(*voteLogNumber(path))] = voteLogDate(*record);
    test::writeRecordFile(pathOf(test::kVoteIndexFileName), test::voteIndexRecord(index));
    return name;
}

} // namespace morv::patsim
