// The 2-tone editor's header controls: what loading shows, what leaving a tone box and
// OK store, Cancel, and the channels re-pointed after OK.
#include "two_tone_window_fixture.h"

#include "config/record_io.h"
#include "link/image_codec.h"
#include "link/memory_map.h"
#include "support/image_fixture.h"

#include <QCheckBox>
#include <QTabWidget>

namespace {

using two_tone_testing::TwoToneWindowTest;

QByteArray Hex(const char* spaced) {
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

TEST_F(TwoToneWindowTest, LoadsHiddenOnTheEncodeTabWithItsListsAndTexts) {
    // Constructed directly rather than through open(), so it must start hidden on tab 0; the
    // fixture supplies hooks, language and codec.
    settings::Frm2Tone window(*state, hooks, language, codec);
    EXPECT_TRUE(window.isHidden());
    EXPECT_EQ(find<QTabWidget>(window, "SSTab1")->currentIndex(), 0);
    EXPECT_EQ(window.windowTitle(), "2-Tone");
    EXPECT_EQ(window.Label3Caption(2), "C Tone (Hz)");
    const auto count = [&](const char* list) { return find<QComboBox>(window, list)->count(); };
    EXPECT_EQ(count("Combo1_0"), 96);
    EXPECT_EQ(count("Combo1_3"), 21);
    EXPECT_EQ(count("Combo1_4"), 251);
    EXPECT_EQ(count("Combo2_0"), 15);
    EXPECT_EQ(find<QComboBox>(window, "Combo2_1")->itemText(2), "Alert Tone and Reply");
    EXPECT_EQ(window.Combo1Text(2), "1.0");
    EXPECT_EQ(window.Combo2Text(0), "A-B");
    EXPECT_EQ(window.Text2Text(3), "2043.8");
    // 25 rows are the header plus 24 entries; the 4 columns are the number, the two tones and the
    // name.
    EXPECT_EQ(window.GridRows(), 25);
    EXPECT_EQ(window.GridCols(), 4);
    EXPECT_EQ(window.GridText(0, 3), "Name");
    // After construction, the working copy SignalWork equals the current signal settings.
    EXPECT_EQ(state->SignalWork, state->CurConfig.Signal);
}

TEST_F(TwoToneWindowTest, OkOnNewDataStoresTheKnownHeader) {
    auto window = open();
    click(*window, "CommandOK");
    EXPECT_EQ(window->result(), QDialog::Accepted);
    // The same 24 bytes as the core test's new-data header, so the window and the header logic
    // must agree.
    EXPECT_EQ(config::ToFileBytes(stored()).left(24),
              Hex("0C 91 24 41 00 3A 48 14 33 00 00 00 91 0C 41 24 79 18 D6 4F 05 05 0A 00"));
}

TEST_F(TwoToneWindowTest, ChosenFormatEnablesItsBoxesAndDecidesTheDecodeTones) {
    struct Case {
        int format;
        const char* bytes0to8;
        std::array<bool, 4> enabled;
    };
    const Case cases[] = {{13, "24 41 00 00 0D 14 33 00 00", {false, true, false, false}},
                          {6, "18 79 0C 91 06 1D ED 3A 48", {true, false, true, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        auto window = open();
        auto* formats = find<QComboBox>(*window, "Combo2_0");
        formats->setCurrentIndex(c.format);
        // setCurrentIndex does not emit activated, so the signal is emitted by hand to run the
        // window's format handling as a user pick would.
        emit formats->activated(c.format);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(find(*window, QStringLiteral("Text2_%1").arg(i))->isEnabled(), c.enabled[i]);
        click(*window, "CommandOK");
        EXPECT_EQ(config::ToFileBytes(stored()).left(9), Hex(c.bytes0to8));
    }
}

TEST_F(TwoToneWindowTest, StoredHeaderValuesShowAndStoreAsTheirLists) {
    config::TwoToneSettings& tone = state->CurConfig.Signal.TwoTone;
    tone.ToneA = tone.ToneB = tone.ToneC = tone.ToneD = 0;
    tone.EncodeList2 = 0;
    tone.EncodeList3 = 25;
    tone.DecodeFormat = 20;
    // 3 is above 1, so the side tone shows unchecked; the tones, list values and format fall back
    // as in the core tests.
    tone.Sidetone = 3;
    auto window = open();
    EXPECT_EQ(window->Text2Text(0), "321.7");
    EXPECT_EQ(window->Text2Text(1), "928.1");
    EXPECT_EQ(window->Text2Text(2), "626.5");
    EXPECT_EQ(window->Text2Text(3), "2043.8");
    EXPECT_EQ(window->Combo1Text(2), "1.0");
    EXPECT_EQ(window->Combo1Text(3), "1000");
    EXPECT_EQ(window->Combo2Text(0), "A-B");
    EXPECT_FALSE(window->Check1Value());
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(find(*window, QStringLiteral("Text2_%1").arg(i))->isEnabled()) << i;
    // The repairs from showing stay in the working copy, so the stored settings still read 0 until
    // OK.
    EXPECT_EQ(stored().ToneA, 0);  // nothing reaches the data before OK

    click(*window, "CommandOK");
    EXPECT_EQ((std::array<int, 4>{stored().ToneA, stored().ToneB, stored().ToneC, stored().ToneD}),
              (std::array<int, 4>{3217, 9281, 6265, 20438}));
    EXPECT_EQ(stored().EncodeList2, 10);
    EXPECT_EQ(stored().EncodeList3, 10);
    EXPECT_EQ(stored().DecodeFormat, 0);
    EXPECT_EQ(stored().Sidetone, 0);
}

TEST_F(TwoToneWindowTest, OkRoundsTypedTonesAndHoldsDisabledBoxesInRange) {
    state->CurConfig.Signal.TwoTone.ToneC = 2500;
    auto window = open();
    // 2500 shows as "250.0" even though it is below the 280 floor; it is only raised by OK.
    EXPECT_EQ(window->Text2Text(2), "250.0");
    find<QTabWidget>(*window, "SSTab1")->setCurrentIndex(1);
    find(*window, "Text2_0")->setText("321.25");
    find(*window, "Text2_1")->setText("321.75");
    click(*window, "CommandOK");
    // OK leaves the typed two-decimal text in the box while storing 3212 and 3218.
    EXPECT_EQ(window->Text2Text(0), "321.25");
    EXPECT_EQ(stored().ToneA, 3212);
    EXPECT_EQ(stored().ToneB, 3218);
    // C is held at 280 Hz on OK, giving the same bytes as in the core test.
    EXPECT_EQ(config::ToFileBytes(stored()).mid(16, 2), Hex("F0 0A"));
}

TEST_F(TwoToneWindowTest, LeavingAToneBoxHoldsItsTextInRange) {
    auto window = open();
    find<QTabWidget>(*window, "SSTab1")->setCurrentIndex(1);
    QLineEdit* box = find(*window, "Text2_0");
    QLineEdit* next = find(*window, "Text2_1");
    const std::pair<const char*, const char*> cases[] = {
        {"5000", "3116"}, {"100", "288"}, {"", "288"}, {"1..2", "288"}, {"321.70", "321.7"}};
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        // Focus is moved by hand and events are processed so that the box's leave handling runs
        // before its text is read.
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        box->setText(QString());
        QTest::keyClicks(box, typed);
        EXPECT_EQ(box->text(), typed);  // the filter lets digits and points through
        next->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_EQ(box->text(), shown);
    }
}

TEST_F(TwoToneWindowTest, CancelLeavesTheCurrentDataByteForByte) {
    // Showing would reset a side tone of 5, and a first tone is also committed below; Cancel must
    // undo all of it and skip the list redraw hook.
    state->CurConfig.Signal.TwoTone.Sidetone = 5;  // a value showing repairs
    const config::SignalRecord signal = state->CurConfig.Signal;
    auto window = open();
    find<QCheckBox>(*window, "Check1")->setChecked(true);
    find(*window, "Text2_0")->setText("1000");
    clickCell(*window, 1, 1);
    typeInCell(*window, "");
    click(*window, "CommandCancel");
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_EQ(state->CurConfig.Signal, signal);
    EXPECT_EQ(hooks.reShowListByData, 0);
    EXPECT_EQ(config::ToFileBytes(state->CurConfig.Signal.TwoTone),
              config::ToFileBytes(signal.TwoTone));
}

// Entries 2 and 5 are the only ones in use. Clearing 5 leaves entry 2 as the first in use, so
// channel 1 moves from 5 to 2 and channel 2 stays at 2. Channel 3 has OptSignal 0 and keeps 5. The
// redraw hook runs once.
TEST_F(TwoToneWindowTest, OkPointsChannelsOfAClearedEntryAtTheFirstEntryInUse) {
    config::TwoToneSettings& tone = state->CurConfig.Signal.TwoTone;
    for (config::TwoToneEntry& entry : tone.Entry)
        entry.Flag = 1;
    for (const int used : {2, 5})
        tone.Entry[used] = {0, 600, 0, 10000, 0, {}};
    state->CurConfig.ChannelCount = 3;
    const std::array<std::pair<int, int>, 3> channels = {{{2, 5}, {2, 2}, {0, 5}}};  // OptSignal, TwoToneId
    for (int i = 0; i < 3; ++i) {
        state->ChannelTable[i].Number = static_cast<int16_t>(i + 1);
        state->ChannelTable[i].InUse = 1;
        state->ChannelTable[i].OptSignal = static_cast<int16_t>(channels[i].first);
        state->ChannelTable[i].TwoToneId = static_cast<int16_t>(channels[i].second);
    }
    auto window = open();
    clickCell(*window, 6, 1);  // entry 5
    typeInCell(*window, "", false);
    click(*window, "CommandOK");
    EXPECT_EQ(stored().Entry[5].Flag, 1);
    EXPECT_EQ(state->ChannelTable[0].TwoToneId, 2);
    EXPECT_EQ(state->ChannelTable[1].TwoToneId, 2);
    EXPECT_EQ(state->ChannelTable[2].TwoToneId, 5);  // no 2-tone signalling: left alone
    EXPECT_EQ(hooks.reShowListByData, 1);
}

TEST_F(TwoToneWindowTest, NoEntryInUseLeavesChannelsAtEntryZero) {
    state->CurConfig.ChannelCount = 1;
    state->ChannelTable[0].Number = 1;
    state->ChannelTable[0].OptSignal = 2;
    state->ChannelTable[0].TwoToneId = 7;
    auto window = open();
    // Clearing entry 0 leaves no entry in use, so the channel's TwoToneId falls from 7 to 0.
    clickCell(*window, 1, 1);  // entry 0, the only entry of new data in use
    typeInCell(*window, "", false);
    click(*window, "CommandOK");
    EXPECT_EQ(state->ChannelTable[0].TwoToneId, 0);
}

// After OK, the config is encoded into the radio image and read back at the 2-tone addresses.
TEST(TwoToneImage, StoredTonesReachTheRadioImage) {
    testing_support::ImageFixture f;
    config::SetConfigDefaults(f.config());
    testing_support::RecordingHooks hooks;
    const config::UiLanguage language = shell_test::ShippedLanguage();
    const platform::TextCodec codec;
    {
        // The braces end the window before the image is encoded.
        settings::Frm2Tone window(f.state(), hooks, language, codec);
        testing_support::ShowActive(window);
        auto& g = *window.findChild<platform::controls::GridControl*>("MSHFlexGrid1");
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, g.CellRect(1, 1).center());
        auto* editor = window.findChild<QLineEdit*>("Text1");
        editor->selectAll();
        // 3116 is the top of the tone range, so it is stored as typed in entry 0's first tone.
        QTest::keyClicks(editor, "3116");
        QTest::mouseClick(window.findChild<QPushButton*>("CommandOK"), Qt::LeftButton);
    }
    // -1 is set before encoding and must still be there afterwards.
    f.comm().CommDataOK = -1;  // as the write sets it before encoding
    radiolink::SetCommDataByAll(f.ctx());
    ASSERT_EQ(f.comm().CommDataOK, -1);
    // Each value appears with its two bytes swapped relative to the file bytes used in the other
    // tests, such as "00 C0" in the file against "C0 00" here.
    EXPECT_EQ(f.bytesAt(radiolink::map::kTwoToneEntries, 2), Hex("C0 00"));
    EXPECT_EQ(f.bytesAt(radiolink::map::kTwoToneEntries + 4, 2), Hex("B8 79"));
    EXPECT_EQ(f.bytesAt(radiolink::map::kTwoToneHeader, 2), Hex("91 0C"));
}

}  // namespace
