#pragma once

#include "../core/accounts/VoteLogFolder.h"
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "PlausibleRace.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTemporaryDir>

namespace morv::test {

inline const QDate kTokyoVoteDay(2024, 6, 2);

// A PAT folder (also the odds folder) with the meeting day 東京 of 2024-06-02, its race 11 won
// by 7 (win odds 4.5, payout 450 yen), and the settings file Morv.ini naming it. The tests add
// their vote logs.
class TokyoVoteDay : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(patDir()));
        PatMeetingDay day = meetingDay(u"東京", 2);
        day.date = kTokyoVoteDay;
        day.meetingNumber = 3;
        writeMeetingInfo(patDir(), u'a', day);
        PatRace race = plausibleRace(12);
        race.date = kTokyoVoteDay;
        race.runner(7).win = QStringLiteral("4.5");
        PatResult result;
        result.win = {{7, 0, 450}};
        race.result = result;
        writePatRaceFiles(patDir(), race);

        Settings settings;
        settings.PatDir = patDir();
        settings.OddsDir = patDir();
        ASSERT_TRUE(SaveSettings(settings, ini).ok);
    }
    QString patDir() const { return dir.path() + QStringLiteral("/pat/"); }

    QTemporaryDir dir;
    QString ini = dir.path() + QStringLiteral("/Morv.ini");
};

} // namespace morv::test
