/*
 * Builds the print selection dialog in code: one check box per selection flag and five buttons in
 * a grid. The constructor builds the controls first, then Form_Load applies the language and the
 * captions. Select All and Clear All set every box, including the hidden ones. Set switches the
 * printer dialog to the set-up form and shows it. OK refuses an empty selection, copies the ticks
 * into the caller's PrintSelection, runs PrintSelected, and closes the dialog only when the
 * selection reports PrintDone. Cancel rejects without touching the selection.
 */
#include "print/FrmPrintList.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/form_language.h"
#include "config/ui_language.h"
#include "platform/controls/dialog_frame.h"
#include "platform/prompts.h"
#include "print/print_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>

namespace print {
namespace {

// Language key of box 9's caption; it is read through config::Lang, not from the print text table.
constexpr int kAlertKey = 2600;
// Boxes 1 and 2 belong to sections this radio does not have; they are never shown but
// Select All and Clear All still set them.
constexpr int kHiddenBoxes[] = {1, 2};
// The boxes top to bottom.
constexpr int kShownBoxes[] = {0, 3, 4, 5, 6, 7, 8, 9};

// Captions of boxes 0 to 8 in index order; box i gets entry i, and box 9 has no entry here.
constexpr PrintText kBoxTexts[] = {
    PrintText::ChannelText, PrintText::VhfChannelText, PrintText::RadioChannelText,
    PrintText::OptionText,  PrintText::DtmfText,       PrintText::TwoToneText,
    PrintText::FiveToneText, PrintText::CommBookText,  PrintText::EmbeddedInfoText,
};

}  // namespace

// Finds the buttons by object name, so it works on any form that uses these names; a form without
// one of the names keeps that button's caption as it is.
void SetPrintListButtons(QWidget& form, const PrintTextTable& texts, int16_t langIndex) {
    if (auto* ok = form.findChild<QPushButton*>(QStringLiteral("Command1")))
        ok->setText(texts.text(PrintText::OkCaption, langIndex));
    if (auto* cancel = form.findChild<QPushButton*>(QStringLiteral("Command2")))
        cancel->setText(texts.text(PrintText::CancelCaption, langIndex));
}

FrmPrintList::FrmPrintList(PrintSelection& selection, PrintContext context, QWidget* parent)
    : QDialog(parent), selection_(selection), context_(std::move(context)),
      printerDialog_(platform::PrinterDialog::Print) {
    // BuildControls must run first, because the captions set in Form_Load need the controls to
    // exist.
    BuildControls();
    Form_Load();
}

void FrmPrintList::BuildControls() {
    setObjectName(QStringLiteral("FrmPrintList"));
    // Box i is named Check1_<i> and writes selection_.Flags[i].
    for (int i = 0; i < kSelectionFlags; ++i) {
        Check1[i] = new QCheckBox(this);
        Check1[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
    }
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    CommandSelAll = button("CommandSelAll");
    CommandClrAll = button("CommandClrAll");
    CommandSet = button("CommandSet");
    Command1 = button("Command1");
    Command2 = button("Command2");

    // The boxes make the rows; the three selection buttons stand beside the second to
    // fourth, OK and Cancel beside the second last, as the window has always had them.
    auto* layout = new QGridLayout(this);
    // The shown boxes take rows 0 to 7 of column 0 in kShownBoxes order: box 0 in row 0, box 3 in
    // row 1, through box 9 in row 7.
    layout->setContentsMargins(32, 24, 24, 24);
    layout->setHorizontalSpacing(40);
    int row = 0;
    for (int i : kShownBoxes)
        layout->addWidget(Check1[i], row++, 0);
    // The hidden boxes stay out of the layout but still exist, so SetAll, GetPrintSelection and
    // the empty-selection check in Command1_Click all reach them.
    for (int i : kHiddenBoxes)
        Check1[i]->hide();
    // Select All, Clear All and Set go in rows 1 to 3 of column 1. OK and Cancel go in row 6,
    // beside box 8.
    row = 1;
    for (QPushButton* b : {CommandSelAll, CommandClrAll, CommandSet})
        layout->addWidget(b, row++, 1);
    auto* answers = new QHBoxLayout;
    answers->addWidget(Command1);
    answers->addWidget(Command2);
    layout->addLayout(answers, 6, 1);
    platform::controls::MakeFixedDialog(*this);

    connect(CommandSelAll, &QPushButton::clicked, this, [this] { SetAll(true); });
    connect(CommandClrAll, &QPushButton::clicked, this, [this] { SetAll(false); });
    connect(CommandSet, &QPushButton::clicked, this, &FrmPrintList::CommandSet_Click);
    connect(Command1, &QPushButton::clicked, this, &FrmPrintList::Command1_Click);
    // Cancel rejects at once, so selection_ keeps whatever it held before the dialog opened.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmPrintList::Form_Load() {
    // SetPrintListCaptions runs after ApplyFormLanguage, so any caption that call gave these
    // controls is replaced by the print text table's captions.
    config::ApplyFormLanguage(this, context_.state.Language);
    // The title is the same in every language.
    setWindowTitle(QStringLiteral("打印列表"));
    SetPrintListCaptions();
}

void FrmPrintList::SetPrintListCaptions() {
    const int16_t lang = context_.state.Language.LangIndex;
    const PrintTextTable& texts = context_.texts;
    CommandSelAll->setText(texts.text(PrintText::SelectAllCaption, lang));
    CommandClrAll->setText(texts.text(PrintText::ClearAllCaption, lang));
    CommandSet->setText(texts.text(PrintText::SetupCaption, lang));
    // Boxes 1 and 2 get captions here too, although they stay hidden.
    for (int i = 0; i < static_cast<int>(std::size(kBoxTexts)); ++i)
        Check1[i]->setText(texts.text(kBoxTexts[i], lang));
    Check1[9]->setText(config::Lang(context_.state.Language, kAlertKey));
    SetPrintListButtons(*this, texts, lang);
}

void FrmPrintList::SetAll(bool ticked) {
    for (QCheckBox* box : Check1)
        box->setChecked(ticked);
}

void FrmPrintList::GetPrintSelection() {
    // Each flag becomes 1 for a ticked box and 0 otherwise. It is called only after Command1_Click
    // has found at least one tick.
    for (int i = 0; i < kSelectionFlags; ++i)
        selection_.Flags[i] = Check1[i]->isChecked() ? 1 : 0;
}

// Whatever the user does in the set-up form, the run's printer dialog is the set-up form
// from now on in this opening.
void FrmPrintList::CommandSet_Click() {
    // Nothing sets printerDialog_ back, so from here until the dialog is destroyed every OK uses
    // the set-up form. The constructor starts it as Print.
    printerDialog_ = platform::PrinterDialog::Setup;
    context_.prompts.showPrinter(context_.printer, printerDialog_);
}

void FrmPrintList::Command1_Click() {
    // A hidden box counts as a tick, but it can only be ticked through Select All.
    const bool any = std::any_of(Check1.begin(), Check1.end(),
                                 [](const QCheckBox* box) { return box->isChecked(); });
    // With nothing ticked, the user sees the message, the dialog stays open and selection_ is left
    // unchanged.
    if (!any) {
        context_.prompts.messageBox(
            context_.texts.text(PrintText::EmptySelectionMessage, context_.state.Language.LangIndex),
            config::kAppTitle.toString(), platform::Buttons::Ok, platform::Icon::Exclamation);
        return;
    }
    GetPrintSelection();
    // PrintSelected receives printerDialog_, so an earlier Set click decides which printer dialog
    // the run shows.
    PrintSelected(selection_, printerDialog_, context_);
    // If the run did not print, the dialog stays open with the ticks as they are.
    if (selection_.PrintDone)
        accept();
}

}  // namespace print
