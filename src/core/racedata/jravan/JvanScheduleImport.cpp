#include "JvanScheduleImport.h"

#include "app/Cp932.h"

#include <algorithm>

namespace morv {

JvanScheduleImport Jvan_RenameSch(QByteArray schedule) {
    JvanScheduleImport result;
    const QByteArrayView year =
        QByteArrayView(schedule).first(std::min<qsizetype>(4, schedule.size()));
    // The year names the file: anything but four digits could lead out of the data folder.
    if (year.size() < 4 ||
        !std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        result.error = QStringLiteral("%1: its first line starts with \"%2\", not with a year")
                           .arg(kJvanScheduleMember, cp932::decode(year));
        return result;
    }
    const QString name = QStringLiteral("Jra%1.sch").arg(QString::fromLatin1(year));
    result.file = {name, std::move(schedule)};
    return result;
}

QString JvanScheduleName(int year) {
    return QStringLiteral("Jra%1.sch").arg(year, 4, 10, QChar(u'0'));
}

} // namespace morv
