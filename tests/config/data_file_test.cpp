// The data file and its channel file: save and open, the version paths, and every way a
// save or an open can fail without losing or corrupting anything.
#include "config/data_file.h"
#include "config/file_error.h"
#include "config/modified.h"
#include "config/new_file_data.h"
#include "config/record_io.h"
#include "config/ui_language.h"
#include "config/version_table.h"
#include "support/document_fixture.h"
#include "support/qt_printers.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace config;
using testing_support::DocumentFixture;
using platform::Answer;

namespace {

// DocumentFixture supplies the state, prompts, processes, hooks and the path and file helpers. The
// constructor builds new data from the built-in defaults only and copies it to the saved state, so
// each test starts from a known document.
class DataFile : public ::testing::Test, public DocumentFixture {
protected:
    DataFile() {
        state->NoInitTemplate = 1;  // the built-in defaults only
        NewFileData(*state);
        SnapshotToSaved(*state);
    }

    // SaveFile takes no name and writes to CurFileName, so the name must be set first.
    bool save(const QString& name) {
        state->CurFileName = path(name);
        return SaveFile(*state, prompts);
    }
    // OpenFile gets the processes and hooks because an open can start another program or end this
    // one, and it redraws the list.
    bool open(const QString& name) {
        return OpenFile(*state, path(name), prompts, processes, hooks);
    }
    // A document with the given channel numbers, saved under `name`.
    void saveChannels(const QString& name, std::initializer_list<int> numbers) {
        // ChannelCount is reset so the list holds exactly the given numbers. A failed ASSERT
        // returns only from this helper, not from the calling test.
        state->CurConfig.ChannelCount = 0;
        addChannels(numbers);
        ASSERT_TRUE(save(name));
    }
    // The file error of `file`, with the line that says which file failed and why.
    QString fileError(const QString& file, const char* cause) const {
        // The message is a header line, the path with native separators, and then the cause,
        // separated by CR LF.
        return QStringLiteral("file error.\r\n") + QDir::toNativeSeparators(file) +
               QStringLiteral("\r\n") + QString::fromUtf8(cause);
    }
    // The document as the user sees it: what must not change when an open is refused.
    struct Snapshot {
        RadioConfig config;
        ChannelArray channels;
        QString fileName;
        int16_t band;
        int16_t isNewFile;
    };
    // The copies are taken at the time of the call, so a later refused open can be compared
    // against them.
    std::unique_ptr<Snapshot> snapshot() const {
        return std::make_unique<Snapshot>(Snapshot{state->CurConfig, state->ChannelTable,
                                                   state->CurFileName, state->CurBand,
                                                   state->IsNewFile});
    }
    void expectUnchanged(const Snapshot& before) const {
        EXPECT_TRUE(state->CurConfig == before.config);
        EXPECT_TRUE(state->ChannelTable == before.channels);
        EXPECT_EQ(state->CurFileName, before.fileName);
        EXPECT_EQ(state->CurBand, before.band);
        EXPECT_EQ(state->IsNewFile, before.isNewFile);
        // A refused open must also leave the list without a redraw.
        EXPECT_EQ(hooks.reShowListByData, 0);
    }
};

TEST(ChannelFileName, LastThreeCharactersOfTheFileNameBecomeFre) {
    EXPECT_EQ(ChannelFileNameOf(QStringLiteral("/home/u/abc.dat")), QStringLiteral("/home/u/abc.fre"));
    // The last three characters of the file name are replaced by "fre". The name "ab" has only two
    // characters, so there is no channel file name and the result is empty.
    EXPECT_EQ(ChannelFileNameOf(QStringLiteral("/home/u/abcdef")), QStringLiteral("/home/u/abcfre"));
    // The rule applies to the file name: a folder never lends it characters.
    EXPECT_EQ(ChannelFileNameOf(QStringLiteral("/home/u.dat/ab")), QString());
    // For "x.fre" the channel file name is the data file name itself, which a save then refuses.
    EXPECT_EQ(ChannelFileNameOf(QStringLiteral("x.fre")), QStringLiteral("x.fre"));
}

TEST_F(DataFile, SaveWritesTheRecordAndTheChannelsInSlotOrderAndOpenRestoresThem) {
    // Band 1 is saved in bytes 4 and 5, low byte first, right after the "V200" text.
    setBand(1);
    state->CurConfig.ChannelCount = 0;
    addChannels({7, 2, 758});
    state->CurConfig.Signal.Dtmf.Separator = 15;
    state->IsNewFile = -1;
    ASSERT_TRUE(save(QStringLiteral("abc.dat")));
    EXPECT_EQ(state->IsNewFile, 0);
    EXPECT_FALSE(IsModified(*state));

    const QByteArray data = fileBytes(path(QStringLiteral("abc.dat")));
    // The data record is 13111 bytes, while the channel file holds just the three channel records
    // in table order.
    ASSERT_EQ(data.size(), 13111);
    EXPECT_EQ(data.left(4), QByteArray("V200"));
    EXPECT_EQ(data.mid(4, 2), QByteArray("\x01\x00", 2));  // Band
    QByteArray expectedChannels;
    for (int i = 0; i < 3; ++i)
        expectedChannels += ToFileBytes(state->ChannelTable[i]);
    EXPECT_EQ(fileBytes(path(QStringLiteral("abc.fre"))), expectedChannels);

    const RadioConfig saved = state->CurConfig;
    // A second document on band 0 opens the file, so band 1 and its limits, such as 144.0, can
    // only come from the file.
    DocumentFixture other;  // a fresh program on band 0 opens the file
    other.state->NoInitTemplate = 1;
    NewFileData(*other.state);
    ASSERT_TRUE(OpenFile(*other.state, path(QStringLiteral("abc.dat")), other.prompts,
                         other.processes, other.hooks));
    EXPECT_TRUE(other.state->CurConfig == saved);
    EXPECT_TRUE(other.state->SavedConfig == saved);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(other.state->ChannelTable[i] == state->ChannelTable[i]) << i;
    EXPECT_EQ(other.state->CurBand, 1);
    EXPECT_EQ(other.state->Ranges.TxLowLimit[0], 144.0);  // band 1's limits
    EXPECT_EQ(other.state->CurFileName, path(QStringLiteral("abc.dat")));
    EXPECT_EQ(other.state->IsNewFile, 0);
    // A successful open redraws the list exactly once and leaves the document unmodified.
    EXPECT_EQ(other.hooks.reShowListByData, 1);
    EXPECT_FALSE(IsModified(*other.state));
}

TEST_F(DataFile, FilesAreNeverShortenedAndStaleRecordsAreNotRead) {
    saveChannels(QStringLiteral("abc.dat"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const QByteArray tenRecords = fileBytes(path(QStringLiteral("abc.fre")));
    // An older, longer data file keeps its tail too.
    writeBytes(path(QStringLiteral("abc.dat")),
               fileBytes(path(QStringLiteral("abc.dat"))) + QByteArray("TAIL"));

    // The first save writes 10 × 89 = 890 bytes. Saving three channels rewrites only the first 267
    // bytes, and the data file keeps its 4-byte tail (13115 bytes).
    saveChannels(QStringLiteral("abc.dat"), {3, 1, 2});
    const QByteArray fre = fileBytes(path(QStringLiteral("abc.fre")));
    ASSERT_EQ(fre.size(), 10 * 89);
    EXPECT_EQ(fre.mid(3 * 89), tenRecords.mid(3 * 89));
    EXPECT_EQ(fre.left(89), ToFileBytes(state->ChannelTable[0]));
    EXPECT_EQ(fileBytes(path(QStringLiteral("abc.dat"))).size(), 13111 + 4);

    // The open reads only ChannelCount records, so the seven stale ones that remain are ignored.
    ASSERT_TRUE(open(QStringLiteral("abc.dat")));
    EXPECT_EQ(state->CurConfig.ChannelCount, 3);
    EXPECT_EQ(state->ChannelTable[0].Number, 3);
}

TEST_F(DataFile, FailedSaveShowsTheErrorKeepsTheFilesAndLeavesTheDataModified) {
    saveChannels(QStringLiteral("abc.dat"), {1, 2});
    const QByteArray oldData = fileBytes(path(QStringLiteral("abc.dat")));
    addChannels({9});
    state->IsNewFile = -1;
    ASSERT_TRUE(IsModified(*state));

    struct Case {
        const char* what;
        QString target;
        std::function<void()> prepare;
        QString failingFile;
        const char* cause;
    };
    // The same cause covers "x.fre", whose channel file would be itself, and "ab", which is too
    // short to have a channel file name.
    const char* const kNoOwnName =
        "The data file (.dat) needs a name of at least three characters that does not end in "
        "\"fre\", so that its channel file (.fre) has a name of its own.";
    const std::vector<Case> cases = {
        {"folder does not exist", path(QStringLiteral("missing/abc.dat")), [] {},
         path(QStringLiteral("missing/abc.dat")),
         "The data file (.dat) cannot be written: its folder does not exist."},
        {"channel file cannot be written", path(QStringLiteral("abc.dat")),
         [this] {
             // The channel file is replaced by a folder of the same name, so writing it fails
             // while abc.dat can still be written.
             QFile::remove(path(QStringLiteral("abc.fre")));
             QDir().mkdir(path(QStringLiteral("abc.fre")));
         },
         path(QStringLiteral("abc.fre")), "The channel file (.fre) is a folder, not a file."},
        {"channel file would be the data file", path(QStringLiteral("x.fre")), [] {},
         path(QStringLiteral("x.fre")), kNoOwnName},
        {"no channel file name", path(QStringLiteral("ab")), [] {}, path(QStringLiteral("ab")),
         kNoOwnName},
    };
    // For each failure there is exactly one message, the document stays modified and new,
    // SavedConfig keeps its two channels, and abc.dat is not changed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        prompts.clear();
        prompts.answer(Answer::Ok);
        state->CurFileName = c.target;
        EXPECT_FALSE(SaveFile(*state, prompts));
        ASSERT_EQ(prompts.messageTexts().size(), 1u);
        EXPECT_EQ(prompts.messageTexts()[0], fileError(c.failingFile, c.cause));
        EXPECT_TRUE(IsModified(*state));
        EXPECT_EQ(state->IsNewFile, -1);
        EXPECT_EQ(state->SavedConfig.ChannelCount, 2);
        EXPECT_EQ(fileBytes(path(QStringLiteral("abc.dat"))), oldData);
    }
    // None of the failed saves left a file behind, and abc.fre is still the folder that the second
    // case made.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("x.fre"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("ab"))));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("abc.fre"))).isDir());
}

TEST_F(DataFile, OlderFilesAreRecognisedByLengthAndOfferTheOlderProgram) {
    // No version text; 13107 bytes is a V101 file, which the built-in table does not accept.
    writeBytes(path(QStringLiteral("old.dat")), QByteArray(13107, '\0'));
    const auto before = snapshot();
    prompts.answer(Answer::No);
    EXPECT_FALSE(open(QStringLiteral("old.dat")));
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text,
              QStringLiteral("This program cannot handle this version. Do you want to start the "
                             "program version that can?\r\nData file version: V1.01\r\n"
                             "Program version: V2.00"));
    EXPECT_EQ(prompts.shown()[0].buttons, platform::Buttons::YesNo);
    expectUnchanged(*before);

    // Yes hands over to the older program listed for V101 and ends this one.
    state->Versions.FirmPairs = {QStringLiteral("V200"), QStringLiteral("V200"),
                                 QStringLiteral("V101"), QStringLiteral("V101")};
    prompts.answer(Answer::Yes);
    EXPECT_FALSE(open(QStringLiteral("old.dat")));
    ASSERT_EQ(processes.started.size(), 1u);
    EXPECT_EQ(processes.started[0].program,
              root.path() + QStringLiteral("/V101/") + OwnExecutableName());
    EXPECT_EQ(processes.exitCodes, std::vector<int>{0});
    expectUnchanged(*before);

    // A table that admits V101 reads it with the current layout, the missing end as zeros.
    state->Versions.FirmPairs << QStringLiteral("V200") << QStringLiteral("V101");
    ASSERT_TRUE(open(QStringLiteral("old.dat")));
    EXPECT_EQ(QByteArray(state->CurConfig.Version.raw()), QByteArray("V200"));
    EXPECT_EQ(state->CurConfig.ChannelCount, 0);
}

TEST_F(DataFile, UnknownLengthWithoutVersionTextIsRefusedWithItsMessage) {
    // 5000 bytes of 'x' have no version text and match no known length, so the message is text
    // 9065 from the language table. The emptiness check catches a missing text.
    writeBytes(path(QStringLiteral("odd.dat")), QByteArray(5000, 'x'));
    const auto before = snapshot();
    prompts.answer(Answer::Ok);
    EXPECT_FALSE(open(QStringLiteral("odd.dat")));
    ASSERT_EQ(prompts.messageTexts().size(), 1u);
    EXPECT_EQ(prompts.messageTexts()[0], Lang(state->Language, 9065));
    EXPECT_FALSE(prompts.messageTexts()[0].isEmpty());
    expectUnchanged(*before);
}

TEST_F(DataFile, DamagedOrMissingFilesShowTheFileErrorAndKeepTheDocument) {
    saveChannels(QStringLiteral("good.dat"), {1, 2, 3});
    const QByteArray good = fileBytes(path(QStringLiteral("good.dat")));
    const QByteArray goodChannels = fileBytes(path(QStringLiteral("good.fre")));
    RadioConfig tooMany;
    ASSERT_TRUE(FromFileBytes(good, tooMany));
    // 900 is outside 0 to 758, so this record is refused even though everything else in it is
    // valid.
    tooMany.ChannelCount = 900;

    struct Case {
        const char* what;
        QString name;
        std::function<void()> prepare;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"mistyped name", QStringLiteral("nosuch.dat"), [] {}, "The data file (.dat) does not exist."},
        {"a folder", QStringLiteral("folder.dat"), [&] { QDir().mkdir(path(QStringLiteral("folder.dat"))); },
         "The data file (.dat) is a folder, not a file."},
        {"ChannelCount 900", QStringLiteral("many.dat"),
         [&] { writeDocument(path(QStringLiteral("many.dat")), tooMany, {}); },
         "The data file (.dat) is damaged: its channel count is not from 0 to 758."},
        {"channel file shorter than the count", QStringLiteral("short.dat"),
         [&] {
             writeBytes(path(QStringLiteral("short.dat")), good);
             // 2 × 89 + 50 = 228 bytes is less than the 267 bytes that three channels need.
             writeBytes(path(QStringLiteral("short.fre")), goodChannels.left(2 * 89 + 50));
         },
         "The channel file (.fre) is too short: it is damaged or incomplete."},
        {"channel file missing", QStringLiteral("lone.dat"),
         [&] { writeBytes(path(QStringLiteral("lone.dat")), good); },
         "The channel file (.fre) does not exist."},
        {"V200 record cut short", QStringLiteral("cut.dat"),
         [&] { writeBytes(path(QStringLiteral("cut.dat")), good.left(13000)); },
         "The data file (.dat) is too short: it is damaged or incomplete."},
    };
    // The document gets its own channel and name, so an open that overwrote them before failing
    // would be caught.
    state->CurConfig.ChannelCount = 0;
    addChannels({42});
    state->CurFileName = QStringLiteral("current.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.prepare();
        const auto before = snapshot();
        prompts.clear();
        prompts.answer(Answer::Ok);
        EXPECT_FALSE(open(c.name));
        ASSERT_EQ(prompts.messageTexts().size(), 1u);
        EXPECT_EQ(prompts.messageTexts()[0], fileError(path(c.name), c.cause));
        expectUnchanged(*before);
        EXPECT_TRUE(processes.exitCodes.empty());  // the program goes on
    }
    // Reading never creates a file.
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nosuch.dat"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("nosuch.fre"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("lone.fre"))));
}

// Permissions and read-only folders: root reads and writes regardless, so these causes
// show only for an ordinary user.
TEST_F(DataFile, PermissionsAndReadOnlyFoldersAreNamedAsTheCause) {
    // Root ignores permission bits, so no permission or read-only cause could appear.
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, who may read and write any file and folder: "
                        "no permission or read-only cause can occur";
    saveChannels(QStringLiteral("perm.dat"), {1, 2});
    QDir().mkdir(path(QStringLiteral("ro")));
    const QString data = path(QStringLiteral("perm.dat"));
    const QString channels = path(QStringLiteral("perm.fre"));
    const QByteArray dataBefore = fileBytes(data);
    const QByteArray channelsBefore = fileBytes(channels);
    // The read-only mode keeps the execute bit, which a folder needs to be entered. The write-only
    // mode takes away reading.
    constexpr auto kReadOnly = QFile::ReadOwner | QFile::ExeOwner;
    constexpr auto kWriteOnly = QFile::WriteOwner;

    struct Case {
        const char* what;
        QString restricted;
        QFile::Permissions permissions;
        std::function<bool()> run;
        QString shownPath;
        const char* cause;
    };
    const std::vector<Case> cases = {
        {"open, data file unreadable", data, kWriteOnly, [&] { return open(QStringLiteral("perm.dat")); },
         data, "The data file (.dat) cannot be read: you have no permission to read it."},
        {"open, channel file unreadable", channels, kWriteOnly,
         [&] { return open(QStringLiteral("perm.dat")); }, data,
         "The channel file (.fre) cannot be read: you have no permission to read it."},
        {"save, data file read-only", data, kReadOnly, [&] { return save(QStringLiteral("perm.dat")); },
         data, "The data file (.dat) cannot be written: you have no permission to change it."},
        {"save, channel file read-only", channels, kReadOnly,
         [&] { return save(QStringLiteral("perm.dat")); }, channels,
         "The channel file (.fre) cannot be written: you have no permission to change it."},
        {"save into a read-only folder", path(QStringLiteral("ro")), kReadOnly,
         [&] { return save(QStringLiteral("ro/new.dat")); }, path(QStringLiteral("ro/new.dat")),
         "The data file (.dat) cannot be written: its folder is read-only."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QFile::Permissions before = QFile::permissions(c.restricted);
        ASSERT_TRUE(QFile::setPermissions(c.restricted, c.permissions));
        prompts.clear();
        prompts.answer(Answer::Ok);
        EXPECT_FALSE(c.run());
        // The permissions are restored before the ASSERT, so a failed assertion cannot leave the
        // file or folder restricted for the cases that follow.
        QFile::setPermissions(c.restricted, before);
        ASSERT_EQ(prompts.messageTexts().size(), 1u);
        EXPECT_EQ(prompts.messageTexts()[0], fileError(c.shownPath, c.cause));
        EXPECT_EQ(fileBytes(data), dataBefore);
        EXPECT_EQ(fileBytes(channels), channelsBefore);
    }
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("ro/new.dat"))));
}

// A full disk cannot be had in a test: Qt's report of a write that found no room, and what
// the message makes of it.
TEST_F(DataFile, ANoRoomReportReadsAsAFullDisk) {
    QFile full(QStringLiteral("/dev/full"));
    // Writing to /dev/full fails with ENOSPC. Unbuffered makes the write reach the device at once,
    // so write() itself returns -1.
    if (full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        EXPECT_EQ(full.write("x", 1), -1);
        EXPECT_EQ(full.error(), QFileDevice::ResourceError) << "how Qt reports ENOSPC";
    }
    const QString target = path(QStringLiteral("abc.dat"));
    // WriteFault sorts Qt's errors into causes: ResourceError becomes a full disk, and WriteError
    // becomes a file that cannot be written.
    EXPECT_EQ(WriteFault(target, QFileDevice::ResourceError), FileFault::DiskFull);
    EXPECT_EQ(WriteFault(target, QFileDevice::WriteError), FileFault::Unwritable);
    EXPECT_EQ(FileFaultText(state->Language, {DocumentFile::Channel, FileFault::DiskFull}),
              QStringLiteral("The channel file (.fre) cannot be written: the disk is full."));
}

TEST_F(DataFile, CausesFollowTheInterfaceLanguage) {
    SetLanguage(state->Language, kLangChinese);
    saveChannels(QStringLiteral("lone.dat"), {1});
    QFile::remove(path(QStringLiteral("lone.fre")));
    prompts.answer(Answer::Ok);
    EXPECT_FALSE(open(QStringLiteral("lone.dat")));
    EXPECT_EQ(prompts.messageTexts(),
              std::vector<QString>{QStringLiteral("文件错误。\r\n") +
                                   QDir::toNativeSeparators(path(QStringLiteral("lone.dat"))) +
                                   QStringLiteral("\r\n信道文件（.fre）不存在。")});

    // Every cause names its file in both languages.
    for (int fault = 0; fault <= static_cast<int>(FileFault::NoChannelFileName); ++fault) {
        for (const int16_t lang : {kLangEnglish, kLangChinese}) {
            SetLanguage(state->Language, lang);
            for (const auto& [file, name] :
                 {std::pair{DocumentFile::Data, QStringLiteral(".dat")},
                  std::pair{DocumentFile::Channel, QStringLiteral(".fre")}}) {
                const QString text =
                    FileFaultText(state->Language, {file, static_cast<FileFault>(fault)});
                EXPECT_TRUE(text.contains(name) && !text.contains(u'%')) << fault << ' ' << lang;
            }
        }
    }
}

TEST_F(DataFile, BadChannelNumbersAreDroppedAndABadBandReadsAsZero) {
    RadioConfig config = state->CurConfig;
    config.Band = 7;
    std::vector<ChannelRecord> channels;
    // Band 7 is unknown. Channel numbers 0, 759 and -3 are out of range, and the second 5 is a
    // repeat, so only 5, 2 and 758 remain.
    for (int number : {5, 0, 759, 5, 2, -3, 758}) {
        channels.push_back(DefaultChannelRecord(number, QStringLiteral("145")));
    }
    config.ChannelCount = static_cast<int16_t>(channels.size());
    writeDocument(path(QStringLiteral("bad.dat")), config, channels);

    setBand(1);
    ASSERT_TRUE(open(QStringLiteral("bad.dat")));
    EXPECT_EQ(state->CurConfig.ChannelCount, 3);
    EXPECT_EQ(state->ChannelTable[0].Number, 5);
    EXPECT_EQ(state->ChannelTable[1].Number, 2);
    EXPECT_EQ(state->ChannelTable[2].Number, 758);
    EXPECT_EQ(state->CurBand, 0);
    // Dropping the bad records during the open does not mark the document as modified.
    EXPECT_FALSE(IsModified(*state));
}

TEST_F(DataFile, NewFileMakesNewDataAndRedrawsTheList) {
    saveChannels(QStringLiteral("abc.dat"), {4, 5});
    // NewFile replaces the saved two-channel document with new data called new.dat, which has one
    // channel, and redraws the list once.
    NewFile(*state, hooks);
    EXPECT_EQ(hooks.reShowListByData, 1);
    EXPECT_EQ(state->CurFileName, QStringLiteral("new.dat"));
    EXPECT_EQ(state->IsNewFile, -1);
    EXPECT_EQ(state->CurConfig.ChannelCount, 1);
}

}  // namespace
