#include "CliCommand.h"
#include "pat/MeetingInfo.h"

namespace morv::cli {
namespace {

template <typename Value> QStringList perRace(const MeetingInfo& meeting, Value value) {
    QStringList texts;
    for (const MeetingRace& race : meeting.races)
        texts.append(QString::number(value(race)));
    return texts;
}

QStringList meetingRecord(const MeetingInfo& meeting) {
    return {meeting.position,
            meeting.name,
            meeting.venueHex,
            meeting.meetingDigit,
            meeting.dayDigit,
            meeting.date(),
            meeting.saleKind,
            QString::number(meeting.closedRaces),
            perRace(meeting, [](const MeetingRace& r) { return r.status; }).join(QString()),
            perRace(meeting, [](const MeetingRace& r) { return r.runners; }).join(u','),
            perRace(meeting, [](const MeetingRace& r) { return r.frameKind; }).join(u',')};
}

int showMeetings(const QStringList& args) {
    if (args.size() != 1)
        return badUsage(QStringLiteral("meetings PATDIR"));
    const MeetingTable table = ReadMeetingInfo(args.first());
    if (!table.folderError.isEmpty())
        return fail(QStringLiteral("cannot read the terminal's folder %1").arg(table.folderError));
    for (const MeetingInfo& meeting : table.meetings)
        printRecord(meetingRecord(meeting));
    printRecord({QStringLiteral("bank"), QString::number(table.bankBalance),
                 QStringLiteral("purchasable"), QString::number(table.purchasable)});
    return Success;
}

const CommandRegistration registration{
    {QStringLiteral("meetings"), QStringLiteral("PATDIR"),
     QStringLiteral("the meeting table read from the terminal's meeting-information files"),
     showMeetings}};

} // namespace
} // namespace morv::cli
