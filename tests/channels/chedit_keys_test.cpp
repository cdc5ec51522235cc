// The channel editor opens with the focus in its RX box, the frequency selected, so a new
// frequency typed at once replaces it. Tab and Shift+Tab go round from its last control to
// its first and back without stopping on the 5-tone PTT-ID list, which lies outside the
// window.
#include "channels/FrmCHEdit.h"
#include "config/channel_ops.h"
#include "platform/text_codec.h"
#include "support/document_fixture.h"
#include "support/widget_fixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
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

TEST_F(CheditKeysTest, TabGoesRoundPastTheListOutsideTheWindowAndKeepsThePttId) {
    addChannels({5});
    config::ChannelRecord& channel = *config::PageChannel(*state, ChannelSet::Normal, 5);
    channel.RxFreq.assign("014500000");
    channel.PttIdMode = 1;  // "Begin"
    state->CurChannelSet = ChannelSet::Normal;
    state->Edit.CurChannelNo = 5;
    channels::FrmCHEdit w(*state, hooks, prompts, codec);
    testing_support::ShowActive(w);
    auto* rx = w.findChild<QLineEdit*>(QStringLiteral("Text1_0"));
    auto* reverse = w.findChild<QCheckBox*>(QStringLiteral("Check4_0"));
    auto* dtmfPttId = w.findChild<QComboBox*>(QStringLiteral("Combo1_7"));
    auto* fiveTonePttId = w.findChild<QComboBox*>(QStringLiteral("Combo1_8"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return rx->hasFocus(); }, 10000));
    ASSERT_FALSE(w.rect().intersects(fiveTonePttId->geometry())) << "the list lies outside";
    ASSERT_EQ(dtmfPttId->currentIndex(), 1);

    // Round backwards from the first control to the last and on again to the first, with
    // the Down key a user presses where the focus stops.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(reverse->hasFocus());
    press(Qt::Key_Tab);
    EXPECT_TRUE(rx->hasFocus());
    press(Qt::Key_Down);
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    press(Qt::Key_Down);
    EXPECT_EQ(fiveTonePttId->currentIndex(), 0);
    EXPECT_EQ(dtmfPttId->currentIndex(), 1);

    w.findChild<QPushButton*>(QStringLiteral("CommandOK"))->click();
    EXPECT_EQ(config::PageChannel(*state, ChannelSet::Normal, 5)->PttIdMode, 1);
}

}  // namespace
