#pragma once

#include <array>
#include <optional>
#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringView>

// Writers of the betting terminal's data files, from plain structures with defaults that make a
// usual case one line:
//
//     writeMeetingInfo(dir, u'a', meetingDay(u"中山", 8));  // 12 races of 16 runners on sale
//
// The record layouts are written out here on their own, apart from the readers, so that a reader
// that cuts a field from the wrong place fails its tests.
namespace morv::test {

// The sale state of one race in a meeting-information file. Status texts hold one digit per
// horse (1..18) or frame (1..8); missing digits are written as "0".
struct PatRaceSale {
    int status = 0;          // 0 no race, 2 closed, any other digit on sale
    QString horseStatus;     // "0" no runner, "5"/"7" can be bought
    QString frameStatus;     // "5"/"7" can be bought
    QString framePairStatus; // bracket bet on two horses of the same frame
};

// A race on sale with horses 1..runners buyable ("7"), the frames holding them buyable and the
// same-frame pair buyable for every frame of two horses or more.
PatRaceSale raceOnSale(int runners);

// One meeting-information file ("Uy-" + letter + ".jra").
struct PatMeetingDay {
    QDate date{2024, 1, 6};
    int venue = 6; // venue code 1..10 (6 中山)
    int meetingNumber = 1;
    int dayNumber = 1;
    // The weekday digit of the day of sale (1 Sunday .. 7 Saturday); by default that of `date`,
    // which makes it a same-day sale.
    std::optional<int> saleWeekday;
    qint64 purchasable = 0; // in units of 100 yen
    qint64 bankBalance = 0; // in yen
    std::array<PatRaceSale, 12> races;

    PatRaceSale& race(int number) { return races.at(number - 1); }
};

// A meeting day at the named venue with races 1..races on sale, each of `runners` runners.
PatMeetingDay meetingDay(QStringView venue, int dayNumber, int races = 12, int runners = 16);

// The 652-byte record of a meeting-information file.
QByteArray meetingInfoRecord(const PatMeetingDay& day);

// Writes the meeting-information file of `letter` into `patDir`; gives its path.
QString writeMeetingInfo(const QString& patDir, QChar letter, const PatMeetingDay& day);

} // namespace morv::test
