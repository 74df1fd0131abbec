#include "app/SettingsFile.h"

#include "app/Cp932.h"
#include "app/RegularFile.h"
#include "app/SettingsLayout.h"
#include "TextFileWriter.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <sys/stat.h>

using namespace morv;
using namespace Qt::StringLiterals;

namespace {

// A record with a different value in nearly every field, as a loaded record holds them.
Settings knownRecord() {
    Settings s;
    s.PatDir = u"/pat/"_s;
    s.OddsDir = u"/odds/"_s;
    s.BetDir = u"/home/user/馬券/"_s;
    s.JvanLhaDir = u"/jvl/"_s;
    s.JvanDir = u"/jv/"_s;
    s.KolLhaDir = u"/kl/"_s;
    s.KolDir = u"/kol/"_s;
    s.WarsDir = u"/wars/"_s;
    s.PatNum = u"12345678"_s;
    s.PassWord = u"1234"_s;
    s.WaitA = 1, s.WaitB = 2, s.WaitC = 3, s.WaitD = 4;
    s.WaitE = 5, s.WaitF = 6, s.WaitG = 7, s.WaitH = 8;
    s.PatKido = 1, s.OddsInput = 1, s.PatEndSend = 1, s.ReadFile = 1, s.KeyLock = 1;
    s.Money = u"1500"_s;
    s.UmaOdds = 2, s.OddsType = 1;
    s.WarsA = u"100"_s, s.WarsB = u"200"_s, s.WarsC = u"300"_s, s.WarsD = u"400"_s;
    s.WarsE = u"500"_s, s.WarsF = u"600"_s, s.WarsG = u"700"_s;
    s.WarsKindB = 1, s.WarsKindD = 1, s.WarsKindF = 1, s.WarsKindG = 1;
    s.frmTop = -120, s.frmLeft = 240;
    s.frmBetTop = 1, s.frmBetLeft = 2, s.frmOddsTop = 3, s.frmOddsLeft = 4;
    s.frmKolTop = 5, s.frmKolLeft = 6, s.frmUmaTop = 7, s.frmUmaLeft = 8;
    s.frmNinkiTop = 9, s.frmNinkiLeft = 10, s.frmNoteTop = 11, s.frmNoteLeft = 12;
    s.frmNoteWidth = 5670, s.frmNoteHeight = 3975, s.frmSchTop = 13, s.frmSchLeft = 14;
    return s;
}

// The file knownRecord() gives, with "xx" where the PIN's random filler stands.
const char16_t* const kKnownFile[] = {
    u"[Morv for JRA PAT98/95]",
    u"Version=1.2.6",
    u"",
    u"[Dir Directory]",
    u"PatDir=/pat/",
    u"OddsDir=/odds/",
    u"BetDir=/home/user/馬券/",
    u"JvanLhaDir=/jvl/",
    u"JvanDir=/jv/",
    u"KolLhaDir=/kl/",
    u"KolDir=/kol/",
    u"WarsDir=/wars/",
    u"",
    u"[Private]",
    u"AutoPass=0",
    u"PatNum=IHGFEDCB",
    u"PassWord=xxedcbxx",
    u"",
    u"[Pat Wait]",
    u"WaitA=1",
    u"WaitB=2",
    u"WaitC=3",
    u"WaitD=4",
    u"WaitE=5",
    u"WaitF=6",
    u"WaitG=7",
    u"WaitH=8",
    u"",
    u"[WarsFiles]",
    u"WarsA=100",
    u"WarsB=200",
    u"WarsC=300",
    u"WarsD=400",
    u"WarsE=500",
    u"WarsF=600",
    u"WarsG=700",
    u"",
    u"WarsKindA=0",
    u"WarsKindB=1",
    u"WarsKindC=0",
    u"WarsKindD=1",
    u"WarsKindE=0",
    u"WarsKindF=1",
    u"WarsKindG=1",
    u"",
    u"[Option]",
    u"PatKido=1",
    u"PatSaiKido=0",
    u"OddsInput=1",
    u"PatEnd=0",
    u"PatEndSend=1",
    u"ReadFile=1",
    u"SoftEnd=0",
    u"WinNtErr=0",
    u"KeyLock=1",
    u"",
    u"Money=1500",
    u"UmaOdds=2",
    u"OddsType=1",
    u"NewsType=0",
    u"",
    u"SendCap=100000",
    u"DayCap=300000",
    u"",
    u"[Preview Window]",
    u"frmTop=-120",
    u"frmLeft=240",
    u"frmBetTop=1",
    u"frmBetLeft=2",
    u"frmOddsTop=3",
    u"frmOddsLeft=4",
    u"frmKolTop=5",
    u"frmKolLeft=6",
    u"frmUmaTop=7",
    u"frmUmaLeft=8",
    u"frmNinkiTop=9",
    u"frmNinkiLeft=10",
    u"frmNoteTop=11",
    u"frmNoteLeft=12",
    u"frmNoteWidth=5670",
    u"frmNoteHeight=3975",
    u"frmSchTop=13",
    u"frmSchLeft=14",
};

class SettingsFileTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(u"Morv.ini"_s); }

    QByteArray fileBytes() const {
        QFile file(path());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Loads a file made of a section header and `lines`.
    Settings load(const QStringList& lines) {
        EXPECT_TRUE(
            test::writeCp932Lines(path(), QStringList{u"[Morv for JRA PAT98/95]"_s} + lines));
        Settings s;
        EXPECT_TRUE(LoadSettings(s, path()).ok);
        return s;
    }

    // The lines that saving `s` writes.
    QStringList saved(const Settings& s) {
        EXPECT_TRUE(SaveSettings(s, path()).ok);
        return cp932::decode(fileBytes()).split(u"\r\n"_s);
    }
};

TEST_F(SettingsFileTest, MissingFileSetsOnlyTheNoteWindowSize) {
    Settings s;
    s.Money = u"700"_s;
    ASSERT_TRUE(LoadSettings(s, path()).ok);
    EXPECT_EQ(s.frmNoteWidth, 5670);
    EXPECT_EQ(s.frmNoteHeight, 3975);
    EXPECT_EQ(s.Money, u"700"_s);
    EXPECT_EQ(s.PatDir, QString());
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsReportedWithWhyAndGivesTheDefaults) {
    const auto folder = [](const QString& path) { return QDir().mkdir(path); };
    const auto pipe = [](const QString& path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
    };
    const auto tooLarge = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.resize(kMaxTextFileSize + 1);
    };
    const struct {
        std::function<bool(const QString&)> make;
        const char16_t* why;
    } cases[] = {{folder, u"folder"}, {pipe, u"pipe"}, {tooLarge, u"too large"}};
    for (const auto& c : cases) {
        QTemporaryDir place;
        const QString ini = place.filePath(u"Morv.ini"_s);
        ASSERT_TRUE(c.make(ini));
        Settings s;
        s.Money = u"700"_s;
        const SettingsFileResult result = LoadSettings(s, ini);
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(ini)) << result.error.toStdString();
        EXPECT_TRUE(result.error.contains(QString::fromUtf16(c.why))) << result.error.toStdString();
        EXPECT_EQ(s.frmNoteWidth, 5670);
        EXPECT_EQ(s.Money, u"700"_s);
    }
}

TEST_F(SettingsFileTest, ADeviceIsNeitherReadNorReplaced) {
    Settings s;
    const SettingsFileResult loaded = LoadSettings(s, u"/dev/zero"_s);
    EXPECT_FALSE(loaded.ok);
    EXPECT_TRUE(loaded.error.contains(u"device")) << loaded.error.toStdString();

    const QString fifo = path();
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const SettingsFileResult saved = SaveSettings(knownRecord(), fifo);
    EXPECT_FALSE(saved.ok);
    EXPECT_TRUE(saved.error.contains(u"pipe")) << saved.error.toStdString();
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(SettingsFileTest, FoldersEndInASeparator) {
    const Settings s = load({u"OddsDir=/odds"_s, u"BetDir=/bet/"_s, u"KolDir="_s});
    EXPECT_EQ(s.OddsDir, u"/odds/"_s);
    EXPECT_EQ(s.BetDir, u"/bet/"_s);
    EXPECT_EQ(s.KolDir, u"/"_s);
    EXPECT_EQ(s.WarsDir, u"/"_s); // missing key
    EXPECT_EQ(saved(s).filter(u"KolDir="_s), QStringList{u"KolDir=/"_s});
}

TEST_F(SettingsFileTest, AFirstLineIsNeverRead) {
    ASSERT_TRUE(test::writeCp932Lines(path(), {u"PatDir=/pat/"_s, u"BetDir=/bet/"_s}));
    Settings s;
    ASSERT_TRUE(LoadSettings(s, path()).ok);
    EXPECT_EQ(s.PatDir, u"/"_s);
    EXPECT_EQ(s.BetDir, u"/bet/"_s);
}

TEST_F(SettingsFileTest, IntegersAreTheNearest16BitValue) {
    const struct {
        const char16_t* text;
        int16_t value;
    } cases[] = {
        {u"3", 3}, {u"3.5", 4}, {u"2.5", 2},       {u"7 sec", 7}, {u"x7", 0},
        {u"", 0},  {u"-5", -5}, {u"40000", 32767}, {u"&H10", 16},
    };
    for (const auto& c : cases) {
        const Settings s = load({u"frmTop="_s + QString::fromUtf16(c.text)});
        EXPECT_EQ(s.frmTop, c.value) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST_F(SettingsFileTest, WaitsOptionsAndKindsAreHeldInsideTheirRanges) {
    const Settings s = load({u"WaitA=3"_s, u"WaitC=99999999999"_s, u"WaitD=-4"_s, u"WaitH=10"_s,
                             u"PatKido=5"_s, u"KeyLock=-1"_s, u"WarsKindG=2"_s, u"OddsType=7"_s,
                             u"UmaOdds=4"_s, u"AutoPass=&H10"_s});
    EXPECT_EQ(s.WaitA, 3);
    EXPECT_EQ(s.WaitC, 9);
    EXPECT_EQ(s.WaitD, 0);
    EXPECT_EQ(s.WaitH, 9);
    EXPECT_EQ(s.PatKido, 1);
    EXPECT_EQ(s.KeyLock, 0);
    EXPECT_EQ(s.WarsKindG, 1);
    EXPECT_EQ(s.OddsType, 1);
    EXPECT_EQ(s.UmaOdds, 3);
    EXPECT_EQ(s.AutoPass, 1);
    EXPECT_EQ(saved(s).filter(u"WaitC="_s), QStringList{u"WaitC=9"_s});
}

TEST_F(SettingsFileTest, AmountsNeverReadAsZero) {
    const struct {
        const char16_t* line;
        const char16_t* money;
    } cases[] = {
        {u"Money=0", u"100"},        {u"UmaOdds=1", u"100"}, // missing
        {u"Money=1500yen", u"1500"}, {u"Money=abc", u"100"}, {u"Money=0200", u"200"},
    };
    for (const auto& c : cases) {
        const Settings s = load({QString::fromUtf16(c.line), u"WarsG=0"_s});
        EXPECT_EQ(s.Money, QString::fromUtf16(c.money)) << QString::fromUtf16(c.line).toStdString();
        EXPECT_EQ(s.WarsG, u"100"_s);
        EXPECT_EQ(s.WarsA, u"100"_s);
    }
}

TEST_F(SettingsFileTest, CapsAreOnWhenTheFileHasNoneOrOneBelowTheSmallestBet) {
    const Settings old = load({u"[Option]"_s, u"Money=500"_s});
    EXPECT_EQ(old.SendCap, kDefaultSendCapYen);
    EXPECT_EQ(old.DayCap, kDefaultDayCapYen);
    const struct {
        const char16_t* value;
        qint64 sendCap;
    } cases[] = {{u"50000", 50000},
                 {u"100", 100},
                 {u"99", kDefaultSendCapYen},
                 {u"0", kDefaultSendCapYen},
                 {u"-5", kDefaultSendCapYen},
                 {u"abc", kDefaultSendCapYen},
                 {u"999999999999", kMostCapYen}};
    for (const auto& c : cases) {
        const Settings s = load({u"SendCap="_s + QString::fromUtf16(c.value), u"DayCap=1000"_s});
        EXPECT_EQ(s.SendCap, c.sendCap) << QString::fromUtf16(c.value).toStdString();
        EXPECT_EQ(s.DayCap, 1000);
    }
}

TEST_F(SettingsFileTest, NumberAndPinAreUnscrambledWhenTheyCanBe) {
    const struct {
        const char16_t* autoPass;
        const char16_t* patNum;
        const char16_t* passWord;
        const char16_t* heldNum;
        const char16_t* heldPin;
    } cases[] = {
        {u"0", u"IHGFEDCB", u"bjedcbci", u"12345678", u"1234"},
        {u"0", u" ＩＨＧＦＥＤＣＢ ", u"ｊｊｅｄｃｂｊｊ", u"12345678", u"1234"},
        {u"0", u"JJJJJJJJ", u"bbaaaabb", u"99999999", u"0000"},
        // typed by hand: plain digits do not stand for digits and survive
        {u"0", u"12345678", u"1234", u"12345678", u"1234"},
        {u"0", u"", u"bj1234ci", u"", u"bj1234ci"},
        {u"0", u"IHGFEDCK", u"bjedckci", u"IHGFEDCK", u"bjedckci"},
        // with AutoPass the number is the terminal's; the file's text stays as it is
        {u"1", u"Auto", u"bjedcbci", u"Auto", u"1234"},
        {u"1", u"IHGFEDCB", u"", u"IHGFEDCB", u""},
    };
    for (const auto& c : cases) {
        const Settings s = load({u"AutoPass="_s + QString::fromUtf16(c.autoPass),
                                 u"PatNum="_s + QString::fromUtf16(c.patNum),
                                 u"PassWord="_s + QString::fromUtf16(c.passWord)});
        EXPECT_EQ(s.PatNum, QString::fromUtf16(c.heldNum))
            << QString::fromUtf16(c.patNum).toStdString();
        EXPECT_EQ(s.PassWord, QString::fromUtf16(c.heldPin))
            << QString::fromUtf16(c.passWord).toStdString();
    }
}

TEST_F(SettingsFileTest, WritesTheKnownFileByteForByte) {
    QStringList lines;
    for (const char16_t* line : kKnownFile)
        lines.append(QString::fromUtf16(line));
    const QByteArray expected = cp932::encode(lines.join(u"\r\n"_s) + u"\r\n"_s);

    ASSERT_TRUE(SaveSettings(knownRecord(), path()).ok);
    QByteArray actual = fileBytes();
    const qsizetype pin = actual.indexOf("PassWord=") + 9;
    const QString stored = QString::fromLatin1(actual.mid(pin, 8));
    EXPECT_TRUE(QRegularExpression(u"^[b-j]{2}edcb[b-j]{2}$"_s).match(stored).hasMatch())
        << stored.toStdString();
    actual.replace(pin, 2, "xx").replace(pin + 6, 2, "xx");
    EXPECT_EQ(actual, expected);
}

TEST_F(SettingsFileTest, AFullRecordSurvivesARoundTrip) {
    const Settings written = knownRecord();
    ASSERT_TRUE(SaveSettings(written, path()).ok);
    Settings read;
    ASSERT_TRUE(LoadSettings(read, path()).ok);
    for (const SettingsLine& line : settingsLayout()) {
        const std::string key = line.text.toString().toStdString();
        if (line.textField) {
            EXPECT_EQ(read.*line.textField, written.*line.textField) << key;
        }
        if (line.intField) {
            EXPECT_EQ(read.*line.intField, written.*line.intField) << key;
        }
        if (line.capField) {
            EXPECT_EQ(read.*line.capField, written.*line.capField) << key;
        }
    }
}

TEST_F(SettingsFileTest, WritesOnlyWhatReadsBack) {
    const struct {
        void (*change)(Settings&);
        const char16_t* line;
    } cases[] = {
        {[](Settings& s) { s.AutoPass = 1; }, u"PatNum=Auto"},
        {[](Settings& s) { s.PatNum = u"１２３４５６７８"_s; }, u"PatNum=IHGFEDCB"},
        {[](Settings& s) { s.PatNum = u" 12345678 "_s; }, u"PatNum=IHGFEDCB"},
        {[](Settings& s) { s.PatNum = u"1234567"_s; }, u"PatNum="},
        {[](Settings& s) { s.PatNum = u"1234567a"_s; }, u"PatNum="},
        {[](Settings& s) { s.PassWord = u"12"_s; }, u"PassWord="},
        {[](Settings& s) { s.PassWord = u"12a4"_s; }, u"PassWord="},
        {[](Settings& s) { s.PatDir = u"  "_s; }, u"PatDir="},
    };
    for (const auto& c : cases) {
        Settings s = knownRecord();
        c.change(s);
        const QString line = QString::fromUtf16(c.line);
        const QString key = line.left(line.indexOf(u'=') + 1);
        const QStringList lines = saved(s).filter(key);
        ASSERT_EQ(lines.size(), 1) << key.toStdString();
        EXPECT_EQ(lines.first(), line);
    }
}

TEST_F(SettingsFileTest, ValuesCodePage932CannotHoldReadBackExactly) {
    Settings written = knownRecord();
    written.PatDir = u"/home/user/〜pat/"_s;
    written.BetDir = u"/home/josé/馬券/"_s;
    written.KolDir = u"/data/¥kol/"_s;
    ASSERT_TRUE(SaveSettings(written, path()).ok);
    EXPECT_TRUE(fileBytes().startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(QString::fromUtf8(fileBytes()).contains(u"BetDir=/home/josé/馬券/\r\n"_s));

    Settings read;
    ASSERT_TRUE(LoadSettings(read, path()).ok);
    EXPECT_EQ(read.PatDir, written.PatDir);
    EXPECT_EQ(read.BetDir, written.BetDir);
    EXPECT_EQ(read.KolDir, written.KolDir);
    EXPECT_EQ(read.PatNum, written.PatNum);
    EXPECT_EQ(read.PassWord, written.PassWord);
    EXPECT_EQ(read.frmTop, written.frmTop);

    // Once every value fits code page 932 again, the file is code page 932 again.
    read.PatDir = u"/home/user/～pat/"_s;
    read.BetDir = read.KolDir = u"/data/"_s;
    ASSERT_TRUE(SaveSettings(read, path()).ok);
    EXPECT_FALSE(fileBytes().startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(fileBytes().contains("PatDir=/home/user/\x81\x60pat/\r\n"));
}

TEST_F(SettingsFileTest, AFileWithTheByteOrderMarkIsReadAsUtf8) {
    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xEF\xBB\xBF[Morv for JRA PAT98/95]\r\n");
    file.write(u"PatDir=/srv/〜/\r\nBetDir=/馬券\r\nMoney=1200\r\n"_s.toUtf8());
    file.close();
    Settings s;
    ASSERT_TRUE(LoadSettings(s, path()).ok);
    EXPECT_EQ(s.PatDir, u"/srv/〜/"_s);
    EXPECT_EQ(s.BetDir, u"/馬券/"_s);
    EXPECT_EQ(s.Money, u"1200"_s);
}

TEST_F(SettingsFileTest, LinesAfterTheHundredthAreLost) {
    QStringList lines;
    for (int i = 1; i < 99; ++i)
        lines.append(u";"_s);
    lines << u"WaitA=3"_s << u"WaitB=4"_s; // lines 99 and 100
    const Settings s = load(lines);
    EXPECT_EQ(s.WaitA, 3);
    EXPECT_EQ(s.WaitB, 0);
    EXPECT_EQ(saved(s).filter(u"WaitB="_s), QStringList{u"WaitB=0"_s});
}

TEST_F(SettingsFileTest, OnlyTheOwnerMayReadTheFile) {
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                        QFileDevice::WriteOther;
    ASSERT_TRUE(SaveSettings(knownRecord(), path()).ok);
    EXPECT_TRUE(QFile::permissions(path()) & ownerOnly);
    EXPECT_FALSE(QFile::permissions(path()) & others);

    ASSERT_TRUE(
        QFile::setPermissions(path(), ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(SaveSettings(knownRecord(), path()).ok);
    EXPECT_FALSE(QFile::permissions(path()) & others);
}

TEST_F(SettingsFileTest, AFailedWriteIsReported) {
    const QString missingFolder = dir.filePath(u"missing/Morv.ini"_s);
    const SettingsFileResult result = SaveSettings(knownRecord(), missingFolder);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(missingFolder)) << result.error.toStdString();
}

} // namespace
