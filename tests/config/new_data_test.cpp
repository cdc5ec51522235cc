// New configuration data: the built-in defaults, the channel records the program builds,
// and the templates of the Init folder.
#include "config/data_file.h"
#include "config/defaults.h"
#include "config/modified.h"
#include "config/new_file_data.h"
#include "config/record_io.h"
#include "config/version_table.h"
#include "support/bytes.h"
#include "support/document_fixture.h"
#include "support/qt_printers.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace config;
using testing_support::Bytes;
using testing_support::DocumentFixture;

namespace {

QByteArray Raw(const ChannelRecord& r) { return r.RxFreq.raw(); }

TEST(Defaults, TwoToneBlockInItsFileForm) {
    RadioConfig c;
    SetConfigDefaults(c);
    const QByteArray bytes = ToFileBytes(c.Signal.TwoTone);
    EXPECT_EQ(bytes.left(24), Bytes({12, 145, 36, 65, 0, 58, 72, 20, 52, 0, 0, 0, 145, 12, 65, 36,
                                     121, 24, 214, 79, 5, 5, 10, 0}));
    // Entry 1 holds the own signal, entries 2..24 are cleared.
    EXPECT_EQ(bytes.mid(24, 10), Bytes({0, 0, 58, 72, 20, 52, 12, 145, 36, 65}));
    for (int e = 1; e < 24; ++e)
        EXPECT_EQ(bytes.mid(24 + 17 * e, 10), Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0})) << e;
}

TEST(Defaults, BlocksAndWhatTheyLeaveAsTheyWere) {
    RadioConfig c;
    c.Signal.TwoTone.Entry[5].Name.assign("CALL");
    c.Signal.FiveTone.List[9].Name.assign("BASE");
    c.Signal.FiveTone.Info[3].Text.assign("INFO");
    c.Signal.FiveTone.PttIdBegin.Code.assign("12345");
    c.LimitChannel[2].RxFreq.assign("014500000");
    c.LimitChannel[2].InUse = 1;
    SetConfigDefaults(c);

    EXPECT_EQ(c.Signal.TwoTone.Entry[5].Name.raw(), QByteArray("CALL\0  ", 7));
    EXPECT_EQ(c.Signal.FiveTone.List[9].Name.raw(), QByteArray("BASE\0  ", 7));
    EXPECT_EQ(c.Signal.FiveTone.Info[3].Text.raw(), QByteArray("INFO\0  ", 7));
    EXPECT_EQ(c.Signal.FiveTone.PttIdBegin.Code.raw().left(5), QByteArray("12345"));
    EXPECT_EQ(c.LimitChannel[2].RxFreq.raw(), QByteArray("014500000"));
    EXPECT_EQ(c.LimitChannel[2].InUse, 0);
    EXPECT_EQ(c.LimitChannel[2].Number, 3);

    const DtmfSettings& d = c.Signal.Dtmf;
    EXPECT_EQ(d.Code[15].Text.raw(), QByteArray(24, ' '));
    EXPECT_EQ(d.OwnId.raw(), QByteArray("000"));
    EXPECT_EQ(std::vector<int>({d.SendTime, d.PttIdMode, d.Separator, d.GroupChar,
                                d.FirstDigitDelay, d.PreSendDelay, d.PostSendDelay, d.PauseTime}),
              std::vector<int>({1, 3, 14, 10, 20, 1, 20, 10}));
    const FiveToneSettings& f = c.Signal.FiveTone;
    EXPECT_EQ(f.OwnToneMs, 70);
    EXPECT_EQ(f.AniSeparator, 13);
    EXPECT_EQ(f.List[99].Flag, 1);
    EXPECT_EQ(f.List[99].Code.raw(), QByteArray(40, ' '));
    EXPECT_EQ(f.UserToneStandard[0], 24000);
    EXPECT_EQ(f.UserToneStandard[15], 9300);
    EXPECT_EQ(c.FiveToneDecodeTime, 2);
    EXPECT_EQ(c.Signal.Option.Item[OptionItem::LongPressTime], 10);
    EXPECT_EQ(c.Signal.Option.PowerOnText.raw(), QByteArray("Welcome       "));
    EXPECT_EQ(c.Signal.Scan.HangA + c.Signal.Scan.HangB, 10);
    EXPECT_EQ(c.Signal.Alert.PreAlertTime, 1);
    EXPECT_EQ(c.Signal.Alert.LoneWorkTime, 5);
    EXPECT_EQ(c.CommBook[37].Number, 37);
    EXPECT_EQ(c.CommBook[37].CallId.raw(), QByteArray("\0    ", 5));
    EXPECT_EQ(c.EventRing.Record[15].raw(), QByteArray("\0       ", 8));

    // Hyper channels 1..6 and 7..12 of both bands at 108, 220, 350, 400, 136, 400 MHz.
    const char* hyperRx[6] = {"010800000", "022000000", "035000000",
                              "040000000", "013600000", "040000000"};
    for (int band = 0; band < 2; ++band) {
        for (int n = 0; n < 12; ++n) {
            const ChannelRecord& h = c.BandRec[band].Hyper[n];
            EXPECT_EQ(Raw(h), QByteArray(hyperRx[n % 6])) << band << ' ' << n;
            EXPECT_EQ(h.Number, n + 1);
        }
        EXPECT_EQ(c.BandRec[band].BandSettings[8], 4);
        EXPECT_EQ(c.BandRec[band].BandSettings[14], 1);
    }
    RadioConfig list;
    SetFreqListDefaults(list);
    EXPECT_EQ(list.FreqList[0].Freq.raw(), QByteArray("00000000"));
    EXPECT_EQ(list.FreqList[128].Number, 129);
    EXPECT_EQ(list.FreqList[128].Flag, 1);
    EXPECT_EQ(list.FreqList[128].Freq.raw(), QByteArray("01080000"));
}

TEST(Defaults, ChannelRecordBuilders) {
    const ChannelRecord added = DefaultChannelRecord(9, QStringLiteral("430"));
    EXPECT_EQ(ToFileBytes(added).left(31),
              QByteArray("\x09\x00\x01\x00\x01\x00" "043000000" "000000000" "\0      ", 31));
    EXPECT_EQ(added.TxCtcss, 20);
    EXPECT_EQ(added.RxCtcss, 20);
    EXPECT_EQ(added.CustomCtcss, 1511);

    const ChannelRecord empty = NewEmptyChannel(4);
    EXPECT_EQ(empty.InUse, 0);
    EXPECT_EQ(empty.ScanAdd, 1);
    EXPECT_EQ(Raw(empty), QByteArray("FFFFFFFFF"));
    EXPECT_EQ(empty.CustomCtcss, 0);
    EXPECT_EQ(empty.TxCtcss, 20);
}

TEST(Defaults, NewChannelForEachPage) {
    DocumentFixture fx;
    AppState& s = *fx.state;
    struct Case {
        int16_t set;
        int number;
        bool stored;
    };
    const Case cases[] = {{ChannelSet::Normal, 758, true}, {ChannelSet::Normal, 759, false},
                          {ChannelSet::Limit, 10, true},   {ChannelSet::Limit, 11, false},
                          {ChannelSet::Hyper2, 12, true},  {ChannelSet::Hyper1, 13, false}};
    for (const Case& c : cases) {
        s.CurChannelSet = c.set;
        EXPECT_EQ(NewChannelForSet(s, c.number), c.stored) << c.set << ' ' << c.number;
    }
    ASSERT_EQ(s.CurConfig.ChannelCount, 1);
    const ChannelRecord& normal = s.ChannelTable[0];
    EXPECT_EQ(Raw(normal), QByteArray("014400000"));  // the middle of 108..180 MHz
    EXPECT_EQ(normal.InUse, 1);
    EXPECT_EQ(normal.ScanAdd, 0);
    EXPECT_EQ(normal.TxCtcss, 0);
    EXPECT_EQ(normal.CustomCtcss, 1511);
    EXPECT_EQ(s.CurConfig.LimitChannel[9].InUse, 1);
    EXPECT_EQ(s.CurConfig.BandRec[1].Hyper[11].ScanAdd, 0);

    s.CurChannelSet = ChannelSet::Normal;
    s.CurConfig.ChannelCount = 758;
    EXPECT_FALSE(NewChannelForSet(s, 5));
    EXPECT_FALSE(AddChannel(s, 5, QStringLiteral("145"), 0, 0));
    EXPECT_EQ(s.CurConfig.ChannelCount, 758);
}

TEST(Defaults, CtcssTextAndListItems) {
    const std::pair<const char*, const char*> ctcss[] = {
        {"62.5", "62.5"}, {"254.1", "254.1"}, {"254.2", "151.1"}, {"100", "100.0"},
        {"", "151.1"},    {"abc", "151.1"},   {"62.4", "151.1"},  {"88.55", "88.6"}};
    for (const auto& [in, out] : ctcss)
        EXPECT_EQ(CheckCtcssText(QString::fromLatin1(in)), QString::fromLatin1(out)) << in;

    const QStringList items = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(ComboItemOrDefault(1, items, 0), QStringLiteral("b"));
    EXPECT_EQ(ComboItemOrDefault(-1, items, 2), QStringLiteral("c"));
    EXPECT_EQ(ComboItemOrDefault(3, items, 0), QStringLiteral("a"));
    EXPECT_EQ(ComboItemOrDefault(3, items, 7), QString());
}

// ---- Templates -------------------------------------------------------------------------

class Templates : public ::testing::Test, public DocumentFixture {
protected:
    QString initPath(const QString& name) const { return programDir + QStringLiteral("/Init/") + name; }

    // A template whose settings carry `beepVolume` as a mark and whose channels have
    // these numbers in this order.
    void writeTemplate(const QString& name, int beepVolume, std::initializer_list<int> numbers) {
        QDir().mkpath(programDir + QStringLiteral("/Init"));
        RadioConfig c;
        SetConfigDefaults(c);
        c.Version.assign("V200");
        c.Band = 1;  // ignored: the document keeps CurBand
        c.BeepVolume = static_cast<int16_t>(beepVolume);
        std::vector<ChannelRecord> channels;
        for (int n : numbers)
            channels.push_back(DefaultChannelRecord(n, QString::number(150 + n)));
        c.ChannelCount = static_cast<int16_t>(channels.size());
        writeDocument(initPath(name), c, channels);
    }

    std::vector<int> channelNumbers() const {
        std::vector<int> out;
        for (int i = 0; i < state->CurConfig.ChannelCount; ++i)
            out.push_back(state->ChannelTable[i].Number);
        return out;
    }

    void expectNewDocument() const {
        EXPECT_EQ(state->CurFileName, QStringLiteral("new.dat"));
        EXPECT_EQ(state->CurBookFileName, QStringLiteral("new.cb"));
        EXPECT_EQ(state->IsNewFile, -1);
        EXPECT_EQ(state->CurBand, 0);
        EXPECT_FALSE(IsModified(*state));
        EXPECT_TRUE(prompts.shown().empty());
    }
};

TEST_F(Templates, ModelTemplateKeepsChannelsOneToFourUnlessAllAreWanted) {
    writeTemplate(QStringLiteral("319KEN_0.dat"), 3, {1, 2, 5, 3});
    NewFileData(*state);
    EXPECT_EQ(channelNumbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(state->CurConfig.BeepVolume, 3);
    EXPECT_EQ(Raw(state->ChannelTable[2]), QByteArray("015300000"));
    expectNewDocument();

    for (int16_t AppState::*flag : {&AppState::FactoryFresFlag, &AppState::FactoryInitFlag}) {
        auto& s = *state;
        s.FactoryFresFlag = s.FactoryInitFlag = 0;
        s.*flag = -1;
        NewFileData(s);
        EXPECT_EQ(channelNumbers(), (std::vector<int>{1, 2, 5, 3}));
    }
}

TEST_F(Templates, WithoutModelTemplateTheFixedOneGivesEverythingButItsChannels) {
    writeTemplate(QStringLiteral("319KEN_0.dat"), 3, {2, 3, 4});
    setBand(1);  // there is no 319KEN_1.dat
    NewFileData(*state);
    EXPECT_EQ(channelNumbers(), std::vector<int>{1});
    EXPECT_EQ(Raw(state->ChannelTable[0]), QByteArray("043000000"));
    EXPECT_EQ(state->CurConfig.BeepVolume, 3);
    EXPECT_EQ(state->CurBand, 1);
    EXPECT_FALSE(IsModified(*state));

    // A radio's model text picks its own template, and only when it is a safe file name.
    setBand(0);
    writeTemplate(QStringLiteral("AB12_0.dat"), 4, {1, 2});
    state->ModelCode = QStringLiteral("AB12");
    NewFileData(*state);
    EXPECT_EQ(state->CurConfig.BeepVolume, 4);
    EXPECT_EQ(channelNumbers(), (std::vector<int>{1, 2}));

    writeTemplate(QStringLiteral("../Init/AB12_0.dat"), 5, {1, 2});  // the same file
    for (const char* code : {"../Init/AB12", "AB 12", "AB12\\", ""}) {
        state->ModelCode = QString::fromLatin1(code);
        EXPECT_EQ(ModelTemplatePath(*state), QString()) << code;
        NewFileData(*state);
        EXPECT_EQ(state->CurConfig.BeepVolume, 3) << code;  // the fixed template
        EXPECT_EQ(channelNumbers(), std::vector<int>{1}) << code;
    }
}

TEST_F(Templates, WithoutInitFolderTheDefaultsStandAndNothingIsCreated) {
    state->CurConfig.Signal.TwoTone.Entry[3].Name.assign("KEPT");
    NewFileData(*state);
    EXPECT_EQ(channelNumbers(), std::vector<int>{1});
    EXPECT_EQ(Raw(state->ChannelTable[0]), QByteArray("043000000"));
    EXPECT_EQ(state->CurConfig.Signal.TwoTone.Entry[3].Name.raw(), QByteArray("KEPT\0  ", 7));
    EXPECT_EQ(state->CurConfig.Signal.Dtmf.Separator, 14);
    expectNewDocument();
    EXPECT_FALSE(QFileInfo::exists(programDir + QStringLiteral("/Init")));

    // An Init folder whose templates are missing or damaged changes nothing either.
    QDir().mkpath(programDir + QStringLiteral("/Init"));
    writeBytes(initPath(QStringLiteral("319KEN_0.dat")), QByteArray(100, 'x'));
    NewFileData(*state);
    EXPECT_EQ(channelNumbers(), std::vector<int>{1});
    expectNewDocument();
    EXPECT_FALSE(QFileInfo::exists(initPath(QStringLiteral("319KEN_0.fre"))));
}

TEST_F(Templates, NewClearsTheDocumentState) {
    state->RadioKilled = state->RadioStunned = -1;
    state->GridPasteReady = -1;
    state->CurFileName = QStringLiteral("/x/old.dat");
    state->IsNewFile = 0;
    NewFileData(*state);
    EXPECT_EQ(state->RadioKilled, 0);
    EXPECT_EQ(state->RadioStunned, 0);
    EXPECT_EQ(state->GridPasteReady, 0);
    expectNewDocument();
}

TEST_F(Templates, ShippedTemplatesOpenAsDataFiles) {
    for (int band : {0, 1}) {
        SCOPED_TRACE(band);
        const QString path = QStringLiteral(ZT_PROGRAM_DIR "/Init/319KEN_%1.dat").arg(band);
        ASSERT_TRUE(OpenFile(*state, path, prompts, processes, hooks));
        EXPECT_EQ(state->CurBand, band);
        EXPECT_GE(state->CurConfig.ChannelCount, 5);
        // Every channel lies in a transmit range of its band variant.
        for (int i = 0; i < state->CurConfig.ChannelCount; ++i) {
            const double mhz = Raw(state->ChannelTable[i]).toDouble() / 100000;
            bool inTx = false;
            for (int k = 0; k < 4; ++k)
                inTx |= mhz >= state->Ranges.TxLowLimit[k] && mhz <= state->Ranges.TxHighLimit[k];
            EXPECT_TRUE(inTx) << mhz;
        }
    }
    // The program folder of the build loads them on New.
    state->Language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
    setBand(1);
    NewFileData(*state);
    EXPECT_EQ(channelNumbers(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(state->CurBand, 1);
}

// The radio identifies itself as "WM319KE"; the identification stores that text as the
// model code. New must not fall back to the fixed template's single channel afterwards.
TEST_F(Templates, NewGivesTheSameDocumentBeforeAndAfterTheRadioIdentifiesItself) {
    state->Language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
    for (int band : {0, 1}) {
        SCOPED_TRACE(band);
        setBand(band);
        state->ModelCode = QString::fromLatin1(kProgramModelCode);
        NewFileData(*state);
        const RadioConfig before = state->CurConfig;
        const ChannelArray channelsBefore = state->ChannelTable;
        ASSERT_EQ(channelNumbers(), (std::vector<int>{1, 2, 3, 4}));

        state->ModelCode = QStringLiteral("WM319KE");
        ASSERT_TRUE(QFileInfo(ModelTemplatePath(*state)).isFile()) << ModelTemplatePath(*state).toStdString();
        NewFileData(*state);
        EXPECT_TRUE(state->CurConfig == before);
        EXPECT_TRUE(std::equal(state->ChannelTable.begin(),
                               state->ChannelTable.begin() + state->CurConfig.ChannelCount,
                               channelsBefore.begin()));
        EXPECT_FALSE(IsModified(*state));
    }
}

}  // namespace
