// The 5-tone editor: showing and storing the own settings and PTT-ID codes, the info
// codes and their check, OK and Cancel.
#include "config/code_text.h"
#include "config/modified.h"
#include "fivetone/info_codes.h"
#include "five_tone_fixture.h"
#include "support/event_wait.h"

#include <functional>

namespace {

using namespace fivetone_testing;

class Frm5ToneTest : public FiveToneTest {};

// The fixture's defaults leave the own ID empty, so OK is refused. The window must stay open, move
// the focus to Text2, and leave both the configuration bytes and the list-refresh hook untouched.
// The pause-time list Combo1_9 starts disabled because the pause-code list shows Off.
TEST_F(Frm5ToneTest, NewDataShowsTheDefaultsAndOkWantsAnOwnId) {
    // Taken before the editor opens, so a single comparison covers both the load and the refused
    // OK.
    const QByteArray before = currentBytes();
    auto window = open();
    EXPECT_EQ(window->Text2Text(), "");
    EXPECT_EQ(window->Combo1Text(3), "70");
    for (const int i : {4, 6, 8, 9, 12})
        EXPECT_EQ(window->Combo1Text(i), "200") << i;
    EXPECT_EQ(window->Combo1Text(5), "0.0");
    EXPECT_EQ(window->Combo1Text(7), "10");
    EXPECT_EQ(window->Combo1Text(10), "Off");
    EXPECT_FALSE(List(*window, "Combo1_9")->isEnabled());
    EXPECT_EQ(window->Combo1Text(11), "20");
    EXPECT_EQ(window->Frame1Caption(0), "PTT-ID Begin");

    // The refused OK raises a message box; after this its text can be read back from messageTexts.
    doc.prompts.acknowledgeOkBoxes();
    EXPECT_FALSE(pressOk(*window));
    EXPECT_EQ(doc.prompts.messageTexts(), std::vector<QString>{"The own ID must have exactly 5 digits."});
    EXPECT_EQ(QApplication::focusWidget(), Find(*window, "Text2"));
    EXPECT_EQ(currentBytes(), before);
    // The hook counts only accepted OKs; the working-copy test below sees it reach 1.
    EXPECT_EQ(doc.hooks.reShowListByData, 0);
}

// A stored value, what the window shows for it and what OK stores back.
struct RoundTrip {
    // Passed to SCOPED_TRACE, so a failing expectation names its case.
    const char* what;
    // Writes the value into the configuration before the editor opens.
    std::function<void(config::RadioConfig&)> store;
    const char* list;  // the control showing it
    // The text the named list must show right after the load.
    const char* shown;
    // Runs on the configuration after an accepted OK, so it sees what the editor stored back.
    std::function<void(const config::RadioConfig&)> check;
};

// Each case stores a value, opens the editor, compares the shown text and checks what OK writes. A
// value the lists do not offer falls back: OwnToneMs 20 or 120 shows and stores 70. A value that
// is offered is kept, as Setting14 at 75 shows.
TEST_F(Frm5ToneTest, StoredValuesAreShownAndStoredBackRepaired) {
    using C = config::RadioConfig;
    const RoundTrip cases[] = {
        {"tone length 20", [](C& c) { c.Signal.FiveTone.OwnToneMs = 20; }, "Combo1_3", "70",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.OwnToneMs, 70); }},
        {"tone length 120", [](C& c) { c.Signal.FiveTone.OwnToneMs = 120; }, "Combo1_3", "70",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.OwnToneMs, 70); }},
        {"60309 at 3", [](C& c) { c.Signal.FiveTone.Setting14 = 3; }, "Combo1_7", "Off",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.Setting14, 0); }},
        {"60309 at 80", [](C& c) { c.Signal.FiveTone.Setting14 = 80; }, "Combo1_7", "Off",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.Setting14, 0); }},
        {"60309 at 75", [](C& c) { c.Signal.FiveTone.Setting14 = 75; }, "Combo1_7", "75",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.Setting14, 75); }},
        {"pause code 14", [](C& c) { c.Signal.FiveTone.Setting19 = 14; }, "Combo1_10", "Off",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.Setting19, 0); }},
        {"pause code 10", [](C& c) { c.Signal.FiveTone.Setting19 = 10; }, "Combo1_10", "Off",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.Setting19, 0); }},
        {"pause code 11", [](C& c) { c.Signal.FiveTone.Setting19 = 11; }, "Combo1_10", "B",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.Setting19, 11); }},
        {"decode time 250", [](C& c) { c.FiveToneDecodeTime = 250; }, "Combo1_11", "0",
         [](const C& c) { EXPECT_EQ(c.FiveToneDecodeTime, 0); }},
        {"60081 at 0", [](C& c) { c.Signal.FiveTone.Setting12 = 0; }, "Combo1_4", "10",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.Setting12, 1); }},
        {"60307 at 251", [](C& c) { c.Signal.FiveTone.Setting11 = 251; }, "Combo1_5", "0.0",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.Setting11, 0); }},
        {"EIA at 50 ms",
         [](C& c) {
             // EIA loads with 50 ms kept, though choosing EIA in the editor gives 33 ms, so the
             // load does not apply a standard's default tone length.
             c.Signal.FiveTone.OwnStandard = 14;
             c.Signal.FiveTone.OwnToneMs = 50;
         },
         "Combo1_1", "EIA",
         [](const C& c) {
             EXPECT_EQ(c.Signal.FiveTone.OwnStandard, 14);
             EXPECT_EQ(c.Signal.FiveTone.OwnToneMs, 50);
         }},
        {"standard 16", [](C& c) { c.Signal.FiveTone.OwnStandard = 16; }, "Combo1_1", "ZVEI1",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.OwnStandard, 0); }},
        {"decode response 3", [](C& c) { c.Signal.FiveTone.Setting1 = 3; }, "Combo1_2", "None",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.Setting1, 0); }},
        {"PTT-ID tone length 20", [](C& c) { c.Signal.FiveTone.PttIdEnd.ToneMs = 20; }, "Combo5_1", "70",
         [](const C& c) { EXPECT_EQ(c.Signal.FiveTone.PttIdEnd.ToneMs, 70); }},
        {"own ID and untouched bytes",
         [](C& c) {
             // Fields that no control shows must come back from OK unchanged.
             c.Signal.FiveTone.Setting0 = 7;
             c.Signal.FiveTone.PttIdBegin.Setting2 = 9;
         },
         "Combo1_1", "ZVEI1",
         [](const C& c) {
             const config::FiveToneSettings& f = c.Signal.FiveTone;
             // The own ID is stored space-filled to six bytes, with its digit count kept apart in
             // OwnIdLength.
             EXPECT_EQ(f.OwnId.raw(), "12345 ");
             EXPECT_EQ(f.OwnIdLength, 5);
             EXPECT_EQ(f.Setting0, 7);
             EXPECT_EQ(f.PttIdBegin.Setting2, 9);
         }},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.what);
        // Resetting on each pass keeps values stored by the previous case's OK from leaking into
        // the next one.
        config::SetConfigDefaults(current());
        // A valid own ID lets OK pass its check, so check always runs on stored data.
        setOwnId("12345");
        c.store(current());
        auto window = open();
        EXPECT_EQ(List(*window, c.list)->currentText(), c.shown);
        // If OK were refused here, check would only see the values from before the editor.
        EXPECT_TRUE(pressOk(*window));
        c.check(current());
    }
}

// Pause code 11 shows as B and enables the pause time. Off disables it, and index 4 enables it
// again.
TEST_F(Frm5ToneTest, PauseCodeBEnablesThePauseTime) {
    fiveTone().Setting19 = 11;
    auto window = open();
    EXPECT_TRUE(List(*window, "Combo1_9")->isEnabled());
    Choose(*window, "Combo1_10", 0);
    EXPECT_FALSE(List(*window, "Combo1_9")->isEnabled());
    // Disabling the list does not clear its choice, so the pause time survives a later switch
    // back.
    EXPECT_EQ(window->Combo1Text(9), "200");  // the selection stays
    Choose(*window, "Combo1_10", 4);
    EXPECT_TRUE(List(*window, "Combo1_9")->isEnabled());
}

// Enter on the lists and the check box moves the focus away without closing the editor. Enter in
// the name box keeps the focus there.
TEST_F(Frm5ToneTest, EnterOnAListOrTheCheckBoxMovesOnAndNeverPressesOk) {
    setOwnId("12345");
    auto window = open();
    for (const char* name : {"Combo1_3", "Combo7_0", "Check1"}) {
        QWidget* control = window->findChild<QWidget*>(name);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Return);
        EXPECT_NE(QApplication::focusWidget(), control) << name;
        EXPECT_FALSE(window->isHidden()) << name;
    }
    // Text7 is disabled for functions without a name, as the function test below shows, and Enter
    // could not reach a disabled box.
    Choose(*window, "Combo7_0", 1);  // a function with a name
    Find(*window, "Text7")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Find(*window, "Text7"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Find(*window, "Text7"));
    EXPECT_FALSE(window->isHidden());
}

// After the load, the table shows the PTT-ID end code's standard. Choosing a standard in any of
// the three lists resets that list's tone length and redraws the table. The table holds the name,
// a heading, then one line per tone 0 to F, so entry 17 is tone F. For User Defined that is 930.0,
// the default last frequency.
TEST_F(Frm5ToneTest, ChoosingAStandardGivesItsDefaultToneLengthAndTable) {
    auto window = open();
    // After the load the table is the PTT-ID end code's standard.
    EXPECT_TRUE(window->Text1Text().startsWith("ZVEI1\r\n"));
    ChooseText(*window, "Combo1_1", "EIA");
    EXPECT_EQ(window->Combo1Text(3), "33");
    EXPECT_TRUE(window->Text1Text().endsWith("(ms) 33\r\nGroup Tone A\r\nRepeat Tone E\r\n"));
    ChooseText(*window, "Combo4_1", "CCIR1");
    EXPECT_EQ(window->Combo5Text(1), "100");
    EXPECT_TRUE(window->Text1Text().startsWith("CCIR1\r\nFrequency(Hz)\r\n0 1981\r\n"));
    ChooseText(*window, "Combo4_0", "User Defined");
    EXPECT_EQ(window->Combo5Text(0), "70");
    EXPECT_EQ(window->Text1Text().split("\r\n")[17], "F 930.0");
}

// Stored codes are shown cut or padded to their length: "123   " with length 5 shows as 123EE, and
// 98765 with length 2 shows as 98. Leaving a box rewrites a repeated digit as E, so 11111 becomes
// 1E1E1, and OK stores that text with length 5.
TEST_F(Frm5ToneTest, PttIdCodesShowTheirStoredFormAndStoreTheFormattedCode) {
    setOwnId("12345");
    config::ToneCode& begin = fiveTone().PttIdBegin;
    begin.Code.assign("123   ", config::TextFill::SpaceFilled);
    begin.Length = 5;
    config::ToneCode& end = fiveTone().PttIdEnd;
    end.Code.assign("98765", config::TextFill::SpaceFilled);
    end.Length = 2;
    auto window = open();
    EXPECT_EQ(window->Text4Text(0), "123EE");
    EXPECT_EQ(window->Text4Text(1), "98");

    // TypeInto's click selects the box's text, so the typed digits replace 98 rather than append
    // to it.
    TypeInto(*window, "Text4_1", "11111");
    Find(*window, "Text4_0")->setFocus(Qt::TabFocusReason);
    // Lets the work that follows the focus change finish before the box is read.
    testing_support::RunStepsAfterEvent();
    EXPECT_EQ(window->Text4Text(1), "1E1E1");
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(end.Code.raw().left(5), "1E1E1");
    EXPECT_EQ(end.Length, 5);
}

// Fault 3: the save question notices edits of the long PTT-ID codes the boxes allow.
TEST_F(Frm5ToneTest, ModifiedNoticesAChangedDigitOfA24DigitPttIdCode) {
    // A full 24-digit code, the longest the boxes accept.
    config::ToneCode& code = fiveTone().PttIdBegin;
    code.Code.assign("123456789012345678901234", config::TextFill::SpaceFilled);
    code.Length = 24;
    // Saved copies equal to the current ones make IsModified start false.
    doc.state->SavedConfig = current();
    doc.state->SavedChannelTable = doc.state->ChannelTable;
    EXPECT_FALSE(config::IsModified(*doc.state));
    // Only the last of the 24 digits changes, so the comparison has to reach byte 23.
    code.Code.bytes[23] = '5';
    EXPECT_TRUE(config::IsModified(*doc.state));
}

// OK copies the whole working copy, including fields changed beside the editor's controls. It also
// moves every channel and alert reference to the empty entry 7 onto the used entry 3. When no
// entry is used, the references drop to 0.
TEST_F(Frm5ToneTest, OkCopiesTheWorkingCopyWholeAndRepairsTheReferences) {
    setOwnId("12345");
    fiveTone().List[3].Flag = 0;  // entry 3 used, entry 7 empty
    doc.addChannels({1, 2});
    for (int i = 0; i < 2; ++i) {
        // Both channels select signal option 3 and point at entry 7.
        doc.state->ChannelTable[i].OptSignal = 3;
        doc.state->ChannelTable[i].FiveToneId = 7;
    }
    current().Signal.Alert.CodeType = 2;
    current().Signal.Alert.Code = 7;

    auto window = open();
    // This change bypasses every control, so it reaches the configuration only if OK copies the
    // working copy whole.
    doc.state->SignalWork.Dtmf.PttIdMode = 3;  // the copy changed beside the editor's controls
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(current().Signal.Dtmf.PttIdMode, 3);
    EXPECT_EQ(current().Signal.FiveTone, doc.state->SignalWork.FiveTone);
    EXPECT_EQ(doc.state->ChannelTable[0].FiveToneId, 3);
    EXPECT_EQ(doc.state->ChannelTable[1].FiveToneId, 3);
    EXPECT_EQ(current().Signal.Alert.Code, 3);
    EXPECT_EQ(doc.hooks.reShowListByData, 1);

    // The channels already hold 3 from the first OK, so this pass shows a reference to an unused
    // entry dropping to 0.
    fiveTone().List[3].Flag = 1;  // none used
    window = open();
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(doc.state->ChannelTable[0].FiveToneId, 0);
    EXPECT_EQ(current().Signal.Alert.Code, 0);
}

// The load repairs these out-of-range values only in its working copy. Destroying the editor
// without OK must leave every byte as it was.
TEST_F(Frm5ToneTest, LoadingAndCancelLeaveTheConfigurationByteIdentical) {
    // Values the load repairs in its copy.
    setOwnId("11111");
    fiveTone().OwnToneMs = 20;
    fiveTone().OwnStandard = 40;
    fiveTone().Setting14 = 2;
    fiveTone().PttIdBegin.Length = 60;
    fiveTone().PttIdEnd.Standard = 30;
    current().FiveToneDecodeTime = 250;
    const QByteArray before = currentBytes();
    // Builds the editor and destroys it at once, with no show and no OK.
    load().reset();
    EXPECT_EQ(currentBytes(), before);

    // Fault 1: an OK refused by the info-code check collects the decode time too, and
    // Cancel drops it with the rest.
    fiveTone().Info[0].Function = fivetone::FunctionKill;
    const QByteArray withKill = currentBytes();
    doc.prompts.acknowledgeOkBoxes();
    auto window = open();
    // A decode time chosen before the refused OK must not survive the Cancel.
    Choose(*window, "Combo1_11", 5);
    EXPECT_FALSE(pressOk(*window));
    EXPECT_EQ(doc.prompts.messageTexts().size(), 2u);
    Click(*window, "CommandCancel");
    EXPECT_EQ(window->result(), QDialog::Rejected);
    // Compared with withKill rather than before, because the kill function was written straight
    // into the configuration.
    EXPECT_EQ(currentBytes(), withKill);
}

// Own ID 11111 and a waken code 99999 in slot 16 let kill and stun codes entered later pass the
// missing-waken check.
class InfoCodeTest : public FiveToneTest {
protected:
    InfoCodeTest() {
        setOwnId("11111");
        setInfo(16, fivetone::FunctionWaken, "99999");
        doc.prompts.acknowledgeOkBoxes();
    }

    // number counts from 1. The code is stored space-filled with its character count as the
    // length, so "" gives length 0.
    void setInfo(int number, int function, const char* code) {
        config::InfoCode& info = fiveTone().Info[number - 1];
        info.Function = static_cast<uint8_t>(function);
        info.Code.assign(code, config::TextFill::SpaceFilled);
        info.Length = static_cast<uint8_t>(qstrlen(code));
    }

    // Shows info code `number`, sets its function and code as the user does.
    static void enter(fivetone::Frm5Tone& window, int number, int function, const QString& code) {
        // Combo6 lists the info codes from index 0, so code n is index n-1.
        Choose(window, "Combo6", number - 1);
        Choose(window, "Combo7_0", function);
        // Sets the text directly, with no key events, so the check sees exactly this code.
        Find(window, "Text5")->setText(code);
    }

    // Clears earlier prompts so only this OK's messages are returned. Whether OK was accepted is
    // left to the caller.
    std::vector<QString> okMessages(fivetone::Frm5Tone& window) {
        doc.prompts.clear();
        pressOk(window);
        return doc.prompts.messageTexts();
    }
};

// Each block opens a fresh editor, and the check covers the code still shown in the frame. Two
// kill codes sharing 12345 pass. That OK stores them, so the next block's stun with 12345
// conflicts. Without a waken code, an empty kill code draws two messages. A kill code equal to the
// own ID draws only the own-ID message.
TEST_F(InfoCodeTest, TheCheckRunsOnWhatTheFrameHolds) {
    using V = std::vector<QString>;
    const QString noWaken = "A kill or stun info code needs a waken info code as well.";
    const QString conflict =
        "A kill, stun or waken info code must not share its code with an info code of another function.";
    const QString ownId = "The own ID cannot be used as a kill, stun or waken info code.";
    {
        auto window = open();
        EXPECT_EQ(okMessages(*window), V{});
        EXPECT_EQ(window->result(), QDialog::Accepted);
    }
    {
        auto window = open();
        enter(*window, 1, fivetone::FunctionKill, "12345");
        enter(*window, 2, fivetone::FunctionKill, "12345");
        EXPECT_EQ(okMessages(*window), V{});
        EXPECT_EQ(fiveTone().Info[1].Function, fivetone::FunctionKill);
    }
    {
        auto window = open();
        enter(*window, 3, fivetone::FunctionStun, "12345");
        EXPECT_EQ(okMessages(*window), V{conflict});
        EXPECT_FALSE(window->isHidden());
    }
    // The configuration is reset and the own ID restored, so no waken code remains.
    setInfo(16, 0, "");
    config::SetConfigDefaults(current());
    setOwnId("11111");
    {
        auto window = open();
        enter(*window, 1, fivetone::FunctionKill, "");
        EXPECT_EQ(okMessages(*window), (V{noWaken, conflict}));
        enter(*window, 1, fivetone::FunctionKill, "11111");
        enter(*window, 2, fivetone::FunctionStun, "");
        EXPECT_EQ(okMessages(*window), V{ownId});
        EXPECT_FALSE(window->isHidden());
    }
}

// The stored response and name are shown on load. Choosing a function then resets the response
// list. Function 1 gives two responses with the first chosen, and the list stays enabled. Function
// 4 gives three with the last chosen, and the list is disabled. Function 6 clears and disables the
// name box.
TEST_F(InfoCodeTest, FunctionsShapeTheResponseAndTheName) {
    setInfo(1, 7, "");
    fiveTone().Info[0].Response = 1;
    fiveTone().Info[0].Text.assign("NAME");
    auto window = open();
    QComboBox* response = List(*window, "Combo7_1");
    QLineEdit* name = Find(*window, "Text7");
    EXPECT_EQ(response->currentIndex(), 1);  // the stored response wins
    EXPECT_EQ(name->text(), "NAME");

    Choose(*window, "Combo7_0", 1);
    EXPECT_EQ(response->count(), 2);
    EXPECT_EQ(response->currentIndex(), 0);
    EXPECT_TRUE(response->isEnabled());
    Choose(*window, "Combo7_0", 4);
    EXPECT_EQ(response->count(), 3);
    EXPECT_EQ(response->currentIndex(), 2);
    EXPECT_FALSE(response->isEnabled());
    EXPECT_TRUE(name->isEnabled());
    Choose(*window, "Combo7_0", 6);
    EXPECT_EQ(name->text(), "");
    EXPECT_FALSE(name->isEnabled());
    EXPECT_EQ(window->ResponseTexts(), (QStringList{"None", "Alert Tone", "Alert Tone and Reply"}));
    EXPECT_EQ(window->Combo7FunctionItems().size(), 8);
}

// Choosing another number first writes the shown code into the working copy, not the
// configuration. The stored code is space-filled to 12 bytes with length 3. Function 9 is shown as
// index 0 while response 2 is kept, and OK then stores function 0 for that entry.
TEST_F(InfoCodeTest, AnotherNumberStoresTheShownCodeFirst) {
    fiveTone().Info[6].Function = 9;  // no such function
    fiveTone().Info[6].Response = 2;
    auto window = open();
    enter(*window, 3, 2, "ABC");
    Find(*window, "Text7")->setText("N3");
    Choose(*window, "Combo6", 6);
    // CurInfoCodeID counts from 1, so list index 6 is code 7.
    EXPECT_EQ(window->CurInfoCodeID(), 7);
    EXPECT_EQ(Find<QGroupBox>(*window, "Frame3")->title(), "Info Code 7");
    EXPECT_EQ(List(*window, "Combo7_0")->currentIndex(), 0);
    EXPECT_EQ(List(*window, "Combo7_1")->currentIndex(), 2);
    EXPECT_EQ(doc.state->SignalWork.FiveTone.Info[2].Function, 2);
    EXPECT_EQ(doc.state->SignalWork.FiveTone.Info[2].Code.raw(), "ABC         ");
    EXPECT_EQ(doc.state->SignalWork.FiveTone.Info[2].Length, 3);
    EXPECT_EQ(config::CutAtNul(doc.state->SignalWork.FiveTone.Info[2].Text.raw()), "N3");
    EXPECT_EQ(fiveTone().Info[2].Function, 0);  // nothing stored before OK

    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(fiveTone().Info[6].Function, 0);
    EXPECT_EQ(fiveTone().Info[2].Function, 2);
}

}  // namespace
