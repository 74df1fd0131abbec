// morv-fuzz-seeds FOLDER: the seed corpus of every fuzz target, one folder per target, made by
// the test support's writers. Each seed starts with the byte that chooses the target's variant.
#include "app/Cp932.h"
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "BetFileWriter.h"
#include "JvanRecordWriter.h"
#include "KolRecordWriter.h"
#include "LhaArchiveWriter.h"
#include "pat/PatNumberFile.h"
#include "PatFileWriter.h"
#include "PatRaceFileWriter.h"
#include "PatVoteLogWriter.h"
#include "PlausibleRace.h"

#include <cstdio>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace morv::test;

class Corpus {
  public:
    explicit Corpus(QString root) : m_root(std::move(root)) {}

    void add(const QString& target, char variant, const QByteArray& bytes) {
        const QString folder = m_root + u'/' + target;
        QDir().mkpath(folder);
        QFile file(folder + QStringLiteral("/seed-%1").arg(++m_count));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(1, variant) + bytes);
    }

  private:
    QString m_root;
    int m_count = 0;
};

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void settingsSeeds(Corpus& corpus) {
    QTemporaryDir dir;
    morv::Settings settings;
    settings.PatDir = QStringLiteral("/home/u/pat/");
    morv::SaveSettings(settings, dir.filePath(QStringLiteral("a.ini")));
    corpus.add(QStringLiteral("settingsfile"), 0, fileBytes(dir.filePath(QStringLiteral("a.ini"))));
    settings.BetDir = QStringLiteral("/home/josé/買目〜/"); // written in UTF-8
    morv::SaveSettings(settings, dir.filePath(QStringLiteral("b.ini")));
    corpus.add(QStringLiteral("settingsfile"), 0, fileBytes(dir.filePath(QStringLiteral("b.ini"))));
}

void patSeeds(Corpus& corpus) {
    corpus.add(QStringLiteral("meetingfiles"), 0, meetingInfoRecord(meetingDay(u"東京", 2)));
    QTemporaryDir dir;
    morv::writePatNumberFile(dir.path(), u"12345678");
    corpus.add(QStringLiteral("meetingfiles"), 2, fileBytes(dir.filePath(morv::kPatNumberFile)));
    const PatRace race = plausibleRace(16);
    const QByteArray records[] = {raceCardRecord(race), weightRecord(race), winOddsRecord(race),
                                  pairOddsRecord(race), resultsRecord(race)};
    for (char kind = 0; kind < 5; ++kind)
        corpus.add(QStringLiteral("racefiles"), kind, records[int(kind)]);
    PatVoteLog log;
    log.bets.push_back({.race = 11, .type = 4, .first = 5, .second = 12, .units = 3});
    log.bets.push_back({.race = 11, .type = 1, .first = 5, .units = 2, .resultCode = 11});
    corpus.add(QStringLiteral("votelog"), 0, voteLogRecord(log));
    PatVoteIndex index;
    index.voteDates[0] = QDate(2024, 6, 2);
    corpus.add(QStringLiteral("votelog"), 1, voteIndexRecord(index));
}

void betSeeds(Corpus& corpus) {
    QTemporaryDir dir;
    const QStringList lines = sampleBetLines(12);
    corpus.add(QStringLiteral("betfile"), 0,
               fileBytes(writeBetFile(dir.filePath(QStringLiteral("a.bet")), lines)));
    corpus.add(QStringLiteral("betfile"), 0,
               fileBytes(writeBetFile(dir.filePath(QStringLiteral("b.bet")), lines,
                                      BetFileEncoding::Utf8WithBom)));
    QStringList csv;
    for (const QString& line : lines)
        csv << QString(line).replace(u' ', u',');
    corpus.add(QStringLiteral("betfile"), 1,
               fileBytes(writeBetFile(dir.filePath(QStringLiteral("c.csv")), csv)));
    const QStringList wars = {QStringLiteral("東京 11R"),
                              warsRaceLine(QStringLiteral("11"), QStringLiteral(" 5"),
                                           {QStringLiteral(" 3-12"), QStringLiteral("   36")})};
    corpus.add(QStringLiteral("betfile"), 2,
               fileBytes(writeBetFile(dir.filePath(QStringLiteral("d.txt")), wars)));
}

void jvanSeeds(Corpus& corpus) {
    const std::vector<JvanRace> day = jvanMeetingDay(QDate(2002, 1, 5), QStringLiteral("06"), 2, 4);
    const QByteArray races = jvanRaceLines(day), horses = jvanHorseLines(day);
    corpus.add(QStringLiteral("jvanrecords"), 0, races + '\f' + horses);
    const QByteArray schedule = jvanScheduleRecord(JvanSchedule{});
    corpus.add(QStringLiteral("jvanrecords"), 0, schedule);
    corpus.add(QStringLiteral("archive"), 0,
               lhaArchive({lhaFile(QStringLiteral("JracDen1.dat"), races),
                           lhaFile(QStringLiteral("JracUmaj.dat"), horses, 1)}));
    corpus.add(QStringLiteral("archive"), 1,
               lhaArchive({lhaFile(QStringLiteral("JracSch1.dat"), schedule, 0)}));
}

void kolSeeds(Corpus& corpus) {
    const std::vector<KolRace> day = kolMeetingDay(QDate(2024, 6, 1), QStringLiteral("05"), 2, 4);
    const QByteArray races = kolRaceLines(day), runners = kolRunnerLines(day),
                     horses = kolHorseLines(day);
    corpus.add(QStringLiteral("kolrecords"), 0, races + '\f' + runners + '\f' + horses);
    corpus.add(QStringLiteral("archive"), 2,
               lhaArchive({lhaFile(QStringLiteral("kol_den1.kd2"), races),
                           lhaFile(QStringLiteral("kol_den2.kd2"), runners),
                           lhaFile(QStringLiteral("kol_uma.kd2"), horses)}));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: morv-fuzz-seeds FOLDER\n", stderr);
        return 2;
    }
    Corpus corpus(QString::fromLocal8Bit(argv[1]));
    settingsSeeds(corpus);
    patSeeds(corpus);
    betSeeds(corpus);
    jvanSeeds(corpus);
    kolSeeds(corpus);
    return 0;
}
