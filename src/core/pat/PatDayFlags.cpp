#include "PatDayFlags.h"

#include "app/FileLookup.h"
#include "pat/PatNames.h"

#include <QFileInfo>

namespace morv {
namespace {

constexpr int kFirstSeasonMonth = 4;
const QTime kEarlyOpening(7, 0);
const QTime kOpening(9, 0);
const QTime kClosing(17, 0);

} // namespace

bool isSeason(QDate today) {
    return today.month() >= kFirstSeasonMonth;
}

bool isSundayEarly(bool season, QDate today) {
    return season && today.dayOfWeek() == Qt::Sunday;
}

bool isMeetingInfoFresh(const QString& patDir, const QDateTime& now, bool season) {
    const QStringList files = findFiles(patDir, kPrefixUy + u'?' + kPatFileExtension);
    if (files.isEmpty())
        return false;
    const QDateTime opening(now.date(), season ? kEarlyOpening : kOpening);
    return QFileInfo(files.first()).lastModified() > opening;
}

bool isInSalesWindow(const QDateTime& now, bool sundayEarly) {
    const QTime time = now.time();
    return time >= (sundayEarly ? kEarlyOpening : kOpening) && time <= kClosing;
}

} // namespace morv
