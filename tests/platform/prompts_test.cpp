/*
 * Tests the prompt layer two ways. ScriptedPrompts answers from queued answers, records each
 * prompt, and fails the test on an unscripted prompt or an unused answer. QtPrompts shows real
 * message boxes whose captions follow a language index read at show time. The filter conversion
 * turns the program's pipe-separated filters into Qt's form.
 */
#include "platform/controls/dialog_frame.h"
#include "support/qt_printers.h"
#include "support/scripted_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::ScriptedPrompts;
using testing_support::ShownPrompt;

// Answers queue per kind: message boxes take Yes, then Retry; file dialogs take the path, then
// nullopt; modal windows go to the runWindow callback. Mixing kinds therefore shifts no queue.
TEST(ScriptedPrompts, AnswersFromTheScriptAndRecordsEveryPromptInOrder) {
    ScriptedPrompts prompts;
    prompts.answer(Answer::Yes);
    prompts.answer(Answer::Retry);
    prompts.chooseFile(QStringLiteral("/tmp/a.dat"));
    prompts.chooseFile(std::nullopt);
    prompts.runWindow([](QDialog& window) { return window.objectName() == "FrmAbout" ? 7 : 0; });

    EXPECT_EQ(prompts.messageBox("Save?", "T", Buttons::YesNoCancel, Icon::Question), Answer::Yes);
    EXPECT_EQ(prompts.openFileName({"Open", "Data File (*.dat)|*.dat", "new.dat"}),
              std::optional<QString>("/tmp/a.dat"));
    EXPECT_EQ(prompts.messageBox("No answer", "T", Buttons::RetryCancel, Icon::Exclamation),
              Answer::Retry);
    // The save dialog takes the second queued file choice, std::nullopt, because open and save
    // share one queue.
    EXPECT_EQ(prompts.saveFileName({"Save", "Data File (*.dat)|*.dat", "x.dat"}), std::nullopt);
    QDialog about;
    about.setObjectName("FrmAbout");
    // The callback derives the result from the window itself: 7, chosen by its object name.
    EXPECT_EQ(prompts.runModal(about), 7);

    // shown() holds all five prompts in call order, each with its kind and arguments;
    // messageTexts() keeps only the message boxes' texts.
    const auto& shown = prompts.shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].kind, ShownPrompt::Kind::MessageBox);
    EXPECT_EQ(shown[0].text, "Save?");
    EXPECT_EQ(shown[0].buttons, Buttons::YesNoCancel);
    EXPECT_EQ(shown[0].icon, Icon::Question);
    EXPECT_EQ(shown[1].kind, ShownPrompt::Kind::OpenFile);
    EXPECT_EQ(shown[1].filter, "Data File (*.dat)|*.dat");
    EXPECT_EQ(shown[1].proposedName, "new.dat");
    EXPECT_EQ(shown[2].icon, Icon::Exclamation);
    EXPECT_EQ(shown[3].kind, ShownPrompt::Kind::SaveFile);
    EXPECT_EQ(shown[4].kind, ShownPrompt::Kind::Modal);
    EXPECT_EQ(prompts.messageTexts(), (std::vector<QString>{"Save?", "No answer"}));
    EXPECT_TRUE(prompts.exhausted());
}

// An unscripted prompt records a nonfatal failure that names it, and still returns: Cancel for a
// message box, std::nullopt for a file dialog.
TEST(ScriptedPrompts, UnscriptedPromptFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts prompts;
            EXPECT_EQ(prompts.messageBox("Surprise", "T", Buttons::OkCancel, Icon::None),
                      Answer::Cancel);
        },
        "unscripted message box: Surprise");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts prompts;
            EXPECT_EQ(prompts.openFileName({"Open", "", ""}), std::nullopt);
        },
        "unscripted file dialog");
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts prompts;
            QDialog window;
            prompts.runModal(window);
        },
        "unscripted modal window");
}

// The failure comes when prompts leaves scope with Ok still queued, so the whole object lives
// inside the checked block.
TEST(ScriptedPrompts, UnusedScriptedAnswerFailsTheTest) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedPrompts prompts;
            prompts.answer(Answer::Ok);
        },
        "scripted answers were left unused");
}

TEST(ScriptedPrompts, OkBoxesPassWhenAcknowledged) {
    ScriptedPrompts prompts;
    // A box with only an OK button now passes unscripted as Answer::Ok; any other button set still
    // needs a scripted answer.
    prompts.acknowledgeOkBoxes();
    EXPECT_EQ(prompts.messageBox("Done", "T", Buttons::Ok, Icon::Information), Answer::Ok);
    EXPECT_NONFATAL_FAILURE(prompts.messageBox("Sure?", "T", Buttons::YesNo, Icon::Question),
                            "unscripted message box: Sure?");
}

// Each description|pattern pair gets its pattern in parentheses only where the description lacks
// it, and pairs are joined by ";;".
TEST(Prompts, FileFilterInQtForm) {
    struct Case { const char* program; const char* qt; };
    const Case cases[] = {
        {"Data File (*.dat)|*.dat", "Data File (*.dat)"},
        {"Data File|*.dat", "Data File (*.dat)"},
        {"Data (*.dat)|*.dat|Book (*.cb)|*.cb", "Data (*.dat);;Book (*.cb)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QtFileFilter(QString::fromUtf8(c.program)), QString::fromUtf8(c.qt)) << c.program;
}

namespace {

// The captions of a box's buttons, sorted: the order of QMessageBox::buttons() is not
// the order on screen.
QStringList ButtonTexts(const QMessageBox& box) {
    QStringList texts;
    for (const QAbstractButton* button : box.buttons())
        texts << button->text();
    texts.sort();
    return texts;
}

QStringList Sorted(QStringList texts) {
    texts.sort();
    return texts;
}

}  // namespace

TEST(QtPrompts, ButtonsFollowTheInterfaceLanguage) {
    struct Case {
        Buttons buttons;
        QStringList english;
        QStringList chinese;
    };
    const Case cases[] = {
        {Buttons::Ok, {"OK"}, {"确定"}},
        {Buttons::OkCancel, {"OK", "Cancel"}, {"确定", "取消"}},
        {Buttons::YesNo, {"&Yes", "&No"}, {"是(&Y)", "否(&N)"}},
        {Buttons::YesNoCancel, {"&Yes", "&No", "Cancel"}, {"是(&Y)", "否(&N)", "取消"}},
        {Buttons::RetryCancel, {"&Retry", "Cancel"}, {"重试(&R)", "取消"}},
    };
    for (const Case& c : cases) {
        // Index 1 gives English captions and 2 Chinese; the "&" of a mnemonic is part of the
        // compared text.
        for (const auto& [lang, expected] : {std::pair{1, c.english}, std::pair{2, c.chinese}}) {
            QMessageBox box;
            SetUpMessageBox(box, "Text", "Title", c.buttons, Icon::Question, lang);
            EXPECT_EQ(ButtonTexts(box), Sorted(expected)) << lang;
            EXPECT_EQ(box.text(), "Text");
            EXPECT_EQ(box.windowTitle(), "Title");
            EXPECT_EQ(box.icon(), QMessageBox::Question);
        }
    }
}

// The production prompt, shown for real: its buttons carry the language that the source
// gives at that moment, and the button pressed is the answer.
TEST(QtPrompts, ShownBoxAsksTheLanguageAndAnswersWithThePressedButton) {
    // Captured by reference, so the source is read each time a box is shown, and setting it to 2
    // changes the next box.
    int langIndex = 1;
    QtPrompts prompts;
    prompts.setLanguageSource([&langIndex] { return langIndex; });
    const auto pressWhenShown = [](QStringList& shownTexts, const QString& press) {
        // Queued at zero delay, this runs only once messageBox has entered its modal loop, so the
        // active modal widget is the box. It records the captions and clicks the matching one,
        // which ends the loop with that answer. ASSERT_NE here returns only from the lambda.
        QTimer::singleShot(0, [&shownTexts, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shownTexts = ButtonTexts(*box);
            for (QAbstractButton* button : box->buttons())
                if (button->text() == press)
                    button->click();
        });
    };

    QStringList shown;
    pressWhenShown(shown, "&No");
    EXPECT_EQ(prompts.messageBox("Save?", "T", Buttons::YesNoCancel, Icon::Question), Answer::No);
    EXPECT_EQ(shown, Sorted({"&Yes", "&No", "Cancel"}));

    langIndex = 2;  // the language dialog switched to Chinese
    pressWhenShown(shown, "重试(&R)");
    EXPECT_EQ(prompts.messageBox("重试?", "T", Buttons::RetryCancel, Icon::Exclamation),
              Answer::Retry);
    EXPECT_EQ(shown, Sorted({"重试(&R)", "取消"}));
}

// A short message under a longer title: the box is as wide as the window manager's title
// bar needs to show the whole title, in either language.
TEST(QtPrompts, TheBoxIsWideEnoughForItsWholeTitle) {
    struct Case {
        const char* text;
        const char* title;
    };
    const Case cases[] = {{"OK!", "ZT319KECfg"},
                          {"Write completed!", "ZT319KE - Communication Error Report"},
                          {"完成!", "ZT319KECfg 参数设置工具"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QMessageBox box;
        SetUpMessageBox(box, QString::fromUtf8(c.text), QString::fromUtf8(c.title), Buttons::Ok,
                        Icon::Information, 1);
        box.show();
        // The box is shown first so its width is the laid-out one, and TitleBarWidth gives what
        // the whole title needs.
        const int needed = controls::TitleBarWidth(box, box.windowTitle());
        EXPECT_GE(box.width(), needed);
        box.hide();
    }
}
