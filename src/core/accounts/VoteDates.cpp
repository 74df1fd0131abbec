#include "VoteDates.h"

#include "app/FileLookup.h"
#include "app/FixedRecord.h"
#include "pat/PatNames.h"

#include <algorithm>
#include <functional>
#include <QRegularExpression>

namespace morv {
namespace {

const QString kVoteIndexFile = kPrefixLg + QStringLiteral("file") + kPatFileExtension;

// One record: a header of 23 bytes, then 100 entries of 26 bytes; only the entries' dates are
// read.
constexpr qsizetype kIndexLength = 2623;
constexpr qsizetype kIndexEntriesOffset = 23;
constexpr qsizetype kIndexEntryLength = 26;
constexpr int kIndexEntries = 100;
constexpr qsizetype kEntryYear = 8;
constexpr qsizetype kEntryMonth = 12;
constexpr qsizetype kEntryDay = 14;

} // namespace

QStringList VoteDates(const QString& patDir) {
    const QString path = findFile(patDir, kVoteIndexFile);
    if (path.isEmpty())
        return {};
    const std::optional<FixedRecord> record = readRecord(path, kIndexLength);
    if (!record)
        return {};
    QStringList dates;
    for (int k = 0; k < kIndexEntries; ++k) {
        const qsizetype at = kIndexEntriesOffset + kIndexEntryLength * k;
        // An empty entry has a blank year.
        if (record->trimmed(at + kEntryYear, 4).isEmpty())
            continue;
        dates << record->text(at + kEntryYear, 4) + QStringLiteral("年") +
                     record->text(at + kEntryMonth, 2) + QStringLiteral("月") +
                     record->text(at + kEntryDay, 2) + QStringLiteral("日");
    }
    std::sort(dates.begin(), dates.end(), std::greater<>());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
}

QDate VoteDateDay(QStringView text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^([0-9]{4})年([0-9]{2})月([0-9]{2})日$)"));
    const QRegularExpressionMatch match = form.match(text.toString());
    if (!match.hasMatch())
        return {};
    return QDate(match.capturedView(1).toInt(), match.capturedView(2).toInt(),
                 match.capturedView(3).toInt());
}

QString VoteDateText(const QDate& day) {
    return day.toString(QStringLiteral("yyyy年MM月dd日"));
}

} // namespace morv
