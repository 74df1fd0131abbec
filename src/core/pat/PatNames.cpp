#include "PatNames.h"

#include "app/Vocabulary.h"
#include "app/Width.h"
#include "MeetingInfo.h"

namespace morv {

QString RaceHex(int race) {
    return QString::number(race, 16).toUpper();
}

QString PatFileKey(const MeetingInfo& meeting, int race) {
    return meeting.venueHex + meeting.dayDigit + RaceHex(race) + kPatFileExtension;
}

QString ResultsFileKey(const MeetingInfo& meeting, int race) {
    return meeting.venueHex + meeting.year.right(1) + meeting.meetingDigit + meeting.dayDigit +
           RaceHex(race) + kPatFileExtension;
}

QString PatFileName(QStringView meetingName, int race) {
    return VenueCode(meetingName.left(2)) + width::narrow(meetingName.mid(2, 1)) + RaceHex(race) +
           kPatFileExtension;
}

QString MeetingInfoFileName(QChar letter) {
    return kPrefixUy + letter + kPatFileExtension;
}

bool IsFileOfMeetingDay(QStringView fileName, const MeetingInfo& meeting) {
    const bool results = fileName.startsWith(kPrefixKs, Qt::CaseInsensitive);
    const int venueAt = (results ? kResultsVenuePosition : kKeyVenuePosition) - 1;
    const int dayAt = (results ? kResultsDayPosition : kKeyDayPosition) - 1;
    return fileName.size() > dayAt &&
           fileName.mid(venueAt, 1).compare(meeting.venueHex, Qt::CaseInsensitive) == 0 &&
           fileName.mid(dayAt, 1) == meeting.dayDigit;
}

} // namespace morv
