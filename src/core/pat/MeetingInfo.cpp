#include "MeetingInfo.h"

#include "app/FixedRecord.h"
#include "app/FolderCheck.h"
#include "app/FolderListing.h"
#include "app/TextValue.h"
#include "app/Vocabulary.h"
#include "app/Width.h"
#include "PatNames.h"

#include <cmath>
#include <QDate>

namespace morv {
namespace {

// Layout of the meeting-information record.
constexpr qsizetype kRecordLength = 652;
constexpr qsizetype kYearAt = 0, kMonthAt = 4, kDayAt = 6;
constexpr qsizetype kPurchasableAt = 15, kPurchasableWidth = 9;
constexpr qsizetype kBankAt = 24, kBankWidth = 8;
constexpr qsizetype kVenueAt = 58, kMeetingNumberAt = 64, kDayNumberAt = 66;
constexpr qsizetype kSaleWeekdayAt = 68;
constexpr qsizetype kRaceBlocksAt = 97, kRaceBlockLength = 34;
constexpr qsizetype kHorseStatusAt = 0, kFrameStatusAt = 18, kFramePairStatusAt = 26;
constexpr qsizetype kRaceStatusAt = 574;

// One status character. Anything but a digit (a blank of a short file, a broken byte) counts as
// "0" so that it never passes for a runner or a race. A digit is one byte of its own in code page
// 932, so the byte is tested without decoding: a record holds over a thousand of them.
QString statusAt(const FixedRecord& record, qsizetype offset) {
    const QByteArray c = record.bytes(offset, 1);
    return QString(QLatin1Char(c.size() == 1 && c.at(0) >= '0' && c.at(0) <= '9' ? c.at(0) : '0'));
}

// The last character of a two-digit field ("08" and " 8" both give "8").
QString lastDigit(const FixedRecord& record, qsizetype offset) {
    return record.trimmed(offset, 2).right(1);
}

// Nine digits at most fit in 32 bits; a garbled field is held inside that range.
qint64 amount(const FixedRecord& record, qsizetype offset, qsizetype width) {
    return toInt32(numericValue(record.trimmed(offset, width)));
}

bool isBuyable(const QString& status) {
    return status == u"5" || status == u"7";
}

int frameKindOf(const MeetingRace& race) {
    if (race.runners == 0)
        return -1;
    if (race.runners <= 8)
        return 0;
    if (race.runners == 9)
        return isBuyable(race.horseStatus[7]) && isBuyable(race.horseStatus[8]) ? 1 : 2;
    return 1;
}

MeetingRace readRace(const FixedRecord& record, int number) {
    MeetingRace race;
    const qsizetype block = kRaceBlocksAt + kRaceBlockLength * (number - 1);
    race.status = integerValue(statusAt(record, kRaceStatusAt + number - 1));
    for (int horse = 0; horse < kMaxRunners; ++horse) {
        race.horseStatus[horse] = statusAt(record, block + kHorseStatusAt + horse);
        if (race.horseStatus[horse] != u"0")
            race.runners = horse + 1;
    }
    for (int frame = 0; frame < kFrameCount; ++frame) {
        race.frameStatus[frame] = statusAt(record, block + kFrameStatusAt + frame);
        race.framePairStatus[frame] = statusAt(record, block + kFramePairStatusAt + frame);
    }
    race.frameKind = frameKindOf(race);
    return race;
}

// "1" when the digit of the day of sale is the weekday of the meeting day (1 Sunday .. 7
// Saturday), "2" (advance sale) otherwise, also for a date that is not a date.
QString saleKindOf(const MeetingInfo& meeting, const QString& saleWeekday) {
    const QDate date(integerValue(meeting.year), integerValue(meeting.month),
                     integerValue(meeting.day));
    if (!date.isValid())
        return kAdvanceSale;
    const int weekday = date.dayOfWeek() % 7 + 1; // Qt counts Monday 1 .. Sunday 7
    return saleWeekday == QString::number(weekday) ? kSameDaySale : kAdvanceSale;
}

MeetingInfo readMeeting(const FixedRecord& record) {
    MeetingInfo meeting;
    const int venue = integerValue(record.trimmed(kVenueAt, 2));
    meeting.venueHex = VenueCode(VenueName(venue));
    meeting.meetingDigit = lastDigit(record, kMeetingNumberAt);
    meeting.dayDigit = lastDigit(record, kDayNumberAt);
    meeting.name = VenueName(venue) + width::widen(meeting.dayDigit) + QStringLiteral("日");
    meeting.year = record.trimmed(kYearAt, 4);
    meeting.month = record.trimmed(kMonthAt, 2);
    meeting.day = record.trimmed(kDayAt, 2);
    meeting.saleKind = saleKindOf(meeting, record.trimmed(kSaleWeekdayAt, 1));
    for (int number = 1; number <= kRacesPerMeeting; ++number) {
        meeting.races[number - 1] = readRace(record, number);
        if (meeting.races[number - 1].status == kRaceStatusClosed)
            ++meeting.closedRaces;
    }
    return meeting;
}

} // namespace

MeetingTable ReadMeetingInfo(const QString& patDir) {
    MeetingTable table;
    table.folderError = folderReadRefusal(patDir);
    if (!table.folderError.isEmpty())
        return table;
    const FolderListing folder(patDir);
    for (QChar letter : kMeetingInfoLetters) {
        const QString path = folder.filePath(MeetingInfoFileName(letter));
        if (path.isEmpty())
            continue;
        const std::optional<FixedRecord> record = readRecord(path, kRecordLength);
        if (!record)
            continue; // unreadable: as good as missing
        MeetingInfo meeting = readMeeting(*record);
        meeting.position = QString::number(table.meetings.size() + 1);
        meeting.filePath = path;
        table.meetings.push_back(std::move(meeting));
        table.purchasable = amount(*record, kPurchasableAt, kPurchasableWidth);
        table.bankBalance = amount(*record, kBankAt, kBankWidth);
    }
    return table;
}

} // namespace morv
