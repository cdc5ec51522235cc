// The batch editor window as loading leaves it: its lists, its starting values, the panel
// switch, the tone switches, its layout and its language.
#include "batch_window_fixture.h"

#include "config/ui_language.h"
#include "platform/twips.h"

#include <QLabel>

namespace {

using batch_testing::BatchWindowTest;
using testing_support::ComboItems;

TEST_F(BatchWindowTest, ToneListsHoldNoToneTheCtcssTonesTheCustomToneAndEveryDcsCode) {
    const auto window = startAndOpen();
    for (int index : {0, 1}) {
        const QStringList items = ComboItems(list(*window, index));
        // 1077 items: the no-tone entry, 51 CTCSS tones (items 1 to 51), the custom entry (52),
        // 512 normal DCS codes (53 to 564) and 512 inverted ones (565 to 1076); lists 0 and 1 both
        // hold them.
        ASSERT_EQ(items.size(), 1077);
        EXPECT_EQ(items[0], lang(4070));
        EXPECT_EQ(items[1], "62.5");
        EXPECT_EQ(items[51], "254.1");
        EXPECT_EQ(items[52], lang(4030));
        const std::pair<int, const char*> codes[] = {
            {53, "D000N"}, {136, "D123N"}, {564, "D777N"}, {565, "D000I"}, {1076, "D777I"}};
        for (const auto& [item, code] : codes)
            EXPECT_EQ(items[item], code) << item;
    }
}

TEST_F(BatchWindowTest, IdListsOfferOnlyTheCodesAndEntriesInUse) {
    config::SignalRecord& signal = state->CurConfig.Signal;
    signal.Dtmf.Code[1].Len = 3;  // M2
    signal.Dtmf.Code[4].Len = 1;  // M5
    // Every two-tone entry and every five-tone code but 7 and 42 get flag 1; only flag-0 entries
    // are listed, named by their index.
    for (config::TwoToneEntry& entry : signal.TwoTone.Entry)
        entry.Flag = 1;
    for (config::ToneCode& code : signal.FiveTone.List)
        code.Flag = 1;
    signal.FiveTone.List[7].Flag = 0;
    signal.FiveTone.List[42].Flag = 0;

    const auto window = startAndOpen();
    EXPECT_EQ(ComboItems(list(*window, 11)), QStringList({"M2", "M5"}));
    EXPECT_EQ(list(*window, 11)->currentIndex(), 0);
    EXPECT_EQ(list(*window, 12)->count(), 0);
    // An ID list left empty has current index -1.
    EXPECT_EQ(list(*window, 12)->currentIndex(), -1);
    EXPECT_EQ(ComboItems(list(*window, 13)), QStringList({"7", "42"}));
}

TEST_F(BatchWindowTest, ValueListsHoldTheirItemsInStoredOrder) {
    const auto window = startAndOpen();
    // Entries 0 and 1 are placeholders for the tone lists checked elsewhere, so the loop can index
    // this array by list number from 2 to 10; items keep their stored order, e.g. the bandwidth
    // list runs 25KHz, 20KHz, 12.5KHz.
    const QStringList expected[] = {
        {},
        {},
        {"2.5K", "5K", "6.25K", "10K", "12.5K", "15K", "20K", "25K", "30K", "50K"},
        {"25KHz", "20KHz", "12.5KHz"},
        {lang(4072), lang(4073) + "1", lang(4073) + "2", lang(4074)},
        {lang(4070), "DTMF", "2Tone", "5Tone"},
        {lang(4075), lang(4076), lang(4077), lang(4078), lang(4079)},
        {lang(4071), lang(4080), lang(4081), lang(4082)},
        {"FM", "AM"},
        {lang(4071), "1", "2", "3", "4", "5", "6", "7", "8", "9", lang(4031) + "1",
         lang(4031) + "2"},
        {lang(4071), lang(4084), lang(4085)},
    };
    for (int i = 2; i <= 10; ++i)
        EXPECT_EQ(ComboItems(list(*window, i)), expected[i]) << i;
    // The scan list mixes a keyed caption with two literal items.
    EXPECT_EQ(ComboItems(list(*window, 14)), QStringList({lang(1755), "Skip", "P Scan"}));
}

TEST_F(BatchWindowTest, LoadingLeavesTheValuePanelWithEveryStartingValue) {
    const auto window = startAndOpen();
    // Loading shows the value panel (Frame1), hides the item panel (Frame2), and the switch button
    // carries the caption keyed 4005.
    EXPECT_FALSE(window->ItemPanelIsShown());
    EXPECT_FALSE(widget(*window, "Frame1")->isHidden());
    EXPECT_TRUE(widget(*window, "Frame2")->isHidden());
    EXPECT_EQ(control<QPushButton>(*window, "CommandFun")->text(), lang(4005));
    EXPECT_EQ(text(*window, "Text1_0"), "1");
    // The range loads as 1 to 758.
    EXPECT_EQ(text(*window, "Text1_1"), "758");
    const std::pair<const char*, const char*> texts[] = {
        {"Text2_0", "108.00000"}, {"Text2_1", "0"}, {"Text2_2", "0.00000"},
        {"Text2_3", "136.00000"}, {"Text2_4", "0"}, {"Text2_5", "0"},
        {"Text2_6", "0"},         {"Text2_7", ""},  {"Text2_8", "0"},
        {"Text2_9", "0"},         {"Text3", "151.1"}};
    for (const auto& [name, expected] : texts)
        EXPECT_EQ(text(*window, name), expected) << name;
    for (const char* name : {"Option1_0", "Option2_0", "Option3_0", "Option4_0", "Option5_0",
                             "Option6_0", "Option7_0", "Option9_0", "Option10_0"})
        EXPECT_TRUE(control<QRadioButton>(*window, name)->isChecked()) << name;
    EXPECT_FALSE(check(*window, "Check4")->isChecked());
    for (const char* name : {"Check1_0", "Check1_1", "Check1_3", "Check3_0", "Check3_1"})
        EXPECT_FALSE(check(*window, name)->isChecked()) << name;
    // Encode default loads ticked, so Check3_1 and the encode controls start disabled while the
    // decode controls start enabled.
    EXPECT_TRUE(check(*window, "Check3_2")->isChecked());
    for (const char* name : {"Check3_1", "Combo1_1", "Text2_6", "Option10_0", "Option10_1"})
        EXPECT_FALSE(widget(*window, name)->isEnabled()) << name;
    for (const char* name : {"Combo1_0", "Text2_5", "Option9_0", "Option9_1"})
        EXPECT_TRUE(widget(*window, name)->isEnabled()) << name;
    for (int i = 0; i <= 14; ++i)  // an empty ID list has no item to stand on
        EXPECT_EQ(list(*window, i)->currentIndex(), list(*window, i)->count() > 0 ? 0 : -1) << i;
}

TEST_F(BatchWindowTest, TransmitStartIsTheLowerTransmitLimitOfTheBand) {
    // Transmit start follows the band: 136 for band 0 and 144 for band 1, while receive start
    // stays 108 in both.
    for (const auto& [band, expected] : {std::pair{0, "136.00000"}, std::pair{1, "144.00000"}}) {
        setBand(band);
        const auto window = startAndOpen();
        EXPECT_EQ(text(*window, "Text2_3"), expected) << band;
        EXPECT_EQ(text(*window, "Text2_0"), "108.00000") << band;
    }
}

TEST_F(BatchWindowTest, ThePanelSwitchComesBackToTheValuesUnchanged) {
    const auto window = startAndOpen();
    // Values changed on the value panel must survive two switches, and receive start must keep its
    // loaded value.
    control<QLineEdit>(*window, "Text2_7")->setText("ABC");
    list(*window, 2)->setCurrentIndex(4);
    click(*window, "CommandFun");
    EXPECT_TRUE(window->ItemPanelIsShown());
    EXPECT_TRUE(widget(*window, "Frame1")->isHidden());
    EXPECT_FALSE(widget(*window, "Frame2")->isHidden());
    EXPECT_EQ(control<QPushButton>(*window, "CommandFun")->text(), lang(4006));

    click(*window, "CommandFun");
    EXPECT_FALSE(widget(*window, "Frame1")->isHidden());
    EXPECT_TRUE(widget(*window, "Frame2")->isHidden());
    EXPECT_EQ(control<QPushButton>(*window, "CommandFun")->text(), lang(4005));
    EXPECT_EQ(text(*window, "Text2_7"), "ABC");
    EXPECT_EQ(list(*window, 2)->currentIndex(), 4);
    EXPECT_EQ(text(*window, "Text2_0"), "108.00000");
}

TEST_F(BatchWindowTest, ToneSwitchesEnableTheToneControlsAsRandomAndDefaultSay) {
    const auto window = startAndOpen();
    QCheckBox* decodeRandom = check(*window, "Check3_0");
    QCheckBox* encodeRandom = check(*window, "Check3_1");
    QCheckBox* encodeDefault = check(*window, "Check3_2");
    const auto enabled = [&](std::initializer_list<const char*> names) {
        QString states;
        for (const char* name : names)
            states += widget(*window, name)->isEnabled() ? u'1' : u'0';
        return states;
    };
    const auto decode = {"Combo1_0", "Text2_5", "Option9_0", "Option9_1"};
    const auto encode = {"Combo1_1", "Text2_6", "Option10_0", "Option10_1"};

    // Decode random switches off all four decode controls, and unticking it turns them back on.
    decodeRandom->click();
    EXPECT_EQ(enabled(decode), "0000");
    decodeRandom->click();
    EXPECT_EQ(enabled(decode), "1111");

    encodeDefault->click();  // unticked: the encode controls follow random
    EXPECT_TRUE(encodeRandom->isEnabled());
    EXPECT_EQ(enabled(encode), "1111");
    // With default off, ticking encode random disables the encode controls.
    encodeRandom->click();
    EXPECT_EQ(enabled(encode), "0000");

    encodeDefault->click();  // default ticked over random disables both
    EXPECT_FALSE(encodeRandom->isEnabled());
    EXPECT_EQ(enabled(encode), "0000");
    encodeDefault->click();  // unticked again: random is still ticked
    EXPECT_TRUE(encodeRandom->isEnabled());
    EXPECT_EQ(enabled(encode), "0000");
    // None of the encode switches touches the decode controls.
    EXPECT_EQ(enabled(decode), "1111");
}

TEST_F(BatchWindowTest, ControlsSitAtTheirPlacesWithTheirLabelsJustBeforeThem) {
    using platform::TwipsToPixels;
    const auto window = startAndOpen();
    struct Place {
        const char* name;
        int left, top, width;
    };
    // Places and widths are given in twips and compared after TwipsToPixels, so the test follows
    // whatever pixel scale that conversion uses.
    for (const Place& p : {Place{"Text1_1", 6000, 480, 615}, Place{"Frame2", 120, 840, 9375},
                           Place{"Text2_0", 2040, 480, 1575}, Place{"Combo1_14", 7080, 6960, 2175},
                           Place{"Check2_20", 4920, 3480, 4095}, Place{"Option3_2", 240, 960, 1575},
                           Place{"CommandClose", 5520, 8880, 1095}}) {
        const QRect r = widget(*window, p.name)->geometry();
        EXPECT_EQ(r.topLeft(), QPoint(TwipsToPixels(p.left), TwipsToPixels(p.top))) << p.name;
        EXPECT_EQ(r.width(), TwipsToPixels(p.width)) << p.name;
    }
    EXPECT_EQ(control<QLineEdit>(*window, "Text2_3")->alignment(), Qt::AlignCenter);

    const std::pair<const char*, const char*> labelled[] = {
        {"Label4_0", "Text2_0"}, {"Label4_1", "Text2_1"},  {"Label4_2", "Text2_4"},
        {"Label4_3", "Combo1_0"}, {"Label4_4", "Text2_5"}, {"Label4_5", "Combo1_1"},
        {"Label4_6", "Text2_6"}, {"Label4_7", "Text2_9"}};
    for (const auto& [labelName, controlName] : labelled) {
        const auto* label = control<QLabel>(*window, labelName);
        // Each label ends exactly 100 twips before its control's left edge and is at least as wide
        // as its text needs.
        EXPECT_EQ(label->geometry().right() + 1 + TwipsToPixels(100),
                  widget(*window, controlName)->x())
            << labelName;
        EXPECT_GE(label->width(), label->sizeHint().width()) << labelName;
    }
}

TEST_F(BatchWindowTest, FocusFollowsTheDesignedTabOrder) {
    const auto window = startAndOpen();
    QWidget* at = widget(*window, "Option1_0");
    QStringList order;
    // Walks the focus chain from Option1_0, skipping widgets without Tab focus, until eight names
    // are collected.
    for (; order.size() < 8; at = at->nextInFocusChain())
        if (at->focusPolicy() & Qt::TabFocus)
            order << at->objectName();
    EXPECT_EQ(order, QStringList({"Option1_0", "Option1_1", "Text1_0", "Text1_1", "Text2_0",
                                  "Text2_1", "Text2_2", "Text2_3"}));
}

TEST_F(BatchWindowTest, CaptionsAndKeyedItemsFollowTheLanguageAndLiteralItemsStay) {
    // English texts are taken first so the Chinese window can be shown to differ, not only to
    // match the keyed strings.
    const auto englishWindow = startAndOpen();
    const QString englishTitle = englishWindow->windowTitle();
    const QString englishPower = list(*englishWindow, 4)->itemText(0);

    config::SetLanguage(state->Language, config::kLangChinese);
    // open() reuses the same state, now with the language changed.
    const auto window = open();
    EXPECT_EQ(window->windowTitle(), lang(4000));
    EXPECT_NE(window->windowTitle(), englishTitle);
    EXPECT_EQ(list(*window, 4)->itemText(0), lang(4072));
    EXPECT_NE(list(*window, 4)->itemText(0), englishPower);
    EXPECT_EQ(list(*window, 0)->itemText(0), lang(4070));
    EXPECT_EQ(box(*window, 11)->text(), lang(4022));
    EXPECT_EQ(control<QPushButton>(*window, "CommandClose")->text(), lang(4008));
    // Literal items such as step sizes, signalling names, modulation, CTCSS tones and DCS codes
    // stay the same in every language.
    EXPECT_EQ(list(*window, 2)->itemText(0), "2.5K");
    EXPECT_EQ(list(*window, 5)->itemText(1), "DTMF");
    EXPECT_EQ(list(*window, 8)->itemText(0), "FM");
    EXPECT_EQ(list(*window, 0)->itemText(1), "62.5");
    EXPECT_EQ(list(*window, 1)->itemText(53), "D000N");
}

}  // namespace
