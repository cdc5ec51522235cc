/*
 * Builds and runs the five-tone settings dialog: the constructor creates the widgets, places them
 * and wires their handlers, then Form_Load fills the captions and lists and shows the data. All
 * editing happens on document_.work, a copy of document_.current taken at load, together with a
 * local decodeTime_. Handlers write back through SaveDataFromUI and redisplay through
 * ShowDataToUI. Only CommandOK_Click, after its checks, copies both back to the document and
 * accepts. The tone list grid lives in a ToneGrid that edits the work list and calls back for the
 * own ID and the standard table. Info codes are edited one at a time: a choice in Combo6 saves the
 * one on display before the next is shown.
 */
#include "fivetone/Frm5Tone.h"

#include "config/app_title.h"
#include "config/code_text.h"
#include "config/form_language.h"
#include "config/ui_language.h"
#include "fivetone/Frm5ToneDefTS.h"
#include "fivetone/info_codes.h"
#include "fivetone/tone_code_text.h"
#include "fivetone/tone_grid.h"
#include "fivetone/tone_standards.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/combo_list.h"
#include "platform/controls/control_names.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/focus_moves.h"
#include "platform/controls/grid_control.h"
#include "platform/controls/grid_list_editor.h"
#include "platform/controls/input_filter.h"
#include "platform/controls/text_menu.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace fivetone {
namespace {

using platform::controls::IndexedName;
using platform::controls::MakeNamed;
using platform::controls::MakeRightLabel;

using platform::TwipsToPixels;
namespace controls = platform::controls;

// These are indices into Label1 and Combo1 of the rows that have their own handling. Tone lengths
// are offered from kToneMsMin to kToneMsMax, 30 to 100, which makes 71 items.
constexpr int kOwnStandardList = 1;
constexpr int kOwnToneLengthList = 3;
constexpr int kPauseTimeList = 9;
constexpr int kPauseCodeList = 10;
constexpr int kToneMsMin = 30;
constexpr int kToneMsMax = 100;

// Widths and gaps of the design, in twips.
constexpr int kListWidth = 1455;
constexpr int kInfoListWidth = 1935;
constexpr int kCodeBoxWidth = 3600;
constexpr int kTableWidth = 2700;
constexpr int kLabelGap = 100;
constexpr int kGridHeight = 2700;

// Caption keys (section OPTION) of Label1(1) to Label1(12); Label1(1) is OTHER 3004.
constexpr std::array<const char*, Frm5Tone::kSettingCount> kLabel1Keys = {
    "60072", "", "60070", "60071", "60081", "60307", "60308",
    "60309", "60310", "60311", "60314", "60315", "60316"};
constexpr std::array<const char*, Frm5Tone::kGridCols> kGridHeadingKeys = {
    "60053", "60062", "60079", "60061", "60080", "60305"};
constexpr std::array<const char*, 4> kLabel4Keys = {"60096", "60070", "60097", "60306"};
// There is one key per decode function, in the order of Combo7[0]'s items, so an item's index is
// the Function value that SaveInfoCode stores.
constexpr std::array<const char*, kDecodeFunctionCount> kFunctionKeys = {
    "60098", "60075", "60074", "60069", "60093", "60082", "60099", "60100"};
// The response texts fill both Combo1[2] and Combo7[1], so an item's index is the stored response
// number.
constexpr std::array<const char*, kResponseCount> kResponseKeys = {"60057", "60058", "60059"};

// Numbers from first to last in steps, optionally after a leading item.
QStringList Numbers(int first, int last, int step = 1) {
    // Example: Numbers(10, 2550, 10) gives 255 items, 10 to 2550; a first value above last gives
    // an empty list.
    QStringList items;
    for (int v = first; v <= last; v += step)
        items << QString::number(v);
    return items;
}

int IndexOf(const QComboBox* list) {
    // No selection (-1) reads as item 0, so a list without a choice saves as its first item.
    return std::max(0, list->currentIndex());
}

int NumberOf(const QComboBox* list) {
    // The item text is read as a whole number; a text that is not one, such as the off item, gives
    // 0.
    return list->currentText().toInt();
}

// Shows item `index` as the user's choice would; item 0 for an index outside the list,
// so a stored value without an item never leaves the list without selection.
void ShowItem(QComboBox* list, int index) {
    controls::SelectComboIndex(list, index >= 0 && index < list->count() ? index : 0);
}

// Puts `text` into a list quietly (the paired list's own handler does nothing).
void SetComboText(QComboBox* list, const QString& text) {
    // findText gives -1 for a text that is not in the list, which leaves the list without a
    // selection.
    list->setCurrentIndex(list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString FixedTextString(const QByteArray& raw) {
    // Latin-1 turns each stored byte into one character; the text ends at the first NUL.
    return QString::fromLatin1(config::CutAtNul(raw));
}

}  // namespace

Frm5Tone::Frm5Tone(FiveToneDocument document, const config::UiLanguage& language,
                   platform::Prompts& prompts, QWidget* parent)
    : QDialog(parent), document_(std::move(document)), language_(language), prompts_(prompts) {
    // The order is fixed: the layout places the widgets buildControls made, and Form_Load runs
    // last because it fills and selects in those widgets.
    setObjectName(QStringLiteral("Frm5Tone"));
    buildControls();
    layOut();
    connectEvents();
    controls::MakeFixedDialog(*this);
    Form_Load();
}

Frm5Tone::~Frm5Tone() {
    // This undoes the text-menu hooks that Form_Load put on the same boxes: Text2, the grid's
    // editor and both Text4 boxes.
    controls::UnhookTextMenu(Text2);
    controls::UnhookTextMenu(toneGrid_->Text3());
    for (QLineEdit* box : Text4)
        controls::UnhookTextMenu(box);
}

void Frm5Tone::buildControls() {
    Label1[0] = MakeRightLabel(this, IndexedName("Label1", 0));
    Text2 = MakeNamed<QLineEdit>(this, QStringLiteral("Text2"));
    Text2->setFixedWidth(TwipsToPixels(kListWidth));
    // Row 0 holds the own ID box instead of a list, so Combo1[0] is never created; every loop and
    // getter over Combo1 starts at 1.
    for (int i = 1; i < kSettingCount; ++i) {
        Label1[i] = MakeRightLabel(this, IndexedName("Label1", i));
        Combo1[i] = MakeNamed<QComboBox>(this, IndexedName("Combo1", i));
        Combo1[i]->setFixedWidth(TwipsToPixels(kListWidth));
        Label1[i]->setBuddy(Combo1[i]);
    }
    Label1[0]->setBuddy(Text2);
    Check1 = MakeNamed<QCheckBox>(this, QStringLiteral("Check1"));

    Frame2 = MakeNamed<QGroupBox>(this, QStringLiteral("Frame2"));
    Label3 = MakeRightLabel(Frame2, QStringLiteral("Label3"));
    Combo6 = MakeNamed<QComboBox>(Frame2, QStringLiteral("Combo6"));
    Label3->setBuddy(Combo6);
    Frame3 = MakeNamed<QGroupBox>(Frame2, QStringLiteral("Frame3"));
    for (int i = 0; i < 4; ++i)
        Label4[i] = MakeRightLabel(Frame3, IndexedName("Label4", i));
    for (int i = 0; i < 2; ++i) {
        Combo7[i] = MakeNamed<QComboBox>(Frame3, IndexedName("Combo7", i));
        Combo7[i]->setFixedWidth(TwipsToPixels(kInfoListWidth));
        Label4[i]->setBuddy(Combo7[i]);
    }
    Text5 = MakeNamed<QLineEdit>(Frame3, QStringLiteral("Text5"));
    Text7 = MakeNamed<QLineEdit>(Frame3, QStringLiteral("Text7"));
    for (QLineEdit* box : {Text5, Text7})
        box->setFixedWidth(TwipsToPixels(kInfoListWidth));
    Label4[2]->setBuddy(Text5);
    Label4[3]->setBuddy(Text7);

    Text1 = MakeNamed<QPlainTextEdit>(this, QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFixedWidth(TwipsToPixels(kTableWidth));

    // The grid edits document_.work.FiveTone.List in place. It is created after Text2 and Text1
    // exist, which its own ID and standard table callbacks use.
    toneGrid_ = new ToneGrid(*this, document_.work.FiveTone.List,
                             {.ownId = [this] { return Text2->text(); },
                              .showStandardTable = [this](const QString& name) { ShowStandardTable(name); },
                              .prompts = prompts_});
    // ToneGrid owns the grid and its two in-cell lists; the dialog keeps pointers so it can fill
    // those lists and place the grid.
    MSHFlexGrid1 = toneGrid_->Grid();
    MSHFlexGrid1->setFixedHeight(TwipsToPixels(kGridHeight));
    Combo2 = toneGrid_->Combo2();
    Combo3 = toneGrid_->Combo3();

    Command1 = MakeNamed<QPushButton>(this, QStringLiteral("Command1"));
    Command4 = MakeNamed<QPushButton>(this, QStringLiteral("Command4"));
    Command4->setProperty("tag", 3104);
    CommandOK = MakeNamed<QPushButton>(this, QStringLiteral("CommandOK"));
    CommandCancel = MakeNamed<QPushButton>(this, QStringLiteral("CommandCancel"));

    for (int i = 0; i < 2; ++i) {
        Frame1[i] = MakeNamed<QGroupBox>(this, IndexedName("Frame1", i));
        Label2[i] = MakeNamed<QLabel>(Frame1[i], IndexedName("Label2", i));
        Text4[i] = MakeNamed<QLineEdit>(Frame1[i], IndexedName("Text4", i));
        Text4[i]->setFixedWidth(TwipsToPixels(kCodeBoxWidth));
        Label2[i]->setBuddy(Text4[i]);
        Combo4[i] = MakeNamed<QComboBox>(Frame1[i], IndexedName("Combo4", i));
        Combo5[i] = MakeNamed<QComboBox>(Frame1[i], IndexedName("Combo5", i));
        Combo5[i]->setFixedWidth(TwipsToPixels(kListWidth - 400));
    }
    Command2 = MakeNamed<QPushButton>(Frame1[0], QStringLiteral("Command2"));
    Command3 = MakeNamed<QPushButton>(Frame1[1], QStringLiteral("Command3"));
}

void Frm5Tone::layOut() {
    const int gap = TwipsToPixels(kLabelGap);
    auto* settings = new QGridLayout;
    settings->setHorizontalSpacing(gap);
    settings->setVerticalSpacing(TwipsToPixels(30));
    settings->addWidget(Label1[0], 0, 0);
    settings->addWidget(Text2, 0, 1);
    for (int i = 1; i < kSettingCount; ++i) {
        settings->addWidget(Label1[i], i, 0);
        settings->addWidget(Combo1[i], i, 1);
    }
    // The stretch on the row after the last setting pushes spare height below the settings instead
    // of between their rows.
    settings->setRowStretch(kSettingCount, 1);

    auto* info = new QGridLayout(Frame3);
    info->setHorizontalSpacing(gap);
    info->addWidget(Label4[0], 0, 0);
    info->addWidget(Combo7[0], 0, 1);
    info->addWidget(Label4[1], 1, 0);
    info->addWidget(Combo7[1], 1, 1);
    info->addWidget(Label4[2], 2, 0);
    info->addWidget(Text5, 2, 1);
    info->addWidget(Label4[3], 3, 0);
    info->addWidget(Text7, 3, 1);
    auto* number = new QHBoxLayout;
    number->setSpacing(gap);
    number->addWidget(Label3);
    number->addWidget(Combo6);
    number->addStretch(1);
    auto* frame2 = new QVBoxLayout(Frame2);
    frame2->addLayout(number);
    frame2->addWidget(Frame3);
    frame2->addStretch(1);

    auto* top = new QHBoxLayout;
    top->addLayout(settings);
    top->addSpacing(TwipsToPixels(240));
    auto* middle = new QVBoxLayout;
    middle->addWidget(Frame2);
    middle->addWidget(Check1);
    middle->addStretch(1);
    top->addLayout(middle);
    top->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command4);
    buttons->addStretch(1);
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);

    auto* pttIds = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QGridLayout(Frame1[i]);
        frame->setHorizontalSpacing(gap);
        frame->addWidget(Label2[i], 0, 0);
        // The code box spans three columns, above the standard list, the tone length list and the
        // button of the row below.
        frame->addWidget(Text4[i], 0, 1, 1, 3);
        frame->addWidget(Combo4[i], 1, 1);
        frame->addWidget(Combo5[i], 1, 2);
        frame->addWidget(i == 0 ? Command2 : Command3, 1, 3);
        pttIds->addWidget(Frame1[i]);
    }

    auto* left = new QVBoxLayout;
    left->addLayout(top);
    left->addWidget(MSHFlexGrid1);
    left->addLayout(buttons);
    left->addLayout(pttIds);

    // The standard table takes the right side from top to bottom.
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(Text1);
}

void Frm5Tone::connectEvents() {
    // activated is emitted for user choices and not for setCurrentIndex, so SetComboText and the
    // refill in Combo7_Click change lists without running these handlers.
    for (int i = 1; i < kSettingCount; ++i)
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    for (int i = 0; i < 2; ++i) {
        connect(Combo4[i], &QComboBox::activated, this, [this, i] { Combo4_Click(i); });
        connect(Combo7[i], &QComboBox::activated, this, [this, i] { Combo7_Click(i); });
        // PTT ID codes accept hex characters only, up to 24; Text4_LostFocus then formats what was
        // typed.
        controls::InstallInputFilter(Text4[i], {.accept = controls::HexChar, .maxLength = 24});
        controls::OnLostFocus(Text4[i], [this, i] { Text4_LostFocus(i); });
    }
    connect(Combo6, &QComboBox::activated, this, &Frm5Tone::Combo6_Click);
    controls::InstallInputFilter(Text2, {.accept = controls::DigitChar, .maxLength = 5});
    // OnLeave uses the handler's result: a false return, as Text2_LostFocus gives for a short ID,
    // keeps the focus in Text2.
    controls::OnLeave(Text2, [this] { return Text2_LostFocus(); });
    connect(Command1, &QPushButton::clicked, this, &Frm5Tone::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, [this] { OpenSpecialCall(SpecialCallTarget::PttIdBegin); });
    connect(Command3, &QPushButton::clicked, this, [this] { OpenSpecialCall(SpecialCallTarget::PttIdEnd); });
    controls::InstallInputFilter(Text5, {.accept = controls::HexChar, .maxLength = 12});
    controls::InstallInputFilter(
        Text7, {.accept = controls::PrintableChar, .maxLength = 7, .clipboardKeys = true, .onEnter = [] {}});
    connect(Command4, &QPushButton::clicked, this, &Frm5Tone::Command4_Click);
    connect(CommandOK, &QPushButton::clicked, this, &Frm5Tone::CommandOK_Click);
    // Cancel simply drops document_.work; document_.current and decodeTime are untouched because
    // only CommandOK_Click copies back.
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void Frm5Tone::Form_Load() {
    // These hooks are set once per dialog and removed in the destructor.
    controls::HookTextMenu(Text2);
    controls::HookTextMenu(toneGrid_->Text3());
    for (QLineEdit* box : Text4)
        controls::HookTextMenu(box);
    // 0 means that no info code is on display, so the first Combo6 selection saves nothing before
    // it shows.
    curInfoCodeID_ = 0;
    InitCaptions();
    InitComboLists();
    QStringList headings;
    // Grid headings come from section OPTION in kGridHeadingKeys order, one for each grid column.
    for (const char* key : kGridHeadingKeys)
        headings << config::LangSection(language_, QStringLiteral("OPTION"), QLatin1StringView(key));
    toneGrid_->InitToneGrid(headings);
    // work starts as a fresh copy of current and decodeTime_ takes the document's value, so every
    // edit stays local until OK.
    document_.work = document_.current;
    decodeTime_ = document_.decodeTime;
    ShowDataToUI();
    toneGrid_->setGridReady(true);
}

int Frm5Tone::CurTone5Row() const { return toneGrid_->CurTone5Row(); }
int Frm5Tone::CurTone5Col() const { return toneGrid_->CurTone5Col(); }

QString Frm5Tone::Mid5ToneNoE(const QString& rStr, int rStart, int rLen) {
    return fivetone::Mid5ToneNoE(rStr, rStart, rLen);
}

void Frm5Tone::InitCaptions() {
    // The texts set below come after ApplyFormLanguage, so they are the ones shown on these
    // controls.
    config::ApplyFormLanguage(this, language_);
    const auto option = [this](const char* key) {
        return config::LangSection(language_, QStringLiteral("OPTION"), QLatin1StringView(key));
    };
    // language keys OPTION: 60053, 60057-60059, 60061, 60062, 60069-60072, 60074, 60075
    // language keys OPTION: 60079-60082, 60093, 60096-60100, 60305-60311, 60314-60316
    setWindowTitle(config::LangSection(language_, "OPTION", "60052"));
    CommandOK->setText(config::LangSection(language_, "OPTION", "60024"));
    CommandCancel->setText(config::LangSection(language_, "OPTION", "60025"));
    for (int i = 0; i < kSettingCount; ++i)
        Label1[i]->setText(i == kOwnStandardList ? config::Lang(language_, 3004) : option(kLabel1Keys[i]));
    const QString code = config::LangSection(language_, "OPTION", "60079");
    for (int i = 0; i < 2; ++i)
        Label2[i]->setText(code);
    Frame1[0]->setTitle(config::LangSection(language_, "OPTION", "60302"));
    Frame1[1]->setTitle(config::LangSection(language_, "OPTION", "60303"));
    Check1->setText(config::LangSection(language_, "OPTION", "60312"));
    const QString special = config::LangSection(language_, "OPTION", "60062");
    for (QPushButton* button : {Command1, Command2, Command3})
        button->setText(special);
    Label3->setText(config::LangSection(language_, "OPTION", "60095"));
    for (int i = 0; i < 4; ++i)
        Label4[i]->setText(option(kLabel4Keys[i]));
    // responseTexts_ must be filled before InitComboLists copies it into Combo1[2] and Combo7[1],
    // and before Combo7_Click cuts it to a rule's item count.
    responseTexts_.clear();
    for (const char* key : kResponseKeys)
        responseTexts_ << option(key);
}

void Frm5Tone::InitComboLists() {
    const QString off = config::Lang(language_, 1755);
    const QStringList standards = StandardNames(config::Lang(language_, 3102));
    const QStringList toneLengths = Numbers(kToneMsMin, kToneMsMax);
    // The same standard names fill the grid list, the own standard list and both PTT ID lists, so
    // one index means one standard in all four.
    for (QComboBox* list : {static_cast<QComboBox*>(Combo2), Combo1[kOwnStandardList], Combo4[0], Combo4[1]})
        controls::FillCombo(list, standards);
    // Tone length lists hold the texts 30 to 100; stored lengths are matched by text, and NumberOf
    // reads the number back.
    for (QComboBox* list : {static_cast<QComboBox*>(Combo3), Combo1[kOwnToneLengthList], Combo5[0], Combo5[1]})
        controls::FillCombo(list, toneLengths);
    controls::FillCombo(Combo1[2], responseTexts_);
    // Combo1[4], [6] and [8] hold 10 to 2550 in steps of 10. The stored value is the item index
    // plus 1, so a stored 1 shows as "10" and 255 shows as "2550".
    const QStringList tens = Numbers(10, 2550, 10);
    for (const int i : {4, 6, 8})
        controls::FillCombo(Combo1[i], tens);
    QStringList tenths;
    // Combo1[5] holds 0.0 to 25.0 in tenths, 251 items. The stored value is the index, so 37 shows
    // as 3.7.
    for (int j = 0; j <= 250; ++j)
        tenths << platform::FormatNumber(j / 10.0, u"0.0");
    controls::FillCombo(Combo1[5], tenths);
    // Combo1[7] holds the off item and then 5 to 75. Off saves as 0 and any other item saves its
    // number, so here the index is not the value.
    controls::FillCombo(Combo1[7], QStringList{off} + Numbers(5, 75));
    // This list starts at 0, so the stored value is the index itself: 12 shows as "120".
    controls::FillCombo(Combo1[kPauseTimeList], Numbers(0, 2550, 10));
    // The items after off are hex digits. SaveDataFromUI stores their value read as hex (B is 11,
    // F is 15), and ShowDataToUI finds a stored value by its upper-case hex text.
    controls::FillCombo(Combo1[kPauseCodeList], {off, QStringLiteral("B"), QStringLiteral("C"),
                                                 QStringLiteral("D"), QStringLiteral("F")});
    // Combo1[11] and Combo1[12] start at 0 in steps of 10, with 201 and 251 items. Both are shown
    // and saved by index.
    controls::FillCombo(Combo1[11], Numbers(0, 2000, 10));
    controls::FillCombo(Combo1[12], Numbers(0, 2500, 10));
    // Combo6 lists 1 to kInfoCodeCount; item i stands for Info[i].
    controls::FillCombo(Combo6, Numbers(1, kInfoCodeCount));
    QStringList functions;
    for (const char* key : kFunctionKeys)
        functions << config::LangSection(language_, QStringLiteral("OPTION"), QLatin1StringView(key));
    controls::FillCombo(Combo7[0], functions);
    // Combo7[1] starts with all the response texts; Combo7_Click refills it with the count of the
    // chosen function's rule.
    controls::FillCombo(Combo7[1], responseTexts_);
}

void Frm5Tone::ShowStandardTable(const QString& name) {
    const TableCaptions captions{config::LangSection(language_, "OPTION", "60085"),
                                 config::LangSection(language_, "OPTION", "60086"),
                                 config::LangSection(language_, "OPTION", "60087"),
                                 config::LangSection(language_, "OPTION", "60088")};
    // The table uses the work copy's user standard, so edits made in Frm5ToneDefTS show before OK.
    // It is kept with CR LF and shown with plain line feeds.
    standardTable_ = StandardTable(name, document_.work.FiveTone.UserToneStandard, captions);
    Text1->setPlainText(QString(standardTable_).replace(QLatin1StringView("\r\n"), QLatin1StringView("\n")));
}

void Frm5Tone::ShowDataToUI() {
    config::FiveToneSettings& f = document_.work.FiveTone;
    Text2->setText(FixedTextString(f.OwnId.raw()));
    // Each standard's handler puts in its default tone length, so the stored one follows.
    ShowItem(Combo1[kOwnStandardList], f.OwnStandard);
    ShowItem(Combo1[2], f.Setting1);
    // An out-of-range length is reset in the work copy as well as shown, so it also saves as
    // kDefaultToneMs.
    if (f.OwnToneMs < kToneMsMin || f.OwnToneMs > kToneMsMax)
        f.OwnToneMs = kDefaultToneMs;
    controls::SelectComboText(Combo1[kOwnToneLengthList], QString::number(f.OwnToneMs));
    controls::SelectComboText(Combo1[4], QString::number(f.Setting12 * 10));
    controls::SelectComboText(Combo1[5], platform::FormatNumber(f.Setting11 / 10.0, u"#0.0"));
    controls::SelectComboText(Combo1[6], QString::number(f.Setting13 * 10));
    // Values under 5 have no item in the 5 to 75 list; they are cleared to 0 in the work copy and
    // shown as off.
    if (f.Setting14 < 5) {
        f.Setting14 = 0;
        ShowItem(Combo1[7], 0);
    } else {
        controls::SelectComboText(Combo1[7], QString::number(f.Setting14));
    }
    controls::SelectComboText(Combo1[8], QString::number(f.Setting15 * 10));
    controls::SelectComboText(Combo1[kPauseTimeList], QString::number(f.Setting17 * 10));
    if (f.Setting19 == 0)
        ShowItem(Combo1[kPauseCodeList], 0);
    else
        controls::SelectComboText(Combo1[kPauseCodeList], QString::number(f.Setting19, 16).toUpper());
    // The pause time list is usable only while a pause code other than off is chosen; Combo1_Click
    // keeps this in step with user choices.
    Combo1[kPauseTimeList]->setEnabled(Combo1[kPauseCodeList]->currentIndex() != 0);
    // decodeTime_ belongs to the document rather than to the FiveTone settings; it is shown by
    // index in the list that starts at 0.
    ShowItem(Combo1[11], decodeTime_);
    ShowItem(Combo1[12], f.Setting21);
    Check1->setChecked(f.Setting23 != 0);
    ShowItem(Combo6, 0);
    toneGrid_->ShowEntries({config::LangSection(language_, "OPTION", "60073"),
                            config::LangSection(language_, "OPTION", "60084")});
    // ShowPttIdCode may reset fields of the work copy, so it takes them by reference.
    ShowPttIdCode(0, f.PttIdBegin);
    ShowPttIdCode(1, f.PttIdEnd);
}

void Frm5Tone::ShowPttIdCode(int index, config::ToneCode& code) {
    // Lengths over 40 and standards past the list are reset in the work copy. An out-of-range tone
    // length is only shown as the default, which SaveDataFromUI then reads back from the list.
    if (code.Length > 40)
        code.Length = 0;
    if (code.Standard >= kToneStandardCount)
        code.Standard = 0;
    Text4[index]->setText(PlainCodeText(code));
    ShowItem(Combo4[index], code.Standard);
    const bool inRange = code.ToneMs >= kToneMsMin && code.ToneMs <= kToneMsMax;
    controls::SelectComboText(Combo5[index], QString::number(inRange ? code.ToneMs : kDefaultToneMs));
}

void Frm5Tone::SaveDataFromUI() {
    config::FiveToneSettings& f = document_.work.FiveTone;
    const QString ownId = Text2->text();
    f.OwnId.assign(ownId.toLatin1(), config::TextFill::SpaceFilled);
    // OwnIdLength counts the characters typed, while OwnId is filled with spaces up to its width.
    f.OwnIdLength = static_cast<uint8_t>(ownId.size());
    f.OwnStandard = static_cast<uint8_t>(IndexOf(Combo1[kOwnStandardList]));
    f.Setting1 = static_cast<uint8_t>(IndexOf(Combo1[2]));
    f.OwnToneMs = static_cast<uint8_t>(NumberOf(Combo1[kOwnToneLengthList]));
    f.Setting12 = static_cast<uint8_t>(IndexOf(Combo1[4]) + 1);
    f.Setting11 = static_cast<uint8_t>(IndexOf(Combo1[5]));
    f.Setting13 = static_cast<uint8_t>(IndexOf(Combo1[6]) + 1);
    f.Setting14 = static_cast<uint8_t>(IndexOf(Combo1[7]) == 0 ? 0 : NumberOf(Combo1[7]));
    f.Setting15 = static_cast<int16_t>(IndexOf(Combo1[8]) + 1);
    f.Setting19 = static_cast<int16_t>(
        IndexOf(Combo1[kPauseCodeList]) == 0 ? 0 : Combo1[kPauseCodeList]->currentText().toInt(nullptr, 16));
    f.Setting17 = static_cast<int16_t>(IndexOf(Combo1[kPauseTimeList]));
    decodeTime_ = static_cast<uint8_t>(IndexOf(Combo1[11]));
    f.Setting21 = static_cast<int16_t>(IndexOf(Combo1[12]));
    f.Setting23 = Check1->isChecked() ? 1 : 0;
    for (int i = 0; i < 2; ++i) {
        config::ToneCode& code = i == 0 ? f.PttIdBegin : f.PttIdEnd;
        // Codes are formatted again with the own ID as they are saved, so a box the user never
        // left still stores the formatted form. Length is capped at the field's Width.
        const QString stored = config::Format5ToneCode(Text4[i]->text(), ownId);
        code.Code.assign(stored.toLatin1(), config::TextFill::SpaceFilled);
        code.Length = static_cast<uint8_t>(std::min<qsizetype>(stored.size(), code.Code.Width));
        code.Standard = static_cast<uint8_t>(IndexOf(Combo4[i]));
        code.ToneMs = static_cast<uint8_t>(NumberOf(Combo5[i]));
    }
    // The grid's entries are collected last, into the same work list that ToneGrid was given.
    toneGrid_->CollectEntries();
}

void Frm5Tone::ReplaceSelfIDInCodes() {
    // oldSelfID_ must already hold the previous ID, as Text2_LostFocus sets it. Every list entry
    // and both PTT ID codes get the new ID in place of the old one.
    config::FiveToneSettings& f = document_.work.FiveTone;
    const QString newId = Text2->text();
    for (config::ToneCode& entry : f.List)
        ReplaceSelfIDInCode(entry, oldSelfID_, newId);
    ReplaceSelfIDInCode(f.PttIdBegin, oldSelfID_, newId);
    ReplaceSelfIDInCode(f.PttIdEnd, oldSelfID_, newId);
}

void Frm5Tone::Combo1_Click(int index) {
    if (index == kOwnStandardList) {
        // Choosing the own standard shows its table and quietly sets that standard's default tone
        // length, replacing the length chosen before.
        const QString name = Combo1[kOwnStandardList]->currentText();
        ShowStandardTable(name);
        SetComboText(Combo1[kOwnToneLengthList], QString::number(DefaultToneLength(name)));
    } else if (index == kPauseCodeList) {
        Combo1[kPauseTimeList]->setEnabled(Combo1[kPauseCodeList]->currentIndex() != 0);
    }
}

void Frm5Tone::Combo4_Click(int index) {
    const QString name = Combo4[index]->currentText();
    // A PTT ID standard works the same way: its tone length list takes the default, then the table
    // is shown.
    SetComboText(Combo5[index], QString::number(DefaultToneLength(name)));
    ShowStandardTable(name);
}

void Frm5Tone::Combo6_Click() {
    // The info code on display is saved before the number changes; without this, edits to it would
    // be lost.
    if (curInfoCodeID_ > 0)
        SaveInfoCode(curInfoCodeID_);
    curInfoCodeID_ = IndexOf(Combo6) + 1;
    // Frame3's title is the text of OTHER 3005 followed by the chosen number.
    Frame3->setTitle(config::Lang(language_, 3005) + Combo6->currentText());
    ShowInfoCode();
}

void Frm5Tone::ShowInfoCode() {
    // Combo6 index i shows Info[i]; curInfoCodeID_ holds that index plus 1.
    const config::InfoCode& info = document_.work.FiveTone.Info[IndexOf(Combo6)];
    // The function is shown through ShowItem, the path of a user choice, so the response list is
    // refilled by the function's rule before the stored response is selected.
    ShowItem(Combo7[0], info.Function);
    // The stored response wins over the one the function's rule chose.
    ShowItem(Combo7[1], info.Response);
    Text5->setText(InfoCodeText(info));
    // Text7 shows the stored name only when the function's rule allows a name; otherwise it is
    // emptied.
    const bool named = RuleOf(IndexOf(Combo7[0])).nameEnabled;
    Text7->setText(named ? FixedTextString(info.Text.raw()) : QString());
}

void Frm5Tone::Combo7_Click(int index) {
    // Only the function list (index 0) changes the rule; a response choice needs no handling.
    if (index != 0)
        return;
    const FunctionRule rule = RuleOf(IndexOf(Combo7[0]));
    const int kept = Combo7[1]->currentIndex();
    controls::FillCombo(Combo7[1], responseTexts_.mid(0, rule.responseItems));
    // A rule with a fixed response (0 or more) selects it. Otherwise the earlier choice is kept,
    // cut to the last item: with 2 items, a kept 2 becomes 1.
    Combo7[1]->setCurrentIndex(rule.response >= 0 ? rule.response : std::min(kept, rule.responseItems - 1));
    Combo7[1]->setEnabled(rule.responseEnabled);
    Text7->setEnabled(rule.nameEnabled);
    if (!rule.nameEnabled)
        Text7->clear();
}

void Frm5Tone::SaveInfoCode(int rID) {
    // rID counts from 1; 0 and numbers past kInfoCodeCount are ignored.
    if (rID < 1 || rID > kInfoCodeCount)
        return;
    config::InfoCode& info = document_.work.FiveTone.Info[rID - 1];
    info.Function = static_cast<uint8_t>(IndexOf(Combo7[0]));
    info.Response = static_cast<uint8_t>(IndexOf(Combo7[1]));
    const QString code = Text5->text();
    info.Code.assign(code.toLatin1(), config::TextFill::SpaceFilled);
    info.Length = static_cast<uint8_t>(std::min<qsizetype>(code.size(), info.Code.Width));
    info.Text.assign(config::CutAtNul(Text7->text()).toLatin1(), config::TextFill::SpaceFilled);
}

bool Frm5Tone::IsInfoKillStunWakenOK() {
    // Each problem key is shown in its own message box; an empty list lets OK go on.
    const QStringList problems = KillStunWakenProblems(document_.work.FiveTone);
    for (const QString& key : problems)
        prompts_.messageBox(config::LangSection(language_, QStringLiteral("OPTION"), key),
                            config::kAppTitle.toString(), platform::Buttons::Ok,
                            platform::Icon::Exclamation);
    return problems.isEmpty();
}

bool Frm5Tone::Text2_LostFocus() {
    // Cancel always works, whatever the box holds.
    const QWidget* next = QApplication::focusWidget();
    if (next == CommandCancel)
        return true;
    if (Text2->text().size() < 5) {
        if (next == CommandOK)
            return true;  // OK refuses the ID with the same message; once is enough
        prompts_.messageBox(config::LangSection(language_, "MSG", "900C"), config::kAppTitle.toString(),
                            platform::Buttons::Ok, platform::Icon::Exclamation);
        return false;  // back to the box, however the user left it
    }
    config::FiveToneSettings& f = document_.work.FiveTone;
    // oldSelfID_ is read from the work copy before OwnId is overwritten, because
    // ReplaceSelfIDInCodes needs both the old ID and the new one. The grid editor is closed and
    // the dialog saved before the codes are rewritten and everything is shown again.
    oldSelfID_ = FixedTextString(f.OwnId.raw());
    f.OwnId.assign(Text2->text().toLatin1(), config::TextFill::SpaceFilled);
    toneGrid_->CloseCodeEditor();
    SaveDataFromUI();
    ReplaceSelfIDInCodes();
    ShowDataToUI();
    return true;
}

void Frm5Tone::Text4_LostFocus(int index) {
    // The typed code is formatted against the current own ID as soon as the box is left.
    Text4[index]->setText(config::Format5ToneCode(Text4[index]->text(), Text2->text()));
}

void Frm5Tone::Command1_Click() {
    toneGrid_->CloseCodeEditor();
    OpenSpecialCall(SpecialCallTarget::ListEntry);
}

void Frm5Tone::OpenSpecialCall(SpecialCallTarget target) {
    // The special-call dialog gets the work settings and this form; nothing is copied back here,
    // so its effect is only what it writes into them.
    FrmSpecial dialog(document_.work.FiveTone, target, *this, language_, prompts_, this);
    prompts_.runModal(dialog);
}

int Frm5Tone::GridRow() const { return MSHFlexGrid1->Row(); }
int Frm5Tone::GridCols() const { return MSHFlexGrid1->Cols(); }
void Frm5Tone::setGridTextArray(int index, const QString& text) { MSHFlexGrid1->setTextArray(index, text); }
QString Frm5Tone::OwnIdText() const { return Text2->text(); }
void Frm5Tone::setPttIdText(int index, const QString& text) {
    if (index >= 0 && index < 2)
        Text4[index]->setText(text);
}

void Frm5Tone::Command4_Click() {
    Frm5ToneDefTS dialog(document_.work.FiveTone.UserToneStandard, language_, this);
    prompts_.runModal(dialog);
    // The table is redrawn for the own standard after Frm5ToneDefTS, which edits the work copy's
    // user standard.
    ShowStandardTable(Combo1[kOwnStandardList]->currentText());
}

void Frm5Tone::CommandOK_Click() {
    // OK needs exactly five characters; otherwise the focus goes back to Text2 and nothing is
    // saved.
    if (Text2->text().size() != 5) {
        prompts_.messageBox(config::LangSection(language_, "MSG", "900C"), config::kAppTitle.toString(),
                            platform::Buttons::Ok, platform::Icon::Exclamation);
        Text2->setFocus();
        return;
    }
    // The cell being edited is saved first, then the dialog, then the info code on display, all
    // before the kill, stun and waken check reads the work copy.
    toneGrid_->SaveGridCell(toneGrid_->CurTone5Row(), toneGrid_->CurTone5Col());
    SaveDataFromUI();
    if (curInfoCodeID_ > 0)
        SaveInfoCode(curInfoCodeID_);
    // A failed check leaves the dialog open, and current keeps its old value.
    if (!IsInfoKillStunWakenOK())
        return;
    // Only here do work and decodeTime_ reach the document; repairReferences, when set, runs on
    // the updated document before accept.
    document_.current = document_.work;
    document_.decodeTime = decodeTime_;
    if (document_.repairReferences)
        document_.repairReferences();
    accept();
}

QString Frm5Tone::Label1Caption(int index) const {
    // Indices out of range give an empty text instead of reaching a control that does not exist.
    return index >= 0 && index < kSettingCount ? Label1[index]->text() : QString();
}
QString Frm5Tone::Check1Caption() const { return Check1->text(); }
QString Frm5Tone::Label3Caption() const { return Label3->text(); }
QString Frm5Tone::Label4Caption(int index) const {
    return index >= 0 && index < 4 ? Label4[index]->text() : QString();
}
QString Frm5Tone::Frame1Caption(int index) const {
    return index >= 0 && index < 2 ? Frame1[index]->title() : QString();
}
QString Frm5Tone::Text2Text() const { return Text2->text(); }
QString Frm5Tone::Combo1Text(int index) const {
    // Index 0 has no list, since the own ID box sits in that row, so only indices from 1 up are
    // read.
    return index >= 1 && index < kSettingCount ? Combo1[index]->currentText() : QString();
}
QString Frm5Tone::Text4Text(int index) const {
    return index >= 0 && index < 2 ? Text4[index]->text() : QString();
}
QString Frm5Tone::Combo4Text(int index) const {
    return index >= 0 && index < 2 ? Combo4[index]->currentText() : QString();
}
QString Frm5Tone::Combo5Text(int index) const {
    return index >= 0 && index < 2 ? Combo5[index]->currentText() : QString();
}
bool Frm5Tone::Check1Value() const { return Check1->isChecked(); }

QStringList Frm5Tone::Combo7FunctionItems() const {
    QStringList items;
    for (int i = 0; i < Combo7[0]->count(); ++i)
        items << Combo7[0]->itemText(i);
    return items;
}

QStringList Frm5Tone::Combo2Items() const {
    QStringList items;
    for (int i = 0; i < Combo2->count(); ++i)
        items << Combo2->itemText(i);
    return items;
}

}  // namespace fivetone
