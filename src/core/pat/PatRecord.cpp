#include "PatRecord.h"

#include "app/FileLookup.h"
#include "app/TextLayout.h"
#include "app/Width.h"

#include <QFileInfo>

namespace morv {
namespace {

inline constexpr qsizetype kYearOffset = 0;
inline constexpr qsizetype kMonthOffset = 4;
inline constexpr qsizetype kDayOffset = 6;

// The file at `path`, its name matched whatever the case of its letters; empty when none.
QString existingFile(const QString& path) {
    const QFileInfo info(path);
    return findFile(info.path(), info.fileName());
}

} // namespace

PatRecord::PatRecord(qsizetype recordLength, PatHeaderLayout layout)
    : m_length(recordLength), m_layout(layout), m_record(QByteArray(), recordLength) {}

bool PatRecord::load(const QString& path) {
    m_loaded = false;
    const QString file = existingFile(path);
    if (file.isEmpty())
        return false;
    std::optional<FixedRecord> read = readRecord(file, m_length);
    if (!read)
        return false;
    m_record = std::move(*read);
    m_loaded = true;
    return true;
}

QString PatRecord::Nendo() const {
    return m_record.text(kYearOffset, 4);
}

QString PatRecord::Tuki() const {
    return dayOrMonthText(m_record.text(kMonthOffset, 2));
}

QString PatRecord::Hizuke() const {
    return dayOrMonthText(m_record.text(kDayOffset, 2));
}

QString PatRecord::Baba() const {
    return m_record.text(m_layout.venue, 4);
}

QString PatRecord::Kaiji() const {
    return m_record.text(m_layout.meeting, 2).right(1);
}

QString PatRecord::Hiji() const {
    return m_record.text(m_layout.day, 2).right(1);
}

QString PatRecord::Race() const {
    return m_record.text(m_layout.race, 2);
}

QString PatRecord::entryText(const PatEntryTable& table, int index, qsizetype offset,
                             qsizetype width) const {
    if (!table.holds(index))
        return {};
    return m_record.text(table.start + table.size * (index - 1) + offset, width);
}

QString PatRecord::entryTrimmed(const PatEntryTable& table, int index, qsizetype offset,
                                qsizetype width) const {
    return entryText(table, index, offset, width).trimmed();
}

QString PatRecord::entryNarrowed(const PatEntryTable& table, int index, qsizetype offset,
                                 qsizetype width) const {
    return width::narrow(entryText(table, index, offset, width)).trimmed();
}

QString dayOrMonthText(const QString& field) {
    return RightAlign(field, AlignMode::Numeric, 2);
}

QString joinedCaption(const QString& name, const QString& conditions) {
    return (name + u' ' + conditions).trimmed();
}

} // namespace morv
