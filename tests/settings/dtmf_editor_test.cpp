// The DTMF editor as the user and the printout meet it: typing and pasting into its boxes,
// the rewrites, the refused and the accepted OK, Cancel, the tab order and a hidden load.
#include "config/form_language.h"
#include "config/record_io.h"
#include "dtmf_window_fixture.h"
#include "link/image_codec.h"
#include "link/radio_image.h"
#include "support/image_fixture.h"
#include "support/event_wait.h"

#include <QCheckBox>
#include <QLabel>

namespace {

using namespace dtmf_testing;
using config::Lang;
using config::LangSection;
using testing_support::Hex;

// Converts all three stored bytes without cutting at a NUL, so the check also shows that the
// completed ID fills the field.
QString Stored(const config::FixedText<3>& text) {
    return QString::fromLatin1(text.raw());
}

}  // namespace

// The same filter applies to typed keys, to Ctrl+V and to the context-menu paste. "b" and "a" are
// upper-cased, while "e" and blanks are refused, so E and F can only be entered as * and #.
TEST_F(DtmfWindowTest, BoxesTakeOnlyTheirCharactersHoweverTheTextComes) {
    auto window = open();
    TypeInto(*window, "Text2_0", "1be 2");
    EXPECT_EQ(window->Text2Text(0), "1B2") << "b becomes B, e and the blank are refused";

    // Ctrl+V is blocked outright, not filtered: the box keeps its earlier text.
    QGuiApplication::clipboard()->setText("77");
    QTest::keyClick(Find(*window, "Text2_0"), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(window->Text2Text(0), "1B2") << "Ctrl+V pastes nothing";

    // The kill box (18) stops at 14 characters and the PTT-ID end box (17) at 24, the widths of
    // their stored fields.
    TypeInto(*window, "Text2_18", "12345678901234567890");
    EXPECT_EQ(window->Text2Text(18), "12345678901234");
    TypeInto(*window, "Text2_17", "123456789012345678901234567");
    EXPECT_EQ(window->Text2Text(17), "123456789012345678901234");
    // The own-ID box takes digits only, and at most three of them.
    TypeInto(*window, "Text3", "4a5*67");
    EXPECT_EQ(window->Text3Text(), "456");

    // The context-menu paste goes through the same filter as typing. In a full own-ID box it adds
    // nothing.
    PasteFromMenu(Find(*window, "Text2_1"), "1a*e#");
    EXPECT_EQ(window->Text2Text(1), "1A*#");
    PasteFromMenu(Find(*window, "Text3"), "9#");
    EXPECT_EQ(window->Text3Text(), "456") << "a full own-ID box takes nothing more";
}

// With kill and stun both "55", OK shows one message box with only an OK button. It puts the focus
// on the kill box and leaves the window open. Nothing is stored, not even the digit typed into
// code 0.
TEST_F(DtmfWindowTest, EqualKillAndStunCodesAreRefusedEmptyOnesAreStored) {
    prompts.acknowledgeOkBoxes();
    auto window = open();
    const config::DtmfSettings loaded = dtmf;
    TypeInto(*window, "Text2_18", "55");
    TypeInto(*window, "Text2_19", "55");
    TypeInto(*window, "Text2_0", "1");
    Click(*window, "CommandOK");
    // The wait gives OK's deferred store, and the message it raises, time to run before the
    // checks.
    QTest::qWait(150);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, Lang(language, 3001));
    EXPECT_EQ(prompts.shown()[0].title, "ZT319KE");
    EXPECT_EQ(prompts.shown()[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(window->focusWidget(), Find(*window, "Text2_18"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(dtmf, loaded) << "nothing is stored";

    // After both boxes are cleared they no longer count as equal. The second OK stores code 0
    // without a further message, and the kill and stun codes are stored with zero length.
    for (const char* box : {"Text2_18", "Text2_19"}) {
        Find(*window, box)->selectAll();
        QTest::keyClick(Find(*window, box), Qt::Key_Backspace);
    }
    pressOk(*window);
    EXPECT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(dtmf.Code[0].Len, 1);
    EXPECT_EQ(dtmf.Kill.Len, 0);
    EXPECT_EQ(dtmf.Stun.Len, 0);
}

// The checked offsets of the file image hold several fields. They are code 0's text and its
// two-byte little-endian length 4, the completed own ID "450", the group value 255 restored from
// item 0, and the post-send delay 1 stored for item 0.
TEST_F(DtmfWindowTest, OkStoresTheBlockInItsFileForm) {
    // The own ID typed last is completed before the store, whether the click on OK takes
    // the focus from its box or OK is pressed without moving the focus.
    for (const bool byMouse : {true, false}) {
        dtmf = NewDtmf();
        dtmf.GroupChar = 255;
        dtmf.PostSendDelay = 0;
        auto window = open();
        // Loading has already written 9 into the record. Only the store at OK turns the off item
        // back into 255.
        EXPECT_EQ(dtmf.GroupChar, 9) << "off stays 9 until OK";
        EXPECT_EQ(window->Combo1Text(6), Lang(language, 1755));
        EXPECT_EQ(window->Combo1Text(11), "10");
        TypeInto(*window, "Text2_0", "12*#");
        TypeInto(*window, "Text3", "45");
        // A mouse click moves the focus off the own-ID box before OK runs, but
        // QPushButton::click() does not. The completion to "450" must therefore happen in the
        // store itself, not only on focus-out.
        if (byMouse) {
            pressOk(*window);
        } else {
            Find<QPushButton>(*window, "CommandOK")->click();
            EXPECT_TRUE(WaitUntilAccepted(*window));
        }
        const QByteArray bytes = config::ToFileBytes(dtmf);
        EXPECT_EQ(bytes.mid(0, 24), QByteArray("12EF") + QByteArray(20, ' ')) << byMouse;
        EXPECT_EQ(bytes.mid(24, 2), Hex("04 00")) << byMouse;
        EXPECT_EQ(bytes.mid(506, 3), "450") << byMouse;
        EXPECT_EQ(bytes.mid(511, 2), Hex("FF 00")) << byMouse;
        EXPECT_EQ(bytes.mid(521, 2), Hex("01 00")) << byMouse;
    }
}

// The own ID 456 with separator A appears in codes 0 and 1 and in the PTT-ID end code. Code 2 ends
// in another ID, and code 3 uses separator C.
TEST_F(DtmfWindowTest, NewOwnIdAndNewSeparatorRewriteTheCodesThatCarryThem) {
    dtmf.OwnId.assign("456");
    dtmf.Separator = 10;  // A
    const auto put = [](auto& code, const char* digits) {
        code.Text.assign(digits, config::TextFill::SpaceFilled);
        code.Len = static_cast<int16_t>(qstrlen(digits));
    };
    put(dtmf.Code[0], "123A456");
    put(dtmf.Code[1], "A456");
    put(dtmf.Code[2], "123A789");
    put(dtmf.Code[3], "123C456");
    put(dtmf.PttIdEnd, "A456");
    put(dtmf.Kill, "A456");
    auto window = open();

    // Enter in the own-ID box completes "7" to "700" and moves the focus to the separator list. It
    // rewrites every code in a separator-plus-three form with separator A, including code 2, whose
    // tail was 789. Code 3 and the kill box stay as they were.
    TypeInto(*window, "Text3", "7");
    QTest::keyClick(Find(*window, "Text3"), Qt::Key_Return);
    testing_support::RunStepsAfterEvent();
    EXPECT_EQ(window->focusWidget(), Find<QComboBox>(*window, "Combo1_5")) << "Enter moves on";
    EXPECT_EQ(window->Text3Text(), "700");
    const QStringList afterId = {"123A700", "A700", "123A700", "123C456"};
    for (int i = 0; i < afterId.size(); ++i)
        EXPECT_EQ(window->Text2Text(i), afterId[i]) << i;
    EXPECT_EQ(window->Text2Text(17), "A700");
    EXPECT_EQ(window->Text2Text(18), "A456") << "the kill code is left alone";

    // Choosing B rewrites only the codes whose tail equals the new own ID 700. Code 3 still ends
    // in 456 and the kill code was never rewritten, so both stay.
    Choose(*window, "Combo1_5", 1);  // B
    const QStringList afterSeparator = {"123B700", "B700", "123B700", "123C456"};
    for (int i = 0; i < afterSeparator.size(); ++i)
        EXPECT_EQ(window->Text2Text(i), afterSeparator[i]) << i;
    EXPECT_EQ(window->Text2Text(17), "B700");
    EXPECT_EQ(window->Text2Text(18), "A456");
}

// Loading writes its corrections straight into the record, so Cancel discards only what the user
// typed. The group stays at 9 rather than 255, ANI stays at 0 and the own ID stays "700".
TEST_F(DtmfWindowTest, CancelKeepsOnlyTheLoadCorrections) {
    dtmf.GroupChar = 255;
    dtmf.Ani = 5;
    dtmf.OwnId.assign("7");
    auto window = open();
    TypeInto(*window, "Text2_0", "123");
    Click(*window, "CommandCancel");
    EXPECT_EQ(window->result(), QDialog::Rejected);
    QTest::qWait(100);
    EXPECT_EQ(dtmf.GroupChar, 9);
    EXPECT_EQ(dtmf.Ani, 0);
    EXPECT_EQ(Stored(dtmf.OwnId), "700");
    EXPECT_EQ(dtmf.Code[0].Len, 0);

    // Cancel right after OK, before the deferred store: nothing is stored.
    auto second = open();
    TypeInto(*second, "Text2_0", "123");
    Click(*second, "CommandOK");
    Click(*second, "CommandCancel");
    QTest::qWait(150);
    EXPECT_EQ(second->result(), QDialog::Rejected);
    EXPECT_EQ(dtmf.Code[0].Len, 0);
}

// The expected order starts at Combo1_2, then runs through the own-ID box and lists 5 to 12. Next
// come boxes 16 to 19, then boxes 0 to 15, the three buttons and the check box, before wrapping to
// Combo1_2.
TEST_F(DtmfWindowTest, TabAndEnterFollowTheDesignOrder) {
    auto window = open();
    QStringList expected = {"Combo1_2", "Text3"};
    for (int i = 5; i <= 12; ++i)
        expected << QStringLiteral("Combo1_%1").arg(i);
    for (int i : {16, 17, 18, 19, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})
        expected << QStringLiteral("Text2_%1").arg(i);
    expected << "CommandSpecial" << "CommandOK" << "CommandCancel" << "Check1" << "Combo1_2";

    Find<QComboBox>(*window, "Combo1_2")->setFocus(Qt::TabFocusReason);
    QStringList visited = {window->focusWidget()->objectName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QWidget* at = window->focusWidget();
        // Enter in the lists and boxes moves on as Tab does.
        const bool enterMoves = qobject_cast<QComboBox*>(at) || qobject_cast<QLineEdit*>(at);
        // Tab is used on buttons and the check box, where Enter would press them. A result of 0
        // afterwards shows that no Enter accepted or rejected the dialog.
        QTest::keyClick(at, enterMoves ? Qt::Key_Return : Qt::Key_Tab);
        visited << window->focusWidget()->objectName();
    }
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(window->result(), 0) << "Enter pressed nothing";
}

// The constructor alone fills every control and corrects the record. ANI 5 and separator 3 become
// 0 and 14. Pause 80 and pre-send 7 keep their stored values, although their lists show another
// item.
TEST_F(DtmfWindowTest, HiddenLoadShowsTheCorrectedBlockInEitherLanguage) {
    for (const int16_t lang : {config::kLangEnglish, config::kLangChinese}) {
        language = ShippedLanguage(lang);
        dtmf = NewDtmf();
        dtmf.Ani = 5;
        dtmf.SendTime = 2;
        dtmf.Separator = 3;
        dtmf.GroupChar = 12;
        dtmf.ResetTime = 25;
        dtmf.PauseTime = 80;
        dtmf.PostSendDelay = 0;
        dtmf.PreSendDelay = 7;
        dtmf.Sidetone = 1;
        dtmf.Code[2].Text.assign("12EF", config::TextFill::SpaceFilled);
        dtmf.Code[2].Len = 4;
        dtmf.Kill.Text.assign("9", config::TextFill::SpaceFilled);
        dtmf.Kill.Len = 1;

        settings::FrmDTMF window(dtmf, language, prompts);  // never shown, as the printout loads it
        EXPECT_EQ(window.windowTitle(), "DTMF");
        EXPECT_EQ(window.CurDTMFEditID(), 0);
        EXPECT_EQ(window.Combo1Text(1), Lang(language, 1755));
        EXPECT_EQ(window.Combo1Text(2), "80" + Lang(language, 1780));
        EXPECT_EQ(window.Combo1Text(5), "*");
        EXPECT_EQ(window.Combo1Text(6), "C");
        EXPECT_EQ(window.Combo1Text(7), Lang(language, 1650));
        EXPECT_EQ(window.Combo1Text(8), "200");
        EXPECT_EQ(window.Combo1Text(9), "100");
        EXPECT_EQ(window.Combo1Text(10), "2.5");
        EXPECT_EQ(window.Combo1Text(11), "10");
        EXPECT_EQ(window.Combo1Text(12), Lang(language, 1755));
        EXPECT_EQ(window.Combo1Text(4), "");
        EXPECT_EQ(window.Text3Text(), "000");
        EXPECT_EQ(window.Text2Text(2), "12*#");
        EXPECT_EQ(window.Text2Text(18), "9");
        EXPECT_TRUE(window.Check1Value());
        EXPECT_EQ(window.Check1Caption(), Lang(language, 1612));
        EXPECT_EQ(dtmf.Ani, 0);
        EXPECT_EQ(dtmf.Separator, 14);
        EXPECT_EQ(dtmf.PauseTime, 80);
        EXPECT_EQ(dtmf.PreSendDelay, 7);

        const std::pair<int, int> label3Keys[] = {{1, 1620}, {2, 1621}, {3, 1622}, {4, 3002},
                                                  {5, 1604}, {8, 1607}, {12, 1611}};
        for (const auto& [index, key] : label3Keys)
            EXPECT_EQ(window.Label3Caption(index), Lang(language, key)) << index;
        EXPECT_EQ(window.Label3Caption(0), "");
        EXPECT_EQ(window.Label1Caption(0), "M1");
        EXPECT_EQ(window.Label1Caption(15), "M16");
        const std::pair<int, const char*> label1Keys[] = {
            {16, "60302"}, {17, "60303"}, {18, "60069"}, {19, "60093"}};
        for (const auto& [index, key] : label1Keys)
            EXPECT_EQ(window.Label1Caption(index), LangSection(language, "OPTION", key)) << index;
        // These two label-and-list pairs exist but are hidden in this editor.
        for (const char* name : {"Label3_1", "Combo1_1", "Label3_3", "Combo1_3"})
            EXPECT_TRUE(window.findChild<QWidget*>(QLatin1String(name))->isHidden()) << name;

        // Every control in the language font, every caption filled.
        const QString family = Lang(language, 20);
        // Every child widget must use the font family that the language file gives under key 20.
        // Labels and buttons must also carry a non-empty caption.
        for (QWidget* control : window.findChildren<QWidget*>()) {
            EXPECT_EQ(control->font().family(), family) << control->objectName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(control)) {
                EXPECT_FALSE(label->text().isEmpty()) << label->objectName().toStdString();
            }
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                EXPECT_FALSE(button->text().isEmpty()) << button->objectName().toStdString();
            }
        }
    }
}

// The editor lives in its own scope, so its OK has stored into the configuration and the editor is
// destroyed before the image is built. OK raises the kill code "123", which equals the own ID, and
// puts the group back to 255. The checked bytes are what InitCommData and SetCommDataByAll write
// from that stored block.
TEST(DtmfEditorImage, StoredKillCodeAndGroupOffReachTheRadioImage) {
    testing_support::ImageFixture f;
    config::SetConfigDefaults(f.config());
    config::DtmfSettings& dtmf = f.config().Signal.Dtmf;
    dtmf.OwnId.assign("123");
    dtmf.GroupChar = 255;
    const config::UiLanguage language = ShippedLanguage();
    {
        settings::FrmDTMF window(dtmf, language, f.prompts);
        testing_support::ShowActive(window);
        TypeInto(window, "Text2_18", "123");
        Click(window, "CommandOK");
        ASSERT_TRUE(WaitUntilAccepted(window));
    }
    radiolink::InitCommData(f.image());
    // CommDataOK is preset to -1 and must still be -1 after the build. If it is not, the failure
    // output shows how many messages were raised.
    f.comm().CommDataOK = -1;
    radiolink::SetCommDataByAll(f.ctx());
    ASSERT_EQ(f.comm().CommDataOK, -1) << f.prompts.messageTexts().size();
    EXPECT_EQ(f.bytesAt(0x02F0, 2), Hex("12 40"));
    EXPECT_EQ(f.image().at(0x02F7), 3);
    EXPECT_EQ(f.image().at(0x02E1), 0xFF);
}
