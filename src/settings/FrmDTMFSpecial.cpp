/*
 * Builds a small dialog that composes a DTMF special code and writes it into the DTMF editor that
 * opened it. The constructor creates and lays out the widgets, wires the digit filter and the
 * slots, then calls Form_Load, which sets the captions, fills the kind list and starts on ANI with
 * the party-ID frame shown. Picking a kind shows the frame only for ANI, and leaving the party-ID
 * box pads it to three digits. OK builds the code from that box and the editor's current separator
 * and own ID, writes it into the editor box CurDTMFEditID names and accepts.
 */
#include "settings/FrmDTMFSpecial.h"

#include "config/form_language.h"
#include "config/ui_language.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/focus_moves.h"
#include "platform/controls/input_filter.h"
#include "platform/twips.h"
#include "settings/FrmDTMF.h"
#include "settings/dtmf_codes.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace settings {
namespace {

using platform::TwipsToPixels;
namespace controls = platform::controls;

// Twips between a caption's right edge and its control; LabelledRow converts it to pixels.
constexpr int kLabelGap = 100;

// A row of a caption that ends kLabelGap before its control, which starts about
// `controlLeft` twips from the row's left edge.
QGridLayout* LabelledRow(QLabel* label, QWidget* control, int controlLeft) {
    auto* row = new QGridLayout;
    row->setHorizontalSpacing(TwipsToPixels(kLabelGap));
    // For controlLeft 1920 the caption column is at least 1820 twips wide, and the 100-twip
    // spacing then puts the control at about 1920 twips when the caption fits.
    row->setColumnMinimumWidth(0, TwipsToPixels(controlLeft - kLabelGap));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setBuddy(control);
    row->addWidget(label, 0, 0);
    row->addWidget(control, 0, 1);
    // Any extra width the row gets goes to the caption column, so the control keeps its own width.
    row->setColumnStretch(0, 1);
    return row;
}

}  // namespace

FrmDTMFSpecial::FrmDTMFSpecial(FrmDTMF& editor, const config::UiLanguage& language, QWidget* parent)
    : QDialog(parent), editor_(editor), language_(language) {
    setObjectName(QStringLiteral("FrmDTMFSpecial"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Combo1_0 = new QComboBox(this);
    Combo1_0->setObjectName(QStringLiteral("Combo1_0"));
    Combo1_0->setFixedWidth(TwipsToPixels(1575));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The frame's place stays when the PTT-ID kind hides it.
    QSizePolicy framePolicy = Frame1->sizePolicy();
    framePolicy.setRetainSizeWhenHidden(true);
    Frame1->setSizePolicy(framePolicy);
    Label2 = new QLabel(Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    // Starts as "000", the three-digit form that CompleteId pads to.
    Text1 = new QLineEdit(QStringLiteral("000"), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFixedWidth(TwipsToPixels(975));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(LabelledRow(Label1, Combo1_0, 1920));
    layout->addSpacing(TwipsToPixels(240));
    const controls::OkCancelButtons buttons = controls::AddOkCancelRow(*this, *layout);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;
    // Added after the button row, so the party-ID frame sits below OK and Cancel.
    layout->addWidget(Frame1);
    (new QVBoxLayout(Frame1))->addLayout(LabelledRow(Label2, Text1, 1680));
    controls::MakeFixedDialog(*this);

    // Digits only, at most three, so CompleteId only ever has to pad with trailing zeros.
    controls::InstallInputFilter(Text1, {.accept = controls::DigitChar, .maxLength = 3});
    controls::OnLostFocus(Text1, [this] { Text1_LostFocus(); });
    connect(Combo1_0, &QComboBox::activated, this, &FrmDTMFSpecial::Combo1_Click);
    connect(CommandOK, &QPushButton::clicked, this, &FrmDTMFSpecial::CommandOK_Click);
    setTabOrder(Combo1_0, Text1);
    setTabOrder(Text1, CommandOK);
    setTabOrder(CommandOK, CommandCancel);
    Form_Load();
}

void FrmDTMFSpecial::Form_Load() {
    config::ApplyFormLanguage(this, language_);
    setWindowTitle(QStringLiteral("DTMF Special Call"));
    Label1->setText(config::LangSection(language_, "OPTION", "60064"));
    Label2->setText(config::LangSection(language_, "OPTION", "60076"));
    controls::FillCombo(Combo1_0, {QStringLiteral("ANI"), QStringLiteral("PTTID")});
    controls::SelectComboIndex(Combo1_0, static_cast<int>(SpecialKind::Ani));
    // activated fires only on user choices, so the frame's state for the initial ANI selection is
    // set here and not by Combo1_Click.
    Frame1->show();
    config::SetOkCancelCaptions(this, language_);
}

void FrmDTMFSpecial::Combo1_Click() {
    // Only an ANI code names the other party.
    Frame1->setVisible(Combo1_0->currentIndex() == static_cast<int>(SpecialKind::Ani));
}

void FrmDTMFSpecial::Text1_LostFocus() {
    // Pads on the right: "7" becomes "700", and the empty text becomes "000".
    Text1->setText(CompleteId(Text1->text()));
}

void FrmDTMFSpecial::CommandOK_Click() {
    // Any index but the PTT-ID one, including -1, counts as ANI.
    const auto kind = Combo1_0->currentIndex() == static_cast<int>(SpecialKind::PttId)
                          ? SpecialKind::PttId
                          : SpecialKind::Ani;
    // The separator (the text of editor list 5) and the own ID (its Text3 box) are read when OK is
    // pressed, so they are the editor's current values.
    editor_.SetText2Text(editor_.CurDTMFEditID(),
                         ComposeSpecialCode(kind, Text1->text(), editor_.Combo1Text(5),
                                            editor_.Text3Text()));
    accept();
}

}  // namespace settings
