#pragma once

#include "../RecordingPrinter.h"
#include "../ScriptedEditorDialogs.h"
#include "../TestDesktop.h"
#include "accounts/FrmNote.h"
#include "app/AppContext.h"
#include "app/Cp932.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

// A program folder with a bet folder on a meeting day, 2024/12/18, and the test desktop with its
// printer and editor dialogs; the NoteBet window is opened on it by the tests.
namespace morv::gui::test {

inline const QDateTime kMeetingDay(QDate(2024, 12, 18), QTime(10, 0));

class NoteBetTest : public ::testing::Test {
  protected:
    NoteBetTest() : testDesktop(kMeetingDay) {
        context.programDir = dir.path() + u'/';
        context.settingsDir = context.programDir;
        context.settings.BetDir = context.programDir + QStringLiteral("bets/");
        context.settings.PatDir = context.programDir + QStringLiteral("pat/");
        context.settings.OddsDir = context.settings.PatDir;
        context.settings.Money = QStringLiteral("300");
        QDir().mkpath(context.settings.BetDir);
        MeetingInfo meeting;
        meeting.name = QStringLiteral("中山８日");
        meeting.year = QStringLiteral("2024");
        meeting.month = QStringLiteral("12");
        meeting.day = QStringLiteral("18");
        context.meetingTable.meetings.push_back(meeting);
        desktop.printing = &printer;
        desktop.editorDialogs = &dialogs;
    }
    ~NoteBetTest() override {
        // Closing would ask about unsaved text: the windows go without asking.
        delete note.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    FrmNote* openNote() {
        note = FrmNote::open(context, desktop, nullptr);
        return note;
    }
    RecordingPrompt& prompt() { return testDesktop.prompt; }

    QString betFile(const QString& name) const { return context.settings.BetDir + name; }
    static QByteArray contentOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeFile(const QString& path, const QString& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(cp932::encode(text));
    }

    QTemporaryDir dir;
    AppContext context;
    TestDesktop testDesktop;
    RecordingPrinter printer;
    ScriptedEditorDialogs dialogs;
    Desktop desktop = testDesktop.desktop();
    QPointer<FrmNote> note;
};

} // namespace morv::gui::test
