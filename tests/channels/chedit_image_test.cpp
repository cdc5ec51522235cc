// A channel set through every control of the channel editor goes into the radio's memory
// image without a message and comes back equal.
#include "channels/FrmCHEdit.h"
#include "config/channel_ops.h"
#include "link/channel_codec.h"
#include "link/image_codec.h"
#include "platform/controls/combo_fill.h"
#include "support/dialog_probe.h"
#include "support/image_fixture.h"
#include "support/recording_hooks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The channel is filled through the editor's own controls and stored with OK. It is then encoded
// into the image, the table is cleared, and the channel is decoded back and compared field by
// field.
TEST(CheditImage, EveryControlSetEncodesAndDecodesBackEqual) {
    testing_support::ImageFixture f;
    testing_support::RecordingHooks hooks;
    // The image is prepared before anything is encoded into it.
    radiolink::InitCommData(f.image());
    f.prompts.acknowledgeOkBoxes();
    // Only entry 6 keeps Flag 0; the other 23 entries get 1, and the TwoToneId stored below comes
    // out as 6.
    for (int i = 0; i < 24; ++i)
        f.config().Signal.TwoTone.Entry[i].Flag = i == 6 ? 0 : 1;
    config::AppState& state = f.state();
    state.CurChannelSet = config::ChannelSet::Normal;
    state.Edit.CurChannelNo = 3;
    const platform::TextCodec codec;
    channels::FrmCHEdit w(state, hooks, f.prompts, codec);
    const auto box = [&](const char* name, const char* text) {
        w.findChild<QLineEdit*>(QLatin1String(name))->setText(QString::fromLatin1(text));
    };
    const auto choose = [&](const char* name, int item) {
        platform::controls::SelectComboIndex(w.findChild<QComboBox*>(QLatin1String(name)), item);
    };
    const auto tick = [&](const char* name) {
        w.findChild<QCheckBox*>(QLatin1String(name))->setChecked(true);
    };
    box("Text1_0", "146.525");
    box("Text1_10", "146.025");
    // The seven name characters go one per box, Text1_2 through Text1_8; the space goes in as a
    // box holding a blank.
    const char name[] = "RPT 001";
    for (int i = 0; i < 7; ++i)
        box(QStringLiteral("Text1_%1").arg(2 + i).toLatin1().constData(),
            QByteArray(1, name[i]).constData());
    choose("Combo1_0", 7);
    choose("Combo1_1", 2);
    choose("Combo1_2", 3);
    choose("Combo1_5", 2);
    // 0x1A5 is an index into the 512-item DCS list.
    choose("Combo3_2", 0x1A5);
    tick("Check2_0");
    choose("Combo1_10", 1);
    choose("Combo3_1", 51);
    // The custom tone is stored in tenths, so "88.5" becomes 885.
    box("Text3", "88.5");
    choose("Combo1_4", 2);
    choose("Combo1_9", 4);
    choose("Combo1_7", 3);
    choose("Combo1_6", 11);
    choose("Combo1_13", 2);
    choose("Combo1_15", 1);
    choose("Combo1_16", 2);
    tick("Check1");
    tick("Check5");
    tick("Check4_1");
    // OK stores normal channel 3 as the only entry in the channel table.
    testing_support::ClickButton(w, "CommandOK");
    ASSERT_EQ(w.result(), QDialog::Accepted);
    ASSERT_EQ(state.CurConfig.ChannelCount, 1);
    const config::ChannelRecord stored = state.ChannelTable[0];
    EXPECT_EQ(stored.Name.raw(), QByteArray("RPT 001"));
    EXPECT_EQ(stored.TwoToneId, 6);
    EXPECT_EQ(stored.CustomCtcss, 885);

    f.prompts.clear();
    f.comm().CommDataOK = -1;
    ASSERT_TRUE(radiolink::SetCommDataByFrequency(f.ctx()));
    EXPECT_TRUE(f.prompts.shown().empty());
    // The table is emptied so that the decoded channel can only have come from the image.
    state.ChannelTable[0] = config::ChannelRecord{};
    state.CurConfig.ChannelCount = 0;
    radiolink::GetCommDataByFrequency(f.ctx());
    const config::ChannelRecord* back = config::PageChannel(state, config::ChannelSet::Normal, 3);
    ASSERT_NE(back, nullptr);
    config::ChannelRecord expected = stored;
    // The encoder sets these two fields from the DCS codes, so they are copied over and the
    // comparison covers every other field.
    expected.TxDcsHigh = back->TxDcsHigh;  // set by the encoder from the codes
    expected.RxDcsHigh = back->RxDcsHigh;
    EXPECT_EQ(*back, expected);
}

}  // namespace
