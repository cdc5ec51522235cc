// The settings tool's window: the record shown and taken back, the band question, the
// password's masking, what the boxes accept, the language, and closing.
#include "tool_fixture.h"

#include "cfgtool/FrmProtectPassWord.h"
#include "cfgtool/settings_data.h"
#include "cfgtool/tool_texts.h"
#include "config/code_text.h"
#include "platform/controls/combo_fill.h"
#include "platform/twips.h"
#include "support/widget_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace cfgtool_tests;
using cfgtool::FieldFromBox;
using cfgtool::GetBandRangeText;

// The plain-text box gives back "\n" line ends, while the range texts use "\r\n", so they are
// converted before comparing.
QString shownRanges(const ToolFixture& f) {
    return f.find<QPlainTextEdit>("Text2")->toPlainText().replace("\n", "\r\n");
}

QLineEdit* box(const ToolFixture& f, int index) {
    return f.find<QLineEdit>(QStringLiteral("Text1_%1").arg(index).toLatin1().constData());
}

// Types any text, characters outside ASCII included, one key press each.
void typeText(QWidget* target, const QString& text) {
    // Sends each QChar as the text of one key event, so characters that keyClicks cannot type
    // still go through the box's input handling.
    for (QChar c : text)
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// The window loads hidden, with the default record: ZT319KE in a disabled model list, band index
// 0, version V2.00, only Kill, Faint and Freq. Set shown, box 0 and Protect hidden, and the
// password unmasked.
TEST(SettingsToolWindow, LoadsHiddenWithTheDefaultRecord) {
    ToolFixture f;
    cfgtool::FrmMain& w = f.open();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "ZT319KECfg");
    EXPECT_EQ(w.font().family(), "Arial");
    EXPECT_EQ(w.font().pointSize(), 9);
    EXPECT_EQ(f.tool->Link.SettingsMode, 0);
    EXPECT_EQ(f.find<QComboBox>("Combo1_0")->currentText(), "ZT319KE");
    EXPECT_FALSE(f.find<QComboBox>("Combo1_0")->isEnabled());
    EXPECT_EQ(f.bandList()->currentText(), "Band 1");
    EXPECT_EQ(shownRanges(f), GetBandRangeText(0));
    EXPECT_EQ(box(f, 5)->text(), "V2.00");
    for (const char* hidden : {"Check1", "Check2", "Check3", "Check5", "Check7"})
        EXPECT_TRUE(f.find<QCheckBox>(hidden)->isHidden()) << hidden;
    for (const char* shown : {"Check4", "Check6", "Check8"})
        EXPECT_FALSE(f.find<QCheckBox>(shown)->isHidden()) << shown;
    EXPECT_TRUE(box(f, 0)->isHidden());
    EXPECT_TRUE(f.find<QPushButton>("Command7")->isHidden());
    EXPECT_EQ(box(f, 12)->echoMode(), QLineEdit::Normal);
}

TEST(SettingsToolWindow, BandShownFromTheRecord) {
    ToolFixture f;
    cfgtool::FrmMain& w = f.open();
    f.tool->Data.Band = 1;
    w.ShowByData();
    EXPECT_EQ(f.bandList()->currentText(), "Band 2");
    EXPECT_EQ(shownRanges(f), GetBandRangeText(1));
    // A band byte the list has no item for: no selection, band 0's ranges.
    f.tool->Data.Band = 7;
    w.ShowByData();
    EXPECT_EQ(f.bandList()->currentIndex(), -1);
    EXPECT_EQ(shownRanges(f), GetBandRangeText(0));
    // Nothing is asked while no band is selected: the radio's byte goes back.
    w.GetDataByShow();
    EXPECT_EQ(f.tool->Data.Band, 7);
    EXPECT_TRUE(f.prompts.shown().empty());
    // The user's choice shows its ranges at once.
    platform::controls::SelectComboIndex(f.bandList(), 1);
    EXPECT_EQ(shownRanges(f), GetBandRangeText(1));
}

// The band question appears only when the selection differs from the record's band. OK takes the
// new band; Cancel restores the old selection and its ranges.
TEST(SettingsToolWindow, ChangedBandIsAskedBeforeItIsTaken) {
    for (const auto answer : {platform::Answer::Ok, platform::Answer::Cancel}) {
        ToolFixture f;
        cfgtool::FrmMain& w = f.open();
        w.GetDataByShow();  // same band: nothing asked
        EXPECT_TRUE(f.prompts.shown().empty());
        platform::controls::SelectComboIndex(f.bandList(), 1);
        f.prompts.answer(answer);
        w.GetDataByShow();
        ASSERT_EQ(f.prompts.shown().size(), 1u);
        const ShownPrompt& question = f.prompts.shown().front();
        EXPECT_EQ(question.text, "Frequencys is different. Overwrite?");
        EXPECT_EQ(question.title, "ZT319KECfg");
        EXPECT_EQ(question.buttons, platform::Buttons::OkCancel);
        EXPECT_EQ(question.icon, platform::Icon::Exclamation);
        if (answer == platform::Answer::Ok) {
            EXPECT_EQ(f.tool->Data.Band, 1);
            EXPECT_EQ(f.bandList()->currentText(), "Band 2");
        } else {
            EXPECT_EQ(f.tool->Data.Band, 0);
            EXPECT_EQ(f.bandList()->currentText(), "Band 1");
            EXPECT_EQ(shownRanges(f), GetBandRangeText(0));
        }
    }
}

// The password is unmasked when the radio's answer is empty or the entered answer matches it
// exactly, case included. An empty entry against a set answer stays masked. Protect is shown
// exactly when the password is masked, and the password text is always there.
TEST(SettingsToolWindow, PasswordMaskedWhileTheRadiosAnswerIsUnproven) {
    struct Case {
        const char* radio;
        const char* entered;
        bool masked;
    };
    const Case cases[] = {
        {"", "x", false}, {"abc", "abc", false}, {"abc", "abd", true},
        {"abc", "", true}, {"abc", "ABC", true},
    };
    ToolFixture f;
    cfgtool::FrmMain& w = f.open();
    f.tool->Data.ProgramPassword = cfgtool::FixedWidth("1234", 4, true);
    for (const Case& c : cases) {
        f.tool->Protect.RadioAnswer = cfgtool::FixedWidth(c.radio, 8, true);
        f.tool->Protect.EnteredAnswer = cfgtool::FixedWidth(c.entered, 8, true);
        w.ShowByData();
        EXPECT_EQ(box(f, 12)->echoMode() == QLineEdit::Password, c.masked) << c.radio << c.entered;
        EXPECT_EQ(!f.find<QPushButton>("Command7")->isHidden(), c.masked) << c.radio << c.entered;
        EXPECT_EQ(box(f, 12)->text(), "1234");
    }
}

// The settings file's question and answer fill both the entered and the radio fields, the answer
// padded to 8. The two are equal, so the password starts unmasked.
TEST(SettingsToolWindow, StartUpTakesQuestionAndAnswerFromTheSettingsFile) {
    ToolFixture f;
    f.setSetting(cfgtool::kQuestionKey, "my phone");
    f.setSetting(cfgtool::kAnswerKey, "3456");
    f.open();
    EXPECT_EQ(config::CutAtNul(f.tool->Protect.EnteredQuestion), "my phone");
    EXPECT_EQ(f.tool->Protect.RadioQuestion, f.tool->Protect.EnteredQuestion);
    EXPECT_EQ(f.tool->Protect.EnteredAnswer, cfgtool::FixedWidth("3456", 8, true));
    EXPECT_EQ(f.tool->Protect.RadioAnswer, f.tool->Protect.EnteredAnswer);
    EXPECT_EQ(box(f, 12)->echoMode(), QLineEdit::Normal);
}

// Fields with no visible box pass through unchanged. Texts are padded with spaces to 16, 16, 32
// and 4 characters, and the version set by a model check shows in box 5. A password equal to the
// radio's "12" is not marked changed; clearing the box marks it.
TEST(SettingsToolWindow, GetDataByShowFitsTextsAndPassesHiddenFlags) {
    ToolFixture f;
    cfgtool::FrmMain& w = f.open();
    cfgtool::SettingsData& data = f.tool->Data;
    data.FiveTone = 0;
    data.TwoTone = 1;
    data.Dtmf = 0;
    data.Scrambler = 1;
    data.FactoryMode = 1;
    data.SerialNumber = cfgtool::FixedWidth("SN42", 16, true);
    data.MaintenanceDescription = cfgtool::FixedWidth("new antenna", 32, true);
    data.AreaCode = "86";
    w.ShowByData();
    f.find<QCheckBox>("Check4")->setChecked(true);  // Kill
    f.find<QCheckBox>("Check8")->setChecked(true);  // Freq. Set
    box(f, 8)->setText("ABC  ");
    box(f, 12)->setText("12");
    data.VersionText = "V1.00";  // as a write's model check sets it
    f.tool->Protect.RadioPassword = cfgtool::FixedWidth("12", 4, true);

    w.GetDataByShow();
    EXPECT_EQ(std::tuple(data.FiveTone, data.TwoTone, data.Dtmf, data.Scrambler, data.FactoryMode),
              std::tuple(0, 1, 0, 1, 1));
    EXPECT_EQ(std::tuple(data.Kill, data.Stun, data.FreqSet), std::tuple(1, 0, 1));
    EXPECT_EQ(data.DealerCode, "ABC" + QString(13, ' '));
    EXPECT_EQ(data.SerialNumber, "SN42" + QString(12, ' '));
    EXPECT_EQ(data.MaintenanceDescription, "new antenna" + QString(21, ' '));
    EXPECT_EQ(data.ProgramPassword, "12  ");
    EXPECT_EQ(data.AreaCode, "86");
    EXPECT_EQ(box(f, 5)->text(), "V1.00");
    EXPECT_FALSE(f.tool->Protect.PasswordChanged);
    box(f, 12)->clear();
    w.GetDataByShow();
    EXPECT_TRUE(f.tool->Protect.PasswordChanged);
}

// Boxes 9 and 10 take today's date on focus only while empty; a box that holds text keeps it, all
// selected. qWait(0) lets queued events run before the selection is checked. Boxes 1–3, 5–7 and
// the description ignore typing.
TEST(SettingsToolWindow, DatesFilledOnFocusDisplayBoxesIgnoreTyping) {
    ToolFixture f;
    f.facts.date = "2026/12/12";
    cfgtool::FrmMain& w = f.open();
    ShowActive(w);
    box(f, 9)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(box(f, 9)->text(), "2026/12/12");
    box(f, 10)->setText("sold");
    box(f, 10)->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    EXPECT_EQ(box(f, 10)->text(), "sold");
    EXPECT_EQ(box(f, 10)->selectedText(), "sold");
    box(f, 8)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(box(f, 8)->text().isEmpty());  // only the two dates

    for (int i : {1, 2, 3, 5, 6, 7}) {
        box(f, i)->setText("kept");
        QTest::keyClicks(box(f, i), "typed");
        EXPECT_EQ(box(f, i)->text(), "kept") << i;
    }
    auto* description = f.find<QPlainTextEdit>("Text1_4");
    QTest::keyClicks(description, "typed");
    EXPECT_TRUE(description->toPlainText().isEmpty());
}

// In Chinese these characters take two bytes each. The 16-byte dealer box takes 8 of them, and
// after "A" only 7, because an eighth would need 17 bytes. The 4-byte password takes two, leaving
// no room for "1". Paste and input-method commits are cut by the same byte limit.
TEST(SettingsToolWindow, BoxesTakeWhatTheirBytesHold) {
    ToolFixture f;
    f.facts.systemLcid = platform::lcid::ChineseSimplified;
    f.open();
    QLineEdit* dealer = box(f, 8);
    typeText(dealer, QStringLiteral("测试测试测试测试测"));
    EXPECT_EQ(dealer->text(), QStringLiteral("测试测试测试测试"));
    dealer->clear();
    typeText(dealer, QStringLiteral("A测试测试测试测试"));
    EXPECT_EQ(dealer->text(), QStringLiteral("A测试测试测试测"));
    QLineEdit* password = box(f, 12);
    typeText(password, QStringLiteral("测试1"));
    EXPECT_EQ(password->text(), QStringLiteral("测试"));

    // Paste goes through the same rule.
    QLineEdit* seller = box(f, 11);
    QGuiApplication::clipboard()->setText(QStringLiteral("测试测试测试测试测"));
    QTest::keyClick(seller, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(seller->text(), QStringLiteral("测试测试测试测试"));

    // And so does an input method's text.
    QLineEdit* stock = box(f, 9);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("入库入库入库入库入"));
    QApplication::sendEvent(stock, &commit);
    EXPECT_EQ(stock->text(), QStringLiteral("入库入库入库入库"));
}

// In English, é is accepted while 测 and ÿ are dropped, and the seller box stops at 16 characters.
TEST(SettingsToolWindow, EnglishBoxesRefuseWhatTheCodePageCannotHold) {
    ToolFixture f;
    f.open();
    QLineEdit* dealer = box(f, 8);
    typeText(dealer, QStringLiteral("é测ÿA"));
    EXPECT_EQ(dealer->text(), QStringLiteral("éA"));
    QLineEdit* seller = box(f, 11);
    QGuiApplication::clipboard()->setText(QStringLiteral("aé测ÿb"));
    QTest::keyClick(seller, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(seller->text(), QStringLiteral("aéb"));
    typeText(seller, QString(20, 'x'));
    EXPECT_EQ(seller->text().size(), 16);
}

// Every shown label ends 50 twips before the box it names.
void ExpectLabelsBeforeBoxes(const ToolFixture& f, const char* language) {
    // Label indices are paired with their boxes; from Label1_2 on, each label names the box one
    // index lower.
    const std::pair<int, const char*> labelled[] = {
        {0, "Combo1_0"}, {1, "Combo1_1"}, {2, "Text1_1"},  {3, "Text1_2"},   {4, "Text1_3"},
        {5, "Text1_4"},  {6, "Text1_5"},  {7, "Text1_6"},  {8, "Text1_7"},   {9, "Text1_8"},
        {10, "Text1_9"}, {11, "Text1_10"}, {12, "Text1_11"}, {13, "Text1_12"}};
    // The 50-twip gap is converted to pixels in the same way the layout does, so the check can use
    // exact equality.
    const int gap = platform::TwipsToPixels(50);
    for (const auto& [index, boxName] : labelled) {
        const auto* label = f.find<QLabel>(QStringLiteral("Label1_%1").arg(index).toLatin1());
        const auto* target = f.find<QWidget>(boxName);
        const int labelRight = label->mapTo(f.window.get(), QPoint(label->width(), 0)).x();
        const int boxLeft = target->mapTo(f.window.get(), QPoint(0, 0)).x();
        EXPECT_EQ(labelRight + gap, boxLeft) << language << " Label1_" << index;
        // Each label must be sized to its own text and must not be pushed past the window's left
        // edge.
        EXPECT_EQ(label->width(), label->sizeHint().width()) << language << " Label1_" << index;
        EXPECT_GE(label->mapTo(f.window.get(), QPoint(0, 0)).x(), 0) << language << index;
    }
}

// Only the system LCID decides the language. Simplified Chinese gives index 2 with Chinese
// captions, a Chinese band question and the same title.
TEST(SettingsToolWindow, LanguageFollowsTheSystemLocale) {
    ToolFixture chinese;
    chinese.facts.systemLcid = platform::lcid::ChineseSimplified;
    cfgtool::FrmMain& w = chinese.open();
    EXPECT_EQ(chinese.tool->LangIndex, 2);
    EXPECT_EQ(chinese.find<QPushButton>("Command1")->text(), "读出(&R)");
    EXPECT_EQ(chinese.find<QPushButton>("Command2")->text(), "写入(&W)");
    EXPECT_EQ(chinese.find<QPushButton>("Command3")->text(), "退出(&X)");
    EXPECT_EQ(chinese.find<QPushButton>("Command7")->text(), "密码保护(&P)");
    EXPECT_EQ(chinese.find<QLabel>("Label3")->text(), "串口选择:");
    EXPECT_EQ(w.windowTitle(), "ZT319KECfg");
    ExpectLabelsBeforeBoxes(chinese, "Chinese");
    platform::controls::SelectComboIndex(chinese.bandList(), 1);
    chinese.prompts.answer(platform::Answer::Cancel);
    w.GetDataByShow();
    EXPECT_EQ(chinese.prompts.messageTexts(), std::vector<QString>{"频段类型不同。是否覆盖？"});

    // Other system LCIDs give English even when the user LCID is Chinese.
    for (uint32_t lcid : {0x0404u, 0x0409u, 0x040Cu}) {
        ToolFixture f;
        f.facts.systemLcid = lcid;
        f.facts.userLcid = platform::lcid::ChineseSimplified;  // the system's locale decides
        f.open();
        EXPECT_EQ(f.tool->LangIndex, 1) << lcid;
        EXPECT_EQ(f.find<QPushButton>("Command1")->text(), "&Read") << lcid;
        EXPECT_EQ(f.find<QPushButton>("Command7")->text(), "&Protect") << lcid;
        EXPECT_EQ(f.find<QLabel>("Label1_5")->text(), "Maintained Description") << lcid;
        EXPECT_EQ(f.find<QCheckBox>("Check6")->text(), "Faint") << lcid;
        ExpectLabelsBeforeBoxes(f, "English");
    }
}

// The port has no radio attached and is opened directly. Escape leaves the window open, while both
// Exit and the close box close the port and stop the re-scan timer.
TEST(SettingsToolWindow, ExitAndTheCloseBoxStopTheReScanAndClosePort) {
    for (const bool exitButton : {true, false}) {
        ToolFixture f;
        f.setPorts({1});
        f.port.attach("/dev/ttyS1", nullptr);
        cfgtool::FrmMain& w = f.open();
        ShowActive(w);
        ASSERT_TRUE(f.port.open("/dev/ttyS1", "9600,N,8,1", 0));
        QTest::keyClick(&w, Qt::Key_Escape);  // does not close the window
        EXPECT_TRUE(w.isVisible());
        if (exitButton)
            QTest::mouseClick(f.find<QPushButton>("Command3"), Qt::LeftButton);
        else
            w.close();
        EXPECT_FALSE(w.isVisible());
        EXPECT_FALSE(f.port.isOpen());
        EXPECT_FALSE(f.find<QTimer>("ReShowComPortTimer")->isActive());
    }
}

}  // namespace

TEST(SettingsToolWindow, EveryControlOfBothWindowsCarriesTheToolFont) {
    // The tool reads no language file; its one font stands where the main program's windows
    // take the language font, in both languages.
    for (const int16_t lang : {int16_t{1}, int16_t{2}}) {
        ToolFixture f;
        cfgtool::FrmMain& main = f.open();
        cfgtool::ProtectState protect;
        // The dialog is built directly, in new-password mode, with an empty protect state, so its
        // fonts can be checked in either language without running an exchange.
        cfgtool::FrmProtectPassWord dialog(protect, /*newMode=*/true, lang, f.tool->Codec);
        for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&dialog)}) {
            QList<QWidget*> widgets = window->findChildren<QWidget*>();
            // The window itself is checked along with every widget inside it.
            widgets.prepend(window);
            for (QWidget* w : widgets) {
                EXPECT_EQ(w->font().family(), "Arial") << window->objectName().toStdString()
                                                       << " " << w->objectName().toStdString();
                EXPECT_EQ(w->font().pointSize(), 9) << w->objectName().toStdString();
            }
        }
    }
}
