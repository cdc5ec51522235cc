// Channels made by Apply with every item selected go into the radio's memory image without
// a message and come back equal.
#include "channels/batch_apply.h"
#include "config/channel_ops.h"
#include "config/channel_vocabulary.h"
#include "config/frequency_text.h"
#include "config/ui_language.h"
#include "link/channel_codec.h"
#include "link/image_codec.h"
#include "support/image_fixture.h"
#include "support/recording_hooks.h"
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace {

using channels::Stepping;

// Every item is selected over channels 1 to 24 and the result goes through the image encoder and
// decoder by frequency. Each channel must come back equal to what Apply made, apart from the two
// DCS high fields. The three scripted values feed the random encode tones.
TEST(BatchApplyImage, EveryItemEncodesAndDecodesBackEqual) {
    testing_support::ImageFixture f;
    testing_support::RecordingHooks hooks;
    testing_support::ScriptedRandomNumbers random({0.1, 0.5, 0.9});
    radiolink::InitCommData(f.image());
    // OK boxes would be answered if any appeared, so a stray message cannot block the run, yet the
    // test still requires that none was shown.
    f.prompts.acknowledgeOkBoxes();
    config::AppState& state = f.state();
    const config::LangLookup lang = config::LangLookupOf(state.Language);
    const config::FrequencyChecks checks(state.Ranges, state.Hyper, f.prompts, lang);

    channels::BatchItemFlags items{};
    items.fill(1);
    channels::BatchValues v;
    v.AllChannels = false;
    v.First = QStringLiteral("1");
    v.Last = QStringLiteral("24");
    v.RxStart = QStringLiteral("145.00625");
    v.RxStep = QStringLiteral("6.25");
    v.TxMode = 1;
    v.TxOffset = QStringLiteral("0.60000");
    v.ToneItems = QStringList{lang(4070)} + config::CtcssToneTexts() + QStringList{lang(4030)} +
                  config::DcsEditorTexts();
    // Decode tone starts at list position 40 and steps up by 37 per channel; it is not random.
    v.Decode = {40, false, QStringLiteral("37"), Stepping::Up};
    v.EncodeEqualsDecode = false;
    // Random is on here, so the encode tones come from the scripted values and differ from the
    // stepped decode tones.
    v.Encode = {0, true, QStringLiteral("0"), Stepping::Up};
    v.NameMode = 1;
    v.NamePrefix = QStringLiteral("Rpt");
    // The ID keeps its typed width of three digits, so the names run Rpt098, Rpt099, Rpt100, as
    // checked below.
    v.IdStart = QStringLiteral("098");
    v.IdStep = QStringLiteral("1");
    v.Step = 4;
    v.Spacing = 2;
    v.Power = 1;
    v.OptSignal = 1;
    v.DtmfId = QStringLiteral("M3");
    v.Squelch = 3;
    v.PttId = 2;
    v.Scrambler = 5;
    v.BusyLock = 1;
    v.ScanSkip = 2;
    v.CustomCtcss = QStringLiteral("88.5");
    v.TxInhibit = v.Compander = v.Reverse = true;
    channels::ApplyBatch(state, items, v, checks, random, hooks);
    // The receive item is selected, so each of the 24 numbers was created.
    ASSERT_EQ(state.CurConfig.ChannelCount, 24);
    EXPECT_TRUE(f.prompts.shown().empty());
    const config::ChannelArray made = state.ChannelTable;

    f.comm().CommDataOK = -1;
    ASSERT_TRUE(radiolink::SetCommDataByFrequency(f.ctx()));
    EXPECT_TRUE(f.prompts.shown().empty());
    // Table and count are emptied so that every channel compared below is one the decoder rebuilt.
    state.ChannelTable = {};
    state.CurConfig.ChannelCount = 0;
    radiolink::GetCommDataByFrequency(f.ctx());
    for (int n = 1; n <= 24; ++n) {
        const config::ChannelRecord* back = config::PageChannel(state, config::ChannelSet::Normal, n);
        ASSERT_NE(back, nullptr) << n;
        config::ChannelRecord expected = made[static_cast<size_t>(n - 1)];
        expected.TxDcsHigh = back->TxDcsHigh;  // set by the encoder from the codes
        expected.RxDcsHigh = back->RxDcsHigh;
        EXPECT_EQ(*back, expected) << "channel " << n;
    }
    EXPECT_EQ(made[0].Name.raw(), "Rpt098 ");
    EXPECT_EQ(made[2].Name.raw(), "Rpt100 ");
    // Channel 2 is 145.00625 plus one 6.25 kHz step, 145.0125 MHz, held as nine digits in 10 Hz
    // units.
    EXPECT_EQ(made[1].RxFreq.raw(), "014501250");
}

}  // namespace
