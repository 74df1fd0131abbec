#pragma once

#include "app/FixedRecord.h"

#include <QString>
#include <QtGlobal>

// The common ground of the readers of the terminal's per-race files: each file is one
// fixed-width record that is read whole and cut into fields on demand.
namespace morv {

// Every per-race file has room for 18 horses, whatever the number of runners.
inline constexpr int kPatHorseEntries = 18;

// A run of equal fixed-width entries inside a record (horses, pairs, payouts), numbered from 1.
struct PatEntryTable {
    qsizetype start; // offset of entry 1
    qsizetype size;  // bytes per entry
    int count;       // number of entries the record has room for

    bool holds(int index) const { return index >= 1 && index <= count; }
};

// Where a file keeps the fields every per-race file starts with: the date at offsets 0, 4 and 6,
// then the venue name, meeting number, day number and race number.
struct PatHeaderLayout {
    qsizetype venue;   // 4 bytes, two double-byte characters
    qsizetype meeting; // 2 bytes (回)
    qsizetype day;     // 2 bytes (日次)
    qsizetype race;    // 2 bytes
};

// The 22-byte race header of the race-card, weight and results files.
inline constexpr PatHeaderLayout kPatRaceHeader{8, 16, 18, 20};

class PatRecord {
  public:
    QString Nendo() const;  // year, 4 characters as stored
    QString Tuki() const;   // month without leading zero, right-aligned in 2 characters
    QString Hizuke() const; // day of the month, like Tuki
    QString Baba() const;   // venue name, the field's 4 bytes
    QString Kaiji() const;  // last character of the meeting number
    QString Hiji() const;   // last character of the day number
    QString Race() const;   // the 2 characters as stored

  protected:
    PatRecord(qsizetype recordLength, PatHeaderLayout layout);

    // Clears the loaded flag; when the file exists, reads its record and sets the flag. A
    // missing file leaves the record held so far. The file name matches whatever its case.
    bool load(const QString& path);
    bool loaded() const { return m_loaded; }

    const FixedRecord& record() const { return m_record; }

    // A field of entry `index`; empty for an index outside the table.
    QString entryText(const PatEntryTable& table, int index, qsizetype offset,
                      qsizetype width) const;
    QString entryTrimmed(const PatEntryTable& table, int index, qsizetype offset,
                         qsizetype width) const;
    QString entryNarrowed(const PatEntryTable& table, int index, qsizetype offset,
                          qsizetype width) const;

  private:
    qsizetype m_length;
    PatHeaderLayout m_layout;
    FixedRecord m_record;
    bool m_loaded = false;
};

// A month or day field as its number without leading zero, right-aligned in 2 characters.
QString dayOrMonthText(const QString& field);

// Race name and conditions joined by a blank, trimmed.
QString joinedCaption(const QString& name, const QString& conditions);

} // namespace morv
