// The batch editor's value controls in the window: the state loading leaves, the enabling
// by the option groups and the signalling list, the PTT-ID / AM interlock, typing in the
// range and step boxes, leaving and Enter, and Apply from the window.
#include "batch_window_fixture.h"

#include "config/channel_ops.h"
#include "config/modified.h"
#include "platform/controls/combo_fill.h"
#include "support/widget_fixture.h"
#include "support/event_wait.h"

#include <QTest>

namespace {

using batch_testing::BatchWindowTest;
using platform::controls::SelectComboIndex;

// Adds name-based helpers on top of the batch window fixture; enabled() returns names rather than
// flags, so a failed comparison prints exactly which controls differ.
class BatchBoxesTest : public BatchWindowTest {
protected:
    static QLineEdit* edit(QWidget& window, const char* name) {
        return control<QLineEdit>(window, QLatin1String(name));
    }
    static void select(QWidget& window, const char* option) {
        control<QRadioButton>(window, QLatin1String(option))->click();
    }
    // The names of `names` that are enabled, in the order given.
    static std::vector<std::string> enabled(QWidget& window, std::initializer_list<const char*> names) {
        std::vector<std::string> on;
        for (const char* name : names)
            if (widget(window, name)->isEnabled())
                on.emplace_back(name);
        return on;
    }
};

// After loading only Option1_0 is chosen, so the range boxes and the controls tied to the Option3
// and Option6 groups stay off, while the receive, decode-tone, name and tone boxes stay usable.
TEST_F(BatchBoxesTest, LoadingLeavesTheDependentControlsDisabled) {
    const auto w = startAndOpen();
    EXPECT_TRUE(control<QRadioButton>(*w, "Option1_0")->isChecked());
    EXPECT_FALSE(check(*w, "Check4")->isChecked());
    for (const char* name : {"Check1_0", "Check1_1", "Check1_3", "Check3_0", "Check3_1"})
        EXPECT_FALSE(check(*w, name)->isChecked()) << name;
    EXPECT_EQ(text(*w, "Text2_7"), "");
    EXPECT_EQ(text(*w, "Text3"), "151.1");
    const auto all = {"Text1_0", "Text1_1", "Text2_0", "Text2_1", "Option2_0", "Text2_2",
                      "Option4_0", "Option4_1", "Text2_3", "Text2_4", "Option5_0", "Option5_1",
                      "Combo1_0", "Text2_5", "Check3_0", "Option9_1", "Combo1_1", "Text2_6",
                      "Check3_1", "Check3_2", "Option10_0", "Option10_1", "Text2_7", "Text2_8",
                      "Text2_9", "Option7_0", "Option7_1", "Combo1_5", "Combo1_11", "Combo1_12",
                      "Combo1_13", "Text3"};
    EXPECT_EQ(enabled(*w, all),
              (std::vector<std::string>{"Text2_0", "Text2_1", "Option2_0", "Combo1_0", "Text2_5",
                                        "Check3_0", "Option9_1", "Check3_2", "Text2_7",
                                        "Combo1_5", "Text3"}));
    // Lists 0 to 14 are checked; an ID list the configuration leaves empty has no current item, so
    // only non-empty lists must stand on their first entry.
    for (int i = 0; i < 15; ++i)
        if (list(*w, i)->count() > 0) {
            EXPECT_EQ(list(*w, i)->currentIndex(), 0) << i;
        }
}

TEST_F(BatchBoxesTest, OptionGroupsEnableTheirControls) {
    struct Case {
        const char* option;
        std::vector<std::string> enabled;
    };
    const auto controls = {"Text1_0", "Text1_1", "Text2_2", "Option4_0", "Option4_1", "Text2_3",
                           "Text2_4", "Option5_0", "Option5_1", "Text2_8", "Text2_9",
                           "Option7_0", "Option7_1"};
    // The cases run in order on one window and each click leaves the other groups as they were, so
    // the expected sets build on each other: after Option6_1 the Option3_2 controls remain,
    // Option3_0 then drops them but keeps the Option6_1 ones, and Option1_0 finally disables every
    // listed control.
    const Case cases[] = {
        {"Option1_1", {"Text1_0", "Text1_1"}},
        {"Option3_1", {"Text1_0", "Text1_1", "Text2_2", "Option4_0", "Option4_1"}},
        {"Option3_2", {"Text1_0", "Text1_1", "Text2_3", "Text2_4", "Option5_0", "Option5_1"}},
        {"Option6_1", {"Text1_0", "Text1_1", "Text2_3", "Text2_4", "Option5_0", "Option5_1",
                       "Text2_8", "Text2_9", "Option7_0", "Option7_1"}},
        {"Option3_0", {"Text1_0", "Text1_1", "Text2_8", "Text2_9", "Option7_0", "Option7_1"}},
        {"Option6_0", {"Text1_0", "Text1_1"}},
        {"Option1_0", {}},
    };
    const auto w = startAndOpen();
    for (const Case& c : cases) {
        select(*w, c.option);
        EXPECT_EQ(enabled(*w, controls), c.enabled) << c.option;
        // one button of each of the nine groups, whatever group was clicked
        int checked = 0;
        for (const QRadioButton* option : w->findChildren<QRadioButton*>())
            checked += option->isChecked();
        // Nine, because a click only moves the choice within its own group; a click that unchecked
        // buttons of another group would lower the count.
        EXPECT_EQ(checked, 9) << c.option;
    }
}

TEST_F(BatchBoxesTest, SignallingListEnablesItsIdList) {
    // A non-zero length gives the DTMF ID list (list 11) an entry to offer.
    state->CurConfig.Signal.Dtmf.Code[2].Len = 1;
    const auto w = startAndOpen();
    const std::vector<std::string> expected[] = {{}, {"Combo1_11"}, {"Combo1_12"}, {"Combo1_13"}};
    // Positions 1 to 3 each enable only their own ID list, and position 0 is tried last to show
    // that going back to the first signalling entry disables all three again.
    for (int position : {1, 2, 3, 0}) {
        SelectComboIndex(list(*w, 5), position);
        EXPECT_EQ(enabled(*w, {"Combo1_11", "Combo1_12", "Combo1_13"}), expected[position]) << position;
    }
}

TEST_F(BatchBoxesTest, PttIdAndAmNeverStandTogether) {
    const auto w = startAndOpen();
    QComboBox* pttId = list(*w, 7);
    QComboBox* am = list(*w, 8);
    // Whichever of PTT-ID and AM is chosen last wins: picking AM resets a non-zero PTT-ID to 0,
    // and then picking PTT-ID 3 puts the modulation list back on FM.
    SelectComboIndex(pttId, 2);
    SelectComboIndex(am, 1);
    EXPECT_EQ(pttId->currentIndex(), 0);
    EXPECT_EQ(am->currentIndex(), 1);
    SelectComboIndex(pttId, 3);
    EXPECT_EQ(am->currentIndex(), 0);
    EXPECT_EQ(pttId->currentIndex(), 3);
}

TEST_F(BatchBoxesTest, RangeAndStepBoxesHoldUsableNumbersWhileTyping) {
    const auto w = startAndOpen();
    testing_support::ShowActive(*w);
    select(*w, "Option1_1");
    QLineEdit* first = edit(*w, "Text1_0");
    first->setFocus();
    first->selectAll();
    std::vector<std::string> shown;
    // Each key replaces the text: "9", then "99", then "999", which is held to 758, the same bound
    // the Text1_1 box loads with.
    for (char digit : {'9', '9', '9'}) {
        QTest::keyClick(first, digit);
        shown.push_back(first->text().toStdString());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "99", "758"}));
    QTest::keyClick(first, 'x');  // digits only
    EXPECT_EQ(first->text(), "758");
    // A leading zero is dropped, and clearing the box leaves 0, so the box never holds an empty or
    // zero-padded number.
    first->setText(QStringLiteral("07"));
    EXPECT_EQ(first->text(), "7");
    first->selectAll();
    QTest::keyClick(first, Qt::Key_Backspace);
    EXPECT_EQ(first->text(), "0");

    QLineEdit* step = edit(*w, "Text2_1");
    step->setFocus();
    step->selectAll();
    // Typing 1500 into the step box ends at 1000.
    QTest::keyClicks(step, "1500");
    EXPECT_EQ(step->text(), "1000");
}

TEST_F(BatchBoxesTest, LeavingOrEnterNormalisesTheBoxAndEnterMovesOn) {
    const auto w = startAndOpen();
    testing_support::ShowActive(*w);
    QLineEdit* rx = edit(*w, "Text2_0");
    rx->setFocus();
    rx->selectAll();
    // On leaving, 145.0031 comes back as 145.00250, a multiple of 0.0025 with five decimals;
    // RunStepsAfterEvent lets the queued focus-out handling run before the check.
    QTest::keyClicks(rx, "145.0031");
    edit(*w, "Text2_1")->setFocus();  // leaving by the mouse or Tab
    testing_support::RunStepsAfterEvent();
    EXPECT_EQ(rx->text(), "145.00250");

    select(*w, "Option3_2");
    QLineEdit* txStep = edit(*w, "Text2_4");
    txStep->setFocus();
    txStep->selectAll();
    QTest::keyClicks(txStep, "7");
    // Return normalises the transmit step the same way, 7 becoming 5, and moves focus on to the
    // first tone list.
    QTest::keyClick(txStep, Qt::Key_Return);
    EXPECT_EQ(txStep->text(), "5");
    EXPECT_TRUE(list(*w, 0)->hasFocus());

    QLineEdit* name = edit(*w, "Text2_7");
    name->setFocus();
    // Characters other than letters and digits are dropped and the name stops at seven characters,
    // giving abC1234.
    QTest::keyClicks(name, "ab-C 1.2345678");
    EXPECT_EQ(name->text(), "abC1234");
    QLineEdit* tone = edit(*w, "Text3");
    tone->setFocus();
    tone->selectAll();
    QTest::keyClicks(tone, "300");
    // An out-of-range tone of 300 falls back to 151.1 on leaving, without any message, as the
    // empty prompt list confirms.
    rx->setFocus();
    testing_support::RunStepsAfterEvent();
    EXPECT_EQ(tone->text(), "151.1");
    EXPECT_TRUE(prompts.shown().empty());
}

TEST_F(BatchBoxesTest, ApplyNormalisesTheBoxesItReadsAndFillsTheRange) {
    const auto w = startAndOpen();
    select(*w, "Option1_1");
    ASSERT_TRUE(control<QRadioButton>(*w, "Option1_1")->isChecked());
    ASSERT_FALSE(control<QRadioButton>(*w, "Option1_0")->isChecked());
    // The range is entered reversed, 4 down to 1, and still yields four channels.
    edit(*w, "Text1_0")->setText(QStringLiteral("4"));
    edit(*w, "Text1_1")->setText(QStringLiteral("1"));
    edit(*w, "Text2_0")->setText(QStringLiteral("145"));
    edit(*w, "Text2_1")->setText(QStringLiteral("13"));  // becomes 12.5
    edit(*w, "Text2_7")->setText(QStringLiteral("CH"));
    edit(*w, "Text3")->setText(QStringLiteral("300"));
    // Item 136 of the first tone list, D123N in the tone-list test, ends up as 83 in both DCS
    // fields of every record.
    SelectComboIndex(list(*w, 0), 136);
    click(*w, "CommandApply");
    EXPECT_EQ(text(*w, "Text2_0"), "145.00000");
    EXPECT_EQ(text(*w, "Text2_1"), "12.5");
    EXPECT_EQ(text(*w, "Text3"), "151.1");
    ASSERT_EQ(state->CurConfig.ChannelCount, 4);
    // With a 12.5 step the receive frequencies run 145.00000, 145.01250, 145.02500 and 145.03750;
    // each record keeps them as a nine-digit string without the point.
    const char* stored[] = {"014500000", "014501250", "014502500", "014503750"};
    for (int n = 1; n <= 4; ++n) {
        const config::ChannelRecord* r = config::PageChannel(*state, config::ChannelSet::Normal, n);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->RxFreq.raw(), stored[n - 1]);
        // The name is padded with spaces to seven characters.
        EXPECT_EQ(r->Name.raw(), "CH     ");
        EXPECT_EQ(r->RxDcs, 83);
        EXPECT_EQ(r->TxDcs, 83);
    }
    // Apply refreshes the main list once, reseeds the random source once and marks the
    // configuration modified; result 0 means the dialog stays open for further edits.
    EXPECT_EQ(hooks.reShowListByData, 1);
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_TRUE(config::IsModified(*state));
    EXPECT_EQ(w->result(), 0);  // stays open
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
