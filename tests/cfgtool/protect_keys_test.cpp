// The keyboard in the settings tool's protection dialog and the masked password box.
#include "tool_fixture.h"

#include "cfgtool/FrmProtectPassWord.h"
#include "cfgtool/protect_state.h"
#include "cfgtool/settings_data.h"
#include "config/code_text.h"
#include "support/widget_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace cfgtool_tests;

// Test harness for the protection dialog. It opens the tool window first, because the dialog is
// built from that tool's Codec. It then creates the dialog in new mode for the given language and
// shows it active. Every push button present at construction is wired to count into clicks.
struct ProtectDialog {
    ToolFixture f;
    cfgtool::ProtectState protect;
    std::unique_ptr<cfgtool::FrmProtectPassWord> dialog;
    int clicks = 0;

    explicit ProtectDialog(int16_t lang) {
        f.open();
        dialog = std::make_unique<cfgtool::FrmProtectPassWord>(protect, /*newMode=*/true, lang,
                                                               f.tool->Codec);
        // The count covers presses of any button found here, OK and Cancel alike, so zero proves
        // that no key reached a button.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        ShowActive(*dialog);
    }
    template <typename T = QLineEdit>
    T* find(const char* name) const {
        // The default type is QLineEdit. Qt's findChild returns nullptr when no child has that
        // object name and type.
        return dialog->findChild<T*>(QLatin1String(name));
    }
};

// Question, answer, OK, Cancel: a space typed for the answer after Tab never lands on OK
// (which would write an empty answer); Enter walks the same way and presses OK once there.
TEST(ProtectDialogKeys, TabAndEnterGoFromQuestionToAnswerToTheButtons) {
    // The same key walk is checked for language 1 and language 2.
    for (const int16_t lang : {int16_t{1}, int16_t{2}}) {
        SCOPED_TRACE(lang);
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
            // Each key gets a fresh dialog, so the Enter run is not affected by the Tab run's
            // focus or accepted result.
            ProtectDialog d(lang);
            QLineEdit* question = d.find("Text1_0");
            // Showing the dialog and giving it focus arrive through events, so the test waits up
            // to 10 seconds rather than checking at once.
            ASSERT_TRUE(QTest::qWaitFor([&] { return question->hasFocus(); }, 10000))
                << "the dialog opens on the question";
            QTest::keyClicks(question, "pet?");
            QTest::keyClick(question, key);
            QLineEdit* answer = d.find("Text1_1");
            ASSERT_TRUE(answer->hasFocus());
            // The leading space goes into the answer box and is dropped there, which is why the
            // text reads "cat" and not " cat".
            QTest::keyClicks(answer, " cat");
            EXPECT_EQ(answer->text(), "cat");
            QTest::keyClick(answer, key);
            EXPECT_TRUE(d.find<QPushButton>("Command1_0")->hasFocus());
            EXPECT_EQ(d.clicks, 0);
            // The "?" typed into the question was not kept, so the question holds "pet".
            EXPECT_EQ(question->text(), "pet");
            EXPECT_TRUE(d.protect.EnteredAnswer.isEmpty()) << "nothing stored before OK";
            // focusWidget is OK at this point, so this third key either moves on (Tab) or presses
            // OK (Enter).
            QTest::keyClick(QApplication::focusWidget(), key);
            // Tab only moves focus on to Cancel. No click is counted and the dialog stays open.
            if (key == Qt::Key_Tab) {
                EXPECT_TRUE(d.find<QPushButton>("Command1_1")->hasFocus());
                EXPECT_EQ(d.clicks, 0);
                EXPECT_TRUE(d.dialog->isVisible());
            } else {  // Enter presses the focused OK
                EXPECT_EQ(d.clicks, 1);
                EXPECT_EQ(d.dialog->result(), QDialog::Accepted);
                // The stored answer is compared up to its first NUL, since the stored text may
                // carry NUL padding after it.
                EXPECT_EQ(config::CutAtNul(d.protect.EnteredAnswer), "cat");
            }
        }
    }
}

TEST(ProtectDialogKeys, OkIsPressedBySpaceAndStoresBothTexts) {
    ProtectDialog d(1);
    QLineEdit* question = d.find("Text1_0");
    ASSERT_TRUE(QTest::qWaitFor([&] { return question->hasFocus(); }, 10000));
    QTest::keyClicks(question, "pet");
    QTest::keyClick(question, Qt::Key_Tab);
    // After Tab from the question, the focused widget is the answer box.
    QTest::keyClicks(QApplication::focusWidget(), "cat");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Space on the focused OK accepts the dialog, and both texts are stored only then.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(d.dialog->result(), QDialog::Accepted);
    EXPECT_EQ(config::CutAtNul(d.protect.EnteredQuestion), "pet");
    EXPECT_EQ(config::CutAtNul(d.protect.EnteredAnswer), "cat");
}

// The masked password shows one "*" for each character, not the platform's bullet.
TEST(SettingsToolWindow, AMaskedPasswordShowsStars) {
    ToolFixture f;
    // open returns the tool's main window, which ShowByData fills from the tool's data.
    cfgtool::FrmMain& w = f.open();
    f.tool->Data.ProgramPassword = cfgtool::FixedWidth("1234", 4, true);
    // The radio's answer and the last entered answer differ here; the password box is still
    // expected in Password echo mode.
    f.tool->Protect.RadioAnswer = cfgtool::FixedWidth("abc", 8, true);
    f.tool->Protect.EnteredAnswer = cfgtool::FixedWidth("abd", 8, true);
    w.ShowByData();
    auto* box = f.find<QLineEdit>("Text1_12");
    ASSERT_EQ(box->echoMode(), QLineEdit::Password);
    // Four characters show as four "*", while text() still returns the real password.
    EXPECT_EQ(box->displayText(), "****");
    EXPECT_EQ(box->text(), "1234");
}

}  // namespace
