// The user-defined standard dialog: correction on leaving a box, storing at OK, and the
// editor's table afterwards.
#include "fivetone/Frm5ToneDefTS.h"
#include "five_tone_fixture.h"
#include "support/event_wait.h"

namespace {

using namespace fivetone_testing;

class DefTSTest : public FiveToneTest {
protected:
    std::array<int16_t, 16>& user() { return doc.state->SignalWork.FiveTone.UserToneStandard; }

    std::unique_ptr<fivetone::Frm5ToneDefTS> openDialog() {
        auto dialog = std::make_unique<fivetone::Frm5ToneDefTS>(user(), doc.state->Language);
        testing_support::ShowActive(*dialog);
        return dialog;
    }

    static void retype(QWidget& dialog, int box, const QString& text) {
        QLineEdit* edit = Find(dialog, QStringLiteral("Text1_%1").arg(box));
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
};

TEST_F(DefTSTest, LeavingABoxCorrectsIt) {
    doc.state->SignalWork = current().Signal;
    auto dialog = openDialog();
    EXPECT_EQ(dialog->windowTitle(), "User-Defined Tone Standard");
    EXPECT_EQ(dialog->Text1Text(0), "2400.0");
    EXPECT_EQ(dialog->Text1Text(15), "930.0");
    const std::pair<const char*, const char*> cases[] = {
        {"100", "288.5"}, {"5000", "3106.0"}, {"", "288.5"}, {"1.2.3", "288.5"}, {"1000", "1000"}};
    for (const auto& [typed, kept] : cases) {
        retype(*dialog, 4, typed);
        Find(*dialog, "Text1_5")->setFocus(Qt::TabFocusReason);
        testing_support::RunStepsAfterEvent();
        EXPECT_EQ(dialog->Text1Text(4), kept) << typed;
    }
}

TEST_F(DefTSTest, OkStoresEveryBoxRoundedAndCorrectsTheFocusedOne) {
    doc.state->SignalWork = current().Signal;
    user()[3] = 2000;  // 200.0 Hz, outside the range, never entered
    auto dialog = openDialog();
    retype(*dialog, 0, "1000");
    retype(*dialog, 1, "300.25");
    retype(*dialog, 2, "300.75");
    retype(*dialog, 4, "50");
    // Enter moves on without pressing OK; from the last box it reaches OK.
    retype(*dialog, 15, "931");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>(*dialog, "CommandOK"));
    EXPECT_FALSE(dialog->isHidden());
    retype(*dialog, 4, "50");
    dialog->findChild<QPushButton*>("CommandOK")->click();  // OK with the focus still in box 4
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(user()[0], 10000);
    EXPECT_EQ(user()[1], 3002);
    EXPECT_EQ(user()[2], 3008);
    EXPECT_EQ(user()[3], 2000);
    EXPECT_EQ(user()[4], 2885);
    EXPECT_EQ(user()[15], 9310);
}

// The dialog opens where its tab order starts, on OK; Tab goes on past Cancel to the
// boxes, each box selects its whole text as the focus reaches it, so typing replaces the
// frequency, and Enter walks on from a box without pressing anything. Enter on the
// focused OK presses it.
TEST_F(DefTSTest, OpensOnOkAndTheKeysReachTheBoxesWithTheirTextSelected) {
    doc.state->SignalWork = current().Signal;
    const auto stored = user();
    auto dialog = openDialog();
    QWidget* ok = Find<QPushButton>(*dialog, "CommandOK");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ok->hasFocus(); }, 10000));
    QTest::keyClick(ok, Qt::Key_Tab);
    ASSERT_TRUE(Find<QPushButton>(*dialog, "CommandCancel")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QLineEdit* first = Find(*dialog, "Text1_0");
    ASSERT_TRUE(first->hasFocus());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(first->selectedText(), "2400.0");
    QTest::keyClicks(first, "1000");
    EXPECT_EQ(first->text(), "1000");
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_TRUE(Find(*dialog, "Text1_1")->hasFocus());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(user(), stored) << "nothing is stored before OK";
    ok->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ok, Qt::Key_Return);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(user()[0], 10000);
}

TEST_F(DefTSTest, CancelKeepsTheFrequencies) {
    doc.state->SignalWork = current().Signal;
    const auto before = user();
    auto dialog = openDialog();
    retype(*dialog, 0, "1000");
    Click(*dialog, "CommandCancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(user(), before);
}

TEST_F(DefTSTest, TheEditorShowsItsOwnStandardAfterTheDialog) {
    fiveTone().OwnStandard = 15;
    setOwnId("12345");  // leaving the own-ID box for the button then passes its check
    auto window = open();
    ChooseText(*window, "Combo4_0", "EIA");  // another table in the box
    doc.prompts.runWindow([](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "Frm5ToneDefTS");
        testing_support::ShowActive(dialog);
        retype(dialog, 15, "1000");
        Click(dialog, "CommandOK");
        return dialog.result();
    });
    Click(*window, "Command4");
    const QStringList lines = window->Text1Text().split("\r\n");
    EXPECT_EQ(lines[0], "User Defined");
    EXPECT_EQ(lines[17], "F 1000.0");
    EXPECT_EQ(fiveTone().UserToneStandard[15], 9300);  // the editor's OK stores it
    EXPECT_TRUE(doc.prompts.exhausted());
}

}  // namespace
