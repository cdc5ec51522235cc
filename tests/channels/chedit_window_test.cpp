// The channel editor window: what it shows for a stored channel, the lists a hidden load
// leaves, the interlocks between its controls, values outside their lists, and OK through
// the window.
#include "channels/FrmCHEdit.h"
#include "config/channel_ops.h"
#include "config/ui_language.h"
#include "platform/controls/combo_fill.h"
#include "platform/text_codec.h"
#include "platform/twips.h"
#include "support/dialog_probe.h"
#include "support/document_fixture.h"
#include "support/popup_menus.h"
#include "support/widget_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using config::ChannelSet;

using testing_support::RightClickOpensMenu;

// OK boxes are acknowledged so that any warning OK raises does not hold up a test.
class CheditWindowTest : public ::testing::Test, public testing_support::DocumentFixture {
protected:
    CheditWindowTest() { prompts.acknowledgeOkBoxes(); }

    // Channel 5 of the normal page, stored as `r` says.
    config::ChannelRecord& stored(const char* rx, const char* offset, int shiftDir) {
        // The raw fields are written straight into the stored record, and the reference is
        // returned so a test can change more before it opens the editor.
        addChannels({5});
        config::ChannelRecord& r = *config::PageChannel(*state, ChannelSet::Normal, 5);
        r.RxFreq.assign(rx);
        r.TxOffset.assign(offset);
        r.ShiftDir = static_cast<int16_t>(shiftDir);
        return r;
    }
    // The constructor reads the current set and channel number from the state, so they are set
    // before it runs.
    std::unique_ptr<channels::FrmCHEdit> open(int set = ChannelSet::Normal, int number = 5) {
        state->CurChannelSet = static_cast<int16_t>(set);
        state->Edit.CurChannelNo = static_cast<int16_t>(number);
        return std::make_unique<channels::FrmCHEdit>(*state, hooks, prompts, codec);
    }
    // A missing control fails the test, but null is still returned.
    template <typename T>
    static T* get(QWidget& w, const char* name) {
        T* found = w.findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QComboBox* list(QWidget& w, const char* name) { return get<QComboBox>(w, name); }
    static QCheckBox* check(QWidget& w, const char* name) { return get<QCheckBox>(w, name); }
    static QLineEdit* box(QWidget& w, const char* name) { return get<QLineEdit>(w, name); }
    static void choose(QWidget& w, const char* name, int item) {
        platform::controls::SelectComboIndex(list(w, name), item);
    }
    // Reads through the current set, so it follows the set the last open() chose.
    const config::ChannelRecord& channel(int number) {
        return *config::PageChannel(*state, state->CurChannelSet, number);
    }

    platform::TextCodec codec;
};

// Places are given in twips and turned into pixels. Controls that share one place are
// alternatives, and only one of them is shown at a time.
TEST_F(CheditWindowTest, ControlsSitWhereTheWindowIsDesigned) {
    using platform::TwipsToPixels;
    addChannels({5});
    const auto w = open();
    struct Place {
        const char* name;
        int left, top;  // twips
    };
    // The tone rows: a tone-type list, its code lists stacked on one place, and the
    // inversion box a little lower than the lists; the custom tone's label above its box.
    for (const Place& p : {Place{"Text1_0", 2160, 240}, Place{"Combo1_5", 2160, 2520},
                           Place{"Combo3_0", 3600, 2520}, Place{"Combo3_2", 3600, 2520},
                           Place{"Check2_0", 4800, 2580}, Place{"Combo1_10", 2160, 2880},
                           Place{"Combo3_1", 3600, 2880}, Place{"Combo3_3", 3600, 2880},
                           Place{"Check2_1", 4800, 2940}, Place{"Combo4_0", 3600, 3240},
                           Place{"Label4", 4680, 4200}, Place{"Text3", 4680, 4440},
                           Place{"CommandOK", 4560, 5160}, Place{"CommandCancel", 6000, 5160}})
        EXPECT_EQ(get<QWidget>(*w, p.name)->pos(),
                  QPoint(TwipsToPixels(p.left), TwipsToPixels(p.top)))
            << p.name;
}

// TX is RX minus the offset for direction 1, plus for 2, and RX alone for 0: 145 - 0.6 = 144.4 and
// 430 + 5 = 435. For 230 + 0.6 the box stays empty.
TEST_F(CheditWindowTest, TransmitBoxShowsReceivePlusOrMinusTheOffset) {
    struct Case {
        const char* rx;
        const char* offset;
        int shiftDir;
        const char* tx;
    };
    for (const Case& c : {Case{"014500000", "000060000", 1, "144.40000"},
                          Case{"014500000", "000060000", 2, "145.60000"},
                          Case{"014500000", "000060000", 0, "145.00000"},
                          Case{"023000000", "000060000", 2, ""},
                          Case{"043000000", "000500000", 2, "435.00000"}}) {
        SCOPED_TRACE(c.rx);
        // The count is reset so that stored() adds channel 5 fresh for each case.
        state->CurConfig.ChannelCount = 0;
        stored(c.rx, c.offset, c.shiftDir);
        auto w = open();
        EXPECT_EQ(box(*w, "Text1_10")->text(), c.tx);
    }
}

// Channel 9 is not stored, so only the RX box is enabled and the custom tone box shows ".0". One
// typed digit enables the other controls.
TEST_F(CheditWindowTest, NewChannelOpensWithOnlyTheReceiveBoxAndTheFirstDigitEnablesTheRest) {
    auto w = open(ChannelSet::Normal, 9);
    EXPECT_TRUE(box(*w, "Text1_0")->isEnabled());
    EXPECT_TRUE(box(*w, "Text1_0")->text().isEmpty());
    for (const char* name : {"Combo1_0", "Combo1_9", "Combo1_16", "Combo2"})
        EXPECT_FALSE(list(*w, name)->isEnabled()) << name;
    EXPECT_FALSE(box(*w, "Text1_10")->isEnabled());
    EXPECT_FALSE(check(*w, "Check1")->isEnabled());
    EXPECT_EQ(box(*w, "Text3")->text(), ".0");
    box(*w, "Text1_0")->setFocus();
    QTest::keyClick(box(*w, "Text1_0"), Qt::Key_1);
    EXPECT_TRUE(list(*w, "Combo1_0")->isEnabled());
    EXPECT_TRUE(box(*w, "Text1_10")->isEnabled());
    EXPECT_TRUE(check(*w, "Check1")->isEnabled());
}

// The lists are filled while the window is still hidden. DCS items are in octal: index 83 shows
// "123" and 511 shows "777". With every two-tone Flag at 1 the two-tone list is empty, and with
// every five-tone Flag at 0 the five-tone list holds all 100 codes.
TEST_F(CheditWindowTest, HiddenLoadLeavesTheListsThePrintoutReads) {
    for (int i = 0; i < 24; ++i)
        state->CurConfig.Signal.TwoTone.Entry[i].Flag = 1;
    for (auto& code : state->CurConfig.Signal.FiveTone.List)
        code.Flag = 0;
    auto w = open(ChannelSet::Normal, 1);
    EXPECT_FALSE(w->isVisible());
    QComboBox* ctcss = list(*w, "Combo3_0");
    ASSERT_EQ(ctcss->count(), 52);
    EXPECT_EQ(ctcss->itemText(51), config::Lang(state->Language, 4031));
    QComboBox* dcs = list(*w, "Combo3_3");
    ASSERT_EQ(dcs->count(), 512);
    EXPECT_EQ(dcs->itemText(83), "123");
    EXPECT_EQ(dcs->itemText(511), "777");
    EXPECT_EQ(list(*w, "Combo1_0")->count(), 10);
    EXPECT_EQ(list(*w, "Combo4_1")->count(), 0);
    ASSERT_EQ(list(*w, "Combo4_2")->count(), 100);
    EXPECT_EQ(list(*w, "Combo4_2")->itemText(99), "99");
    // These getters read captions and list items without showing the window.
    EXPECT_EQ(w->Combo1Item(11, 4), config::Lang(state->Language, 4079));
    EXPECT_EQ(w->Combo2Item(2), "+");
    EXPECT_EQ(w->Check4Caption(0), config::Lang(state->Language, 1207));
    EXPECT_EQ(w->Label1Caption(2), config::Lang(state->Language, 1103));
}

// With the default flags all 24 two-tone entries, 0 to 23, are listed.
TEST_F(CheditWindowTest, AllTwoToneEntriesInUseAreOffered) {
    auto w = open(ChannelSet::Normal, 1);
    QStringList all;
    for (int i = 0; i < 24; ++i)
        all << QString::number(i);
    EXPECT_EQ(testing_support::ComboItems(list(*w, "Combo4_1")), all);
}

TEST_F(CheditWindowTest, InterlocksBetweenControls) {
    stored("014500000", "000000000", 0);
    auto w = open();
    // Reverse and talkaround exclude each other.
    check(*w, "Check4_0")->setChecked(true);
    check(*w, "Check4_1")->setChecked(true);
    EXPECT_FALSE(check(*w, "Check4_0")->isChecked());
    // DTMF selects M1; CTCSS 62.5; DCS 000 with the inversion cleared.
    choose(*w, "Combo1_4", 1);
    EXPECT_FALSE(list(*w, "Combo4_0")->isHidden());
    EXPECT_EQ(list(*w, "Combo4_0")->currentText(), "M1");
    choose(*w, "Combo1_5", 1);
    EXPECT_EQ(list(*w, "Combo3_0")->currentText(), "62.5");
    check(*w, "Check2_0")->setChecked(true);
    choose(*w, "Combo1_5", 2);
    EXPECT_TRUE(list(*w, "Combo3_0")->isHidden());
    EXPECT_EQ(list(*w, "Combo3_2")->currentText(), "000");
    EXPECT_FALSE(check(*w, "Check2_0")->isChecked());
    EXPECT_FALSE(check(*w, "Check2_0")->isHidden());
    // The two PTT-ID lists.
    choose(*w, "Combo1_8", 2);
    choose(*w, "Combo1_7", 1);
    EXPECT_EQ(list(*w, "Combo1_8")->currentIndex(), 0);
    choose(*w, "Combo1_8", 3);
    EXPECT_EQ(list(*w, "Combo1_7")->currentIndex(), 0);
    // AM disables SM/AM Auto; a receive frequency outside 100-200 MHz forces FM.
    choose(*w, "Combo1_15", 1);
    EXPECT_FALSE(check(*w, "Check7")->isEnabled());
    choose(*w, "Combo1_15", 0);
    EXPECT_TRUE(check(*w, "Check7")->isEnabled());
    choose(*w, "Combo1_15", 1);
    // The band check runs when the focus leaves the RX box, so Tab is pressed. 145 MHz keeps AM;
    // 430 MHz forces FM and disables the list.
    QLineEdit* rx = box(*w, "Text1_0");
    testing_support::ShowActive(*w);
    rx->setFocus();
    QTest::keyClick(rx, Qt::Key_Tab);
    EXPECT_EQ(list(*w, "Combo1_15")->currentIndex(), 1);  // 145 MHz allows AM
    EXPECT_TRUE(list(*w, "Combo1_15")->isEnabled());
    rx->setText(QStringLiteral("430"));
    rx->setFocus();
    QTest::keyClick(rx, Qt::Key_Tab);
    EXPECT_EQ(list(*w, "Combo1_15")->currentIndex(), 0);
    EXPECT_FALSE(list(*w, "Combo1_15")->isEnabled());
}

// With reverse set the TX tone is the decisive one. CTCSS without signalling offers two modes, so
// the stored m1 stays selected and is stored again.
TEST_F(CheditWindowTest, SquelchModeFollowsTheDecisiveToneOnceReverseIsSet) {
    // Reverse, RX tone none, TX tone CTCSS, no signalling, mode m1: the mode stays.
    config::ChannelRecord& r = stored("014500000", "000000000", 0);
    r.Reverse = 1;
    r.TxToneType = 1;
    r.Squelch = 1;
    auto w = open();
    EXPECT_EQ(testing_support::ComboItems(list(*w, "Combo1_9")).size(), 2);
    EXPECT_EQ(list(*w, "Combo1_9")->currentIndex(), 1);
    testing_support::ClickButton(*w, "CommandOK");
    EXPECT_EQ(channel(5).Squelch, 1);
}

// RX tone CTCSS offers only entries 4075 and 4076, so the stored mode 3 falls back to the first
// item.
TEST_F(CheditWindowTest, ModeTheChannelDoesNotOfferShowsTheFirst) {
    config::ChannelRecord& r = stored("014500000", "000000000", 0);
    r.RxToneType = 1;
    r.Squelch = 3;
    auto w = open();
    EXPECT_EQ(testing_support::ComboItems(list(*w, "Combo1_9")),
              (QStringList{config::Lang(state->Language, 4075),
                           config::Lang(state->Language, 4076)}));
    EXPECT_EQ(list(*w, "Combo1_9")->currentIndex(), 0);
}

// Each value lies outside its list or range, so the window shows the first item; OK then stores 0
// for every one of them.
TEST_F(CheditWindowTest, ValuesOutsideTheirListsShowTheFirstItemAndOkStoresZero) {
    config::ChannelRecord& r = stored("014500000", "000000000", 0);
    r.Bandwidth = 5;
    r.RxToneType = 3;
    r.RxCtcss = 60;
    r.ShiftDir = 3;
    r.Reverse = 2;
    r.TxInhibit = 7;
    r.TxToneType = 2;
    r.TxDcs = 600;
    r.Step = -1;
    auto w = open();
    EXPECT_EQ(list(*w, "Combo1_1")->currentIndex(), 0);
    EXPECT_EQ(list(*w, "Combo1_5")->currentIndex(), 0);
    EXPECT_EQ(list(*w, "Combo3_3")->currentIndex(), 0);
    EXPECT_FALSE(check(*w, "Check4_0")->isChecked());
    EXPECT_FALSE(check(*w, "Check1")->isChecked());
    testing_support::ClickButton(*w, "CommandOK");
    const config::ChannelRecord& s = channel(5);
    for (int16_t v : {s.Bandwidth, s.RxToneType, s.RxCtcss, s.TxDcs, s.ShiftDir, s.Reverse,
                      s.TxInhibit, s.Step})
        EXPECT_EQ(v, 0);
}

// A result of 0 means the dialog was not accepted. The focus moves back to the RX box and the
// stored channel stays the only one.
TEST_F(CheditWindowTest, NotANumberKeepsTheWindowOpenWithTheFocusOnTheReceiveBox) {
    stored("014500000", "000000000", 0);
    auto w = open();
    testing_support::ShowActive(*w);
    box(*w, "Text1_0")->setText(QStringLiteral("145.5.5"));
    box(*w, "Text3")->setFocus();
    testing_support::ClickButton(*w, "CommandOK");
    EXPECT_EQ(w->result(), 0);
    EXPECT_TRUE(box(*w, "Text1_0")->hasFocus());
    EXPECT_EQ(state->CurConfig.ChannelCount, 1);
}

// Numbers beyond the limit and hyper pages are reset to 1; the name boxes are shown only for the
// limit page.
TEST_F(CheditWindowTest, LimitAndHyperNumbersBeyondTheirPagesOpenChannelOne) {
    for (const auto& [set, number] : {std::pair{ChannelSet::Limit, 11}, {ChannelSet::Hyper1, 13}}) {
        auto w = open(set, number);
        EXPECT_EQ(state->Edit.CurChannelNo, 1);
        EXPECT_EQ(box(*w, "Text1_2")->isHidden(), set != ChannelSet::Limit);
    }
}

// Return moves the focus like Tab. Ctrl+V is swallowed, while committed input-method text is
// filtered to digits and the point, so "14x5.5" becomes "145.5". The RX and name boxes have no
// context menu; the TX box has one.
TEST_F(CheditWindowTest, EnterFollowsTheTabOrderAndFiltersHoldForPaste) {
    stored("014500000", "000000000", 0);
    auto w = open();
    testing_support::ShowActive(*w);
    QLineEdit* rx = box(*w, "Text1_0");
    rx->setFocus();
    QTest::keyClick(rx, Qt::Key_Return);
    EXPECT_TRUE(box(*w, "Text1_10")->hasFocus());
    list(*w, "Combo1_0")->setFocus();
    QTest::keyClick(list(*w, "Combo1_0"), Qt::Key_Return);
    EXPECT_TRUE(list(*w, "Combo1_1")->hasFocus());
    rx->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("14x5.5"));
    rx->setFocus();
    QTest::keyClick(rx, Qt::Key_V, Qt::ControlModifier);  // swallowed
    EXPECT_EQ(rx->text(), "");
    QInputMethodEvent typed;
    typed.setCommitString(QStringLiteral("14x5.5"));
    QApplication::sendEvent(rx, &typed);
    EXPECT_EQ(rx->text(), "145.5");
    EXPECT_FALSE(RightClickOpensMenu(rx));
    EXPECT_FALSE(RightClickOpensMenu(box(*w, "Text1_2")));
    EXPECT_TRUE(RightClickOpensMenu(box(*w, "Text1_10")));
    // Typing a name character moves on to the next name box.
    box(*w, "Text1_2")->setFocus();
    QTest::keyClick(box(*w, "Text1_2"), Qt::Key_A);
    EXPECT_TRUE(box(*w, "Text1_3")->hasFocus());
}

// Channel 12 is new. TX 145.6 over RX 145 stores offset 0.6 with direction 2, the one-letter name
// is padded with blanks, and the untouched ".0" tone box stores the default 1511.
TEST_F(CheditWindowTest, OkThroughTheWindowStoresANewChannel) {
    auto w = open(ChannelSet::Normal, 12);
    box(*w, "Text1_0")->setText(QStringLiteral("145"));
    box(*w, "Text1_10")->setText(QStringLiteral("145.6"));
    box(*w, "Text1_2")->setText(QStringLiteral("A"));
    choose(*w, "Combo1_7", 2);
    testing_support::ClickButton(*w, "CommandOK");
    EXPECT_EQ(w->result(), QDialog::Accepted);
    const config::ChannelRecord& r = channel(12);
    EXPECT_EQ(r.TxOffset.raw(), "000060000");
    EXPECT_EQ(r.ShiftDir, 2);
    EXPECT_EQ(r.PttIdMode, 2);
    EXPECT_EQ(r.Name.raw(), QByteArray("A      "));
    EXPECT_EQ(r.CustomCtcss, 1511);
}

}  // namespace
