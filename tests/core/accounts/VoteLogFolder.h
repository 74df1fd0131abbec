#pragma once

#include "QtPrinters.h"

#include "PatFileWriter.h"
#include "PatRaceFileWriter.h"
#include "PatVoteLogWriter.h"

#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace morv::test {

// Writes vote log `number` into `folder` and gives it the file time `time`: the time stamp, not
// the name, tells the day of a vote log.
inline QString writeVoteLogAt(const QString& folder, int number, const PatVoteLog& log,
                              const QDateTime& time) {
    const QString path = writeVoteLog(folder, number, log);
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) ||
        !file.setFileTime(time, QFileDevice::FileModificationTime))
        ADD_FAILURE() << "cannot set the file time of " << path.toStdString();
    return path;
}

// A bet of the vote log on race `race` of 東京 (venue 5) sold on its own day.
inline PatVoteBet voteOn(int race, int type, int first, int second, int units, int resultCode = 1) {
    return {.saleKind = 1,
            .venue = 5,
            .race = race,
            .type = type,
            .first = first,
            .second = second,
            .units = units,
            .resultCode = resultCode};
}

// A test with a PAT folder and an odds folder of its own, both ending in "/".
class VoteLogFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(patDir()));
        ASSERT_TRUE(QDir().mkpath(oddsDir()));
    }
    QString patDir() const { return m_dir.path() + QStringLiteral("/pat/"); }
    QString oddsDir() const { return m_dir.path() + QStringLiteral("/odds/"); }
    QString writeLog(int number, const PatVoteLog& log, const QDateTime& time) const {
        return writeVoteLogAt(patDir(), number, log, time);
    }

  private:
    QTemporaryDir m_dir;
};

} // namespace morv::test
