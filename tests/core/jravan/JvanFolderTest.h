#pragma once

#include "QtPrinters.h"

#include "JvanRecordWriter.h"
#include "RecordBytes.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

namespace morv::test {

// A test with a JRA-VAN data folder of its own, ending in "/" as the folder settings do.
class JvanFolderTest : public ::testing::Test {
  protected:
    QString jvanDir() const { return m_dir.path() + u'/'; }
    QString writeRaces(const QString& stem, const std::vector<JvanRace>& races) const {
        return writeJvanRaceFile(jvanDir(), stem, races);
    }
    QString writeHorses(const QString& stem, const std::vector<JvanHorse>& horses) const {
        return writeJvanHorseFile(jvanDir(), stem, horses);
    }
    QString writeBytes(const QString& name, const QByteArray& bytes) const {
        return writeDataFile(jvanDir(), name, bytes);
    }

  private:
    QTemporaryDir m_dir;
};

} // namespace morv::test
