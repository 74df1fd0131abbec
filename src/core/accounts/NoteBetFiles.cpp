#include "NoteBetFiles.h"

#include "app/Cp932.h"
#include "app/FileLookup.h"
#include "app/RegularFile.h"
#include "bets/BetFileLines.h"
#include "bets/DayFiles.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

namespace morv {
namespace {

const QString kDateFormat = QStringLiteral("yyyy/MM/dd");
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kDatedNameLength = 12; // yymmdd, two digits, ".bet"

} // namespace

QStringList NoteFileDates(const QDate& today) {
    QStringList dates;
    for (int day = -5; day <= 3; ++day)
        dates.append(today.addDays(day).toString(kDateFormat));
    return dates;
}

int MeetingDayItem(const QStringList& dates, const MeetingTable& meetings) {
    const QString yymmdd = dayFileDate(meetings);
    if (yymmdd.isEmpty())
        return 0;
    for (int i = 0; i < dates.size(); ++i) {
        if (FileDateYymmdd(dates[i]) == yymmdd)
            return i;
    }
    return 0;
}

QString FileDateYymmdd(const QString& item) {
    // "yyyy/MM/dd" without the century and the slashes.
    return item.mid(2, 2) + item.mid(5, 2) + item.mid(8, 2);
}

int FileDateItemOfName(const QStringList& dates, const QString& fileName) {
    const QString start = fileName.left(6);
    for (int i = 0; i < dates.size(); ++i) {
        if (FileDateYymmdd(dates[i]) == start)
            return i;
    }
    return -1;
}

QString NextBetFilePath(const QString& betDir, const QString& yymmdd) {
    const QRegularExpression dayFile =
        QRegularExpression::fromWildcard(yymmdd + QStringLiteral("*.bet"), Qt::CaseInsensitive);
    QSet<QString> taken; // every name of the folder in lower case
    int count = 0;
    for (const QString& name : QDir(betDir).entryList(QDir::Files | QDir::Hidden)) {
        taken.insert(name.toLower());
        if (name.size() == kDatedNameLength && dayFile.match(name).hasMatch())
            ++count;
    }
    int number = count + 1;
    const auto nameOf = [&yymmdd](int n) {
        return yymmdd + QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')) + QStringLiteral(".bet");
    };
    while (taken.contains(nameOf(number).toLower()))
        ++number;
    return withTrailingSeparator(betDir) + nameOf(number);
}

NoteFileDialog NoteOpenDialog(const QString& betDir, const QString& yymmdd) {
    const QString day = yymmdd + QStringLiteral("*.bet");
    return {.title = QStringLiteral("ファイルを開く"),
            .folder = betDir,
            .fileName = {},
            .filter = QStringLiteral("当日ﾌｧｲﾙ (") + day + QStringLiteral(")|") + day +
                      QStringLiteral("|全日ﾌｧｲﾙ (*.bet,*.csv)|*.bet;*.csv|"
                                     "全てのﾌｧｲﾙ (*.*)|*.*")};
}

NoteFileDialog NoteSaveAsDialog(const QString& programDir, const QString& suggestedName) {
    return {.title = QStringLiteral("名前を付けて保存"),
            .folder = programDir,
            .fileName = suggestedName,
            .filter = QStringLiteral("ﾃｷｽﾄﾌｧｲﾙ (*.txt)|*.txt|ﾍﾞｯﾄﾌｧｲﾙ (*.bet)|*.bet|"
                                     "ｶﾝﾏﾌｧｲﾙ (*.csv)|*.csv|全てのﾌｧｲﾙ (*.*)|*.*")};
}

NoteFileRead ReadNoteFile(const QString& path) {
    RegularFileRead file = readRegularFile(path);
    if (!file.ok())
        return {{}, file.error};
    NoteFileRead read;
    BetFileLines lines(std::move(file.bytes));
    while (const std::optional<QString> line = lines.next())
        read.text += *line + kCrLf;
    return read;
}

QString WriteNoteFile(const QString& path, const QString& text) {
    // A text code page 932 cannot hold exactly is written in UTF-8 behind a byte-order mark, which
    // the bet files' reader reads as such: no character becomes "?".
    QByteArray bytes = cp932::encodesExactly(text) ? cp932::encode(text)
                                                   : QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // The last line gets its line end; a text that has one already keeps it as it is, so opening
    // and saving a file again leaves it unchanged.
    if (!text.endsWith(u'\n') && !text.endsWith(u'\r'))
        bytes += "\r\n";
    return writeRegularFile(path, bytes);
}

} // namespace morv
