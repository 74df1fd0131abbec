#include "KolSplit.h"

#include "app/Cp932.h"
#include "KolHorseLayout.h"
#include "KolRaceLayout.h"
#include "KolRunnerLayout.h"
#include "KolStem.h"
#include "racedata/RecordLines.h"

#include <QHash>

namespace morv {
namespace {

// The files being put together, by name in order of appearance.
class SplitFiles {
  public:
    void append(const QString& name, QByteArrayView line) {
        auto found = m_index.constFind(name);
        if (found == m_index.cend()) {
            found = m_index.insert(name, m_files.size());
            m_files.push_back({name, {}});
        }
        appendLine(m_files[*found].bytes, line);
    }
    std::vector<DataFile> take() { return std::move(m_files); }

  private:
    std::vector<DataFile> m_files;
    QHash<QString, std::size_t> m_index;
};

// The lines of a member with the stem each goes to.
struct StemmedLines {
    std::vector<QByteArrayView> lines;
    std::vector<QString> stems;
    QString error;
};

// `length` 0 takes lines of any length that hold a race key.
StemmedLines stemLines(QByteArrayView bytes, const QString& member, qsizetype length,
                       const QString& kind) {
    StemmedLines out;
    out.lines = textLines(bytes);
    QByteArrayView key;
    QString stem;
    for (std::size_t i = 0; i < out.lines.size(); ++i) {
        const QByteArrayView line = out.lines[i];
        if (length > 0)
            out.error = recordLengthError(member, qsizetype(i), line, length, kind);
        else if (line.size() < kol_key::kLength)
            out.error = QStringLiteral("%1 line %2 holds %3 bytes, too few for a race key")
                            .arg(member)
                            .arg(i + 1)
                            .arg(line.size());
        if (!out.error.isEmpty())
            return out;
        if (out.stems.empty() || fieldOf(line, kol_key::kMeetingDay) != key) {
            key = fieldOf(line, kol_key::kMeetingDay);
            // The date names the files: anything but digits could lead out of the data folder.
            const QByteArrayView date = fieldOf(line, kol_key::kDate);
            if (!allDigits(date)) {
                out.error = QStringLiteral("%1 line %2: \"%3\" is no date")
                                .arg(member)
                                .arg(i + 1)
                                .arg(cp932::decode(date));
                return out;
            }
            stem = KolStemOfLine(line);
        }
        out.stems.push_back(stem);
    }
    return out;
}

} // namespace

KolSplit Kol_SplitDen(QByteArrayView races, const std::optional<KolRunnerFiles>& runners) {
    KolSplit split;
    SplitFiles files;
    const StemmedLines raceLines =
        stemLines(races, kKolRaceMember, kol_race::kLength, QStringLiteral("race"));
    split.error = raceLines.error;
    if (!split.error.isEmpty())
        return split;
    for (std::size_t i = 0; i < raceLines.lines.size(); ++i)
        files.append(raceLines.stems[i] + kKolRaceExtension, raceLines.lines[i]);

    if (runners) {
        const StemmedLines runnerLines = stemLines(runners->runners, kKolRunnerMember,
                                                   kol_runner::kLength, QStringLiteral("runner"));
        split.error = runnerLines.error;
        if (!split.error.isEmpty())
            return split;
        const std::vector<QByteArrayView> horseLines = textLines(runners->horses);
        if (horseLines.size() != runnerLines.lines.size()) {
            split.error = QStringLiteral("%1 holds %2 lines for the %3 runners of %4")
                              .arg(kKolHorseMember)
                              .arg(horseLines.size())
                              .arg(runnerLines.lines.size())
                              .arg(kKolRunnerMember);
            return split;
        }
        for (std::size_t i = 0; i < horseLines.size(); ++i) {
            split.error = recordLengthError(kKolHorseMember, qsizetype(i), horseLines[i],
                                            kol_horse::kLength, QStringLiteral("horse"));
            if (!split.error.isEmpty())
                return split;
            files.append(runnerLines.stems[i] + kKolRunnerExtension, runnerLines.lines[i]);
            files.append(runnerLines.stems[i] + kKolHorseExtension, horseLines[i]);
        }
    }
    split.files = files.take();
    return split;
}

KolSplit Kol_SplitOdds(const KolOddsMember& member, QByteArrayView lines) {
    KolSplit split;
    const StemmedLines stemmed =
        stemLines(lines, member.member, member.length, QStringLiteral("KOL odds"));
    split.error = stemmed.error;
    if (!split.error.isEmpty())
        return split;
    SplitFiles files;
    for (std::size_t i = 0; i < stemmed.lines.size(); ++i)
        files.append(stemmed.stems[i] + member.extension, stemmed.lines[i]);
    split.files = files.take();
    return split;
}

} // namespace morv
