/*
 * Composes a special call and stores it either in a code-list entry or in one of the PTT-ID codes.
 * The target is fixed at construction. The kind list offers a data call, an ANI or a PTT-ID. Its
 * choice shows the frame with a called-ID box and a message box (data), the frame with a called-ID
 * box and a separator list (ANI), or neither (PTT-ID). Both frames share one cell of a fixed-size
 * area. OK always stores the separator into the working settings. For a data call or ANI it then
 * requires a full-length called ID. It composes the call and hands it to the host's PTT-ID box, or
 * writes it into the list entry and the host's grid.
 */
#include "fivetone/FrmSpecial.h"

#include "config/app_title.h"
#include "config/form_language.h"
#include "config/radio_config.h"
#include "config/ui_language.h"
#include "fivetone/tone_code_text.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/control_names.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/focus_moves.h"
#include "platform/controls/input_filter.h"
#include "platform/prompts.h"
#include "platform/twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fivetone {
namespace {

using platform::controls::IndexedName;
using platform::controls::MakeNamed;
using platform::controls::MakeRightLabel;

namespace controls = platform::controls;
using platform::TwipsToPixels;

// The first two widths are in twips and are turned into pixels where used. The list of entries
// offers numbers 0..99.
constexpr int kLabelGap = 100;
constexpr int kListWidth = 1500;
constexpr int kEntryCount = 100;

// Called IDs: the digits and "A"; "a" becomes "A".
QChar CalledIdChar(QChar c) {
    // Any character other than a digit, "A" or "a" maps to the null QChar.
    if (c >= u'0' && c <= u'9')
        return c;
    return c == u'A' || c == u'a' ? QChar(u'A') : QChar();
}

// Messages: the digits and the letters, upper-case.
QChar MessageChar(QChar c) {
    // Lower-case letters are raised to upper case; any other character maps to the null QChar.
    if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z'))
        return c;
    return c >= u'a' && c <= u'z' ? c.toUpper() : QChar();
}

// Rows of labels that end the gap before their controls.
QGridLayout* LabelledGrid(QWidget* parent = nullptr) {
    auto* grid = new QGridLayout(parent);
    grid->setHorizontalSpacing(TwipsToPixels(kLabelGap));
    // Column 1 takes the spare width, so the controls widen while the labels keep their size.
    grid->setColumnStretch(1, 1);
    return grid;
}

}  // namespace

FrmSpecial::FrmSpecial(config::FiveToneSettings& work, SpecialCallTarget target, SpecialCallHost& host,
                       const config::UiLanguage& language, platform::Prompts& prompts, QWidget* parent)
    : QDialog(parent), work_(work), target_(target), host_(host), language_(language), prompts_(prompts) {
    setObjectName(QStringLiteral("FrmSpecial"));
    buildControls();
    layOut();
    controls::MakeFixedDialog(*this);
    Form_Load();
}

void FrmSpecial::buildControls() {
    for (int i = 0; i < 2; ++i) {
        Label1[i] = MakeRightLabel(this, IndexedName("Label1", i));
        Combo1[i] = MakeNamed<QComboBox>(this, IndexedName("Combo1", i));
        Combo1[i]->setMinimumWidth(TwipsToPixels(kListWidth));
        Label1[i]->setBuddy(Combo1[i]);
        // QComboBox::activated is emitted only for a choice made by the user, so setting the index
        // from code does not call Combo1_Click.
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    }
    frameArea_ = new QWidget(this);
    Frame1 = MakeNamed<QGroupBox>(frameArea_, QStringLiteral("Frame1"));
    Frame2 = MakeNamed<QGroupBox>(frameArea_, QStringLiteral("Frame2"));
    for (int i = 0; i < 2; ++i) {
        QGroupBox* frame = i == 0 ? Frame1 : Frame2;
        Label2[i] = MakeRightLabel(frame, IndexedName("Label2", i));
        Text1[i] = MakeNamed<QLineEdit>(frame, IndexedName("Text1", i));
        Label2[i]->setBuddy(Text1[i]);
        // Called IDs are capped at kCalledIdLength characters. Text1_LostFocus refuses fewer, so
        // only an ID of exactly that length is accepted.
        controls::InstallInputFilter(Text1[i], {.accept = CalledIdChar, .maxLength = kCalledIdLength});
        controls::OnLostFocus(Text1[i], [this, i] { Text1_LostFocus(i); });
    }
    Label3 = MakeRightLabel(Frame1, QStringLiteral("Label3"));
    Text2 = MakeNamed<QLineEdit>(Frame1, QStringLiteral("Text2"));
    Label3->setBuddy(Text2);
    // The message limit depends on the target.
    controls::InstallInputFilter(Text2, {.accept = MessageChar, .maxLength = MessageLimit(target_)});
    Label5 = MakeRightLabel(Frame2, QStringLiteral("Label5"));
    Combo3 = MakeNamed<QComboBox>(Frame2, QStringLiteral("Combo3"));
    Label5->setBuddy(Combo3);
}

void FrmSpecial::layOut() {
    auto* lists = LabelledGrid();
    for (int i = 0; i < 2; ++i) {
        lists->addWidget(Label1[i], i, 0);
        lists->addWidget(Combo1[i], i, 1);
    }
    auto* data = LabelledGrid(Frame1);
    data->addWidget(Label2[0], 0, 0);
    data->addWidget(Text1[0], 0, 1);
    data->addWidget(Label3, 1, 0);
    data->addWidget(Text2, 1, 1);
    auto* ani = LabelledGrid(Frame2);
    ani->addWidget(Label2[1], 0, 0);
    ani->addWidget(Text1[1], 0, 1);
    ani->addWidget(Label5, 1, 0);
    ani->addWidget(Combo3, 1, 1);
    // Both frames lie at one place, in an area that keeps its size whichever is shown.
    auto* frames = new QGridLayout(frameArea_);
    frames->setContentsMargins(0, 0, 0, 0);
    frames->addWidget(Frame1, 0, 0, Qt::AlignTop);
    frames->addWidget(Frame2, 0, 0, Qt::AlignTop);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists);
    layout->addWidget(frameArea_, 1);
    const controls::OkCancelButtons buttons = controls::AddOkCancelRow(*this, *layout);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
}

QString FrmSpecial::Option(const char* key) const {
    return config::LangSection(language_, QStringLiteral("OPTION"), QLatin1StringView(key));
}

void FrmSpecial::Form_Load() {
    config::ApplyFormLanguage(this, language_);
    // language keys OPTION: 60024, 60025, 60062-60064, 60073, 60076, 60077, 60302, 60303
    // language keys OPTION: 60313, 60318
    setWindowTitle(Option("60062"));
    Label1[0]->setText(Option("60063"));
    Label1[1]->setText(Option("60064"));
    const QString dataCall = Option("60073");
    controls::FillCombo(Combo1[1], {dataCall, QString(kAniKind), QString(kPttIdKind)});
    Frame1->setTitle(dataCall);
    CommandOK->setText(Option("60024"));
    CommandCancel->setText(Option("60025"));
    for (QLabel* label : Label2)
        label->setText(Option("60076"));
    Label5->setText(Option("60313"));
    Label3->setText(Option("60077"));
    // For a PTT-ID target there is no list entry to choose. The first label then names which
    // PTT-ID code is being composed, and the entry list is hidden.
    if (target_ != SpecialCallTarget::ListEntry) {
        Label1[0]->setText(Option(target_ == SpecialCallTarget::PttIdBegin ? "60302" : "60303"));
        Combo1[0]->hide();
    }
    controls::FillCombo(Combo3, {Option("60318"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                 QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")});
    // Both called-ID boxes start with a full-length ID, so OK passes the length check unless the
    // user shortens it.
    for (QLineEdit* box : Text1)
        box->setText(QStringLiteral("12345"));
    Text2->clear();
    InitEntryList();
    // Room for the larger frame, so the window keeps its size when the kind changes.
    const QSize frameSize = Frame1->sizeHint().expandedTo(Frame2->sizeHint());
    for (QGroupBox* frame : {Frame1, Frame2})
        frame->setMinimumSize(frameSize);
    frameArea_->setMinimumSize(frameSize);
    ResetKindFrames();
    controls::SelectComboIndex(Combo1[1], 0);
}

void FrmSpecial::InitEntryList() {
    QStringList entries;
    for (int k = 0; k < kEntryCount; ++k)
        entries << QString::number(k);
    controls::FillCombo(Combo1[0], entries);
    const int row = host_.GridRow();
    // Grid row r maps to entry r - 1, clamped into 0..99. For example, row 5 gives entry 4, row 0
    // gives entry 0, and row 150 gives entry 99.
    Combo1[0]->setCurrentIndex(row < 1 ? 0 : std::min(row - 1, kEntryCount - 1));
}

void FrmSpecial::ResetKindFrames() {
    Frame1->hide();
    Frame2->hide();
    // The separator list is matched by exact, case-sensitive text. When the stored separator's
    // text matches no item, findText gives -1 and item 0 is chosen.
    const int item = Combo3->findText(SeparatorText(work_.AniSeparator), Qt::MatchExactly | Qt::MatchCaseSensitive);
    Combo3->setCurrentIndex(std::max(0, item));
}

void FrmSpecial::Combo1_Click(int index) {
    // Only the kind list changes what is shown; the entry list is read at OK.
    if (index != 1)
        return;
    ResetKindFrames();
    // The cast relies on the kind list's order in Form_Load: data call, ANI, PTT-ID. For example,
    // index 1 gives Ani, which shows Frame2 titled with that item's text.
    switch (static_cast<SpecialCallKind>(Combo1[1]->currentIndex())) {
    case SpecialCallKind::Data:
        Frame1->show();
        break;
    case SpecialCallKind::Ani:
        Frame2->setTitle(Combo1[1]->currentText());
        Frame2->show();
        break;
    case SpecialCallKind::PttId:
        break;
    }
}

bool FrmSpecial::Text1_LostFocus(int index) {
    if (Text1[index]->text().size() >= kCalledIdLength)
        return true;
    // Leaving the window by Cancel needs no complaint about what it leaves behind.
    if (QApplication::focusWidget() != CommandCancel)
        prompts_.messageBox(config::LangSection(language_, "MSG", "900C"), config::kAppTitle.toString(),
                            platform::Buttons::Ok, platform::Icon::Exclamation);
    return false;
}

void FrmSpecial::CommandOK_Click() {
    // The separator is stored whatever follows.
    const int separatorItem = Combo3->currentIndex();
    // Item 0 means no separator, so an empty string goes to SeparatorValue.
    const QString separator = separatorItem > 0 ? Combo3->currentText() : QString();
    work_.AniSeparator = SeparatorValue(separator);

    // With no kind chosen (-1), the first kind is used. An ANI takes its called ID from the box in
    // Frame2, and the other kinds take it from Frame1. A PTT-ID skips the length check.
    const auto kind = static_cast<SpecialCallKind>(std::max(0, Combo1[1]->currentIndex()));
    const int idBox = kind == SpecialCallKind::Ani ? 1 : 0;
    if (kind != SpecialCallKind::PttId && !Text1_LostFocus(idBox))
        return;
    const SpecialCall call = ComposeSpecialCall({.kind = kind,
                                                 .target = target_,
                                                 .calledId = Text1[idBox]->text(),
                                                 .separator = separator,
                                                 .message = Text2->text(),
                                                 .ownId = host_.OwnIdText(),
                                                 .messageLabel = Option("60084")});
    if (target_ != SpecialCallTarget::ListEntry) {
        // The code goes to the host's PTT-ID box 0 for the begin code and box 1 for the end code.
        // The code list and the grid stay untouched.
        host_.setPttIdText(target_ == SpecialCallTarget::PttIdBegin ? 0 : 1, call.code);
        accept();
        return;
    }
    const int k = std::max(0, Combo1[0]->currentIndex());
    config::ToneCode& entry = work_.List[static_cast<std::size_t>(k)];
    entry.Length = static_cast<uint8_t>(call.length);
    entry.Code.assign(call.code.toLatin1(), config::TextFill::SpaceFilled);
    // An entry whose composed code is empty gets Flag 1; any other gets 0.
    entry.Flag = call.code.isEmpty() ? 1 : 0;
    // The index picks row k + 1 of the host grid, column 1 for the kind and column 2 for the
    // composed text. With 6 columns, entry 4 gives cells 31 and 32.
    const int kindCell = (k + 1) * host_.GridCols() + 1;
    host_.setGridTextArray(kindCell + 1, call.gridText);
    host_.setGridTextArray(kindCell, Combo1[1]->currentText());
    accept();
}

}  // namespace fivetone
