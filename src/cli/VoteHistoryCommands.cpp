// morv-cli vote-dates and history: the vote date list and one day's vote history.
#include "BetFileCli.h"
#include "CliCommand.h"

#include "accounts/VoteDates.h"
#include "accounts/VoteHistory.h"
#include "app/Settings.h"
#include "pat/MeetingInfo.h"

#include <QFileInfo>

namespace morv::cli {
namespace {

// The settings of `ini` and its PAT folder; false after a message when either is missing.
bool loadPatFolder(const QString& ini, Settings& settings) {
    if (!loadSettingsFile(ini, settings))
        return false;
    if (!QFileInfo(settings.PatDir).isDir()) {
        fail(QStringLiteral("no PAT folder ") + settings.PatDir);
        return false;
    }
    return true;
}

// The day of a date as the date list shows it (2026年12月13日) or as YYYYMMDD.
QDate dayOf(const QString& text) {
    const QDate listed = VoteDateDay(text);
    if (listed.isValid())
        return listed;
    return text.size() == 8 ? QDate::fromString(text, QStringLiteral("yyyyMMdd")) : QDate();
}

int voteDates(const QStringList& args) {
    QString ini;
    QStringList words;
    if (!iniAndWords(args, ini, words) || !words.isEmpty())
        return badUsage(QStringLiteral("vote-dates --ini INI"));
    Settings settings;
    if (!loadPatFolder(ini, settings))
        return Failure;
    for (const QString& date : VoteDates(settings.PatDir))
        printLine(date);
    return Success;
}

int history(const QStringList& args) {
    QString ini;
    QStringList words;
    if (!iniAndWords(args, ini, words) || words.size() != 1 || !dayOf(words[0]).isValid())
        return badUsage(QStringLiteral("history --ini INI DATE (2026年12月13日 or 20261213)"));
    Settings settings;
    if (!loadPatFolder(ini, settings))
        return Failure;
    const QDate day = dayOf(words[0]);
    const MeetingTable meetings = ReadMeetingInfo(settings.PatDir);
    const QString text =
        VoteHistory({settings.PatDir, settings.OddsDir, meetings}, VoteDateText(day));
    printLine(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (text == kNoVoteHistory)
        return fail(
            QStringLiteral("no vote log of %1 in %2").arg(VoteDateText(day), settings.PatDir));
    return Success;
}

const CommandRegistration voteDatesCommand({
    QStringLiteral("vote-dates"),
    QStringLiteral("--ini INI"),
    QStringLiteral("Prints the vote dates of the terminal's vote index, newest first."),
    voteDates,
});

const CommandRegistration historyCommand({
    QStringLiteral("history"),
    QStringLiteral("--ini INI DATE"),
    QStringLiteral("Prints the vote history of DATE (2026年12月13日 or 20261213) as the NoteBet "
                   "text shows it, lines ended by LF."),
    history,
});

} // namespace
} // namespace morv::cli
