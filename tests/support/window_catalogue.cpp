/*
 * Builds the tables of window openers, once per process, for tests that walk every window. Each
 * entry pairs an object name with a lambda that wires a new window to the records of the
 * LinkFixture or ToolRecords it is given. Some openers first change those records, such as the
 * language, a channel or the comm mode, so the window opens in a usable state. The tool windows
 * share ToolFor, which makes the settings tool only on its first call, so the language given then
 * fixes the locale for that ToolRecords.
 */
#include "support/window_catalogue.h"

#include "channels/FrmCHBatch.h"
#include "channels/FrmCHEdit.h"
#include "channels/FrmScan.h"
#include "cfgtool/FrmMain.h"
#include "cfgtool/FrmProtectPassWord.h"
#include "config/defaults.h"
#include "fivetone/Frm5Tone.h"
#include "fivetone/Frm5ToneDefTS.h"
#include "fivetone/FrmSpecial.h"
#include "link/FrmComSet.h"
#include "link/FrmEMG.h"
#include "link/FrmPassWord.h"
#include "link/FrmProgress.h"
#include "print/FrmPrintList.h"
#include "print/print_text.h"
#include "settings/Frm2Tone.h"
#include "settings/FrmAlert.h"
#include "settings/FrmCommuBook.h"
#include "settings/FrmDTMF.h"
#include "settings/FrmDTMFSpecial.h"
#include "settings/FrmOption.h"
#include "shell/FrmLanguage.h"
#include "shell/FrmModel.h"
#include "shell/FrmNote.h"
#include "shell/frmAbout.h"
#include "support/recording_printer.h"
#include "support/scripted_random.h"

namespace testing_support {

namespace {

// The 5-tone editor as the special-call composer sees it, with an empty code list grid.
struct SpecialCallHostStub : fivetone::SpecialCallHost {
    // It reports a grid of 100 rows and 6 columns. The setters throw their text away, so the
    // composer writes nowhere, and the own ID it reads is always "12345".
    int GridRow() const override { return 100; }
    int GridCols() const override { return 6; }
    void setGridTextArray(int, const QString&) override {}
    QString OwnIdText() const override { return QStringLiteral("12345"); }
    void setPttIdText(int, const QString&) override {}
};

}  // namespace

// The vector is a function-local static, built on the first call and then shared. Each lambda runs
// again on every test's own fixture, so changes an opener makes to the records stay inside that
// test.
const std::vector<WindowCase>& ProgramWindows() {
    static const std::vector<WindowCase> windows = {
    {"frmAbout", [](auto&, auto& lang) { return std::make_unique<shell::frmAbout>(lang); }},
    {"FrmLanguage",
     [](auto&, auto& lang) { return std::make_unique<shell::FrmLanguage>(lang, nullptr); }},
    {"FrmModel",
     [](LinkFixture& f, auto& lang) {
         return std::make_unique<shell::FrmModel>(f.state->CurBand, f.state->Ranges, lang,
                                                  f.prompts, nullptr, nullptr);
     }},
    {"FrmNote",
     [](LinkFixture& f, auto& lang) {
         return std::make_unique<shell::FrmNote>(f.state->CurConfig.EventRing, lang, f.text);
     }},
    {"FrmEMG",
     [](LinkFixture& f, auto& lang) {
         return std::make_unique<radiolink::FrmEMG>(f.comm->Info, f.state->ModelDisplayName, lang,
                                                    f.text);
     }},
    {"FrmComSet",
     [](LinkFixture& f, auto& lang) {
         return std::make_unique<radiolink::FrmComSet>(f.session.Port, f.ports, f.facts, lang,
                                                       f.prompts);
     }},
    {"FrmPassWord",
     [](LinkFixture& f, auto& lang) {
         return std::make_unique<radiolink::FrmPassWord>(f.session, lang);
     }},
    {"FrmProgress",
     [](LinkFixture& f, auto& lang) {
         // The session is put in read mode before the progress window is built, as the read
         // command leaves it.
         f.session.CommMode = radiolink::ModeRead;  // as the read command opens it
         return std::make_unique<radiolink::FrmProgress>(*f.engine, lang);
     }},
    {"FrmDTMF",
     [](LinkFixture& f, auto& lang) {
         return std::make_unique<settings::FrmDTMF>(f.state->CurConfig.Signal.Dtmf, lang, f.prompts);
     }},
    {"FrmDTMFSpecial",
     [](LinkFixture& f, auto& lang) {
         // The composer works on an open DTMF editor; it holds the editor as a window of its
         // own, so the editor lives as long as the composer and is not walked as a control.
         auto* editor = new settings::FrmDTMF(f.state->CurConfig.Signal.Dtmf, lang, f.prompts);
         // The composer is built on the editor first. The editor is then given to it as a
         // Qt::Dialog child, so Qt's parent ownership deletes the editor with the composer.
         auto special = std::make_unique<settings::FrmDTMFSpecial>(*editor, lang);
         editor->setParent(special.get(), Qt::Dialog);
         return special;
     }},
    {"FrmCHEdit",
     [](LinkFixture& f, auto& lang) {
         // The channel editor takes the whole state, not `lang`, so the language is stored there
         // first.
         f.state->Language = lang;
         // A channel with a frequency, so its controls are open to the user.
         config::AddChannel(*f.state, 1, QStringLiteral("145"), 0, 0);
         f.state->CurChannelSet = config::ChannelSet::Normal;
         f.state->Edit.CurChannelNo = 1;
         return std::make_unique<channels::FrmCHEdit>(*f.state, f.mainWindow, f.prompts, f.text);
     }},
    {"FrmCHBatch",
     [](LinkFixture& f, auto& lang) {
         f.state->Language = lang;
         // Every item selected, so every value control shows; it outlives the window.
         static channels::BatchItemFlags selection = [] {
             channels::BatchItemFlags all{};
             all.fill(1);
             return all;
         }();
         static testing_support::ScriptedRandomNumbers random;
         return std::make_unique<channels::FrmCHBatch>(*f.state, f.mainWindow, selection,
                                                       f.programDir(), f.prompts, random);
     }},
    {"FrmScan",
     [](LinkFixture& f, auto& lang) {
         return std::make_unique<channels::FrmScan>(f.state->CurConfig.Signal.Scan,
                                                    f.state->ChannelTable,
                                                    f.state->CurConfig.ChannelCount, lang);
     }},
    {"FrmAlert",
     [](LinkFixture& f, auto& lang) {
         // Alert is passed through the non-const path, while the DTMF and 5-tone records are read
         // through this const reference.
         const config::SignalRecord& signal = f.state->CurConfig.Signal;
         return std::make_unique<settings::FrmAlert>(f.state->CurConfig.Signal.Alert, signal.Dtmf,
                                                     signal.FiveTone, f.state->ChannelTable,
                                                     f.state->CurConfig.ChannelCount, lang);
     }},
    {"FrmOption",
     [](LinkFixture& f, auto& lang) {
         config::RadioConfig& c = f.state->CurConfig;
         return std::make_unique<settings::FrmOption>(c.Signal.Option, c.BeepVolume,
                                                      c.ExternalSpeaker, lang, f.text);
     }},
    {"Frm2Tone",
     [](LinkFixture& f, auto& lang) {
         return std::make_unique<settings::Frm2Tone>(*f.state, f.mainWindow, lang, f.text);
     }},
    {"FrmCommuBook",
     [](LinkFixture& f, auto& lang) {
         return std::make_unique<settings::FrmCommuBook>(f.state->CurConfig,
                                                         f.state->CurBookFileName, lang,
                                                         f.prompts, f.text);
     }},
    {"Frm5Tone",
     [](LinkFixture& f, auto& lang) {
         return std::make_unique<fivetone::Frm5Tone>(
             fivetone::FiveToneDocumentOf(*f.state, f.mainWindow), lang, f.prompts);
     }},
    {"Frm5ToneDefTS",
     [](LinkFixture& f, auto& lang) {
         return std::make_unique<fivetone::Frm5ToneDefTS>(f.state->SignalWork.FiveTone.UserToneStandard,
                                                          lang);
     }},
    {"FrmSpecial",
     [](LinkFixture& f, auto& lang) {
         // The stub host is static, so it outlives every composer window made from it.
         static SpecialCallHostStub host;
         return std::make_unique<fivetone::FrmSpecial>(f.state->SignalWork.FiveTone,
                                                       fivetone::SpecialCallTarget::ListEntry, host, lang,
                                                       f.prompts);
     }},
    {"FrmPrintList",
     [](LinkFixture& f, auto& lang) {
         // The printer, the text table and the selection are statics shared by every test.
         // InitPrintText runs on each open and fills the same table again.
         static testing_support::RecordingPrinter printer;
         static print::PrintTextTable texts;
         static print::PrintSelection selection;
         print::InitPrintText(texts);
         f.state->Language = lang;
         return std::make_unique<print::FrmPrintList>(
             selection, print::PrintContext{printer, f.prompts, f.facts, *f.state, f.comm->Info,
                                            f.text, texts, {}});
     }},
    };
    return windows;
}

namespace {

// The tool for `langIndex` (1 English, 2 Chinese), made by the first window opened.
cfgtool::SettingsTool& ToolFor(ToolRecords& r, int16_t langIndex) {
    // The tool is made only once per ToolRecords. A later call ignores `langIndex` and returns the
    // existing tool.
    if (!r.tool) {
        // An index of 2 picks Simplified Chinese and any other value English (US). System and user
        // locale are set equal before makeTool, so the tool is built with them.
        r.facts.systemLcid = langIndex == 2 ? platform::lcid::ChineseSimplified : platform::lcid::EnglishUS;
        r.facts.userLcid = r.facts.systemLcid;
        r.makeTool().LangIndex = langIndex;  // as the main window's load sets it from the locale
    }
    return *r.tool;
}

}  // namespace

const std::vector<ToolWindowCase>& ToolWindows() {
    static const std::vector<ToolWindowCase> windows = {
        {"FrmMain",
         [](ToolRecords& r, int16_t lang) { return std::make_unique<cfgtool::FrmMain>(ToolFor(r, lang)); }},
        {"FrmProtectPassWord",
         [](ToolRecords& r, int16_t lang) {
             cfgtool::SettingsTool& tool = ToolFor(r, lang);
             // The password window opens in new-password mode, with the tool's language index and
             // codec.
             return std::make_unique<cfgtool::FrmProtectPassWord>(tool.Protect, /*newMode=*/true,
                                                                  tool.LangIndex, tool.Codec);
         }},
    };
    return windows;
}

void GiveAcceptedOwnId(LinkFixture& records) {
    config::FiveToneSettings& fiveTone = records.state->CurConfig.Signal.FiveTone;
    // The ID is space-filled, and its length is set to 5 to match the five digits.
    fiveTone.OwnId.assign("12345", config::TextFill::SpaceFilled);
    fiveTone.OwnIdLength = 5;
}

}  // namespace testing_support
