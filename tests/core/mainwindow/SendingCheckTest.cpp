#include "sending/SendingCheck.h"
#include "app/Settings.h"
#include "bets/BetList.h"
#include "TextFileWriter.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

using namespace morv;

TEST(SendingCheck, TellsTheLastProblemFound) {
    struct Case {
        const char* name;
        bool terminal;
        QString number;
        bool rows;
        bool passed;
        QString message;
    };
    const QString good = QStringLiteral("12345678");
    const Case cases[] = {
        {"all there", true, good, true, true, {}},
        {"no terminal", false, good, true, false, kPatNotFoundMessage},
        {"no rows", true, good, false, false, kNothingToSendMessage},
        {"short number", true, QStringLiteral("1234567"), true, false, kPatNumberInvalidMessage},
        // A wrong number hides the missing terminal.
        {"short number, no terminal", false, QStringLiteral("1234567"), true, false,
         kPatNumberInvalidMessage},
        {"no terminal, no rows", false, good, false, false, kNothingToSendMessage},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString patDir = dir.path() + u'/';
        // The terminal's name matches whatever the case of its letters.
        if (c.terminal) {
            ASSERT_TRUE(test::writeCp932Lines(patDir + QStringLiteral("pat98.EXE"), {}));
        }
        Settings settings;
        settings.PatNum = c.number;
        settings.PassWord = QStringLiteral("1234");
        BetList list;
        if (c.rows)
            list.AddBetRow(QStringLiteral("東京"), QStringLiteral("11"), QStringLiteral("単勝"),
                           QStringLiteral("3"), {}, QStringLiteral("100"));
        const SendingCheck check = CheckBeforeSending(settings, patDir, list);
        EXPECT_EQ(check.passed, c.passed) << c.name;
        EXPECT_EQ(check.message, c.message) << c.name;
    }
}

TEST(SendingCheck, TheNumberNeedsEightCharactersAndThePinFour) {
    Settings settings;
    settings.PatNum = QStringLiteral("12345678");
    settings.PassWord = QStringLiteral("1234");
    EXPECT_TRUE(isPatNumberValid(settings));
    settings.PassWord = QStringLiteral("123");
    EXPECT_FALSE(isPatNumberValid(settings));
    settings.PassWord = QStringLiteral("1234");
    settings.PatNum.clear(); // an unreadable number file leaves it empty
    EXPECT_FALSE(isPatNumberValid(settings));
}
