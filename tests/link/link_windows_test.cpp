// The progress window and the password prompt.
#include "config/message_tables.h"
#include "config/ui_language.h"
#include "link/FrmPassWord.h"
#include "link/FrmProgress.h"
#include "support/link_fixture.h"
#include "support/widget_fixture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace testing_support;
using radiolink::FrmPassWord;
using radiolink::FrmProgress;

// A control of a loaded window by its object name.
template <typename Control>
Control* Find(QWidget& window, const char* name) {
    auto* control = window.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The port open for an exchange in `mode`, with the texts of `lang`, as the read and write
// commands leave it before they show the window.
void OpenPort(LinkFixture& f, radiolink::OperationMode mode, int16_t lang = config::kLangEnglish) {
    config::SetLanguage(f.state->Language, lang);
    f.session.CommMode = mode;
    ASSERT_TRUE(f.engine->OpenCommPort());
}

TEST(FrmProgressWindow, RunsTheReadAndClosesWithIt) {
    for (int16_t lang : {config::kLangEnglish, config::kLangChinese}) {
        LinkFixture f;
        ASSERT_NO_FATAL_FAILURE(OpenPort(f, radiolink::ModeRead, lang));
        f.engine->PrepareRead();
        std::vector<int> seen;
        QString title, label;
        f.prompts.runWindow([&](QDialog& w) {
            auto& window = static_cast<FrmProgress&>(w);
            title = window.windowTitle();
            label = Find<QLabel>(window, "Label1")->text();
            EXPECT_TRUE(Find<QPushButton>(window, "Command1")->isHidden());
            EXPECT_EQ(Find<QLabel>(window, "Label2")->text(), "0%");
            // Escape and the close box do nothing while the exchange runs.
            QTest::keyClick(&window, Qt::Key_Escape);
            window.close();
            EXPECT_EQ(window.result(), 0);
            EXPECT_EQ(f.radio.count(FrameKind::Opening), 0);  // started from a queued call
            QCoreApplication::processEvents();
            f.finish();
            EXPECT_EQ(Find<QProgressBar>(window, "ProgressBar1")->value(), 100);
            EXPECT_EQ(Find<QLabel>(window, "Label2")->text(), "100%");
            return window.result();
        });
        EXPECT_EQ(FrmProgress::ShowModal(*f.engine, f.state->Language, f.prompts), QDialog::Accepted);
        EXPECT_EQ(title, config::MsgTransferTitle(radiolink::ModeRead, lang));
        EXPECT_EQ(label, config::MsgPercentLabel.text(lang));
        EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2004)});
    }
}

// A title bar without close, minimise or maximise button, a size the user cannot change,
// and a Cancel button in the interface language; the long caption of the port search fits.
TEST(FrmProgressWindow, FixedSizeAndATitleBarWithoutButtons) {
    for (int16_t lang : {config::kLangEnglish, config::kLangChinese}) {
        LinkFixture f;
        ASSERT_NO_FATAL_FAILURE(OpenPort(f, radiolink::ModeRead, lang));
        FrmProgress window(*f.engine, f.state->Language);
        const Qt::WindowFlags flags = window.windowFlags();
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                      Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint,
                                      Qt::WindowContextHelpButtonHint})
            EXPECT_FALSE(flags.testFlag(button)) << button;
        window.show();
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        auto* cancel = Find<QPushButton>(window, "Command1");
        EXPECT_EQ(cancel->text(), "&Cancel");  // in both languages
        const QString search = lang == config::kLangChinese
                                   ? QString::fromUtf8("正在匹配串口配置，可能需要几分钟，请等待。。。")
                                   : QStringLiteral("Search for communication setting,please wait for a few minutes...");
        window.setCaption(search);
        window.setCancelVisible(true);
        QCoreApplication::processEvents();
        QFont bold = window.font();
        bold.setBold(true);
        EXPECT_GE(window.width(), QFontMetrics(bold).horizontalAdvance(search) + 100);
        EXPECT_EQ(window.minimumSize(), window.maximumSize());
        // A window manager that offers minimise all the same does not hide it.
        window.setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        EXPECT_FALSE(window.isMinimized());
        f.engine->AbandonExchange();
    }
}

TEST(FrmProgressWindow, CancelEndsTheOperationAtTheNextTick) {
    LinkFixture f;
    ASSERT_NO_FATAL_FAILURE(OpenPort(f, radiolink::ModeWrite));
    FrmProgress window(*f.engine, f.state->Language);
    EXPECT_EQ(window.windowTitle(), "Write data to radio");
    window.setCancelVisible(true);  // as during the port search
    auto* cancel = Find<QPushButton>(window, "Command1");
    EXPECT_FALSE(cancel->isHidden());
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_EQ(f.session.CommCancel, -1);
    QCoreApplication::processEvents();  // the opening word goes out
    f.finish();
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2007)});
    EXPECT_EQ(f.radio.count(FrameKind::Ident), 0);
}

// A keyboard user stops the port search: Alt+C, Escape, Enter and Space press Cancel while
// the search shows it; while the button is hidden, Alt+C and Escape do nothing.
TEST(FrmProgressWindow, TheKeyboardCancelsThePortSearch) {
    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Key keys[] = {{"Alt+C", Qt::Key_C, Qt::AltModifier},
                        {"Escape", Qt::Key_Escape, Qt::NoModifier},
                        {"Enter", Qt::Key_Return, Qt::NoModifier},
                        {"Space", Qt::Key_Space, Qt::NoModifier}};
    for (int16_t lang : {config::kLangEnglish, config::kLangChinese}) {
        LinkFixture f;
        ASSERT_NO_FATAL_FAILURE(OpenPort(f, radiolink::ModeRead, lang));
        FrmProgress window(*f.engine, f.state->Language);
        ShowActive(window);
        for (const Key& k : keys) {
            SCOPED_TRACE(std::string(k.name) + (lang == config::kLangChinese ? " Chinese" : " English"));
            auto* cancel = Find<QPushButton>(window, "Command1");
            f.session.CommCancel = 0;
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, k.key,
                            k.modifiers);
            EXPECT_EQ(f.session.CommCancel, 0) << "the transfer shows no Cancel";
            EXPECT_FALSE(cancel->isDown());
            window.setCancelVisible(true);  // as the port search does
            ASSERT_TRUE(cancel->hasFocus());
            QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
            // The access key shows the button pressed a moment before it acts.
            EXPECT_TRUE(WaitFor([&] { return f.session.CommCancel == -1; }));
            EXPECT_TRUE(window.isVisible()) << "the end of the exchange closes the window";
            window.setCancelVisible(false);
        }
        f.engine->AbandonExchange();
    }
}

// The password typed, Enter goes on to OK and the next Enter presses it.
TEST(FrmPassWordWindow, EnterTwiceConfirmsThePassword) {
    radiolink::LinkSession session;
    config::UiLanguage lang;
    lang.ProgramDir = ZT_SOURCE_DIR "/data";
    FrmPassWord w(session, lang);
    ShowActive(w);
    auto* text = Find<QLineEdit>(w, "Text1");
    text->setFocus();
    QTest::keyClicks(text, "AB12");
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(session.PassWordEntered, 0) << "Enter in the box pressed OK";
    ASSERT_TRUE(Find<QPushButton>(w, "CommandOK")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(w.result(), QDialog::Accepted);
    EXPECT_EQ(session.PassWordEntered, -1);
    EXPECT_EQ(session.LastPassWord, "AB12");
}

TEST(FrmPassWordWindow, TypedPasswordBecomesTheLastOne) {
    radiolink::LinkSession session;
    config::UiLanguage lang;
    lang.ProgramDir = ZT_SOURCE_DIR "/data";
    session.LastPassWord = "old";
    {
        FrmPassWord w(session, lang);
        auto* text = Find<QLineEdit>(w, "Text1");
        EXPECT_EQ(w.windowTitle(), config::Lang(lang, 3100));
        EXPECT_EQ(Find<QLabel>(w, "Label1")->text(), config::Lang(lang, 3101));
        EXPECT_EQ(Find<QPushButton>(w, "CommandOK")->text(), config::Lang(lang, 101));
        EXPECT_EQ(Find<QPushButton>(w, "CommandCancel")->text(), config::Lang(lang, 102));
        EXPECT_EQ(text->text(), "old");
        EXPECT_EQ(text->echoMode(), QLineEdit::Password);
        text->clear();
        QTest::keyClicks(text, "Ab12xyz");
        EXPECT_EQ(text->text(), "Ab12");  // at most 4 characters
        QTest::mouseClick(Find<QPushButton>(w, "CommandOK"), Qt::LeftButton);
        EXPECT_EQ(session.PassWordEntered, -1);
        EXPECT_EQ(session.LastPassWord, "Ab12");
    }
    {
        FrmPassWord w(session, lang);
        EXPECT_EQ(session.PassWordEntered, 0);
        QTest::keyClicks(Find<QLineEdit>(w, "Text1"), "zz");
        QTest::mouseClick(Find<QPushButton>(w, "CommandCancel"), Qt::LeftButton);
        EXPECT_EQ(session.LastPassWord, "Ab12");
        EXPECT_EQ(session.PassWordEntered, 0);
    }
}

TEST(FrmPassWordWindow, PromptAsTheExchangeUsesIt) {
    radiolink::LinkSession session;
    config::UiLanguage lang;
    ScriptedPrompts prompts;
    prompts.runWindow([](QDialog& w) {
        auto& window = static_cast<FrmPassWord&>(w);
        Find<QLineEdit>(window, "Text1")->setText("AB");
        QTest::mouseClick(Find<QPushButton>(window, "CommandOK"), Qt::LeftButton);
        return window.result();
    });
    radiolink::FrmPassWordPrompt(prompts, lang).ask(session);
    EXPECT_EQ(session.LastPassWord, "AB");
    EXPECT_EQ(session.PassWordEntered, -1);
}

}  // namespace
