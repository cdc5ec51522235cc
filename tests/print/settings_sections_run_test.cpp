// The settings sections inside whole runs: every control they read exists, the DTMF
// editor's load corrections reach the document, nothing else changes, and a failure inside
// a section leaves no hidden editor behind.
#include "print_fixture.h"

#include "config/app_state.h"
#include "config/modified.h"
#include "fivetone/Frm5Tone.h"
#include "print/print_text.h"
#include "settings/Frm2Tone.h"
#include "settings/FrmAlert.h"
#include "settings/FrmDTMF.h"
#include "settings/FrmOption.h"

namespace {

using print_testing::PrintFixture;
using Kind = testing_support::PrintedOp::Kind;

class SettingsSectionsRunTest : public PrintFixture {
protected:
    // Fills the first `count` 5-tone list entries with the same five-digit code and length 5, so
    // the 5-tone section has lines to print. With 40 entries, the select-all run expects two
    // 5-tone pages.
    void useFiveToneEntries(int count) {
        for (int k = 0; k < count; ++k) {
            config::ToneCode& e = state().CurConfig.Signal.FiveTone.List[k];
            e.Code.assign("12345");
            e.Length = 5;
        }
    }
    // Sums the live instances of the five settings editors. Each test expects 0 after a run, so
    // every section must dispose of the editor it builds, on success and on failure.
    int editorsAlive() {
        return alive<settings::FrmOption>() + alive<settings::FrmDTMF>() +
               alive<settings::Frm2Tone>() + alive<fivetone::Frm5Tone>() +
               alive<settings::FrmAlert>();
    }
};

TEST_F(SettingsSectionsRunTest, SelectAllReadsEveryControlOfTheRealEditors) {
    addChannels(2);
    useFiveToneEntries(40);
    QStringList unread;
    print::PrintContext context = this->context();
    // With a list attached, the run records each control a section asked for but did not find. An
    // empty list afterwards means every name matched a control of the real editors.
    context.unreadControls = &unread;
    // Every flag set selects all sections, and the scripted Ok on the printer prompt lets the run
    // reach the printer.
    selection.Flags.fill(1);
    prompts.answerPrinter(platform::Answer::Ok);
    print::PrintSelected(selection, platform::PrinterDialog::Print, context);
    EXPECT_EQ(selection.PrintDone, 1);
    EXPECT_TRUE(unread.isEmpty()) << unread.join(' ').toStdString();
    // Channels, options, DTMF, 2-tone, two 5-tone pages, book, information, alert.
    EXPECT_EQ(printer.pagesPrinted(), 9);
    // A single EndDoc shows the whole selection goes out as one print job.
    EXPECT_EQ(printer.count(Kind::EndDoc), 1);
    EXPECT_EQ(editorsAlive(), 0);
}

TEST_F(SettingsSectionsRunTest, PrintingDtmfAppliesTheEditorsLoadCorrections) {
    // The DTMF editor's load turns separator 3 into 14. SavedConfig is copied first, so IsModified
    // can only turn true through the section writing that correction into the document.
    state().CurConfig.Signal.Dtmf.Separator = 3;
    state().SavedConfig = state().CurConfig;
    run({4});
    EXPECT_EQ(state().CurConfig.Signal.Dtmf.Separator, 14);
    EXPECT_TRUE(config::IsModified(state()));
}

TEST_F(SettingsSectionsRunTest, TheOtherSettingsSectionsChangeNothing) {
    config::SignalRecord& signal = state().CurConfig.Signal;
    // Values the editors' loads repair in their own copies.
    signal.FiveTone.OwnToneMs = 5;
    signal.TwoTone.Sidetone = 7;
    signal.Option.Item[config::OptionItem::DisplayMode] = 40;
    signal.Alert.Cycle = 250;
    useFiveToneEntries(30);
    state().SavedConfig = state().CurConfig;
    const config::RadioConfig before = state().CurConfig;
    run({3, 5, 6, 9});
    EXPECT_EQ(selection.PrintDone, 1);
    EXPECT_EQ(state().CurConfig, before);
    EXPECT_EQ(state().SavedConfig, before);
    EXPECT_FALSE(config::IsModified(state()));
}

TEST_F(SettingsSectionsRunTest, AFailureInsideTheFiveToneListEndsTheRunWithoutAnEditorLeft) {
    // 100 entries make the 5-tone section run onto a second page. A first, unfailing run finds the
    // first NewPage op, and the count of ops up to and including it marks where page two begins.
    useFiveToneEntries(100);
    run({6});
    const auto firstNewPage = std::find_if(printer.ops.begin(), printer.ops.end(),
                                           [](const auto& op) { return op.kind == Kind::NewPage; });
    ASSERT_NE(firstNewPage, printer.ops.end());
    const int opsToSecondPage = static_cast<int>(firstNewPage - printer.ops.begin()) + 1;

    // Clearing the ops restarts the count, so failAt indexes the next run's ops from zero.
    printer.ops.clear();
    // The third print of the 5-tone section's continuation page.
    printer.failAt(opsToSecondPage + 3);
    // The failure raises one message box, and acknowledging it lets the run end.
    prompts.acknowledgeOkBoxes();
    run({6, 7, 8, 9});
    EXPECT_EQ(selection.PrintDone, 0);
    EXPECT_EQ(alive<fivetone::Frm5Tone>(), 0);
    EXPECT_EQ(editorsAlive(), 0);
    EXPECT_EQ(printer.count(Kind::EndDoc), 0);
    // A failed run ends with AbortDoc instead of EndDoc, and PrintDone stays 0.
    EXPECT_EQ(printer.ops.back().kind, Kind::AbortDoc);
    EXPECT_EQ(printer.pagesPrinted(), 2);
    const print::PrintTextTable& texts = app->PrintTexts;
    // No print may begin with the title of the book, embedded-information or alert section (lang
    // 2600). So the failure stops the run before the later selected sections.
    for (const auto& op : printer.prints()) {
        EXPECT_FALSE(op.text.startsWith(texts.text(print::PrintText::CommBookText, 1)));
        EXPECT_FALSE(op.text.startsWith(texts.text(print::PrintText::EmbeddedInfoText, 1)));
        EXPECT_FALSE(op.text.startsWith(lang(2600)));
    }
    EXPECT_EQ(prompts.messageTexts().size(), 1u);
}

}  // namespace
