#include "DayFiles.h"

#include "app/Settings.h"
#include "pat/MeetingInfo.h"

namespace morv {

QString dayFileDate(const MeetingTable& meetings) {
    if (meetings.meetings.empty())
        return {};
    // yyyymmdd without the century.
    return meetings.meetings.front().date().mid(2);
}

QString dayFilePattern(BetFileFormat format, const QString& yymmdd) {
    switch (format) {
    case BetFileFormat::Bet:
        return yymmdd + QStringLiteral("*.bet");
    case BetFileFormat::Csv:
        return yymmdd + QStringLiteral("*.csv");
    case BetFileFormat::Wars:
        return u'*' + yymmdd + QStringLiteral(".txt");
    }
    return {};
}

BetFileDialogSetup OpenBetFileDialog(BetFileFormat format, const QString& yymmdd,
                                     const Settings& settings) {
    return {.title = QStringLiteral("ファイルを開く"),
            .folder = format == BetFileFormat::Wars ? settings.WarsDir : settings.BetDir,
            .filters = {QStringLiteral("当日ﾌｧｲﾙ (") + dayFilePattern(format, yymmdd) + u')',
                        QStringLiteral("全てのﾌｧｲﾙ (*.*)")}};
}

} // namespace morv
