#pragma once

#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "PlausibleDayFiles.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <vector>

namespace morv::test {

// 中山 meeting day 8 of 2024-01-06 (meeting 5, twelve races) in the terminal's folder pat/, its
// race files in a data folder odds/ of their own, and the settings file Morv.ini naming both.
class MeetingDayFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        PatMeetingDay day = meetingDay(u"中山", 8);
        day.date = QDate(2024, 1, 6);
        day.meetingNumber = 5;
        races = writePlausibleMeetingDay(path(QStringLiteral("pat/")), u'a',
                                         path(QStringLiteral("odds/")), day);
        Settings settings;
        settings.PatDir = path(QStringLiteral("pat/"));
        settings.OddsDir = path(QStringLiteral("odds/"));
        ASSERT_TRUE(SaveSettings(settings, ini).ok);
    }

    QString path(const QString& name) const { return dir.path() + u'/' + name; }
    const PatRace& race(int number) const { return races.at(std::size_t(number - 1)); }

    QTemporaryDir dir;
    QString ini = path(QStringLiteral("Morv.ini"));
    std::vector<PatRace> races;
};

} // namespace morv::test
