// The function settings dialog over a new configuration: what it shows, what OK stores
// byte for byte, the scrambler, password and power-on boxes, the display sub-mode, stored
// values its controls cannot show, Cancel, and what the printout reads from a hidden load.
#include "settings/FrmOption.h"

#include "config/defaults.h"
#include "config/record_io.h"
#include "dtmf_window_fixture.h"
#include "platform/controls/combo_fill.h"
#include "platform/text_codec.h"
#include "settings/option_lists.h"
#include "support/dialog_probe.h"
#include "support/image_fixture.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <limits>

namespace {

using dtmf_testing::Find;
using dtmf_testing::TypeInto;
using testing_support::Hex;
namespace Item = config::OptionItem;

class OptionDialogTest : public ::testing::Test {
protected:
    void SetUp() override { config::SetConfigDefaults(config); }

    // Builds the dialog over the fixture's option block, beep volume, external speaker, language
    // and codec; OK writes back into these, as the checks on config show. Tests that type or
    // follow the focus pass true; the hidden-load test relies on the default never showing it.
    std::unique_ptr<settings::FrmOption> open(bool shown = false) {
        auto window = std::make_unique<settings::FrmOption>(
            option(), config.BeepVolume, config.ExternalSpeaker, language, codec);
        if (shown)
            testing_support::ShowActive(*window);
        return window;
    }
    // Finds a push button by its object name and clicks it.
    static void press(QWidget& window, const char* button) {
        Find<QPushButton>(window, QLatin1String(button))->click();
    }
    // Every storing test goes through here, so each one also checks that OK closed the dialog as
    // Accepted.
    static void ok(settings::FrmOption& window) {
        press(window, "CommandOK");
        EXPECT_EQ(window.result(), QDialog::Accepted);
    }
    static void choose(QWidget& window, int list, int position) {
        platform::controls::SelectComboIndex(Find<QComboBox>(window, Combo(list)), position);
    }
    // Empties a box the way a user would: TypeInto with nothing, then Backspace over the whole
    // selected text.
    static void clear(QWidget& window, const QString& box) {
        TypeInto(window, box, QString());
        Find(window, box)->selectAll();
        QTest::keyClick(Find(window, box), Qt::Key_Backspace);
    }
    // Types the keys one by one into whichever box has the focus, as the boxes move it on.
    static void typeOnwards(QWidget& window, const QString& box, const QString& keys) {
        TypeInto(window, box, QString());
        Find(window, box)->selectAll();  // it may have had the focus already
        for (const QChar key : keys) {
            // The event carries only the text, with Key_unknown, so the box judges the character
            // alone.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(key));
            // Sent to whichever widget has the focus now, so once a box moves the focus on, the
            // next key lands in the next box.
            QApplication::sendEvent(window.focusWidget(), &press);
            QCoreApplication::processEvents();  // the next box selects its text
        }
    }
    // List numbers map to object names, e.g. 18 gives "Combo1_18".
    static QString Combo(int list) { return QStringLiteral("Combo1_%1").arg(list); }
    // Uses isHidden rather than isVisible, so it also answers for a dialog that was never shown,
    // where isVisible is false for every child.
    static bool shown(QWidget& window, const char* name) {
        return !Find<QWidget>(window, QLatin1String(name))->isHidden();
    }

    config::OptionSettings& option() { return config.Signal.Option; }
    // Returns a reference into Item, so tests can plant stored values before opening the dialog.
    int16_t& item(int field) { return option().Item[static_cast<std::size_t>(field)]; }
    // The offsets used below index this serialized block: 68 is the password switch, 70 the seven
    // password bytes, 81 the scrambler values, and 89 the fourteen power-on bytes.
    QByteArray bytes() const { return config::ToFileBytes(config.Signal.Option); }

    config::RadioConfig config;
    config::UiLanguage language = dtmf_testing::ShippedLanguage();
    platform::TextCodec codec;
};

TEST_F(OptionDialogTest, DefaultsShowTheFirstItemsAndAnUntouchedOkGivesTheBlockBack) {
    auto window = open();
    for (int list = 0; list < settings::kOptionLists; ++list)
        EXPECT_EQ(window->Combo1Index(list), 0) << list;
    // List 10 at index 0 reads "1.0" followed by a unit text from the language table.
    EXPECT_EQ(window->Combo1Text(10), "1.0" + config::Lang(language, 1781));
    EXPECT_FALSE(shown(*window, "Combo1_18"));
    EXPECT_EQ(Find(*window, "Text4_0")->text(), "0");
    EXPECT_EQ(Find(*window, "Text4_1")->text(), "0");
    QString boxes;
    for (int i = 0; i < settings::kPowerOnBoxes; ++i)
        boxes += window->Text1Text(i).isEmpty() ? QStringLiteral("_") : window->Text1Text(i);
    // "_" marks an empty box, so this reads as seven letters in the first seven boxes and the rest
    // empty.
    EXPECT_EQ(boxes, "Welcome_______");
    for (int k = 0; k < settings::kOptionChecks; ++k)
        EXPECT_EQ(window->Check1Value(k), 0) << k;
    EXPECT_FALSE(shown(*window, "Text2"));
    EXPECT_FALSE(shown(*window, "Label3"));

    const QByteArray before = bytes();
    ok(*window);
    // An untouched OK must give back exactly the bytes loaded.
    EXPECT_EQ(bytes(), before);
    EXPECT_EQ(bytes().mid(28, 2), Hex("0A 00"));
    // An empty password still writes its NUL first, with the remaining six bytes filled with
    // spaces.
    EXPECT_EQ(bytes().mid(70, 7), Hex("00 20 20 20 20 20 20"));
    EXPECT_EQ(bytes().mid(89, 14), QByteArray("Welcome       "));
    EXPECT_EQ(config.BeepVolume, 0);
    EXPECT_EQ(config.ExternalSpeaker, 0);
}

// A box typed into stores the converted frequency; a box left as loaded keeps the stored
// value, which the frequency shown would not give back.
TEST_F(OptionDialogTest, ScramblerBoxesStoreWhatIsTypedAndKeepWhatIsNot) {
    struct Case {
        int32_t stored;
        const char* typed;  // nullptr: left as loaded; "": emptied
        const char* shownAtLoad;
        int32_t expected;
    };
    // Each case is a worked conversion. Typing 1000 stores 2731, 1 stores 3, and 9999 stores
    // 27305. A stored 2731 shows 1000, and emptying the box stores 0. A stored 2730 also shows
    // 1000 but is kept as it is, since the box was not typed into.
    const Case cases[] = {
        {0, "1000", "0", 2731},       {0, "1", "0", 3},
        {0, "9999", "0", 27305},      {2731, "", "1000", 0},
        {2730, nullptr, "1000", 2730}, {1, nullptr, "0", 1},
        {65535, nullptr, "23999", 65535}, {-100000, nullptr, "-36620", -100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        option().CustomScramble2 = c.stored;
        auto window = open(true);
        EXPECT_EQ(Find(*window, "Text4_1")->text(), c.shownAtLoad);
        // A non-empty text is typed, an empty one is cleared with Backspace, and nullptr leaves
        // the box as loaded.
        if (c.typed && *c.typed)
            TypeInto(*window, "Text4_1", c.typed);
        else if (c.typed)
            clear(*window, "Text4_1");
        ok(*window);
        EXPECT_EQ(option().CustomScramble2, c.expected);
        EXPECT_EQ(option().CustomScramble1, 0) << "the other box is left alone";
    }
}

TEST_F(OptionDialogTest, ScramblerFrequencyTypedIsStoredLittleEndianAndShownAgain) {
    auto window = open(true);
    TypeInto(*window, "Text4_0", "1a0.00");
    // The 'a' and '.' are refused and the fifth and sixth digits do not fit, so "1a0.00" keeps
    // only "1000".
    EXPECT_EQ(Find(*window, "Text4_0")->text(), "1000") << "digits only, four at most";
    ok(*window);
    // AB 0A is 0x0AAB, 2731 little-endian, the same value the first case stores for 1000.
    EXPECT_EQ(bytes().mid(81, 8), Hex("AB 0A 00 00 00 00 00 00"));
    // Reopening converts the stored 2731 back to 1000.
    EXPECT_EQ(Find(*open(), "Text4_0")->text(), "1000");
}

TEST(OptionScrambler, ValuesBeyondSixteenBitsKeepTheirLowBitsAndTextsThatAreNoNumberStoreZero) {
    // 30000 converts to 81922, which keeps only its low sixteen bits: 16386. A negative text keeps
    // its sign, and texts with no digits store 0.
    EXPECT_EQ(settings::ScramblerRaw("30000"), 81922 - 65536);
    EXPECT_EQ(settings::ScramblerRaw("-3662"), -10000);
    EXPECT_EQ(settings::ScramblerRaw("-"), 0);
    EXPECT_EQ(settings::ScramblerRaw(""), 0);
    // Converting back must not overflow even at the largest int32.
    EXPECT_EQ(settings::ScramblerHz(std::numeric_limits<int32_t>::max()), 786408512);
}

TEST_F(OptionDialogTest, PasswordIsStoredWithItsNulAndKeptWhileItsBoxIsHidden) {
    struct Case {
        const char* typed;
        QByteArray field;
    };
    // A password shorter than seven bytes is followed by its NUL and then spaces. Seven characters
    // fill the field with no NUL.
    const Case cases[] = {{"123", Hex("31 32 33 00 20 20 20")},
                          {"1234567", QByteArray("1234567")},
                          {"", Hex("00 20 20 20 20 20 20")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each case starts from a stored "9" with the switch off, so ticking Check2 is what shows
        // the password box.
        option().PowerOnPassword.assign("9");
        item(Item::PowerOnPasswordOn) = 0;
        auto window = open(true);
        Find<QCheckBox>(*window, "Check2")->click();
        EXPECT_TRUE(shown(*window, "Text2"));
        EXPECT_TRUE(shown(*window, "Label3"));
        clear(*window, "Text2");
        TypeInto(*window, "Text2", c.typed);
        ok(*window);
        EXPECT_EQ(bytes().mid(70, 7), c.field);
        // The switch bytes read 01 00 once Check2 has been ticked.
        EXPECT_EQ(bytes().mid(68, 2), Hex("01 00"));
    }

    option().PowerOnPassword.assign("123");
    auto window = open(true);
    EXPECT_EQ(Find(*window, "Text2")->text(), "123");
    EXPECT_TRUE(shown(*window, "Text2"));
    Find<QCheckBox>(*window, "Check2")->click();
    EXPECT_FALSE(shown(*window, "Text2"));
    EXPECT_FALSE(shown(*window, "Label3"));
    ok(*window);
    // Unticking hides the box and clears the switch, but the stored "123" bytes stay as they were.
    EXPECT_EQ(bytes().mid(68, 9), Hex("00 00 31 32 33 00 20 20 20"));
}

TEST_F(OptionDialogTest, PowerOnBoxesTakeOneCharacterEachAndMoveOn) {
    auto window = open(true);
    // Typing "AB" from box 0 fills boxes 0 and 1 and leaves the focus in box 2.
    typeOnwards(*window, "Text1_0", "AB");
    EXPECT_EQ(window->focusWidget(), Find(*window, "Text1_2"));
    clear(*window, "Text1_2");
    TypeInto(*window, "Text1_3", "D");
    EXPECT_EQ(window->focusWidget(), Find(*window, "Text1_4"));
    for (const char* box : {"Text1_4", "Text1_5", "Text1_6"})
        clear(*window, box);
    // The last shown box hands the focus on to the first list.
    TypeInto(*window, "Text1_6", "x");
    EXPECT_EQ(window->focusWidget(), Find<QComboBox>(*window, "Combo1_0"));
    clear(*window, "Text1_6");
    // None of these three characters is accepted, so the box stays empty.
    typeOnwards(*window, "Text1_5", QStringLiteral("\\~é"));
    EXPECT_EQ(window->Text1Text(5), "");
    EXPECT_EQ(window->focusWidget(), Find(*window, "Text1_5")) << "refused keys do not move on";

    ok(*window);
    // Emptied boxes go back as spaces in the fixed fourteen-byte field.
    EXPECT_EQ(bytes().mid(89, 14), QByteArray("AB D          "));
    auto again = open();
    // On reload, spaces read back as empty boxes; only the first kShownPowerOnBoxes boxes are
    // checked.
    const QStringList expected = {"A", "B", "", "D", "", "", ""};
    for (int i = 0; i < settings::kShownPowerOnBoxes; ++i)
        EXPECT_EQ(again->Text1Text(i), expected[i]) << i;
}

// The colour lists, the external speaker and the beep volume come after the buttons.
TEST_F(OptionDialogTest, TabVisitsTheShownControlsInTheirOrder) {
    // Display mode 1 shows Combo1_18, and the password switch shows Text2, so both join the tab
    // path.
    item(Item::DisplayMode) = 1;
    item(Item::PowerOnPasswordOn) = 1;
    auto window = open(true);
    Find(*window, "Text1_0")->setFocus(Qt::TabFocusReason);
    QStringList visited = {window->focusWidget()->objectName()};
    // The expected path has 46 names: seven boxes, 24 lists and 15 more controls ending at Text1_0
    // again. That takes the starting name plus 45 presses of Tab, and it closes the cycle.
    for (int step = 0; step < 45; ++step) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        visited << window->focusWidget()->objectName();
    }
    QStringList expected;
    for (int i = 0; i < settings::kShownPowerOnBoxes; ++i)
        expected << QStringLiteral("Text1_%1").arg(i);
    // List 12 does not appear on this path.
    for (int list : {0, 18, 1, 2, 3, 4, 5, 6, 7, 8, 9, 24, 10, 11, 13, 14, 15, 16, 17, 19, 20, 21,
                     22, 23})
        expected << Combo(list);
    expected << "Text4_0" << "Text4_1" << "Check2" << "Text2" << "Check1_1" << "Check1_6"
             << "Check1_7" << "CommandOK" << "CommandCancel" << Combo(25) << Combo(26)
             << Combo(27) << "Check1_8" << Combo(28) << "Text1_0";
    // Compared as joined strings, so a failure prints both orders in full.
    EXPECT_EQ(visited.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

// One box is one byte of the radio's memory: a byte the user leaves alone goes back as it
// was, whatever character it shows.
TEST_F(OptionDialogTest, StoredPowerOnBytesThatAreNotTypedGoBackUnchanged) {
    // Stored bytes that include high-bit values the boxes cannot all type.
    option().PowerOnText.assign(QByteArray("\xE9\xA1Z\x80hi\xFF"), config::TextFill::SpaceFilled);
    const QByteArray before = bytes();
    auto window = open(true);
    // The first byte is shown through the codec as a character.
    EXPECT_EQ(window->Text1Text(0), QStringLiteral("é"));
    TypeInto(*window, "Text1_2", "Q");
    ok(*window);
    QByteArray expected = before;
    // Only the typed box's byte, at 89 + 2, may differ.
    expected[89 + 2] = 'Q';
    EXPECT_EQ(bytes(), expected);
}

TEST_F(OptionDialogTest, DisplaySubModeListFollowsTheChannelDisplayMode) {
    item(Item::DisplayMode) = 1;
    item(Item::DisplaySubMode) = 1;
    auto window = open();
    EXPECT_TRUE(shown(*window, "Combo1_18"));
    EXPECT_EQ(window->Combo1Index(18), 1);

    // Picking item 2 hides the sub-mode list and resets it to item 0.
    choose(*window, 0, 2);
    EXPECT_FALSE(shown(*window, "Combo1_18"));
    EXPECT_EQ(window->Combo1Index(18), 0);
    // Showing the list again does not bring back the stored 1.
    choose(*window, 0, 1);
    EXPECT_TRUE(shown(*window, "Combo1_18"));
    EXPECT_EQ(window->Combo1Index(18), 0);
    choose(*window, 0, 2);
    ok(*window);
    EXPECT_EQ(item(Item::DisplayMode), 2);
    EXPECT_EQ(item(Item::DisplaySubMode), 0);
}

// Values outside a list show its first item and are written back unless an item is
// picked; the beep volume is always the list's, and fields the radio keeps in one bit
// (check boxes and five lists, hidden ones included) become what the control shows.
TEST_F(OptionDialogTest, StoredValuesTheControlsCannotShow) {
    // Values the lists and boxes cannot show, such as display mode 5, long-press 12 and beep
    // volume 3.
    item(Item::DisplayMode) = 5;
    item(Item::LongPressTime) = 12;
    item(Item::ToneBurst) = 9;
    item(Item::MicLock) = 2;
    item(Item::ArtsAlarm) = 7;
    item(Item::ClkShift) = -1;
    config.BeepVolume = 3;
    config.ExternalSpeaker = 4;
    auto window = open();
    EXPECT_EQ(window->Combo1Index(0), 0);
    EXPECT_FALSE(shown(*window, "Combo1_18"));
    EXPECT_EQ(window->Combo1Index(10), 0);
    EXPECT_EQ(window->Combo1Index(28), 0);
    // Check boxes 2 and 8 show ticked for the values planted above.
    EXPECT_EQ(window->Check1Value(2), 1);
    EXPECT_EQ(window->Check1Value(8), 1);
    ok(*window);
    EXPECT_EQ(item(Item::DisplayMode), 5);
    EXPECT_EQ(item(Item::LongPressTime), 12);
    EXPECT_EQ(item(Item::ToneBurst), 9);
    // The one-bit fields are rewritten from their controls: 2 becomes 1, but 7 and -1 become 0, so
    // a nonzero value does not always read as ticked.
    EXPECT_EQ(item(Item::MicLock), 1);
    EXPECT_EQ(item(Item::ArtsAlarm), 0);
    EXPECT_EQ(item(Item::ClkShift), 0);
    EXPECT_EQ(config.BeepVolume, 0);
    EXPECT_EQ(config.ExternalSpeaker, 1);

    auto again = open();
    choose(*again, 10, 1);
    ok(*again);
    // Picking item 1 replaces the kept 12 with 15.
    EXPECT_EQ(item(Item::LongPressTime), 15);
}

TEST_F(OptionDialogTest, CancelLeavesEverythingAndTheNextOpeningShowsTheStoredValues) {
    item(Item::SquelchLeft) = 4;
    config.BeepVolume = 1;
    const config::RadioConfig before = config;
    auto window = open(true);
    for (int list : {0, 1, 10, 17, 22, 28})
        choose(*window, list, 2 % Find<QComboBox>(*window, Combo(list))->count());
    Find<QCheckBox>(*window, "Check1_1")->click();
    Find<QCheckBox>(*window, "Check1_8")->click();
    Find<QCheckBox>(*window, "Check2")->click();
    TypeInto(*window, "Text4_0", "500");
    TypeInto(*window, "Text1_0", "Z");
    press(*window, "CommandCancel");
    EXPECT_EQ(window->result(), QDialog::Rejected);
    // The whole configuration, not only the option block, must compare equal after Cancel.
    EXPECT_EQ(config, before);

    auto again = open();
    // Lists show the stored values: SquelchLeft 4 in list 1 and beep volume 1 in list 28.
    EXPECT_EQ(again->Combo1Index(1), 4);
    EXPECT_EQ(again->Combo1Index(0), 0);
    EXPECT_EQ(again->Combo1Index(28), 1);
    EXPECT_EQ(again->Check1Value(1), 0);
    // "W" is the first stored power-on character.
    EXPECT_EQ(again->Text1Text(0), "W");
    EXPECT_EQ(Find(*again, "Text4_0")->text(), "0");
}

// The printout loads the dialog hidden and reads captions and shown texts by index.
TEST_F(OptionDialogTest, HiddenLoadInChineseGivesThePrintoutItsTexts) {
    language = dtmf_testing::ShippedLanguage(config::kLangChinese);
    item(Item::DisplayMode) = 1;
    item(Item::DisplaySubMode) = 1;
    item(Item::TotTime) = 30;
    item(Item::AutoPowerOff) = 24;
    item(Item::SetupLock) = 1;
    option().RfSquelch2 = 4;
    auto window = open();
    // The default open() never shows the dialog.
    EXPECT_FALSE(window->isVisible());
    const auto lang = [this](int key) { return config::Lang(language, key); };
    EXPECT_EQ(window->Caption(), lang(1701));
    EXPECT_EQ(window->Label2Caption(), lang(1742));
    EXPECT_EQ(window->Label1Caption(0), lang(1702));
    EXPECT_EQ(window->Label1Caption(12), lang(1714));
    EXPECT_EQ(window->Label1Caption(23), lang(1724));
    EXPECT_EQ(window->Label1Caption(28), lang(8013));
    EXPECT_EQ(window->Check1Caption(3), lang(1733));
    EXPECT_EQ(window->Check1Value(3), 1);
    // The display-mode text and the sub-mode text are read together, since mode 1 shows the
    // sub-mode list.
    EXPECT_EQ(window->Combo1Text(0) + window->Combo1Text(18), lang(1751) + lang(1774));
    EXPECT_EQ(window->Combo1Text(7), "30" + lang(1782));
    // The stored 24 shows as "12.0".
    EXPECT_EQ(window->Combo1Text(9), "12.0" + lang(1783));
    // RfSquelch2 4 shows as the fixed text "FULL" in list 23.
    EXPECT_EQ(window->Combo1Text(23), "FULL");
    EXPECT_EQ(window->Combo1Text(12), lang(1763));
    // Box 6 holds the last letter of "Welcome".
    EXPECT_EQ(window->Text1Text(6), "e");
    for (int list = 0; list < settings::kOptionLists; ++list) {
        const QStringList items = testing_support::ComboItems(Find<QComboBox>(*window, Combo(list)));
        EXPECT_EQ(QSet<QString>(items.begin(), items.end()).size(), items.size())
            << "list " << list << " selects by text, so its items differ";
    }
}

}  // namespace
