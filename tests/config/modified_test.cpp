// Whether the data count as modified: every compared field flips it, the deliberate
// omissions do not.
#include "config/data_file.h"
#include "config/defaults.h"
#include "config/modified.h"
#include "config/new_file_data.h"
#include "support/document_fixture.h"

#include <gtest/gtest.h>

using namespace config;
using testing_support::DocumentFixture;

namespace {

class Modified : public ::testing::Test, public DocumentFixture {
protected:
    Modified() {
        state->NoInitTemplate = 1;
        NewFileData(*state);
        state->CurConfig.ChannelCount = 0;
        addChannels({1, 5, 3});
        state->CurConfig.Signal.Dtmf.Code[2].Len = 3;
        state->CurConfig.Signal.Dtmf.Code[2].Text.assign("123", TextFill::SpaceFilled);
        state->CurConfig.Signal.FiveTone.List[4].Length = 2;
        state->CurConfig.Signal.FiveTone.List[4].Code.assign("12", TextFill::SpaceFilled);
        state->CurConfig.Signal.FiveTone.OwnIdLength = 5;
        state->CurConfig.Signal.FiveTone.OwnId.assign("12345");
        SnapshotToSaved(*state);
    }
    RadioConfig& cur() { return state->CurConfig; }
};

TEST_F(Modified, EveryComparedFieldCounts) {
    const std::vector<std::pair<const char*, std::function<void(AppState&)>>> edits = {
        {"ChannelCount", [](AppState& s) { s.CurConfig.ChannelCount = 2; }},
        {"5-tone decode time", [](AppState& s) { s.CurConfig.FiveToneDecodeTime = 9; }},
        {"channel frequency", [](AppState& s) { s.ChannelTable[1].RxFreq.assign("014650000"); }},
        {"channel name", [](AppState& s) { s.ChannelTable[2].Name.assign("AB"); }},
        {"channel CustomCtcss", [](AppState& s) { s.ChannelTable[0].CustomCtcss = 885; }},
        {"channel number gone", [](AppState& s) { s.ChannelTable[1].Number = 9; }},
        {"limit channel", [](AppState& s) { s.CurConfig.LimitChannel[9].InUse = 1; }},
        {"limit channel number", [](AppState& s) { s.CurConfig.LimitChannel[0].Number = 4; }},
        {"hyper channel 12", [](AppState& s) { s.CurConfig.BandRec[1].Hyper[11].Step = 3; }},
        {"band settings", [](AppState& s) { s.CurConfig.BandRec[0].BandSettings[20] = 1; }},
        {"PerBand", [](AppState& s) { s.CurConfig.PerBand[1] = 1; }},
        {"event newest", [](AppState& s) { s.CurConfig.EventRing.Newest = 3; }},
        {"event record", [](AppState& s) { s.CurConfig.EventRing.Record[4].assign("A1"); }},
        {"DTMF separator", [](AppState& s) { s.CurConfig.Signal.Dtmf.Separator = 15; }},
        {"DTMF own ID", [](AppState& s) { s.CurConfig.Signal.Dtmf.OwnId.assign("001"); }},
        {"DTMF code digit", [](AppState& s) { s.CurConfig.Signal.Dtmf.Code[2].Text.bytes[2] = '9'; }},
        {"DTMF decode response", [](AppState& s) { s.CurConfig.Signal.Dtmf.DecodeResponse = 1; }},
        {"2-tone decode tone", [](AppState& s) { s.CurConfig.Signal.TwoTone.DecodeTone1 = 1000; }},
        {"2-tone tone D", [](AppState& s) { s.CurConfig.Signal.TwoTone.ToneD = 1000; }},
        {"2-tone format", [](AppState& s) { s.CurConfig.Signal.TwoTone.DecodeFormat = 3; }},
        {"2-tone entry flag", [](AppState& s) { s.CurConfig.Signal.TwoTone.Entry[7].Flag = 0; }},
        {"2-tone entry tone", [](AppState& s) { s.CurConfig.Signal.TwoTone.Entry[0].Tone2 = 1; }},
        {"2-tone entry name", [](AppState& s) { s.CurConfig.Signal.TwoTone.Entry[3].Name.assign("X"); }},
        {"5-tone user standard", [](AppState& s) { s.CurConfig.Signal.FiveTone.UserToneStandard[3] = 1; }},
        {"5-tone own ID", [](AppState& s) { s.CurConfig.Signal.FiveTone.OwnId.bytes[4] = '9'; }},
        {"5-tone Setting23", [](AppState& s) { s.CurConfig.Signal.FiveTone.Setting23 = 1; }},
        {"5-tone info text", [](AppState& s) { s.CurConfig.Signal.FiveTone.Info[0].Text.assign("T"); }},
        {"5-tone list code", [](AppState& s) { s.CurConfig.Signal.FiveTone.List[4].Code.bytes[1] = '7'; }},
        {"5-tone list flag", [](AppState& s) { s.CurConfig.Signal.FiveTone.List[4].Flag = 0; }},
        {"5-tone list name", [](AppState& s) { s.CurConfig.Signal.FiveTone.List[4].Name.assign("N"); }},
        {"5-tone PTT-ID name", [](AppState& s) { s.CurConfig.Signal.FiveTone.PttIdEnd.Name.assign("P"); }},
        {"TV list", [](AppState& s) { s.CurConfig.FreqList[3].Flag = 1; }},
        {"option item", [](AppState& s) { s.CurConfig.Signal.Option.Item[34] = 1; }},
        {"power-on text", [](AppState& s) { s.CurConfig.Signal.Option.PowerOnText.assign("Hello"); }},
        {"scrambler", [](AppState& s) { s.CurConfig.Signal.Option.CustomScramble2 = 5; }},
        {"beep volume", [](AppState& s) { s.CurConfig.BeepVolume = 2; }},
        {"book call ID", [](AppState& s) { s.CurConfig.CommBook[99].CallId.assign("12"); }},
        {"scan priority", [](AppState& s) { s.CurConfig.Signal.Scan.Priority2 = 4; }},
        {"alert code", [](AppState& s) { s.CurConfig.Signal.Alert.Code = 4; }},
    };
    EXPECT_FALSE(IsModified(*state));
    for (const auto& [what, edit] : edits) {
        RestoreFromSaved(*state);
        edit(*state);
        EXPECT_TRUE(IsModified(*state)) << what;
    }
}

TEST_F(Modified, OmissionsAndTextPaddingDoNotCount) {
    const std::vector<std::pair<const char*, std::function<void(AppState&)>>> edits = {
        {"name padding", [](AppState& s) {
             s.ChannelTable[0].Name.assign("AB");
             s.SavedChannelTable[0].Name.assign("AB", TextFill::SpaceFilled);
         }},
        {"DCS high parts", [](AppState& s) {
             s.ChannelTable[0].TxDcsHigh = 1;
             s.CurConfig.LimitChannel[0].RxDcsHigh = 1;
         }},
        {"slot order", [](AppState& s) { std::swap(s.ChannelTable[0], s.ChannelTable[2]); }},
        {"stale slot", [](AppState& s) { s.ChannelTable[3].Number = 77; }},
        {"Version and Band", [](AppState& s) {
             s.CurConfig.Version.assign("V101");
             s.CurConfig.Band = 1;
         }},
        {"book numbering", [](AppState& s) { s.CurConfig.CommBook[5].Number = 50; }},
        {"code past its length", [](AppState& s) {
             s.CurConfig.Signal.Dtmf.Code[2].Text.bytes[3] = '9';
             s.CurConfig.Signal.FiveTone.List[4].Code.bytes[2] = '9';
             s.CurConfig.Signal.FiveTone.OwnId.bytes[5] = '9';
         }},
    };
    for (const auto& [what, edit] : edits) {
        RestoreFromSaved(*state);
        edit(*state);
        EXPECT_FALSE(IsModified(*state)) << what;
    }
}

TEST_F(Modified, SavingMakesTheDataUnmodified) {
    cur().Signal.Dtmf.Separator = 15;
    ASSERT_TRUE(IsModified(*state));
    state->CurFileName = path(QStringLiteral("m.dat"));
    ASSERT_TRUE(SaveFile(*state, prompts));
    EXPECT_FALSE(IsModified(*state));
}

}  // namespace
