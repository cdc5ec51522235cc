/*
 * Exercises InstallInputFilter on QLineEdit boxes. It checks that every way text can arrive is
 * passed through the chosen CharRule and then the maxLength limit: typed keys, Ctrl+V and
 * Shift+Insert, the context menu's Paste, a middle-click selection paste and an input-method
 * commit. FrequencyChar also turns a comma into a point. Further tests cover Enter moving the
 * focus or running onEnter, one-character boxes that move on, select-all on focus but not on
 * window reactivation, refused drops, and the OnLostFocus and OnLeave hooks. The clipboard is
 * application-wide state, so each pasting test sets it first.
 */
#include "platform/controls/focus_moves.h"
#include "platform/controls/input_filter.h"
#include "support/event_wait.h"
#include "support/popup_menus.h"
#include "support/qt_printers.h"
#include "support/widget_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

using namespace platform::controls;

namespace {

// Three boxes in tab order; the first gets the filter under test.
struct Form {
    QWidget window;
    // The boxes are constructed in declaration order, which is Qt's default tab order, so Tab and
    // Enter go first, second, third.
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);
    QLineEdit* third = new QLineEdit(&window);
    Form() {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(third);
    }
};

// Types any text, characters outside ASCII included, one key press each.
void typeText(QLineEdit* box, const QString& text) {
    // Key_unknown with the character as the event text lets characters that have no Qt key code,
    // such as 'é' or '中', reach the filter as typed text.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// Pastes `text` through the Paste item of the box's own context menu; false when the
// menu or its item is missing.
bool pasteFromContextMenu(QLineEdit& box, const QString& text) {
    // The box needs a size and an active window so that a menu opened at the local point (5,5)
    // lands on it.
    box.resize(200, 30);
    testing_support::ShowActive(box);
    // The clipboard is set before the menu is built, because the line edit's menu is created from
    // the clipboard's state at that moment.
    QGuiApplication::clipboard()->setText(text);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), box.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&box, &event);
    // A null result means no popup menu was found, and the helper reports false so the caller's
    // ASSERT stops the test.
    QMenu* menu = testing_support::OpenPopupMenu();
    if (!menu)
        return false;
    QAction* paste = nullptr;
    // A substring match tolerates an accelerator ampersand or a shortcut suffix in the item text;
    // if several items match, the last one wins.
    for (QAction* action : menu->actions())
        if (action->text().contains("Paste"))
            paste = action;
    if (paste)
        paste->trigger();
    // Closing the popups keeps a menu left open from swallowing the input of later tests.
    testing_support::ClosePopups(box);
    return paste != nullptr;
}

}  // namespace

TEST(InputFilter, TypedCharactersOfEachSet) {
    // rule(c) returns the accepted, possibly changed, character or a null QChar to refuse. For
    // example, DtmfChar turns "ab" into "AB" and drops "ef", while NameChar drops the backslash
    // and the tilde but keeps the space and the '!'.
    struct Case { const char* name; CharRule rule; QString typed; QString shown; };
    const Case cases[] = {
        {"digits", DigitChar, "1a2.3 -9", "1239"},
        {"frequency", FrequencyChar, "14a5.1x25", "145.125"},
        {"name", NameChar, "Ab\\c~d e!", "Abcd e!"},
        {"dtmf", DtmfChar, "12ab*#efD0", "12AB*#D0"},
        {"hex", HexChar, "09afAFgz", "09AFAF"},
        {"printable", PrintableChar, "a~\\ Z", "a~\\ Z"},
    };
    for (const Case& c : cases) {
        // A fresh box per case keeps one rule's filter from staying on for the next case.
        QLineEdit box;
        InstallInputFilter(&box, {.accept = c.rule});
        QTest::keyClicks(&box, c.typed);
        EXPECT_EQ(box.text(), c.shown) << c.name;
    }
}

TEST(InputFilter, CharactersAbove127AreRefusedByEverySet) {
    for (const CharRule& rule : {CharRule(DigitChar), CharRule(FrequencyChar), CharRule(NameChar),
                                 CharRule(DtmfChar), CharRule(HexChar), CharRule(PrintableChar)}) {
        // The set covers a Latin letter, a CJK ideograph, a currency sign and an Arabic-Indic
        // digit. DigitChar must refuse the last one even though Unicode counts it as a digit.
        for (const QChar c : QStringLiteral("é中€\u0661"))
            EXPECT_TRUE(rule(c).isNull()) << int(c.unicode());
    }
    QLineEdit box;
    InstallInputFilter(&box, {.accept = NameChar});
    // typeText is used here because keyClicks cannot carry characters without a key code.
    typeText(&box, QStringLiteral("aé中b"));
    EXPECT_EQ(box.text(), "ab");
}

TEST(InputFilter, ClipboardKeysAreSwallowed) {
    QLineEdit box;
    // Without clipboardKeys, both paste shortcuts and the copy and cut shortcuts are swallowed.
    InstallInputFilter(&box, {.accept = DigitChar});
    QGuiApplication::clipboard()->setText("777");
    QTest::keyClicks(&box, "12");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(box.text(), "12");
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_X, Qt::ControlModifier);
    // With everything selected, copy and cut still reach nothing: the clipboard keeps "777" and
    // the text stays whole.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "777");
    EXPECT_EQ(box.text(), "12");
    // Editing keys still work.
    QTest::keyClick(&box, Qt::Key_End);
    // The End key puts the cursor after '2', so Backspace leaves "1".
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "1");
}

TEST(InputFilter, PasteGoesThroughTheFilterAndTheLengthLimit) {
    QLineEdit box;
    // Trace: the filter keeps a,b,c,d,e,f,0 in upper case, giving "ABCDEF0". With "12" already
    // present and a limit of 6, only 4 fit, so the box shows "12ABCD".
    InstallInputFilter(&box, {.accept = HexChar, .maxLength = 6, .clipboardKeys = true});
    box.setText("12");
    box.setCursorPosition(2);
    QGuiApplication::clipboard()->setText("a-b c\td中e f0");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "12ABCD");
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), "12ABCD") << "a full box takes nothing more";
}

TEST(InputFilter, ContextMenuPasteGoesThroughTheFilter) {
    QLineEdit box;
    InstallInputFilter(&box, {.accept = FrequencyChar, .maxLength = 8});
    // FrequencyChar keeps "145.125.75", dropping the spaces and "MHz", and the limit of 8 cuts it
    // to "145.125.". The filter does not check that the result is one well-formed number.
    ASSERT_TRUE(pasteFromContextMenu(box, "145 .125 MHz.75"));
    EXPECT_EQ(box.text(), "145.125.");
}

// The grid's frequency editors: a decimal comma is the program's decimal point, however
// it comes, instead of vanishing and leaving "1455".
TEST(InputFilter, FrequencyCommaBecomesThePointTypedPastedOrComposed) {
    // gridFrequency leaves clipboardKeys off, so the keyboard-paste case below builds its own
    // rules with it on.
    const InputRules gridFrequency{.accept = FrequencyChar, .maxLength = 9};
    {
        QLineEdit box;
        InstallInputFilter(&box, gridFrequency);
        QTest::keyClicks(&box, "145,5");
        EXPECT_EQ(box.text(), "145.5") << "typed";
    }
    {
        QLineEdit box;
        InstallInputFilter(&box, gridFrequency);
        ASSERT_TRUE(pasteFromContextMenu(box, "145,5"));
        EXPECT_EQ(box.text(), "145.5") << "pasted from the context menu";
    }
    {
        QLineEdit box;
        InstallInputFilter(&box, {.accept = FrequencyChar, .maxLength = 9, .clipboardKeys = true});
        QGuiApplication::clipboard()->setText("438,125");
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.text(), "438.125") << "pasted with the keyboard where a box lets it";
    }
    {
        QLineEdit box;
        InstallInputFilter(&box, gridFrequency);
        // A commit-only input-method event, with no preedit text, inserts its commit string at the
        // cursor as one piece.
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("145,5"));
        QApplication::sendEvent(&box, &commit);
        EXPECT_EQ(box.text(), "145.5") << "committed by an input method";
    }
    // The selection clipboard exists only on some platforms; elsewhere this case is skipped.
    if (QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit box;
        InstallInputFilter(&box, gridFrequency);
        box.resize(200, 30);
        testing_support::ShowActive(box);
        QGuiApplication::clipboard()->setText("145,5", QClipboard::Selection);
        QTest::mouseClick(&box, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 15));
        EXPECT_EQ(box.text(), "145.5") << "middle-click paste";
    }
    // Other sets keep refusing the comma.
    EXPECT_TRUE(DigitChar(QLatin1Char(',')).isNull());
    EXPECT_TRUE(HexChar(QLatin1Char(',')).isNull());
}

TEST(InputFilter, MiddleClickPasteGoesThroughTheFilter) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // GTEST_SKIP marks the test as skipped, not passed, where there is no selection to paste from.
    if (!clipboard->supportsSelection())
        GTEST_SKIP() << "this platform has no selection to paste";
    QLineEdit box;
    InstallInputFilter(&box, {.accept = DtmfChar, .maxLength = 6});
    box.resize(200, 30);
    testing_support::ShowActive(box);
    // DtmfChar maps this to "12ABCD*#99" (the '-' is dropped, letters are raised), and the limit
    // of 6 keeps "12ABCD".
    clipboard->setText("12ab-cd*#99", QClipboard::Selection);
    QTest::mouseClick(&box, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 15));
    EXPECT_EQ(box.text(), "12ABCD");
}

TEST(InputFilter, InputMethodTextIsFiltered) {
    QLineEdit box;
    InstallInputFilter(&box, {.accept = DigitChar, .maxLength = 3});
    QInputMethodEvent commit;
    // Filtering gives "1245", and the limit of 3 then keeps "124".
    commit.setCommitString(QStringLiteral("1中2三45"));
    QApplication::sendEvent(&box, &commit);
    EXPECT_EQ(box.text(), "124");
}

TEST(InputFilter, LengthLimitHoldsForTypingButNotForTheProgram) {
    QLineEdit box;
    // setText later keeps all 9 characters, so this limit cannot be QLineEdit's own maxLength,
    // which would cut the set text to 5.
    InstallInputFilter(&box, {.accept = DigitChar, .maxLength = 5});
    QTest::keyClicks(&box, "1234567");
    EXPECT_EQ(box.text(), "12345");
    box.selectAll();
    QTest::keyClicks(&box, "9");
    EXPECT_EQ(box.text(), "9") << "typing over a selection replaces it";

    box.setText("123456789");
    EXPECT_EQ(box.text(), "123456789") << "a longer stored value shows whole";
    QTest::keyClick(&box, Qt::Key_End);
    // At the end of an over-long value, typing adds nothing, while Backspace still shortens it to
    // "12345678".
    QTest::keyClicks(&box, "0");
    EXPECT_EQ(box.text(), "123456789");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "12345678");
}

TEST(InputFilter, EnterMovesTheFocusOrRunsTheWindowsOwnStep) {
    Form form;
    int enters = 0;
    InstallInputFilter(form.first, {.accept = DigitChar});
    // Only the second box has onEnter; the first falls back to moving the focus.
    InstallInputFilter(form.second, {.accept = DigitChar, .onEnter = [&] { ++enters; }});
    testing_support::ShowActive(form.window);
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Return);
    EXPECT_TRUE(form.second->hasFocus());
    // The keypad Enter counts like Return: it runs onEnter once, and with onEnter set the focus
    // stays put.
    QTest::keyClick(form.second, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(enters, 1);
    EXPECT_TRUE(form.second->hasFocus());
    // Return inserts no character into the box it was pressed in.
    EXPECT_EQ(form.first->text(), "");
}

TEST(InputFilter, BoxesFilledOneCharacterEach) {
    Form form;
    for (QLineEdit* box : {form.first, form.second, form.third})
        InstallInputFilter(box, {.accept = NameChar, .maxLength = 1, .moveOnAfterChar = true});
    testing_support::ShowActive(form.window);
    form.first->setFocus();
    // Keys go to whichever widget has the focus at the time. 'A' fills the first box and moves on,
    // '~' is refused by NameChar and stays on the second box, and 'B' fills the second box and
    // moves to the third.
    for (const char c : {'A', '~', 'B'})
        QTest::keyClick(QApplication::focusWidget(), c);
    EXPECT_EQ(form.first->text(), "A");
    EXPECT_EQ(form.second->text(), "B") << "a refused character does not move on";
    EXPECT_TRUE(form.third->hasFocus());
}

TEST(InputFilter, FocusSelectsAllButNotOnWindowReactivation) {
    Form form;
    InstallInputFilter(form.second, {.accept = FrequencyChar});
    form.second->setText("145.125");
    testing_support::ShowActive(form.window);
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Tab);
    ASSERT_TRUE(form.second->hasFocus());
    // Events are processed before checking, so a select-all done after the focus-in event is also
    // seen.
    QApplication::processEvents();
    EXPECT_EQ(form.second->selectedText(), "145.125");

    form.second->deselect();
    // A synthetic FocusIn with ActiveWindowFocusReason stands for the user coming back to the
    // window; it must leave the selection empty.
    QFocusEvent reactivated(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form.second, &reactivated);
    QApplication::processEvents();
    EXPECT_EQ(form.second->selectedText(), "");

    form.first->setFocus();
    // A plain click would normally just place the cursor, yet the filter still selects the whole
    // text.
    QTest::mouseClick(form.second, Qt::LeftButton, Qt::NoModifier, QPoint(3, 5));
    QApplication::processEvents();
    EXPECT_EQ(form.second->selectedText(), "145.125") << "also when a click gave the focus";
}

// A window that opens with the focus in a full box: what the user types at once replaces
// the text instead of being refused at the length limit.
TEST(InputFilter, AWindowOpeningOnABoxSelectsItsText) {
    Form form;
    InstallInputFilter(form.first, {.accept = DigitChar, .maxLength = 5});
    form.first->setText("12345");
    // The focus is given before the window is shown, so it arrives with the window's first
    // activation. That first focus must select the text, unlike a later reactivation.
    form.first->setFocus();  // the window's first focus, given when it opens
    testing_support::ShowActive(form.window);
    // Waits up to ten seconds for the window system to activate the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.first->hasFocus(); }, 10000));
    EXPECT_EQ(form.first->selectedText(), "12345");
    // The box is full at 5, but the typed "7" replaces the selection rather than being refused.
    QTest::keyClicks(form.first, "7");
    EXPECT_EQ(form.first->text(), "7");

    // Coming back to the window later leaves the box as the user left it.
    QFocusEvent reactivated(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(form.first, &reactivated);
    QApplication::processEvents();
    EXPECT_EQ(form.first->selectedText(), "");
}

TEST(InputFilter, DropsAreRefused) {
    QLineEdit box;
    InstallInputFilter(&box, {.accept = DigitChar});
    // The filter turns drops off, so dragged-in text cannot bypass it.
    EXPECT_FALSE(box.acceptDrops());
}

TEST(OnLostFocus, RunsWhenTheUserMovesOnNotWhenTheWindowLosesTheFocus) {
    Form form;
    int left = 0;
    OnLostFocus(form.first, [&] { ++left; });
    testing_support::ShowActive(form.window);
    form.first->setFocus();
    QTest::keyClick(form.first, Qt::Key_Tab);
    // The callback is deferred: it has not run while the Tab key's focus change is still in
    // progress.
    EXPECT_EQ(left, 0) << "not inside the focus change";
    testing_support::RunStepsAfterEvent();  // right after the key
    EXPECT_EQ(left, 1);
    // Focus lost to another window or to a popup does not count as leaving the box.
    for (const Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::PopupFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(form.first, &out);
    }
    EXPECT_EQ(left, 1);
    // The focus is put back on the first box so that the click on the third one leaves it again.
    form.first->setFocus();
    QTest::mouseClick(form.third, Qt::LeftButton);
    EXPECT_EQ(left, 2);
}

// A box that refuses to be left keeps the focus, and the click that took it away does
// nothing in the control it was aimed at: the button is not pressed, the list does not
// drop down. Once the box lets the user go, the same clicks work.
TEST(OnLeave, ARefusedLeavingKeepsTheFocusAndEndsTheClick) {
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* list = new QComboBox(&window);
    auto* button = new QPushButton("Special Call", &window);
    auto* layout = new QVBoxLayout(&window);
    for (QWidget* w : std::initializer_list<QWidget*>{box, list, button})
        layout->addWidget(w);
    list->addItems({"OFF", "ON"});
    int pressed = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++pressed; });
    bool refuse = true;
    int asked = 0;
    // asked counts each time leaving is asked for; returning false refuses the leaving.
    OnLeave(box, [&] {
        ++asked;
        return !refuse;
    });
    testing_support::ShowActive(window);
    box->setFocus();
    box->setText("123");
    // Deselecting first means the selectedText check below shows that the refusal itself selected
    // the text.
    box->deselect();

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->selectedText(), "123") << "back for correction";
    EXPECT_EQ(pressed, 0);
    // This is the second refused query: the combo box gets neither the focus nor an open popup.
    QTest::mouseClick(list, Qt::LeftButton);
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(box, Qt::Key_Tab);
    testing_support::RunStepsAfterEvent();  // the leaving step runs right after the key
    // The Tab attempt is the third query, run by RunStepsAfterEvent just after the key.
    EXPECT_EQ(asked, 3);
    EXPECT_TRUE(box->hasFocus()) << "the keyboard is refused as well";

    refuse = false;
    // Once leaving is allowed, the same click moves the focus and clicks the button.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(pressed, 1);
}
