// Version.ini, the version pairs, the hand-over question and the start of an older
// program version.
#include "config/app_state.h"
#include "config/version_table.h"
#include "platform/profile_file.h"
#include "support/document_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace config;
using testing_support::DocumentFixture;

namespace {

// Shorthand for building a QString from a Latin-1 literal.
QString L(const char* s) { return QString::fromLatin1(s); }

// Gives each test a Version.ini path inside the fixture's folder and writes raw text to it.
class VersionIni : public ::testing::Test, public DocumentFixture {
protected:
    QString ini() const { return path(QStringLiteral("Version.ini")); }
    void write(const char* text) { writeBytes(ini(), QByteArray(text)); }
};

// Each FirmN value adds two entries, its first and its last four characters. "V20" is shorter than
// four, so it gives itself twice. "V200X1" gives "V200" and "00X1", which overlap. Matching of
// version texts is case-sensitive.
TEST_F(VersionIni, PairsAndOlderVersions) {
    write("[Version]\nCurrentVersion=V200\nSoftVersionCount=2\nFirmVersionCount=4\n"
          "[Soft]\nVersion0=V100\nVersion1=V200\n"
          "[Firm]\nFirm0=V200V200\nFirm1=V100V100\nFirm2=V20\nFirm3=V200X1\n");
    const VersionTable t = ReadVersionTable(ini());
    EXPECT_EQ(t.CurrentVersion, L("V200"));
    EXPECT_EQ(t.SoftVersions, QStringList({L("V100"), L("V200")}));
    // Short values give their first and last four characters, overlapping.
    EXPECT_EQ(t.FirmPairs, QStringList({L("V200"), L("V200"), L("V100"), L("V100"), L("V20"),
                                        L("V20"), L("V200"), L("00X1")}));
    EXPECT_TRUE(IsVersionPair(t, L("V200"), L("V200")));
    EXPECT_FALSE(IsVersionPair(t, L("V200"), L("V101")));
    EXPECT_FALSE(IsVersionPair(t, L("v200"), L("V200")));
    EXPECT_EQ(OlderProgramVersion(t, L("V100")), L("V100"));
    EXPECT_EQ(OlderProgramVersion(t, L("V101")), QString());
}

// A missing file, a missing or non-numeric SoftVersionCount, a zero FirmVersionCount and a count
// of 40000 all fall back to the single pair V200/V200.
TEST_F(VersionIni, UnusableFilesGiveTheBuiltInTable) {
    const char* unusable[] = {
        nullptr,  // no file
        "[Version]\nFirmVersionCount=1\n[Firm]\nFirm0=V200V101\n",
        "[Version]\nSoftVersionCount=x\nFirmVersionCount=1\n[Firm]\nFirm0=V200V101\n",
        "[Version]\nSoftVersionCount=1\nFirmVersionCount=0\n",
        "[Version]\nSoftVersionCount=1\nFirmVersionCount=40000\n",
    };
    for (const char* text : unusable) {
        SCOPED_TRACE(text ? text : "missing");
        // Removing the file first makes the missing case really missing and keeps the previous
        // case's text from lingering.
        QFile::remove(ini());
        if (text)
            write(text);
        const VersionTable t = ReadVersionTable(ini());
        EXPECT_EQ(t.FirmPairs, QStringList({L("V200"), L("V200")}));
        EXPECT_TRUE(IsVersionPair(t, L("V200"), L("V200")));
    }
}

// LoadVersionInfo takes the fixture's Version.ini path as the file to read, stores the table in
// state->Versions and leaves V200 as the current version.
TEST_F(VersionIni, StartUpReadsTheFileBesideTheProgramFolder) {
    write("[Version]\nSoftVersionCount=1\nFirmVersionCount=1\n[Firm]\nFirm0=V200V101\n");
    LoadVersionInfo(*state);
    EXPECT_EQ(state->CurConfig.Version.raw(), QByteArray("V200"));
    EXPECT_TRUE(IsVersionPair(state->Versions, L("V200"), L("V101")));

    // The shipped file accepts V200 data and hands V100 and V101 to their own programs.
    const VersionTable shipped = ReadVersionTable(QStringLiteral(ZT_SOURCE_DIR "/data/Version.ini"));
    EXPECT_TRUE(IsVersionPair(shipped, L("V200"), L("V200")));
    EXPECT_EQ(OlderProgramVersion(shipped, L("V101")), L("V101"));
    EXPECT_EQ(OlderProgramVersion(shipped, L("V100")), L("V100"));
}

// CommonFolderOf drops the last component for either separator, but a single top-level component
// comes back unchanged. Version texts are 'V' and three digits, trailing spaces allowed, and
// display as V, a point after the first digit, then the rest.
TEST(VersionTexts, FoldersNamesAndVersionTexts) {
    EXPECT_EQ(CommonFolderOf(L("/opt/Tools/V200")), L("/opt/Tools"));
    EXPECT_EQ(CommonFolderOf(L("C:\\Tools\\V200")), L("C:\\Tools"));
    EXPECT_EQ(CommonFolderOf(L("/V200")), L("/V200"));
    EXPECT_EQ(OlderProgramPath(L("/opt/Tools/V200"), L("V100"), L("ZT319KE")),
              L("/opt/Tools/V100/ZT319KE"));

    EXPECT_EQ(ProgramNameOf(QString::fromLatin1("319KEN\0 ", 8)), L("ZT319KE"));
    EXPECT_EQ(ProgramNameOf(L("WM319KE")), L("WM319KE"));

    const std::pair<const char*, bool> texts[] = {
        {"V200", true}, {"V2A0", false}, {"X200", false}, {"V2000", false}, {"V20", false},
        {"V101  ", true}};
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(IsVersionText(L(text)), expected) << text;
    EXPECT_EQ(VersionDisplayText(L("V200")), L("V2.00"));
}

// Only the pairs V200/V200 and V100/V100 are listed, so V100 can be handed over and V101 cannot.
// Prompts and processes are the fixture's recording fakes.
class HandOverTest : public ::testing::Test, public DocumentFixture {
protected:
    HandOverTest() {
        state->Versions.FirmPairs = {L("V200"), L("V200"), L("V100"), L("V100")};
    }
    HandOver run(const char* version, std::function<void()> closePort = {}) {
        return RunOlderProgram(state->Versions, state->Language, prompts, processes, L(version),
                               closePort);
    }
};

// Kind 0 labels the version as the radio's and kind 1 as the data file's. Kind 5 puts the version
// text straight after the question with no label.
TEST_F(HandOverTest, QuestionTextInBothLanguages) {
    EXPECT_EQ(VersionMessage(state->Language, L("V200"), L("V100"), 0),
              L("This program cannot handle this version. Do you want to start the program "
                "version that can?\r\nRadio version: V1.00\r\nProgram version: V2.00"));
    SetLanguage(state->Language, kLangChinese);
    EXPECT_EQ(VersionMessage(state->Language, L("V200"), L("V101"), 1),
              QStringLiteral("本软件不能处理此版本。是否启动能处理此版本的软件？\r\n"
                             "数据文件版本： V1.01\r\n软件版本： V2.00"));
    EXPECT_TRUE(VersionMessage(state->Language, L("V200"), L("V101"), 5)
                    .contains(QStringLiteral("？V1.01\r\n")));
}

// A successful hand-over starts OlderProgramPath's result with no arguments, records exit code 0
// for this program and calls the port-close callback once, all without any prompt.
TEST_F(HandOverTest, StartsTheOlderProgramAndEnds) {
    int portClosed = 0;
    EXPECT_EQ(run("V100", [&] { ++portClosed; }), HandOver::Started);
    ASSERT_EQ(processes.started.size(), 1u);
    EXPECT_EQ(processes.started[0].program, root.path() + L("/V100/") + OwnExecutableName());
    EXPECT_TRUE(processes.started[0].arguments.isEmpty());
    EXPECT_EQ(processes.exitCodes, std::vector<int>{0});
    EXPECT_EQ(portClosed, 1);
    EXPECT_TRUE(prompts.shown().empty());
}

// With canStart false, the same refused start is reported as NotInstalled while no file exists at
// the path and as StartFailed once one does. In neither case is an exit recorded.
TEST_F(HandOverTest, NothingListedOrNothingStartedKeepsThisProgram) {
    prompts.answer(platform::Answer::Ok);
    EXPECT_EQ(run("V101"), HandOver::NoneListed);
    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{Lang(state->Language, 9063)});

    // Not installed beside this one: said so, with where it was looked for.
    processes.canStart = false;
    const QString older = root.path() + L("/V100/") + OwnExecutableName();
    const std::pair<int16_t, QString> notInstalled[] = {
        {kLangEnglish, L("The program for version V1.00 is not installed beside this one.\r\n"
                         "It was looked for at: ") + older},
        {kLangChinese, QStringLiteral("处理版本 V1.00 的软件没有安装在本软件旁边。\r\n查找位置：") + older},
    };
    for (const auto& [lang, text] : notInstalled) {
        SetLanguage(state->Language, lang);
        prompts.clear();
        prompts.answer(platform::Answer::Ok);
        EXPECT_EQ(run("V100"), HandOver::NotInstalled);
        EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{text});
        EXPECT_EQ(prompts.shown()[0].icon, platform::Icon::Exclamation);
    }

    // There but not startable: the file error with its path.
    SetLanguage(state->Language, kLangEnglish);
    QDir().mkpath(root.path() + L("/V100"));
    writeBytes(older, QByteArray("#!/bin/false\n"));
    prompts.clear();
    prompts.answer(platform::Answer::Ok);
    EXPECT_EQ(run("V100"), HandOver::StartFailed);
    ASSERT_EQ(prompts.messageTexts().size(), 1u);
    EXPECT_TRUE(prompts.messageTexts()[0].startsWith(L("file error.\r\n")));
    EXPECT_TRUE(prompts.messageTexts()[0].endsWith(L("/V100/") + OwnExecutableName()));
    EXPECT_TRUE(processes.exitCodes.empty());
}

}  // namespace
