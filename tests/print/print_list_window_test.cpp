// The print selection dialog as the hidden menu item opens it: its boxes and buttons, the
// empty-selection message, Set, and OK running the print.
#include "print_fixture.h"

#include "support/dialog_probe.h"

#include <QCheckBox>

namespace {

using print_testing::PrintFixture;
using testing_support::ClickButton;
using Kind = testing_support::PrintedOp::Kind;

// The fixture runs the print selection dialog through the real menu command.
class PrintListWindowTest : public PrintFixture {
protected:
    // Opens the dialog through the menu item and runs `interact` on it.
    void open(std::function<void(QDialog&)> interact) {
        // The handler is queued on the prompts so that it runs when the dialog is shown. The
        // dialog's result at that moment becomes what the modal run returns.
        prompts.runWindow([interact](QDialog& dialog) {
            interact(dialog);
            return dialog.result();
        });
        trigger("mnuFilePrint");
    }
    // Boxes are found by object name, Check1_0 upward.
    static QCheckBox* box(QDialog& dialog, int i) {
        return dialog.findChild<QCheckBox*>(QStringLiteral("Check1_%1").arg(i));
    }
    static std::vector<bool> ticks(QDialog& dialog) {
        std::vector<bool> result;
        // All kSelectionFlags boxes are read, hidden ones included; the expectations below show
        // there are ten.
        for (int i = 0; i < print::kSelectionFlags; ++i)
            result.push_back(box(dialog, i)->isChecked());
        return result;
    }
};

TEST_F(PrintListWindowTest, BoxesStartClearAndSelectAllIncludesTheHiddenOnes) {
    // The second opening must start clear even though the first was left with every box ticked and
    // then cancelled.
    for (int opening = 0; opening < 2; ++opening) {
        open([](QDialog& dialog) {
            // The title is this text even though no language was switched.
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("打印列表"));
            EXPECT_EQ(ticks(dialog), std::vector<bool>(10, false));
            // Boxes 1 and 2 are hidden, yet Select All still ticks them.
            EXPECT_TRUE(box(dialog, 1)->isHidden());
            EXPECT_TRUE(box(dialog, 2)->isHidden());
            ClickButton(dialog, "CommandSelAll");
            EXPECT_EQ(ticks(dialog), std::vector<bool>(10, true));
            ClickButton(dialog, "CommandClrAll");
            EXPECT_EQ(ticks(dialog), std::vector<bool>(10, false));
            ClickButton(dialog, "CommandSelAll");
            ClickButton(dialog, "Command2");
        });
    }
    // Cancelling with Command2 prints nothing.
    EXPECT_TRUE(printer.ops.empty());
}

TEST_F(PrintListWindowTest, ChineseCaptionsAndTheAlertBoxsKey) {
    useChinese();
    open([this](QDialog& dialog) {
        const std::pair<const char*, QString> captions[] = {
            {"CommandSelAll", QStringLiteral("选择所有(&A)")},
            {"CommandClrAll", QStringLiteral("清除所有(&C)")},
            {"CommandSet", QStringLiteral("设置(&S)")},
            {"Command1", QStringLiteral("确定(&O)")},
            {"Command2", QStringLiteral("取消(&C)")},
        };
        // Each caption keeps its accelerator mark in parentheses.
        for (const auto& [name, caption] : captions)
            EXPECT_EQ(dialog.findChild<QPushButton*>(QLatin1String(name))->text(), caption);
        EXPECT_EQ(box(dialog, 0)->text(), QStringLiteral("信道信息"));
        // Box 9's caption comes from language key 2600.
        EXPECT_EQ(box(dialog, 9)->text(), lang(2600));
        ClickButton(dialog, "Command2");
    });
}

TEST_F(PrintListWindowTest, OkWithNothingTickedAsksForASelectionAndStaysOpen) {
    prompts.acknowledgeOkBoxes();
    open([this](QDialog& dialog) {
        // Clicking OK with no boxes ticked triggers the warning.
        ClickButton(dialog, "Command1");
        ASSERT_EQ(prompts.messageTexts().size(), 1u);
        EXPECT_EQ(prompts.messageTexts()[0], QStringLiteral("Please select printing items."));
        EXPECT_EQ(prompts.shown().back().icon, platform::Icon::Exclamation);
        EXPECT_EQ(prompts.shown().back().title, QStringLiteral("ZT319KE"));
        // The result stays Rejected and the dialog remains open, so it is closed with Command2.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        ClickButton(dialog, "Command2");
    });
    EXPECT_TRUE(printer.ops.empty());
}

TEST_F(PrintListWindowTest, CancelledPrinterDialogKeepsTheTicksAndSetMakesItTheSetUpForm) {
    addChannels(6);
    open([this](QDialog& dialog) {
        // Only box 7 is ticked before the first OK.
        box(dialog, 7)->setChecked(true);
        prompts.answerPrinter(platform::Answer::Cancel);
        // The first OK shows the Print form of the printer dialog. Cancelling it keeps the ticks
        // and leaves the dialog open without printing.
        ClickButton(dialog, "Command1");
        EXPECT_EQ(prompts.shown().back().printerDialog, platform::PrinterDialog::Print);
        EXPECT_TRUE(box(dialog, 7)->isChecked());
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_TRUE(printer.ops.empty());

        // Set is answered with Cancel; what matters is that the next OK then shows the Setup form.
        prompts.answerPrinter(platform::Answer::Cancel);
        ClickButton(dialog, "CommandSet");
        box(dialog, 0)->setChecked(true);
        box(dialog, 8)->setChecked(true);
        prompts.answerPrinter(platform::Answer::Ok);
        // This OK shows the Setup form, is answered OK, and closes the dialog as Accepted.
        ClickButton(dialog, "Command1");
        EXPECT_EQ(prompts.shown().back().printerDialog, platform::PrinterDialog::Setup);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    });
    EXPECT_TRUE(prompts.messageTexts().empty());
    // The run's result is recorded in the application's own selection, not the fixture's.
    EXPECT_EQ(app->PrintSelection.PrintDone, 1);
    // Two channel pages, the book and the information: four pages numbered through.
    EXPECT_EQ(printer.pagesPrinted(), 4);
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(printer.printsOn(page).back().text, QStringLiteral("- %1 -").arg(page));
    EXPECT_EQ(printer.count(Kind::EndDoc), 1);
}

}  // namespace
