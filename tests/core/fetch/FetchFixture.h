#pragma once

#include "QtPrinters.h"

#include "pat/MeetingInfo.h"
#include "pat/PadockSheet.h"
#include "PatFileWriter.h"

#include <gtest/gtest.h>
#include <ostream>
#include <QFile>
#include <QTemporaryDir>

namespace morv::test {

// A terminal folder of the test's own, with meeting-information files and empty data files.
class FetchFixture : public ::testing::Test {
  protected:
    QString patDir() const { return dir.path() + u'/'; }

    void touch(const QString& name) {
        QFile file(patDir() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }

    MeetingTable meetings() const { return ReadMeetingInfo(patDir()); }

    QTemporaryDir dir;
};

// Rows 1 to 6 of a race's column as one text, "-" standing for an empty cell: "×××××-".
inline QString columnText(const PadockSheet& sheet, int race) {
    QString text;
    for (int row = kPadockAllOddsRow; row < kPadockRows; ++row) {
        const QString& cell = sheet.cell(row, race);
        text += cell.isEmpty() ? QStringLiteral("-") : cell;
    }
    return text;
}

// Fills rows 1 to 6 of a race's column from a text written as columnText gives it.
inline void setColumn(PadockSheet& sheet, int race, const QString& text) {
    for (int row = kPadockAllOddsRow; row < kPadockRows; ++row) {
        const QString cell = text.mid(row - kPadockAllOddsRow, 1);
        sheet.setCell(row, race, cell == u"-" ? QString() : cell);
    }
}

} // namespace morv::test
