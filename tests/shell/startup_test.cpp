// Start-up against a temporary program folder: language, mysetup.ini and its write-backs,
// Setting.ini, BatchFun.ini, and the refusal of an unusable mysetup.ini.
#include "shell/settings_files.h"
#include "shell/startup.h"
#include "shell_fixture.h"
#include "support/qt_printers.h"

#include <clocale>
#include <unistd.h>

using shell::StartUp;
using shell_testing::kStandardSetup;

namespace {

// Each TEST_F gets a fresh temporary folder, so files written by one test never reach another.
class StartupTest : public shell_testing::ShellFixture {};

TEST_F(StartupTest, LanguageFollowsTheSystemDefaultLocale) {
    struct Case {
        uint32_t systemLcid;
        int16_t langIndex;
        const char* file;
        platform::CodePage codePage;
    };
    using platform::CodePage;
    // Only the Simplified Chinese system locale selects chinese.ini (index 2) and GBK. Every other
    // locale, including the other Chinese ones, falls back to english.ini (index 1), but those two
    // keep the code page CodePageForLcid gives them.
    const Case cases[] = {
        {platform::lcid::ChineseSimplified, 2, "/language/chinese.ini", CodePage::Gbk},
        {platform::lcid::ChineseTaiwan, 1, "/language/english.ini", platform::CodePageForLcid(0x0404)},
        {platform::lcid::ChineseHongKong, 1, "/language/english.ini", platform::CodePageForLcid(0x0C04)},
        {platform::lcid::EnglishUS, 1, "/language/english.ini", CodePage::Cp1252},
        {0x0407, 1, "/language/english.ini", CodePage::Cp1252},
    };
    for (const Case& c : cases) {
        facts.systemLcid = c.systemLcid;
        facts.userLcid = platform::lcid::ChineseSimplified;  // the user locale does not count
        // Every pass builds a new app on the same folder, so later passes read the mysetup.ini
        // that earlier ones wrote back.
        ASSERT_TRUE(StartUp(makeApp()));
        // The hex LCID in the failure text shows which case failed.
        EXPECT_EQ(app->State->Language.LangIndex, c.langIndex) << std::hex << c.systemLcid;
        EXPECT_EQ(app->State->Language.LangFilePath, QLatin1String(c.file));
        EXPECT_EQ(app->Codec.codePage(), c.codePage);
    }
}

TEST_F(StartupTest, TakesTheSettingsOfMySetupAndTheStartValues) {
    // Fixing the day makes the default serial number predictable: 2025-03-09 gives "20250309",
    // followed by "00000001".
    facts.day = QDate(2025, 3, 9);
    ASSERT_TRUE(StartUp(makeApp()));
    const config::AppState& state = *app->State;
    // These four values come straight from kStandardSetup: comPort=1, Handshaking=2, StopBit=2 and
    // FactoryFres=1.
    EXPECT_EQ(app->Link.Port.CommPortNo, 1);
    EXPECT_EQ(app->Link.Port.CommHandshaking, 2);
    EXPECT_EQ(app->Link.Port.CommStopBits, 2);
    EXPECT_EQ(state.FactoryFresFlag, 1);
    EXPECT_EQ(app->Link.LastPassWord, QString());
    // The remaining expectations are start values that do not depend on mysetup.ini.
    EXPECT_EQ(app->Link.CommReadBlockLen, 16);
    EXPECT_EQ(state.ModelCode, QStringLiteral("319KEN"));
    EXPECT_EQ(state.ModelDisplayName, QStringLiteral("ZT319KE"));
    EXPECT_EQ(state.CurBand, 0);
    EXPECT_DOUBLE_EQ(state.Ranges.RxLowLimit[0], 108.0);
    EXPECT_EQ(state.Views.AlertViewFlag, -1);
    EXPECT_EQ(state.Views.ScanViewFlag, 0);
    EXPECT_EQ(state.Views.HelpViewFlag, 0);
    EXPECT_EQ(app->PrintTexts.onOff(1, 2), QStringLiteral("开"));
    // New data: the document is untitled with channel 1 (no Init folder here).
    EXPECT_EQ(state.CurFileName, QStringLiteral("new.dat"));
    EXPECT_EQ(state.CurConfig.ChannelCount, 1);
    EXPECT_EQ(state.Versions.CurrentVersion.isEmpty(), false);
    EXPECT_EQ(app->Comm->Info.FirmwareVersion, QStringLiteral("V2.00"));
    // The default information carries the day the program started.
    EXPECT_EQ(QByteArray(app->Comm->Info.SerialNumber.raw()), QByteArray("2025030900000001"));
    // A clean start shows no prompt at all.
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(StartupTest, MySetupWriteBacks) {
    struct Case {
        const char* name;
        QByteArray setup;
        std::vector<platform::SerialPortInfo> ports;
        bool windows6_0;
        QByteArray expected;
    };
    // An unrelated section after [language] must survive the rewrite unchanged.
    const QByteArray other = "[other]\r\nkey=value\r\n";
    // IsFirstRun is always written back as 0. A listed port is kept. A port that is not listed is
    // replaced by the first listed one (1 becomes 4), or by 0 when no port is listed. On Windows
    // 6.0 the configured port 7 stays even though no port is listed. " 3.0 " is accepted as 3 and
    // rewritten in plain form.
    const Case cases[] = {
        {"first run, port listed", kStandardSetup + other, {{1, "/dev/ttyS0"}}, false,
         "[language]\r\nIsFirstRun=0\r\nSkin=0\r\ncomPort=1\r\nHandshaking=2\r\nStopBit=2\r\nFactoryFres=1\r\n" + other},
        {"not first run, port missing", QByteArray(kStandardSetup).replace("IsFirstRun=1", "IsFirstRun=0"),
         {{4, "/dev/ttyUSB0"}, {9, "/dev/ttyUSB1"}}, false,
         "[language]\r\nIsFirstRun=0\r\nSkin=0\r\ncomPort=4\r\nHandshaking=2\r\nStopBit=2\r\nFactoryFres=1\r\n"},
        {"no ports at all", QByteArray(kStandardSetup).replace("comPort=1", "comPort=7"), {}, false,
         "[language]\r\nIsFirstRun=0\r\nSkin=0\r\ncomPort=0\r\nHandshaking=2\r\nStopBit=2\r\nFactoryFres=1\r\n"},
        {"Windows 6.0 keeps the port", QByteArray(kStandardSetup).replace("comPort=1", "comPort=7"), {}, true,
         "[language]\r\nIsFirstRun=0\r\nSkin=0\r\ncomPort=7\r\nHandshaking=2\r\nStopBit=2\r\nFactoryFres=1\r\n"},
        {"value written as a plain number", QByteArray(kStandardSetup).replace("comPort=1", "comPort= 3.0 "),
         {{3, "/dev/ttyUSB0"}}, false,
         "[language]\r\nIsFirstRun=0\r\nSkin=0\r\ncomPort=3\r\nHandshaking=2\r\nStopBit=2\r\nFactoryFres=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("language/mysetup.ini"), c.setup);
        ports.list = c.ports;
        // A default OsVersion is not 6.0, so the port check applies.
        facts.os = c.windows6_0 ? platform::OsVersion{true, 6, 0} : platform::OsVersion{};
        ASSERT_TRUE(StartUp(makeApp()));
        // The byte-exact comparison also proves that CRLF endings, key order and other sections
        // are kept.
        EXPECT_EQ(readFile(QStringLiteral("language/mysetup.ini")), c.expected);
    }
}

// Four flags of two bytes each make the 8 zero bytes written at shut-down.
TEST_F(StartupTest, SettingIniMissingIsCreatedAndHoldsZerosAfterExit) {
    ASSERT_TRUE(StartUp(makeApp()));
    EXPECT_TRUE(exists(QStringLiteral("Setting.ini")));
    EXPECT_EQ(app->Link.Ident.FeatureFlags, (shell::FeatureFlags{0, 0, 0, 0}));
    shell::ShutDown(*app);
    EXPECT_EQ(readFile(QStringLiteral("Setting.ini")), QByteArray(8, '\0'));
}

TEST_F(StartupTest, SettingIniFlagsRoundTripAndALongerFileKeepsItsTail) {
    // Read as little-endian 16-bit values, 0100 is 1, ffff is -1, 0000 is 0 and 0200 is 2. The
    // trailing 99aa is not a flag, and the write must leave it in place.
    writeFile(QStringLiteral("Setting.ini"), QByteArray::fromHex("0100ffff0000020099aa"));
    ASSERT_TRUE(StartUp(makeApp()));
    EXPECT_EQ(app->Link.Ident.FeatureFlags, (shell::FeatureFlags{1, -1, 0, 2}));
    app->Link.Ident.FeatureFlags = {0, 1, 1, 0};
    shell::ShutDown(*app);
    // The new flags {0,1,1,0} become 0000 0100 0100 0000, followed by the untouched 99aa.
    EXPECT_EQ(readFile(QStringLiteral("Setting.ini")), QByteArray::fromHex("000001000100000099aa"));
}

TEST_F(StartupTest, SettingIniShortFileReadsZerosForTheMissingBytes) {
    // Three bytes: 0500 gives 5, and 03 is padded with a zero byte to give 3. The missing flags
    // read as 0.
    writeFile(QStringLiteral("Setting.ini"), QByteArray::fromHex("050003"));
    ASSERT_TRUE(StartUp(makeApp()));
    EXPECT_EQ(app->Link.Ident.FeatureFlags, (shell::FeatureFlags{5, 3, 0, 0}));
}

TEST_F(StartupTest, UnreadableSettingIniGivesTheFallbackFlags) {
    // A folder with the file's name makes the read fail, which yields the fallback {1,1,1,0}
    // rather than zeros.
    QDir(dir.path()).mkdir(QStringLiteral("Setting.ini"));
    ASSERT_TRUE(StartUp(makeApp()));
    EXPECT_EQ(app->Link.Ident.FeatureFlags, (shell::FeatureFlags{1, 1, 1, 0}));
    shell::ShutDown(*app);  // the failed write is not reported
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(StartupTest, BatchSelectionIsLoadedAndAnUnreadableFileDoesNotStopStartUp) {
    ASSERT_TRUE(StartUp(makeApp()));
    // With no BatchFun.ini present, start-up writes twenty 0x01 bytes followed by one zero byte.
    EXPECT_EQ(readFile(QStringLiteral("BatchFun.ini")), QByteArray(20, '\x01') + QByteArray(1, '\0'));

    QFile::remove(path(QStringLiteral("BatchFun.ini")));
    // A folder with the same name makes reading fail; start-up still succeeds and keeps the
    // default flags.
    QDir(dir.path()).mkdir(QStringLiteral("BatchFun.ini"));
    ASSERT_TRUE(StartUp(makeApp()));
    EXPECT_EQ(app->BatchItemFlags, channels::BatchItemFlags{});
}

TEST_F(StartupTest, UnusableMySetupEndsStartUpWithAMessageAndWritesNothing) {
    struct Case {
        const char* key;  // nullptr: the file is missing
        const char* value;  // nullptr: the line is removed
    };
    // These values are refused: a missing key, an empty value, text, trailing characters after a
    // number ("1x"), and numbers outside the signed 16-bit range (40000, -32769). Only Skin may be
    // absent, as a later test shows.
    const Case cases[] = {
        {nullptr, nullptr},          {"IsFirstRun", nullptr}, {"IsFirstRun", ""},
        {"IsFirstRun", "yes"},       {"comPort", "COM1"},     {"comPort", "40000"},
        {"Handshaking", "-32769"},   {"Handshaking", ""},     {"StopBit", nullptr},
        {"FactoryFres", "1x"},       {"FactoryFres", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key ? std::string(c.key) + "=" + (c.value ? c.value : "<none>") : "no file");
        // The edit finds the "key=" line, which is unique in kStandardSetup, and replaces it up to
        // and including its CRLF. For example, StopBit with no value removes "StopBit=2\r\n"
        // entirely.
        QByteArray setup = kStandardSetup;
        if (c.key) {
            const QByteArray line = QByteArray(c.key) + "=";
            const qsizetype at = setup.indexOf(line);
            const qsizetype end = setup.indexOf("\r\n", at) + 2;
            setup.replace(at, end - at, c.value ? line + c.value + "\r\n" : QByteArray());
            writeFile(QStringLiteral("language/mysetup.ini"), setup);
        } else {
            QFile::remove(path(QStringLiteral("language/mysetup.ini")));
        }
        // The prompts fake carries over between passes, so it is cleared, and an Ok is queued for
        // the single message box.
        prompts.clear();
        prompts.answer(platform::Answer::Ok);
        EXPECT_FALSE(StartUp(makeApp()));

        ASSERT_EQ(prompts.messageTexts().size(), 1u);
        const QString message = prompts.messageTexts().front();
        // The message names the file and, when a key is at fault, that key.
        EXPECT_TRUE(message.contains(QStringLiteral("mysetup.ini"))) << message.toStdString();
        if (c.key) {
            EXPECT_TRUE(message.contains(QLatin1String(c.key))) << message.toStdString();
        }
        EXPECT_EQ(prompts.shown().front().icon, platform::Icon::Exclamation);
        // A refused start writes nothing back, and a missing file is not created; for a missing
        // file, readFile gives an empty array.
        EXPECT_EQ(readFile(QStringLiteral("language/mysetup.ini")), c.key ? setup : QByteArray());
        // Start-up stops before Setting.ini and BatchFun.ini are created.
        EXPECT_FALSE(exists(QStringLiteral("Setting.ini")));
        EXPECT_FALSE(exists(QStringLiteral("BatchFun.ini")));
    }
}

// Without its language files the program would open with blank menus and no way to the
// language dialog: it says which file and ends, as for an unusable mysetup.ini.
TEST_F(StartupTest, MissingOrUnreadableLanguageFileEndsStartUpAndWritesNothing) {
    struct Case {
        const char* what;
        const char* file;
        bool asFolder;  // a folder in the file's place, else no file at all
        uint32_t systemLcid;
        const char* message;
    };
    // Either language file being missing ends start-up, whichever language is in use. The message
    // language follows the system locale, and only its start is compared, with %1 filled in with
    // the full path.
    const Case cases[] = {
        {"English interface, its file missing", "english.ini", false, platform::lcid::EnglishUS,
         "The language file \"%1\" is missing or cannot be read.\r\n"
         "Restore the file from the program's installation, then start the program again."},
        {"English interface, the other file missing", "chinese.ini", false,
         platform::lcid::EnglishUS, "The language file \"%1\" is missing"},
        {"Chinese interface, a folder in its place", "chinese.ini", true,
         platform::lcid::ChineseSimplified, "语言文件“%1”不存在或无法读取。\r\n"},
        {"Chinese interface, the other file missing", "english.ini", false,
         platform::lcid::ChineseSimplified, "语言文件“%1”不存在或无法读取。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString relative = QStringLiteral("language/") + QLatin1String(c.file);
        // The shipped bytes are kept so that each pass can restore the file before the next one.
        const QByteArray shipped = readFile(relative);
        QFile::remove(path(relative));
        if (c.asFolder)
            QDir(dir.path()).mkdir(relative);
        facts.systemLcid = c.systemLcid;
        prompts.clear();
        prompts.answer(platform::Answer::Ok);
        EXPECT_FALSE(StartUp(makeApp()));

        ASSERT_EQ(prompts.messageTexts().size(), 1u);
        const QString expected = QString::fromUtf8(c.message).arg(path(relative));
        EXPECT_TRUE(prompts.messageTexts().front().startsWith(expected))
            << prompts.messageTexts().front().toStdString();
        EXPECT_EQ(prompts.shown().front().icon, platform::Icon::Exclamation);
        // mysetup.ini still reads IsFirstRun=1, so start-up ended before any write-back.
        EXPECT_EQ(readFile(QStringLiteral("language/mysetup.ini")), kStandardSetup);
        EXPECT_FALSE(exists(QStringLiteral("Setting.ini")));
        EXPECT_FALSE(exists(QStringLiteral("BatchFun.ini")));

        // rmdir removes the folder when one was made; otherwise it fails and changes nothing. The
        // file is then written back.
        QDir(dir.path()).rmdir(relative);
        writeFile(relative, shipped);
    }
    // After the last restore, both files are present and start-up succeeds.
    EXPECT_TRUE(StartUp(makeApp())) << "both files back";
}

TEST_F(StartupTest, UnreadableLanguageFileForAnOrdinaryUser) {
    // Root can read a file even without read permission, so the check could not fail as expected.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, who may read any file: a file without read "
                        "permission stays readable";
    const QString english = path(QStringLiteral("language/english.ini"));
    // With only the owner's write permission left, opening the file for reading fails.
    ASSERT_TRUE(QFile::setPermissions(english, QFile::WriteOwner));
    prompts.answer(platform::Answer::Ok);
    EXPECT_FALSE(StartUp(makeApp()));
    // Read permission is restored before the ASSERT, which could otherwise return early and leave
    // the file unreadable.
    QFile::setPermissions(english, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_EQ(prompts.messageTexts().size(), 1u);
    EXPECT_TRUE(prompts.messageTexts().front().contains(english));
    EXPECT_FALSE(exists(QStringLiteral("Setting.ini")));
}

TEST_F(StartupTest, MySetupWithoutSkinStartsAndChineseMessagesFollowTheLocale) {
    writeFile(QStringLiteral("language/mysetup.ini"), QByteArray(kStandardSetup).replace("Skin=0\r\n", ""));
    EXPECT_TRUE(StartUp(makeApp()));

    // Under the Simplified Chinese locale, the refusal message is written in Chinese but still
    // names the missing key.
    facts.systemLcid = platform::lcid::ChineseSimplified;
    writeFile(QStringLiteral("language/mysetup.ini"), QByteArray(kStandardSetup).replace("StopBit=2\r\n", ""));
    prompts.answer(platform::Answer::Ok);
    EXPECT_FALSE(StartUp(makeApp()));
    ASSERT_EQ(prompts.messageTexts().size(), 1u);
    EXPECT_TRUE(prompts.messageTexts().front().contains(QStringLiteral("设置文件")));
    EXPECT_TRUE(prompts.messageTexts().front().contains(QStringLiteral("StopBit")));
}

TEST_F(StartupTest, NumbersKeepTheDotWhateverTheUserLocale) {
    // Setting a locale other than "C" checks that start-up sets LC_NUMERIC back to "C" before
    // reading numbers.
    std::setlocale(LC_NUMERIC, "C.utf8");  // stands for the user's locale, as Qt sets it
    ASSERT_TRUE(StartUp(makeApp()));
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    // This fractional limit parses correctly only when the dot is read as the decimal point.
    EXPECT_DOUBLE_EQ(app->State->Ranges.RxHighLimit[2], 399.995);
}

}  // namespace
