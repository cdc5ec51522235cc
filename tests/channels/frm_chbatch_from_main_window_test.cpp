// The main window opens the batch editor from its menu, on the selection start-up loaded,
// and Close ends it.
#include "shell/main_window_fixture.h"

#include "support/dialog_probe.h"

#include <QCheckBox>

namespace {

class BatchFromMainWindowTest : public shell_testing::MainWindowFixture {};

TEST_F(BatchFromMainWindowTest, TheBatchMenuItemOpensTheEditorAndCloseEndsIt) {
    openMainWindow();
    // Start-up has already created the selection file, with twenty selected bytes and a cleared
    // last byte.
    EXPECT_EQ(readFile(QStringLiteral("BatchFun.ini")),
              QByteArray(20, '\x01') + QByteArray(1, '\0'));
    // Byte 4 is cleared in memory only, so Check2_4 coming up unticked and the file's byte 4
    // reading 0 afterwards show the window takes its ticks from memory and writes them back.
    app->BatchItemFlags[4] = 0;
    bool closed = false;
    prompts.runWindow([&](QDialog& dialog) {
        EXPECT_FALSE(dialog.findChild<QCheckBox*>("Check2_4")->isChecked());
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("Check2_3")->isChecked());
        QObject::connect(&dialog, &QDialog::finished, [&] { closed = true; });
        testing_support::ClickButton(dialog, "CommandClose");
        return dialog.result();
    });
    trigger("MnuCHBatch");
    EXPECT_TRUE(closed);
    EXPECT_TRUE(prompts.exhausted());
    // The only prompt recorded is the window itself, under its form name.
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown()[0].text, "FrmCHBatch");
    EXPECT_EQ(readFile(QStringLiteral("BatchFun.ini")).at(4), 0);
}

}  // namespace
