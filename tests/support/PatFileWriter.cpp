#include "PatFileWriter.h"

#include "app/Vocabulary.h"
#include "RecordBytes.h"

namespace morv::test {
namespace {

QString digitsOf(const QString& digits, int count) {
    return digits.leftJustified(count, u'0', true);
}

int venueCodeOf(QStringView venue) {
    const QChar hex = VenueCode(venue);
    return hex == u'A' ? 10 : hex.unicode() - u'0';
}

} // namespace

PatRaceSale raceOnSale(int runners) {
    PatRaceSale race;
    race.status = 1;
    race.horseStatus = QString(runners, u'7');
    for (int frame = 1; frame <= 8; ++frame) {
        int horses = 0;
        for (int horse = 1; horse <= runners; ++horse)
            horses += FrameOfHorse(horse, runners) == frame ? 1 : 0;
        race.frameStatus += horses > 0 ? u'7' : u'0';
        race.framePairStatus += horses > 1 ? u'7' : u'0';
    }
    return race;
}

PatMeetingDay meetingDay(QStringView venue, int dayNumber, int races, int runners) {
    PatMeetingDay day;
    day.venue = venueCodeOf(venue);
    day.dayNumber = dayNumber;
    for (int number = 1; number <= races; ++number)
        day.race(number) = raceOnSale(runners);
    return day;
}

QByteArray meetingInfoRecord(const PatMeetingDay& day) {
    RecordBytes record(652);
    record.putNumber(0, day.date.year(), 4)
        .putNumber(4, day.date.month(), 2)
        .putNumber(6, day.date.day(), 2)
        .putNumber(15, day.purchasable, 9)
        .putNumber(24, day.bankBalance, 8)
        .putNumber(58, day.venue, 2)
        .putNumber(64, day.meetingNumber, 2)
        .putNumber(66, day.dayNumber, 2)
        .putNumber(68, day.saleWeekday.value_or(day.date.dayOfWeek() % 7 + 1), 1);
    for (int number = 1; number <= 12; ++number) {
        const PatRaceSale& race = day.races.at(number - 1);
        const qsizetype block = 97 + 34 * (number - 1);
        record.put(block, digitsOf(race.horseStatus, 18))
            .put(block + 18, digitsOf(race.frameStatus, 8))
            .put(block + 26, digitsOf(race.framePairStatus, 8))
            .putNumber(574 + number - 1, race.status, 1);
    }
    return record.bytes();
}

QString writeMeetingInfo(const QString& patDir, QChar letter, const PatMeetingDay& day) {
    return writeDataFile(patDir, QStringLiteral("Uy-") + letter + QStringLiteral(".jra"),
                         meetingInfoRecord(day));
}

} // namespace morv::test
