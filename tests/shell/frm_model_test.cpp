// The model and band dialog: the range text follows the band list, and only an
// acknowledged band change, after the offer to save, replaces the data.
#include "shell/FrmModel.h"

#include "config/app_state.h"
#include "config/band_limits.h"
#include "config/message_tables.h"
#include "shell_language_fixture.h"
#include "support/scripted_prompts.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

using platform::Answer;

// Each test gets a fresh AppState and hands the dialog its CurBand, Ranges and Language, so
// whatever the dialog writes is read straight back from state; the two callbacks only record that
// they were called.
class FrmModelTest : public ::testing::Test {
protected:
    FrmModelTest() {
        state->Language = shell_test::ShippedLanguage();
        // Every test starts on band 0's limits, which is why TxLowLimit[0] reads 136 wherever a
        // refused change must leave the data alone.
        config::SetRangeDescriptions(state->Ranges, 0);
    }

    // Index 0 is the model list and index 1 the band list; controls are found by object name, so
    // these names must stay the ones the dialog gives its widgets.
    QComboBox* Combo(QDialog& dialog, int index) {
        return dialog.findChild<QComboBox*>(QStringLiteral("Combo1_%1").arg(index));
    }
    QString Ranges(QDialog& dialog) {
        return dialog.findChild<QPlainTextEdit*>(QStringLiteral("Text1"))->toPlainText();
    }
    void Click(QDialog& dialog, const char* name) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    }

    std::unique_ptr<config::AppState> state = std::make_unique<config::AppState>();
    testing_support::ScriptedPrompts prompts;
    int newFiles = 0;
    std::function<void()> newFile = [this] { ++newFiles; };
    // The offer to save modified data: records the band it was made under and answers
    // whether the change may go on.
    bool mayGoOn = true;
    std::vector<int16_t> savesOffered;
    // Pushes CurBand as it is at the moment of the call, so a recorded 0 proves the save was
    // offered before the new band was written.
    std::function<bool()> saveFirst = [this] {
        savesOffered.push_back(state->CurBand);
        return mayGoOn;
    };
};

TEST_F(FrmModelTest, ShowsTheModelFixedAndTheRangesOfTheCurrentBand) {
    state->CurBand = 1;
    shell::FrmModel dialog(state->CurBand, state->Ranges, state->Language, prompts, saveFirst, newFile);
    EXPECT_EQ(Combo(dialog, 0)->currentText(), "ZT319KE");
    EXPECT_FALSE(Combo(dialog, 0)->isEnabled());
    EXPECT_EQ(Combo(dialog, 1)->currentIndex(), 1);
    // The text box gives its text back with LF line ends, so the expected text is compared after
    // its CRLF pairs are turned into LF.
    EXPECT_EQ(Ranges(dialog), config::ModelRangeText(1).replace("\r\n", "\n"));
    EXPECT_TRUE(Ranges(dialog).startsWith("Rx(108 - 180 MHz) Tx(144 - 146 MHz)\n"));

    // Selecting another band rewrites the range text at once, before any OK; band 0's text ends
    // with its 400 MHz line.
    Combo(dialog, 1)->setCurrentIndex(0);
    EXPECT_TRUE(Ranges(dialog).endsWith("Rx(400 - 523 MHz) Tx(400 - 490 MHz)"));
}

TEST_F(FrmModelTest, OkWithoutABandChangeAsksNothingAndChangesNothing) {
    shell::FrmModel dialog(state->CurBand, state->Ranges, state->Language, prompts, saveFirst, newFile);
    Combo(dialog, 1)->setCurrentIndex(1);
    Combo(dialog, 1)->setCurrentIndex(0);  // back and forth: only the choice at OK counts
    Click(dialog, "CommandOK");
    // The band chosen at OK equals the one the dialog opened with, so no warning, no save offer
    // and no new data follow.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(newFiles, 0);
    EXPECT_EQ(state->CurBand, 0);
}

TEST_F(FrmModelTest, AcknowledgedBandChangeTakesTheNewLimitsThenMakesNewData) {
    prompts.answer(Answer::Ok);
    double txLowSeenByNewFile = 0;
    // Captures the transmit low limit at the moment the new data are made, to show the limits are
    // already replaced when newFile runs.
    shell::FrmModel dialog(state->CurBand, state->Ranges, state->Language, prompts, saveFirst, [&] {
        ++newFiles;
        txLowSeenByNewFile = state->Ranges.TxLowLimit[0];
    });
    Combo(dialog, 1)->setCurrentIndex(1);
    Click(dialog, "CommandOK");

    // The order checked here is: one warning, then the save offer under the old band, then CurBand
    // and Ranges set to band 1 (TxLowLimit[0] going from 136 to 144), then one call of newFile.
    ASSERT_EQ(prompts.shown().size(), 1u);
    const auto& warning = prompts.shown()[0];
    EXPECT_EQ(warning.text, config::MsgFreqCleared.text(1));
    EXPECT_EQ(warning.title, config::MsgWarning.text(1));
    EXPECT_EQ(warning.buttons, platform::Buttons::OkCancel);
    EXPECT_EQ(warning.icon, platform::Icon::Exclamation);
    EXPECT_EQ(state->CurBand, 1);
    EXPECT_EQ(state->Ranges.TxLowLimit[0], 144.0);
    EXPECT_EQ(state->Ranges.TxHighLimit[3], 440.0);
    EXPECT_EQ(newFiles, 1);
    EXPECT_EQ(txLowSeenByNewFile, 144.0);  // the new data are made for the new band
    EXPECT_EQ(savesOffered, std::vector<int16_t>{0});
}

TEST_F(FrmModelTest, ChangeStopsWhenTheDataAreNeitherSavedNorGivenUp) {
    prompts.answer(Answer::Ok);
    mayGoOn = false;  // Cancel, or a save that failed or was cancelled
    // The warning is accepted but saveFirst returns false, so nothing is written: band 0 and its
    // 136 MHz limit remain and no new data are made, yet the dialog still closes as Accepted.
    shell::FrmModel dialog(state->CurBand, state->Ranges, state->Language, prompts, saveFirst,
                           newFile);
    Combo(dialog, 1)->setCurrentIndex(1);
    Click(dialog, "CommandOK");
    EXPECT_EQ(savesOffered, std::vector<int16_t>{0});  // after the warning, under the old band
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(state->CurBand, 0);
    EXPECT_EQ(state->Ranges.TxLowLimit[0], 136.0);
    EXPECT_EQ(newFiles, 0);
}

TEST_F(FrmModelTest, CancelAtTheWarningClosesWithTheOldBand) {
    // Cancel at the warning stops before the save offer, so savesOffered stays empty; the Chinese
    // language shows the warning text follows the chosen language.
    prompts.answer(Answer::Cancel);
    state->Language = shell_test::ShippedLanguage(config::kLangChinese);
    shell::FrmModel dialog(state->CurBand, state->Ranges, state->Language, prompts, saveFirst, newFile);
    Combo(dialog, 1)->setCurrentIndex(1);
    Click(dialog, "CommandOK");
    EXPECT_EQ(prompts.shown().at(0).text, QString::fromUtf8("频率数据将被清除。"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);  // the dialog closes either way
    EXPECT_EQ(state->CurBand, 0);
    EXPECT_EQ(state->Ranges.TxLowLimit[0], 136.0);
    EXPECT_EQ(newFiles, 0);
    EXPECT_TRUE(savesOffered.empty());
}

TEST_F(FrmModelTest, CancelButtonChangesNothing) {
    shell::FrmModel dialog(state->CurBand, state->Ranges, state->Language, prompts, saveFirst, newFile);
    Combo(dialog, 1)->setCurrentIndex(1);
    Click(dialog, "CommandCancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(state->CurBand, 0);
    EXPECT_EQ(newFiles, 0);
}

// Band 7 has no item, so the band list selects nothing and the range text falls back to band 0's;
// OK with nothing selected keeps CurBand 7 and makes no new data.
TEST_F(FrmModelTest, ABandOutsideTheListSelectsNothingAndOkLeavesIt) {
    state->CurBand = 7;
    shell::FrmModel dialog(state->CurBand, state->Ranges, state->Language, prompts, saveFirst, newFile);
    EXPECT_EQ(Combo(dialog, 1)->currentIndex(), -1);
    EXPECT_EQ(Ranges(dialog), config::ModelRangeText(0).replace("\r\n", "\n"));
    Click(dialog, "CommandOK");
    EXPECT_EQ(state->CurBand, 7);
    EXPECT_EQ(newFiles, 0);
}

}  // namespace
