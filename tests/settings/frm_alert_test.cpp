// The alert settings dialog: what it shows for a record, the code list of each code type,
// its interlocks, the emergency channel, what OK stores, and that loading and Cancel
// leave the record as it was.
#include "settings/FrmAlert.h"

#include "config/app_state.h"
#include "config/data_file.h"
#include "config/defaults.h"
#include "config/record_io.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/combo_list.h"
#include "support/dialog_probe.h"
#include "support/document_fixture.h"
#include "support/qt_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The dialog is built over references into the shared state. Its OK writes straight into the
// current configuration, which the save code reads afterwards.
class AlertDialogTest : public ::testing::Test, public testing_support::DocumentFixture {
protected:
    config::AlertSettings& alert() { return state->CurConfig.Signal.Alert; }
    config::SignalRecord& signal() { return state->CurConfig.Signal; }

    // Each call builds a new dialog that loads from the record when it is constructed. None is
    // shown; buttons are pressed through ClickButton.
    std::unique_ptr<settings::FrmAlert> open() {
        return std::make_unique<settings::FrmAlert>(alert(), signal().Dtmf, signal().FiveTone,
                                                    state->ChannelTable,
                                                    state->CurConfig.ChannelCount, state->Language);
    }

    static QComboBox* list(QDialog& dialog, const QString& name) {
        auto* found = dialog.findChild<QComboBox*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static QComboBox* list(QDialog& dialog, int index) {
        return list(dialog, QStringLiteral("Combo1_%1").arg(index));
    }
    static QComboBox* loneWorkerList(QDialog& dialog, int index) {
        return list(dialog, QStringLiteral("Combo2_%1").arg(index));
    }
    static QCheckBox* check(QDialog& dialog) { return dialog.findChild<QCheckBox*>("Check1"); }
    static QStringList items(const QComboBox* combo) { return testing_support::ComboItems(combo); }
    // The user's choices of an item by position or by text.
    static void choose(QDialog& dialog, int index, int item) {
        // These helpers act as the user's choice. They are used on lists whose choice changes
        // other controls, while plain value lists below are set with setCurrentIndex.
        platform::controls::SelectComboIndex(list(dialog, index), item);
    }
    static void choose(QDialog& dialog, int index, const QString& item) {
        platform::controls::SelectComboText(list(dialog, index), item);
    }
    static void click(QDialog& dialog, const char* button) {
        testing_support::ClickButton(dialog, button);
    }
    QString lang(int key) const { return config::Lang(state->Language, key); }

    // Code numbers are 1-based, so n names Code[n - 1]. Giving a code a length is what puts it in
    // the dialog's DTMF list in these tests.
    void defineDtmfCodes(std::initializer_list<int> numbers) {
        for (int n : numbers)
            signal().Dtmf.Code[n - 1].Len = 3;
    }
    // Every five-tone entry is first flagged 1, then the listed indexes get 0. A flag of 0 is what
    // makes an entry appear in the code list, shown by its index.
    void useFiveToneCodes(std::initializer_list<int> numbers) {
        for (auto& code : signal().FiveTone.List)
            code.Flag = 1;
        for (int n : numbers)
            signal().FiveTone.List[n].Flag = 0;
    }
};

// After the defaults the code list is empty, because the code type shows its first item. OK stores
// the first item of every time list. The 13 bytes at offset 6899 of the saved file are the alert
// record as OK left it.
TEST_F(AlertDialogTest, NewConfigurationOpensOnTheFirstItemsAndOkStoresTimesOfOneSecond) {
    config::SetConfigDefaults(state->CurConfig);
    addChannels({12, 3});
    auto dialog = open();

    EXPECT_EQ(list(*dialog, 0)->currentText(), lang(2630));
    EXPECT_EQ(list(*dialog, 1)->currentText(), lang(2436));
    EXPECT_EQ(list(*dialog, 2)->count(), 0);
    for (int i : {3, 4, 5})
        EXPECT_EQ(list(*dialog, i)->currentText(), "1") << i;
    EXPECT_EQ(list(*dialog, 6)->currentText(), lang(2634));
    EXPECT_EQ(list(*dialog, 8)->currentText(), "3");
    EXPECT_EQ(list(*dialog, 9)->currentText(), lang(2636));
    EXPECT_FALSE(check(*dialog)->isChecked());
    EXPECT_FALSE(loneWorkerList(*dialog, 0)->isEnabled());
    EXPECT_FALSE(loneWorkerList(*dialog, 1)->isEnabled());
    EXPECT_EQ(loneWorkerList(*dialog, 0)->currentText(), "1");
    EXPECT_EQ(loneWorkerList(*dialog, 1)->currentText(), "5");

    click(*dialog, "CommandOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    state->CurFileName = path("alert.dat");
    ASSERT_TRUE(config::SaveFile(*state, prompts));
    EXPECT_EQ(fileBytes(path("alert.dat")).mid(6899, 13),
              QByteArray::fromHex("00000001010100020000000105"));
}

// The stored code is a 0-based index into the code list, shown as M plus one, so 4 shows M5. An
// undefined index (0 or 15 here) shows the first defined code, and OK stores that code's index: 1
// for M2.
TEST_F(AlertDialogTest, DtmfCodeListHoldsTheDefinedCodes) {
    alert().CodeType = 1;
    struct Case {
        uint8_t stored;
        const char* shown;
        uint8_t afterOk;
    };
    defineDtmfCodes({2, 5});
    for (const Case c : {Case{4, "M5", 4}, Case{0, "M2", 1}, Case{15, "M2", 1}}) {
        SCOPED_TRACE(c.stored);
        alert().Code = c.stored;
        auto dialog = open();
        EXPECT_EQ(items(list(*dialog, 2)), QStringList({"M2", "M5"}));
        EXPECT_EQ(list(*dialog, 2)->currentText(), c.shown);
        click(*dialog, "CommandOK");
        EXPECT_EQ(alert().Code, c.afterOk);
        EXPECT_EQ(alert().CodeType, 1);
    }

    // With no code defined the list is empty and has no current item, and OK stores 0.
    signal().Dtmf = config::DtmfSettings{};
    alert().Code = 4;
    auto dialog = open();
    EXPECT_EQ(list(*dialog, 2)->count(), 0);
    EXPECT_EQ(list(*dialog, 2)->currentIndex(), -1);
    click(*dialog, "CommandOK");
    EXPECT_EQ(alert().Code, 0);
}

// Five-tone codes are shown by index, so stored 42 shows "42". With no entry in use, the list
// falls back to the single item "0", and OK stores 0.
TEST_F(AlertDialogTest, FiveToneCodeListHoldsTheCodesInUseOrTheFirstCode) {
    alert().CodeType = 2;
    alert().Code = 42;
    useFiveToneCodes({0, 7, 42});
    {
        auto dialog = open();
        EXPECT_EQ(items(list(*dialog, 2)), QStringList({"0", "7", "42"}));
        EXPECT_EQ(list(*dialog, 2)->currentText(), "42");
        click(*dialog, "CommandOK");
        EXPECT_EQ(alert().Code, 42);
    }
    useFiveToneCodes({});
    auto dialog = open();
    EXPECT_EQ(items(list(*dialog, 2)), QStringList({"0"}));
    EXPECT_EQ(list(*dialog, 2)->currentText(), "0");
    click(*dialog, "CommandOK");
    EXPECT_EQ(alert().Code, 0);
}

// Each switch of code type refills the list from the code loaded with the dialog, not from the
// last choice. After M3 is chosen, leaving DTMF and coming back shows M5 again.
TEST_F(AlertDialogTest, SwitchingTheCodeTypeShowsTheLoadedCodeAgainAndNoneStoresNoCode) {
    alert().AlarmMode = 1;
    alert().CodeType = 1;
    alert().Code = 4;
    defineDtmfCodes({2, 3, 5});
    useFiveToneCodes({9, 11});
    auto dialog = open();
    choose(*dialog, 2, QStringLiteral("M3"));
    choose(*dialog, 1, 2);
    EXPECT_EQ(items(list(*dialog, 2)), QStringList({"9", "11"}));
    EXPECT_EQ(list(*dialog, 2)->currentText(), "9");  // code 4 is no 5-tone code in use
    choose(*dialog, 1, 1);
    EXPECT_EQ(list(*dialog, 2)->currentText(), "M5");

    // Type item 0 empties the code list, and OK stores both the type and the code as 0.
    choose(*dialog, 1, 0);
    EXPECT_EQ(list(*dialog, 2)->count(), 0);
    click(*dialog, "CommandOK");
    EXPECT_EQ(alert().CodeType, 0);
    EXPECT_EQ(alert().Code, 0);
}

// In the chosen pass the loaded mode is (mode + 1) % 4, which always differs from the one chosen,
// so the change handler runs. Both the loaded state and a user's choice are checked.
TEST_F(AlertDialogTest, AlarmModeFirstItemUsesOnlyTheAlarmTime) {
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        for (const bool chosen : {false, true}) {
            alert().AlarmMode = static_cast<uint8_t>(chosen ? (mode + 1) % 4 : mode);
            auto dialog = open();
            if (chosen)
                choose(*dialog, 0, mode);
            const bool first = mode == 0;
            EXPECT_EQ(list(*dialog, 3)->isEnabled(), first);
            for (int i : {1, 2, 4, 5})
                EXPECT_EQ(list(*dialog, i)->isEnabled(), !first) << i;
            for (int i : {0, 6, 9})
                EXPECT_TRUE(list(*dialog, i)->isEnabled()) << i;
        }
    }
}

// Among these cases only channel selection 1 disables the emergency channel list. Stored 7 is out
// of range, shows the first item and leaves the list enabled.
TEST_F(AlertDialogTest, ChannelSelectionFirstItemUsesTheEmergencyChannel) {
    addChannels({1});
    struct Case {
        int stored;
        int chosen;  // -1: none
        bool channelEnabled;
    };
    for (const Case c : {Case{0, -1, true}, Case{1, -1, false}, Case{7, -1, true},
                         Case{0, 1, false}, Case{1, 0, true}}) {
        SCOPED_TRACE(testing::Message() << c.stored << " " << c.chosen);
        alert().ChannelSelect = static_cast<uint8_t>(c.stored);
        auto dialog = open();
        if (c.chosen >= 0)
            choose(*dialog, 6, c.chosen);
        EXPECT_EQ(list(*dialog, 8)->isEnabled(), c.channelEnabled);
    }
}

// Only a stored 1 ticks the check box, and 2 shows unticked. Toggling the box enables or disables
// both lone-worker lists together.
TEST_F(AlertDialogTest, AutomaticDetectionEnablesTheLoneWorkerTimes) {
    struct Case {
        uint8_t stored;
        bool shownTicked;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.stored);
        alert().AutoDetect = c.stored;
        auto dialog = open();
        EXPECT_EQ(check(*dialog)->isChecked(), c.shownTicked);
        EXPECT_EQ(loneWorkerList(*dialog, 0)->isEnabled(), c.shownTicked);
        EXPECT_EQ(loneWorkerList(*dialog, 1)->isEnabled(), c.shownTicked);
        check(*dialog)->setChecked(!c.shownTicked);
        EXPECT_EQ(loneWorkerList(*dialog, 0)->isEnabled(), !c.shownTicked);
        EXPECT_EQ(loneWorkerList(*dialog, 1)->isEnabled(), !c.shownTicked);
    }
}

// Emergency channels are stored 0-based and shown as the channel number, so 2 shows "3" and 39
// shows "40". A stored channel missing from the table shows the lowest channel, and OK stores that
// channel's index, 2.
TEST_F(AlertDialogTest, MissingEmergencyChannelShowsTheLowestAndOkStoresIt) {
    addChannels({12, 3, 40});
    for (const int16_t stored : {int16_t{97}, int16_t{32767}, int16_t{-1}, int16_t{-32768}}) {
        SCOPED_TRACE(stored);
        alert().EmergencyChannel = stored;
        auto dialog = open();
        EXPECT_EQ(list(*dialog, 8)->currentText(), "3");
        click(*dialog, "CommandOK");
        EXPECT_EQ(alert().EmergencyChannel, 2);
    }
    alert().EmergencyChannel = 39;
    auto dialog = open();
    EXPECT_EQ(list(*dialog, 8)->currentText(), "40");
}

// The numbers 10, 2, 10, 7 give "2", "7", "10". They are sorted as numbers, not as text, and the
// duplicate is shown once.
TEST_F(AlertDialogTest, EmergencyChannelListIsSortedByValueAndEmptyWithoutChannels) {
    addChannels({10, 2, 10, 7});
    {
        auto dialog = open();
        EXPECT_EQ(items(list(*dialog, 8)), QStringList({"2", "7", "10"}));
    }
    // With ChannelCount 0 the table is not used: the list is empty with no current item, and OK
    // stores 0.
    state->CurConfig.ChannelCount = 0;
    alert().EmergencyChannel = 6;
    auto dialog = open();
    EXPECT_EQ(list(*dialog, 8)->count(), 0);
    EXPECT_EQ(list(*dialog, 8)->currentIndex(), -1);
    click(*dialog, "CommandOK");
    EXPECT_EQ(alert().EmergencyChannel, 0);
}

// Each out-of-range value shows the first item of its list. OK then stores that item's value: 1
// for the time lists and 5 for the lone-worker time. The record then equals a value-initialised
// AlertSettings with only those times set.
TEST_F(AlertDialogTest, OutOfRangeValuesShowTheFirstItemAndAreStoredInRange) {
    addChannels({1});
    alert().AlarmMode = 9;
    alert().CodeType = 3;
    alert().Code = 200;
    alert().ChannelSelect = 2;
    alert().AutoDetect = 2;
    alert().PreAlertTime = 0;
    alert().LoneWorkTime = 3;
    auto dialog = open();
    EXPECT_EQ(list(*dialog, 0)->currentText(), lang(2630));
    EXPECT_EQ(list(*dialog, 1)->currentText(), lang(2436));
    EXPECT_EQ(list(*dialog, 6)->currentText(), lang(2634));
    EXPECT_FALSE(check(*dialog)->isChecked());
    EXPECT_EQ(loneWorkerList(*dialog, 0)->currentText(), "1");
    EXPECT_EQ(loneWorkerList(*dialog, 1)->currentText(), "5");
    click(*dialog, "CommandOK");
    config::AlertSettings expected;
    expected.AlarmTime = expected.TxTime = expected.RxTime = 1;
    expected.PreAlertTime = 1;
    expected.LoneWorkTime = 5;
    EXPECT_EQ(alert(), expected);
}

// OK stores every list, enabled or not. It maps item n to n + 1 for lists 3, 4, 5 and the
// pre-alert time, to n + 5 for the lone-worker time, and to n for the cycle. M16 is stored as 15,
// and the second channel of 5 and 6 as index 5.
TEST_F(AlertDialogTest, OkStoresEveryListTheDisabledAndHiddenOnesIncluded) {
    addChannels({5, 6});
    defineDtmfCodes({1, 16});
    auto dialog = open();  // alarm mode 0: the code and air times are disabled
    ASSERT_FALSE(list(*dialog, 4)->isEnabled());
    choose(*dialog, 1, 1);
    choose(*dialog, 2, QStringLiteral("M16"));
    list(*dialog, 3)->setCurrentIndex(254);
    list(*dialog, 4)->setCurrentIndex(9);
    list(*dialog, 5)->setCurrentIndex(19);
    choose(*dialog, 6, 1);
    list(*dialog, 8)->setCurrentIndex(1);
    list(*dialog, 9)->setCurrentIndex(255);
    check(*dialog)->setChecked(true);
    loneWorkerList(*dialog, 0)->setCurrentIndex(253);
    loneWorkerList(*dialog, 1)->setCurrentIndex(0);
    click(*dialog, "CommandOK");

    config::AlertSettings expected;
    expected.CodeType = 1;
    expected.Code = 15;
    expected.AlarmTime = 255;
    expected.TxTime = 10;
    expected.RxTime = 20;
    expected.ChannelSelect = 1;
    expected.EmergencyChannel = 5;
    expected.Cycle = 255;
    expected.AutoDetect = 1;
    expected.PreAlertTime = 254;
    expected.LoneWorkTime = 5;
    EXPECT_EQ(alert(), expected);
}

// Unlike the DTMF editor, this dialog corrects nothing when loading: unlisted values such as
// emergency channel 32767 or AutoDetect 5 stay byte-equal. Cancel after several changes also
// leaves the record untouched.
TEST_F(AlertDialogTest, LoadingAndCancelLeaveTheRecordByteEqual) {
    addChannels({4});
    defineDtmfCodes({3});
    alert().AlarmMode = 2;
    alert().CodeType = 1;
    alert().Code = 9;
    alert().AlarmTime = 0;
    alert().EmergencyChannel = 32767;
    alert().AutoDetect = 5;
    alert().PreAlertTime = 255;
    alert().LoneWorkTime = 0;
    const QByteArray before = config::ToFileBytes(alert());
    auto dialog = open();
    EXPECT_EQ(config::ToFileBytes(alert()), before);

    choose(*dialog, 0, 0);
    choose(*dialog, 1, 2);
    choose(*dialog, 6, 1);
    list(*dialog, 9)->setCurrentIndex(7);
    check(*dialog)->setChecked(true);
    click(*dialog, "CommandCancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(config::ToFileBytes(alert()), before);
}

// The dialog is built in each language but never shown. Index 7 of the value list is expected to
// be empty. The indexes past the controls, Combo1Text(10) and Label2Caption(2), return empty
// strings.
TEST_F(AlertDialogTest, HiddenLoadGivesEveryCaptionAndShownValue) {
    for (const int16_t index : {config::kLangEnglish, config::kLangChinese}) {
        SCOPED_TRACE(index);
        config::SetLanguage(state->Language, index);
        config::SetConfigDefaults(state->CurConfig);
        addChannels({8});
        alert().AlarmMode = 3;
        alert().CodeType = 2;
        alert().Code = 7;
        useFiveToneCodes({7});
        alert().AlarmTime = 20;
        alert().ChannelSelect = 1;
        alert().EmergencyChannel = 7;
        alert().Cycle = 4;
        alert().AutoDetect = 1;
        alert().PreAlertTime = 30;
        alert().LoneWorkTime = 100;
        const auto dialog = open();
        EXPECT_TRUE(dialog->isHidden());

        EXPECT_EQ(dialog->windowTitle(), lang(2600));
        for (int i = 0; i < settings::FrmAlert::kLabel1Count; ++i) {
            EXPECT_EQ(dialog->Label1Caption(i), lang(2602 + i)) << i;
            EXPECT_FALSE(dialog->Label1Caption(i).isEmpty()) << i;
        }
        EXPECT_EQ(dialog->FrameCaption(), lang(2612));
        EXPECT_EQ(dialog->Check1Caption(), lang(2613));
        EXPECT_EQ(dialog->Label2Caption(0), lang(2614));
        EXPECT_EQ(dialog->Label2Caption(1), lang(2615));

        const QStringList shown{lang(2633), "5Tone", "7",         "20",
                                "1",        "1",     lang(2635), "",
                                "8",        "4"};
        for (int i = 0; i < settings::FrmAlert::kLabel1Count; ++i)
            EXPECT_EQ(dialog->Combo1Text(i), shown[i]) << i;
        EXPECT_EQ(dialog->Check1Value(), 1);
        EXPECT_EQ(dialog->Combo2Text(0), "30");
        EXPECT_EQ(dialog->Combo2Text(1), "100");
        EXPECT_EQ(dialog->Combo1Text(10), "");
        EXPECT_EQ(dialog->Label2Caption(2), "");
    }
}

}  // namespace
