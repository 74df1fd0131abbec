#pragma once

#include "app/Settings.h"
#include "Journal.h"
#include "Launcher.h"
#include "pat/PatDriver.h"
#include "sending/DuplicateGuard.h"
#include "sending/TodaysPurchases.h"
#include "X11WindowServices.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>
#include <optional>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace morv::test {

// A Wednesday morning: the log-in fetches no voting data.
class WednesdayMorning final : public Clock {
  public:
    QDateTime now() const override { return QDateTime(QDate(2024, 6, 5), QTime(10, 0)); }
};

// The program's driver on the real X11 services of a private Xvfb server, with pat-sim started
// from the PAT98.exe of a fresh terminal folder, playing `scenario`. The test program shares one
// server; without Xvfb every test skips itself.
class PatSimOnX : public ::testing::Test {
  protected:
    explicit PatSimOnX(QByteArray scenario) : m_scenario(std::move(scenario)) {}

    static void SetUpTestSuite() {
        display_ = XvfbDisplay::start();
        if (!display_)
            return;
        static int argc = 1;
        static char name[] = "e2e-tests";
        static char* argv[] = {name, nullptr};
        app_ = new QCoreApplication(argc, argv);
    }

    static void TearDownTestSuite() {
        delete app_;
        app_ = nullptr;
        display_.reset();
    }

    void SetUp() override {
        if (!display_)
            GTEST_SKIP() << "Xvfb is not installed or did not start";
        services = X11WindowServices::open();
        ASSERT_TRUE(services);
        ASSERT_TRUE(QDir().mkpath(patDir));
        QFile scenario(dir.filePath(QStringLiteral("scenario.txt")));
        ASSERT_TRUE(scenario.open(QIODevice::WriteOnly));
        scenario.write(m_scenario);
        scenario.close();
        ASSERT_FALSE(patsim::writeLauncher(patDir, QStringLiteral(PATSIM_PATH),
                                           {QStringLiteral("--scenario"), scenario.fileName(),
                                            QStringLiteral("--journal"), journalPath})
                         .isEmpty());
        settings.PatDir = patDir + u'/';
        settings.PatNum = QStringLiteral("12345678");
        settings.PassWord = QStringLiteral("4321");
        settings.WaitB = 1;
        settings.WaitC = 1;
        settings.WaitD = 1;
        settings.WaitF = 1;
        driver.emplace(settings, *services, clock, testMode,
                       [this](const QString& message) { shown.append(message); });
    }

    void TearDown() override {
        if (driver && driver->IsPatRunning())
            driver->ClosePat();
    }

    // The journal lines of one event, fields joined by tabs.
    QStringList journal(const QString& event) const {
        QStringList lines;
        for (const QStringList& entry : patsim::readJournal(journalPath))
            if (entry.value(0) == event)
                lines.append(entry.join(u'\t'));
        return lines;
    }

    QTemporaryDir dir;
    QString patDir = dir.filePath(QStringLiteral("pat"));
    QString journalPath = dir.filePath(QStringLiteral("journal.txt"));
    Settings settings;
    WednesdayMorning clock;
    PatTestMode testMode;
    QStringList shown; // every message the driver and the code under test showed
    std::unique_ptr<X11WindowServices> services;
    std::optional<PatDriver> driver;
    // The ledger beside the settings, read for the terminal's own day (the real one).
    PurchaseRecord purchaseRecord{dir.filePath(QStringLiteral("Morv.db")), QDate::currentDate()};
    GuardChoices guard;

  private:
    QByteArray m_scenario;
    static inline std::unique_ptr<XvfbDisplay> display_;
    static inline QCoreApplication* app_ = nullptr;
};

} // namespace morv::test
