// Storing what the channel editor shows: the frequency table of OK, the custom tone, the
// name bytes, deleting with an empty receive box, a receive text that is no number, the
// redraw and the repair after OK, and the squelch modes each channel offers.
#include "channels/channel_store.h"
#include "config/channel_ops.h"
#include "config/channel_vocabulary.h"
#include "config/ui_language.h"
#include "platform/text_codec.h"
#include "support/document_fixture.h"

#include <gtest/gtest.h>

namespace {

using channels::EditedChannel;
using channels::OkOutcome;
using config::ChannelSet;

// The fixture drives StoreEditedChannel directly, without a window.
class CheditStoreTest : public ::testing::Test, public testing_support::DocumentFixture {
protected:
    // OK boxes are acknowledged so that warnings do not block; warnings() counts them afterwards.
    CheditStoreTest() { prompts.acknowledgeOkBoxes(); }

    // The store reads the current set and channel number from the state, so both are set first.
    OkOutcome ok(int set, int number, const EditedChannel& edit) {
        state->CurChannelSet = static_cast<int16_t>(set);
        state->Edit.CurChannelNo = static_cast<int16_t>(number);
        return channels::StoreEditedChannel(*state, prompts, hooks, codec, edit);
    }
    // The custom tone is always "151.1", which stores as 1511, the same value the default tone
    // gives.
    static EditedChannel frequencies(const char* rx, const char* tx) {
        EditedChannel e;
        e.Rx = QString::fromLatin1(rx);
        e.Tx = QString::fromLatin1(tx);
        e.CustomCtcss = QStringLiteral("151.1");
        return e;
    }
    // A warning is a message box whose text is language entry 2001.
    int warnings() const {
        int n = 0;
        for (const QString& text : prompts.messageTexts())
            n += text == config::Lang(state->Language, 2001);
        return n;
    }
    const config::ChannelRecord& normal(int number) {
        return *config::PageChannel(*state, ChannelSet::Normal, number);
    }

    platform::TextCodec codec;
};

// RxFreq and TxOffset are nine digits in 10 Hz units: "014500000" is 145 MHz and "000060000" is
// 0.6 MHz. Direction 2 adds the offset and 1 subtracts it, so RX 145 with TX 145.6 stores offset
// 0.6 with direction 2. `boxes` is the number of warnings that case shows; with "600", for
// example, two warnings come with receive 523 MHz.
TEST_F(CheditStoreTest, OkTurnsTheBoxesIntoReceiveFrequencyOffsetAndDirection) {
    struct Case {
        int band;
        const char* rx;
        const char* tx;
        const char* rxFreq;
        const char* offset;
        int shiftDir;
        int boxes;
    };
    const Case cases[] = {
        {0, "145", "", "014500000", "000000000", 0, 0},
        {0, "145", "145.6", "014500000", "000060000", 2, 0},
        {0, "145.0031", "", "014500250", "000000000", 0, 0},
        {0, "230", "999", "023000000", "000000000", 1, 0},
        {0, "450", "145", "045000000", "005000000", 1, 0},
        {0, "500", "", "050000000", "001000000", 1, 1},
        {0, "600", "", "052300000", "003300000", 1, 2},
        {0, "145", "abc", "014500000", "000900000", 1, 1},
        {0, "400", "145", "040000000", "025500000", 0, 0},
        {1, "500", "", "050000000", "006000000", 1, 1},
        {1, "450", "145", "045000000", "002000000", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rx) + " / " + c.tx + " band " + std::to_string(c.band));
        setBand(c.band);
        prompts.clear();
        // The count is reset so each case stores channel 7 as a new channel.
        state->CurConfig.ChannelCount = 0;
        ASSERT_EQ(ok(ChannelSet::Normal, 7, frequencies(c.rx, c.tx)), OkOutcome::Stored);
        const config::ChannelRecord& r = normal(7);
        EXPECT_EQ(r.RxFreq.raw(), c.rxFreq);
        EXPECT_EQ(r.TxOffset.raw(), c.offset);
        EXPECT_EQ(r.ShiftDir, c.shiftDir);
        EXPECT_EQ(r.InUse, 1);
        EXPECT_EQ(warnings(), c.boxes);
    }
}

// The tone is kept in tenths when it lies inside the range; 62.5 and 88.5 do, while ".0", "300"
// and empty text give the default 1511.
TEST_F(CheditStoreTest, CustomToneOutsideItsRangeStoresTheDefaultTone) {
    for (const auto& [text, tenths] : {std::pair{".0", 1511}, {"88.5", 885}, {"300", 1511},
                                       {"62.5", 625}, {"", 1511}})
        EXPECT_EQ(channels::CustomCtcssOf(QString::fromLatin1(text)), tenths) << text;
}

// The name field is seven bytes: an empty box stands for one blank, and the field is padded with
// blanks.
TEST_F(CheditStoreTest, EmptyNameBoxesCountAsBlanks) {
    EditedChannel e = frequencies("145", "");
    e.NameBoxes = {QStringLiteral("A"), {}, QStringLiteral("B")};
    ok(ChannelSet::Normal, 3, e);
    EXPECT_EQ(normal(3).Name.raw(), QByteArray("A B    "));
}

// Each GBK character here takes two bytes. "AB" plus the first two characters makes six bytes; the
// third would need bytes seven and eight, so it is left out and one blank fills the field.
TEST_F(CheditStoreTest, NameFieldKeepsWholeCharactersOfTheCodePage) {
    const platform::TextCodec gbk(platform::CodePage::Gbk);
    // Three GBK characters and "A".
    const QByteArray stored = QByteArray::fromHex("c4e3bac3cac041");
    const QString shown = gbk.decode(stored);
    EXPECT_EQ(config::ChannelNameField(shown, gbk).raw(), stored);
    // Cut before a character that would not fit whole; then blank-filled.
    EXPECT_EQ(config::ChannelNameField(QStringLiteral("AB") + shown, gbk).raw(),
              QByteArray::fromHex("4142c4e3bac3") + " ");
    EXPECT_EQ(config::ChannelNameField(QStringLiteral("AB"), codec).raw(), QByteArray("AB     "));
}

// In the normal page deleting removes the record, so the count goes from 3 to 2 and the order is
// kept; in the limit page InUse is cleared; in the hyper page the channel stays as it was.
TEST_F(CheditStoreTest, EmptyReceiveBoxDeletesNormalAndLimitChannelsButNoHyperChannel) {
    addChannels({4, 5, 6});
    ASSERT_EQ(ok(ChannelSet::Normal, 5, frequencies("", "")), OkOutcome::Stored);
    ASSERT_EQ(state->CurConfig.ChannelCount, 2);
    EXPECT_EQ(state->ChannelTable[0].Number, 4);
    EXPECT_EQ(state->ChannelTable[1].Number, 6);

    ok(ChannelSet::Limit, 2, frequencies("146", ""));
    ASSERT_EQ(config::PageChannel(*state, ChannelSet::Limit, 2)->InUse, 1);
    ok(ChannelSet::Limit, 2, frequencies("", ""));
    EXPECT_EQ(config::PageChannel(*state, ChannelSet::Limit, 2)->InUse, 0);

    ok(ChannelSet::Hyper1, 3, frequencies("150", ""));
    const config::ChannelRecord hyper = *config::PageChannel(*state, ChannelSet::Hyper1, 3);
    ok(ChannelSet::Hyper1, 3, frequencies("", ""));
    EXPECT_EQ(*config::PageChannel(*state, ChannelSet::Hyper1, 3), hyper);
}

// Both texts fail as numbers. Each gives one exclamation box with entry 1302, stores nothing and
// triggers no redraw.
TEST_F(CheditStoreTest, ReceiveTextThatIsNoNumberStoresNothingAndSaysSo) {
    addChannels({5});
    const config::ChannelRecord before = normal(5);
    for (const char* rx : {"145.5.5", "."}) {
        prompts.clear();
        EXPECT_EQ(ok(ChannelSet::Normal, 5, frequencies(rx, "")), OkOutcome::RxNotNumber);
        ASSERT_EQ(prompts.shown().size(), 1u);
        EXPECT_EQ(prompts.shown()[0].text, config::Lang(state->Language, 1302));
        EXPECT_EQ(prompts.shown()[0].icon, platform::Icon::Exclamation);
    }
    EXPECT_EQ(state->CurConfig.ChannelCount, 1);
    EXPECT_EQ(normal(5), before);
    EXPECT_TRUE(hooks.reShowGrid.empty());
}

// Limit 11 and normal 759 lie beyond their pages; the message is a fixed English text and no
// channel is added.
TEST_F(CheditStoreTest, NumberOutsideItsPageIsRefused) {
    EXPECT_EQ(ok(ChannelSet::Limit, 11, frequencies("145", "")), OkOutcome::BadNumber);
    EXPECT_EQ(ok(ChannelSet::Normal, 759, frequencies("145", "")), OkOutcome::BadNumber);
    EXPECT_EQ(prompts.messageTexts(),
              (std::vector<QString>{QStringLiteral("Channel ID Error!"),
                                    QStringLiteral("Channel ID Error!")}));
    EXPECT_EQ(state->CurConfig.ChannelCount, 0);
}

// The grid is redrawn once with {0, 2, 0} before the emergency reference is moved off the deleted
// channel.
TEST_F(CheditStoreTest, OkRedrawsTheRowOnceThenMovesReferencesOffADeletedChannel) {
    addChannels({1, 2, 3});
    state->CurConfig.Signal.Alert.EmergencyChannel = 1;  // channel 2
    ok(ChannelSet::Normal, 2, frequencies("", ""));
    ASSERT_EQ(hooks.reShowGrid.size(), 1u);
    EXPECT_EQ(hooks.reShowGrid[0], (std::array<int16_t, 3>{0, 2, 0}));
    EXPECT_EQ(state->CurConfig.Signal.Alert.EmergencyChannel, 2);  // channel 3, the last slot
}

// List and check values are copied as given, with no validation against one another; the custom
// tone comes from "151.1".
TEST_F(CheditStoreTest, ListAndCheckValuesAreStoredAsTheyStand) {
    EditedChannel e = frequencies("145", "");
    e.PttIdMode = 2;
    e.RxToneType = 2;
    e.RxDcs = 83;
    e.TwoToneId = 7;
    e.Reverse = true;
    ok(ChannelSet::Normal, 9, e);
    const config::ChannelRecord& r = normal(9);
    EXPECT_EQ(r.PttIdMode, 2);
    EXPECT_EQ(r.RxToneType, 2);
    EXPECT_EQ(r.RxDcs, 83);
    EXPECT_EQ(r.RxCtcss, 0);
    EXPECT_EQ(r.TwoToneId, 7);
    EXPECT_EQ(r.Reverse, 1);
    EXPECT_EQ(r.CustomCtcss, 1511);
}

// Each case gives the decisive tone type and whether there is signalling, and lists the squelch
// modes offered: none for tone 0 without signalling, and all five for tone 1 with signalling.
TEST(CheditSquelch, DecisiveToneAndSignallingOfferTheirModes) {
    struct Case {
        int tone;
        bool signalling;
        std::vector<int> modes;
    };
    for (const Case& c : {Case{0, false, {0}}, Case{1, false, {0, 1}}, Case{2, false, {0, 1}},
                          Case{0, true, {0, 2}}, Case{1, true, {0, 1, 2, 3, 4}}})
        EXPECT_EQ(config::OfferedSquelchModes(c.tone, c.signalling), c.modes)
            << c.tone << " " << c.signalling;
}

}  // namespace
