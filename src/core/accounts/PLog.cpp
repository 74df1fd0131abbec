#include "PLog.h"

#include "app/AmountText.h"
#include "app/FileLookup.h"
#include "app/FixedRecord.h"
#include "app/Formats.h"
#include "app/TextLayout.h"
#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "pat/MeetingInfo.h"
#include "pat/PSei98.h"
#include "pat/RaceOdds.h"

#include <algorithm>
#include <array>
#include <QFileInfo>

namespace morv {
namespace {

using namespace voteLogLayout;

const QString kUnpairedNumber = QStringLiteral("00");

// The number of results entries a bet type is compared with: win 3, place 5, bracket 3,
// quinella 3, wide 6.
constexpr std::array<int, kBetTypeCount> kResultEntries{3, 5, 3, 3, 6};

// A horse number of the results formatted "00"; empty for a blank entry, which no bet matches.
QString twoDigits(const QString& number) {
    const QString plain = number.trimmed();
    if (plain.isEmpty())
        return {};
    // The usual case, one or two digits, without the general number format.
    if (plain.size() <= 2 &&
        std::all_of(plain.begin(), plain.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return plain.rightJustified(2, u'0');
    return formatNumber(numericValue(plain), u"00");
}

// "05-12" from a results pair " 5-12": its first and last two characters as numbers.
QString horsePair(const QString& pair) {
    if (pair.trimmed().isEmpty())
        return {};
    return twoDigits(pair.left(2)) + u'-' + twoDigits(pair.right(2));
}

QString winningCombination(const pSei98& results, int type, int i) {
    switch (type) {
    case Tansho:
        return twoDigits(results.Tan(i));
    case Fukusho:
        return twoDigits(results.Fuk(i));
    case Wakuren:
        return results.WakRen(i).trimmed().isEmpty() ? QString() : results.WakRen(i);
    case Umaren:
        return horsePair(results.UmaRen(i));
    case Wide:
        return horsePair(results.WideRen(i));
    default:
        return {};
    }
}

QString payoutText(const pSei98& results, int type, int i) {
    switch (type) {
    case Tansho:
        return results.TanHaito(i);
    case Fukusho:
        return results.FukHaito(i);
    case Wakuren:
        return results.WakHaito(i);
    case Umaren:
        return results.UmaHaito(i);
    case Wide:
        return results.WideHaito(i);
    default:
        return {};
    }
}

bool inRange(int value, int low, int high) {
    return value >= low && value <= high;
}

} // namespace

QString YenColumn(qint64 yen, int width) {
    return RightAlign(formatNumber(double(yen), u"#,##0"), AlignMode::AsIs, width);
}

QString LogTekiText(const LogHit& hit) {
    if (!hit.won)
        return {};
    return QStringLiteral("的中") + YenColumn(hit.payout, 8) + QStringLiteral("円");
}

bool pLog::Pat_Log(const QString& path) {
    m_loaded = false;
    m_fields = Fields();
    const QFileInfo info(path);
    const QString file = findFile(info.path(), info.fileName());
    if (file.isEmpty())
        return false;
    const std::optional<FixedRecord> read = readRecord(file, kRecordLength);
    if (!read)
        return false;
    m_fields = decode(*read);
    m_loaded = true;
    return true;
}

pLog::Fields pLog::decode(const FixedRecord& record) {
    // A record of digits and blanks, as the terminal writes it, reads the same in code page 932
    // and in ASCII: its fields are cut without the converter.
    const QByteArray bytes = record.bytes(0, record.length());
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    const auto text = [&](VoteLogField f, qsizetype base = 0) {
        return ascii ? QString::fromLatin1(bytes.mid(base + f.offset, f.width))
                     : record.text(base + f.offset, f.width);
    };
    Fields fields{text(kYear),          text(kMonth),          text(kDay),        text(kHour),
                  text(kMinute),        text(kReceipt),        text(kBetField),   text(kTotalUnits),
                  text(kRemainingBets), text(kRemainingUnits), text(kAcceptance), {}};
    for (int j = 1; j <= kVoteLogBetEntries; ++j) {
        const qsizetype at = entryOffset(j);
        fields.entries[std::size_t(j - 1)] = {
            text(kEntryNumber, at), text(kEntrySaleKind, at), text(kEntryVenue, at),
            text(kEntryRace, at),   text(kEntryType, at),     text(kEntryFirst, at),
            text(kEntrySecond, at), text(kEntryUnits, at),    text(kEntryResult, at)};
    }
    return fields;
}

const pLog::Entry& pLog::entry(int j) const {
    static const Entry none;
    return inRange(j, 1, kVoteLogBetEntries) ? m_fields.entries[std::size_t(j - 1)] : none;
}

int pLog::entryNumber(int j, QString Entry::*field) const {
    return integerValue(entry(j).*field);
}

QString pLog::LogDate() const {
    return m_fields.year + m_fields.month + m_fields.day;
}

QString pLog::LogDateTime() const {
    const Fields& f = m_fields;
    return f.year + QStringLiteral("年 ") + f.month + QStringLiteral("月 ") + f.day +
           QStringLiteral("日 ") + f.hour + QStringLiteral("時 ") + f.minute + QStringLiteral("分");
}

QString pLog::LogNum() const {
    return m_fields.receipt;
}

QString pLog::LogBet() const {
    return m_fields.betField;
}

qint64 pLog::LogBetKei() const {
    return qint64(integerValue(m_fields.totalUnits)) * 100;
}

QString pLog::LogBetZan() const {
    return m_fields.remainingBets;
}

qint64 pLog::LogZanKin() const {
    return qint64(integerValue(m_fields.remainingUnits)) * 100;
}

qint64 pLog::LogMoto() const {
    return LogBetKei() + LogZanKin();
}

QString pLog::LogUketuke() const {
    return m_fields.acceptance;
}

bool pLog::LogUsed(int j) const {
    return inRange(j, 1, kVoteLogBetEntries) &&
           isUsedVoteEntry(entryNumber(j, &Entry::number), entryNumber(j, &Entry::type));
}

QString pLog::LogNo(int j) const {
    return RightAlign(entry(j).number, AlignMode::Numeric, 2);
}

QString pLog::LogBabaNo(int j) const {
    if (!inRange(j, 1, kVoteLogBetEntries))
        return {};
    return QString::number(std::max(entryNumber(j, &Entry::venue), 0), 16).toUpper();
}

QString pLog::LogBaba(int j) const {
    return VenueName(entryNumber(j, &Entry::venue));
}

QString pLog::LogMaeuri(int j) const {
    return LogBabaNo(j) + entry(j).saleKind;
}

QString pLog::LogRace(int j) const {
    return RightAlign(entry(j).race, AlignMode::Numeric, 2);
}

QString pLog::LogKind(int j) const {
    return BetTypeName(entryNumber(j, &Entry::type));
}

QString pLog::LogRen1(int j) const {
    return entry(j).first;
}

QString pLog::LogRen2(int j) const {
    return entry(j).second;
}

QString pLog::LogUma(int j) const {
    const QString first = LogRen1(j);
    return first == kUnpairedNumber ? LogRen2(j) : first;
}

QString pLog::LogRen(int j) const {
    switch (entryNumber(j, &Entry::type)) {
    case Tansho:
    case Fukusho:
        return QStringLiteral("   ") + LogUma(j);
    case Wakuren:
        return u' ' + LogRen1(j).right(1) + u'-' + LogRen2(j).right(1) + u' ';
    case Umaren:
    case Wide:
        return LogRen1(j) + u'-' + LogRen2(j);
    default:
        return {};
    }
}

qint64 pLog::LogMoneyYen(int j) const {
    return qint64(entryNumber(j, &Entry::units)) * 100;
}

QString pLog::LogMoney(int j) const {
    if (!inRange(j, 1, kVoteLogBetEntries))
        return {};
    return YenColumn(LogMoneyYen(j), 9);
}

QString pLog::LogKeka(int j) const {
    const QString& code = entry(j).result;
    if (code == kVoteEntryAccepted)
        return kVoteAcceptedMark;
    if (code == QStringLiteral("11") || code == QStringLiteral("31"))
        return kVoteRefusedMark;
    return {};
}

QString pLog::LogOdds(int j, const RaceOdds& odds) const {
    const int type = entryNumber(j, &Entry::type);
    const int first = integerValue(LogRen1(j));
    const int second = integerValue(LogRen2(j));
    switch (type) {
    case Tansho:
    case Fukusho:
    case Wakuren: {
        if (!odds.wak.WakLoaded())
            return {};
        QString value;
        const int horse = integerValue(LogUma(j));
        if (type == Tansho)
            value = odds.wak.Tan(horse);
        else if (type == Fukusho)
            value = odds.wak.FukL(horse);
        // A frame outside 1..8 would index another pair's odds.
        else if (inRange(first, 1, kFrameCount) && inRange(second, 1, kFrameCount))
            value = odds.wak.Odds(BracketPairIndex(first, second));
        return QString(5, u' ') + value;
    }
    case Umaren:
    case Wide: {
        if (!odds.uma.UmaLoaded())
            return {};
        QString value;
        const int runners = std::min(odds.RunnerCount(), kMaxRunners);
        if (first != second && inRange(first, 1, runners) && inRange(second, 1, runners)) {
            const int pair = HorsePairIndex(first, second, runners);
            value = type == Umaren ? odds.uma.Odds(pair) : odds.uma.wUmaL(pair);
        }
        return QString(4, u' ') + value;
    }
    default:
        return {};
    }
}

LogHit pLog::LogSeiHit(int j, const pSei98& results) const {
    LogHit hit;
    const int type = entryNumber(j, &Entry::type);
    if (!results.SeiLoaded() || !inRange(type, Tansho, Wide))
        return hit;
    const QString bet = LogRen(j).trimmed();
    for (int i = 1; i <= kResultEntries[std::size_t(type - 1)]; ++i) {
        const QString winning = winningCombination(results, type, i);
        if (winning.isEmpty())
            continue;
        hit.combination = winning;
        if (winning != bet)
            continue;
        hit.won = true;
        // Payouts are texts such as "1,230": read as the yen they stand for.
        hit.payout = amountYen(payoutText(results, type, i));
        hit.payback = qint64(entryNumber(j, &Entry::units)) * hit.payout;
        break;
    }
    return hit;
}

QString pLog::LogHaito(int j, const pSei98& results) const {
    const LogHit hit = LogSeiHit(j, results);
    return hit.won ? formatNumber(double(hit.payout), u"#,##0") : QString();
}

QString pLog::LogBackMoney(int j, const pSei98& results) const {
    const LogHit hit = LogSeiHit(j, results);
    return hit.won ? QString::number(hit.payback) : QString();
}

QString pLog::LogTeki(int j, const pSei98& results) const {
    return LogTekiText(LogSeiHit(j, results));
}

} // namespace morv
