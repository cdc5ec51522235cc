// The tool's window driving the exchange: Read and Write clicked as a user would, the
// band question and the protection dialog inside a write, and the Protect button.
#include "exchange_fixture.h"
#include "tool_fixture.h"

#include "cfgtool/tool_texts.h"
#include "support/dialog_probe.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace cfgtool_tests;

// Drives the real tool window against a simulated radio on port 3. The information area starts as
// layout 2 with band 0.
struct WindowExchange : ToolFixture {
    SimulatedRadio radio;
    InfoArea area{radio.memory};

    WindowExchange() {
        setPorts({3});
        // The saved port matches the only listed port, so the window opens with COM3 selected.
        setSetting(u"comPort", "3");
        port.attach(QStringLiteral("/dev/ttyS3"), &radio);
        prompts.acknowledgeOkBoxes();
        area.layout2(0);
    }
    QLineEdit* box(int index) const {
        return find<QLineEdit>(QStringLiteral("Text1_%1").arg(index).toLatin1().constData());
    }
    void click(const char* button) {
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
        // Waits, for at most 60000 ms of virtual time, until the exchange is idle and its timer
        // has stopped, so results can be checked straight after the click.
        clock.runUntil([this] { return tool->Link.SettingsMode == 0 && !timer.isActive(); }, 60'000);
    }
    // Reads the simulated radio's memory directly, which shows what a write actually stored.
    QByteArray radioBytes(int address, int length) const {
        return QByteArray(reinterpret_cast<const char*>(radio.memory.data()) + address, length);
    }
};

// Scripts the next protection dialog: the texts typed into its boxes, then OK or Cancel.
void scriptProtectDialog(ScriptedPrompts& prompts, std::optional<QString> question,
                         std::optional<QString> answer, bool ok) {
    // Each call queues one handler for the next dialog. A field given as nullopt is left as the
    // dialog filled it; a given text replaces the box's contents.
    prompts.runWindow([=](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "FrmProtectPassWord");
        const auto type = [&dialog](const char* name, const QString& text) {
            auto* box = dialog.findChild<QLineEdit*>(QLatin1String(name));
            box->clear();
            QTest::keyClicks(box, text);
        };
        if (question)
            type("Text1_0", *question);
        if (answer)
            type("Text1_1", *answer);
        // Command1_0 is OK and Command1_1 is Cancel; the dialog's result is returned as the
        // script's outcome.
        ClickButton(dialog, ok ? "Command1_0" : "Command1_1");
        return dialog.result();
    });
}

// Layout 1 with band byte 1 shows as "Band 2", the list being zero-based. The read replaces the
// default V2.00 with V1.00, fills the dealer code from 0x80, and closes the port afterwards.
TEST(SettingsToolExchange, ReadShowsTheRadio) {
    WindowExchange f;
    f.area.layout1(1);
    f.area.text(0x80, "ABC", 16);  // dealer code
    f.open();
    f.click("Command1");
    EXPECT_EQ(f.prompts.messageTexts(), std::vector<QString>{"Read Complete!"});
    EXPECT_EQ(f.bandList()->currentText(), "Band 2");
    EXPECT_EQ(f.box(5)->text(), "V1.00");
    EXPECT_EQ(f.box(8)->text(), "ABC");
    EXPECT_FALSE(f.port.isOpen());
}

TEST(SettingsToolExchange, WriteSendsWhatTheWindowShows) {
    WindowExchange f;
    // These 16 bytes at 0x20 put "319KEN" at 0x26, band 1 at 0x2D, 0xE0 at the feature byte and 0
    // at the remote byte. The window's "Band 1" therefore differs from the radio's band, and the
    // band question is asked.
    f.area.put(0x20, QByteArray("\0\0\0\0\0\0" "319KEN\0\x01\xE0\0", 16));
    f.open();
    f.find<QCheckBox>("Check8")->setChecked(true);  // Freq. Set
    f.find<QCheckBox>("Check4")->setChecked(true);  // Kill
    f.box(8)->setText("ABC");
    f.prompts.answer(platform::Answer::Ok);  // the band question: "Band 1" over the radio's
    f.click("Command2");
    EXPECT_EQ(f.prompts.messageTexts(),
              (std::vector<QString>{cfgtool::BandQuestionText.text(1), "Write Complete!"}));
    const auto& t = f.radio.transcript();
    ASSERT_EQ(t.size(), 17u);
    // In this frame's data, the byte for 0x2D is now the window's band 0. Checking Freq. Set and
    // Kill changes the feature byte from e0 to e4 and the remote byte from 00 to 01.
    EXPECT_EQ(t[3].frame.toHex(' '),
              "57 00 20 10 00 00 00 00 00 00 33 31 39 4b 45 4e 00 00 e4 01 90 06");
    // The dealer code "ABC" goes to 0x80 padded with zero bytes to 16.
    EXPECT_EQ(t[10].frame.toHex(' '), QByteArray("57 00 80 10 41 42 43") +
                                          QByteArray(" 00").repeated(13) + " 56 06");
}

TEST(SettingsToolExchange, ClosingDuringAnExchangeEndsItQuietly) {
    WindowExchange f;
    // The radio stops answering reads at 0x50, so the exchange is still running when the window
    // closes.
    f.radio.addFault({FrameKind::Read, Fault::NoAnswer, 0x50});
    f.open();
    QTest::mouseClick(f.find<QPushButton>("Command1"), Qt::LeftButton);
    f.clock.runUntil([&f] { return f.radio.count(FrameKind::Read) == 4; });
    // Closing while the exchange is running must end it without any message box, leave the tool
    // idle and close the port.
    f.window->close();
    f.clock.advance(1000);
    EXPECT_TRUE(f.prompts.messageTexts().empty());
    EXPECT_EQ(f.tool->Link.SettingsMode, 0);
    EXPECT_FALSE(f.port.isOpen());
}

// An all-zero radio password takes the new-password path. OK stores the dialog's question and
// answer in the radio and the settings file. Cancel keeps the radio's old question, an empty
// answer and empty settings. The new password 5678 is written either way.
TEST(SettingsToolExchange, NewPasswordStoresTheQuestionAndAnswer) {
    for (bool ok : {true, false}) {
        WindowExchange f;
        f.area.password(QByteArray(4, '\0'));
        f.area.question("old");
        f.area.answer("");
        f.open();
        f.box(12)->setText("5678");
        scriptProtectDialog(f.prompts, "my phone", "3456", ok);
        f.click("Command2");
        EXPECT_EQ(f.prompts.messageTexts(), std::vector<QString>{"Write Complete!"});
        EXPECT_EQ(f.radioBytes(0x6C, 4), "5678");
        EXPECT_EQ(f.radioBytes(0xE0, 16), QByteArray(ok ? "my phone" : "old").leftJustified(16, '\0'));
        EXPECT_EQ(f.radioBytes(0xF0, 8), QByteArray(ok ? "3456" : "").leftJustified(8, '\0'));
        EXPECT_EQ(f.setting(u"Question"), ok ? "my phone" : "");
        EXPECT_EQ(f.setting(u"Answer"), ok ? "3456" : "");
    }
}

// Changing an existing password needs the radio's answer. Each wrong answer opens the dialog
// again, and exhausted() proves both scripted dialogs ran.
TEST(SettingsToolExchange, ChangedPasswordNeedsTheRadiosAnswer) {
    {   // a wrong answer asks again, the right one lets the new password through
        WindowExchange f;
        f.area.password("1234");
        f.area.answer("3456");
        f.open();
        f.box(12)->setText("9999");
        scriptProtectDialog(f.prompts, std::nullopt, "1111", true);
        scriptProtectDialog(f.prompts, std::nullopt, "3456", true);
        f.click("Command2");
        EXPECT_TRUE(f.prompts.exhausted());
        EXPECT_EQ(f.radioBytes(0x6C, 4), "9999");
        EXPECT_EQ(f.setting(u"Answer"), "3456");
    }
    // Cancelling after a wrong answer shows the error in the system's language and still completes
    // the write, but the radio keeps 1234 and the box stays masked.
    for (bool chinese : {false, true}) {  // given up: the radio keeps its password
        WindowExchange f;
        if (chinese)
            f.facts.systemLcid = platform::lcid::ChineseSimplified;
        f.area.password("1234");
        f.area.answer("3456");
        f.open();
        f.box(12)->setText("9999");
        scriptProtectDialog(f.prompts, std::nullopt, "1111", true);
        scriptProtectDialog(f.prompts, std::nullopt, std::nullopt, false);
        f.click("Command2");
        const QString error = chinese ? QStringLiteral("您没有正确回答密码保护问题！")
                                      : QStringLiteral("Protect PassWord Answer Error!");
        EXPECT_EQ(f.prompts.messageTexts(), (std::vector<QString>{error, "Write Complete!"}));
        EXPECT_EQ(f.radioBytes(0x6C, 4), "1234");
        EXPECT_EQ(f.box(12)->echoMode(), QLineEdit::Password);
    }
}

// After a read that brings an answer, the password is masked and Protect is shown. Only the right
// answer with OK unmasks the password, hides the button and saves the question and answer to the
// settings file.
TEST(SettingsToolExchange, ProtectButtonRevealsThePassword) {
    for (bool right : {true, false}) {
        WindowExchange f;
        f.area.password("1234");
        f.area.question("my phone");
        f.area.answer("3456");
        f.open();
        f.click("Command1");
        auto* protect = f.find<QPushButton>("Command7");
        ASSERT_EQ(f.box(12)->echoMode(), QLineEdit::Password);
        ASSERT_FALSE(protect->isHidden());
        scriptProtectDialog(f.prompts, std::nullopt, right ? "3456" : "9", right);
        QTest::mouseClick(protect, Qt::LeftButton);
        EXPECT_EQ(f.box(12)->echoMode(), right ? QLineEdit::Normal : QLineEdit::Password);
        EXPECT_EQ(protect->isHidden(), right);
        EXPECT_EQ(f.setting(u"Answer"), right ? "3456" : "");
        EXPECT_EQ(f.setting(u"Question"), right ? "my phone" : "");
    }
}

// The question and answer boxes drop '?' and spaces while typing. Cancel ends the dialog, and
// exhausted() confirms it opened.
TEST(SettingsToolExchange, ProtectDialogRefusesQuestionMarksAndSpaces) {
    WindowExchange f;
    f.area.answer("3456");
    f.open();
    f.click("Command1");
    f.prompts.runWindow([](QDialog& dialog) {
        auto* question = dialog.findChild<QLineEdit*>("Text1_0");
        auto* answer = dialog.findChild<QLineEdit*>("Text1_1");
        question->clear();
        answer->clear();
        QTest::keyClicks(question, "my ?phone");
        QTest::keyClicks(answer, "34 5?6");
        EXPECT_EQ(question->text(), "my phone");
        EXPECT_EQ(answer->text(), "3456");
        ClickButton(dialog, "Command1_1");
        return dialog.result();
    });
    QTest::mouseClick(f.find<QPushButton>("Command7"), Qt::LeftButton);
    EXPECT_TRUE(f.prompts.exhausted());
}

// Language index 1 is English and 2 is Chinese. The two languages' notes differ in line count, and
// OK with the right answer brings no further message box.
TEST(SettingsToolExchange, ProtectDialogTextsFollowTheLanguage) {
    for (bool chinese : {false, true}) {
        WindowExchange f;
        if (chinese)
            f.facts.systemLcid = platform::lcid::ChineseSimplified;
        f.area.answer("3456");
        f.open();
        f.click("Command1");
        const int16_t lang = chinese ? 2 : 1;
        f.prompts.runWindow([lang](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), cfgtool::ProtectCaptionText.text(lang));
            EXPECT_EQ(dialog.findChild<QLabel*>("Label1_0")->text(), cfgtool::QuestionLabelText.text(lang));
            EXPECT_EQ(dialog.findChild<QLabel*>("Label1_1")->text(), cfgtool::AnswerLabelText.text(lang));
            const QString note = dialog.findChild<QPlainTextEdit*>("Text2")->toPlainText();
            EXPECT_EQ(note.count('\n'), lang == 2 ? 6 : 4);
            EXPECT_EQ(dialog.findChild<QPushButton*>("Command1_0")->text(), cfgtool::OkCaptionText.text(lang));
            EXPECT_EQ(dialog.findChild<QPushButton*>("Command1_1")->text(), cfgtool::CancelCaptionText.text(lang));
            ClickButton(dialog, "Command1_0");
            return dialog.result();
        });
        QTest::mouseClick(f.find<QPushButton>("Command7"), Qt::LeftButton);
        EXPECT_EQ(f.prompts.messageTexts(), std::vector<QString>{"Read Complete!"});
    }
}

}  // namespace
