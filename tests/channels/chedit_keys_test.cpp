// The channel editor opens with the focus in its RX box, the frequency selected, so a new
// frequency typed at once replaces it.
#include "channels/FrmCHEdit.h"
#include "config/channel_ops.h"
#include "platform/text_codec.h"
#include "support/document_fixture.h"
#include "support/widget_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using config::ChannelSet;

class CheditKeysTest : public ::testing::Test, public testing_support::DocumentFixture {
protected:
    platform::TextCodec codec;
};

TEST_F(CheditKeysTest, ANewFrequencyTypedAtOnceReplacesTheShownOne) {
    addChannels({5});
    config::PageChannel(*state, ChannelSet::Normal, 5)->RxFreq.assign("014500000");
    state->CurChannelSet = ChannelSet::Normal;
    state->Edit.CurChannelNo = 5;
    channels::FrmCHEdit w(*state, hooks, prompts, codec);
    testing_support::ShowActive(w);
    auto* rx = w.findChild<QLineEdit*>(QStringLiteral("Text1_0"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rx->hasFocus(); }, 10000));
    EXPECT_EQ(rx->text(), "145.00000");
    EXPECT_EQ(rx->selectedText(), "145.00000");
    QTest::keyClicks(rx, "438.5");
    EXPECT_EQ(rx->text(), "438.5");
}

}  // namespace
