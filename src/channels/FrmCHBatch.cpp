/*
 * Builds the batch channel editor and runs its two panels. The constructor builds the controls,
 * wires their signals to the Click handlers, fixes the dialog's frame and then loads it. Loading
 * fills the lists from the language and the current signalling records, sets the captions, shows
 * the value panel and puts a starting value in every box. The item boxes keep BatchItemFlags by
 * item byte and save them to the selection file at each change. An item's value controls are
 * visible only while its flag byte is nonzero.
 */
#include "channels/FrmCHBatch.h"

#include "config/app_state.h"
#include "config/channel_vocabulary.h"
#include "config/form_language.h"
#include "config/ui_language.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/dialog_frame.h"
#include "platform/numbers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <initializer_list>

namespace channels {

using platform::controls::FillCombo;

namespace {

// Language keys.
// language keys OTHER: 4000, 4005, 4006, 4030, 4031, 4070-4074, 4084, 4085, 1755
constexpr int kCaptionKey = 4000;
// Caption keys of the panel switch: 4005 while the value panel is shown, 4006 while the item panel
// is.
constexpr int kShowItemsKey = 4005;
constexpr int kShowValuesKey = 4006;
constexpr int kNoToneKey = 4070;
constexpr int kOffKey = 4071;
constexpr int kCustomToneKey = 4030;
constexpr int kUserScramblerKey = 4031;
constexpr int kScanSkipOffKey = 1755;

// Pattern for the frequency boxes, with the same five decimals as the "0.00000" start value of
// Text2(2).
constexpr QStringView kFreqFormat = u"#0.00000";

// Checks a radio button as a click would: its Click handler runs when it was not checked.
void Select(QRadioButton* option) { option->setChecked(true); }

}  // namespace

FrmCHBatch::FrmCHBatch(config::AppState& state, config::MainWindowHooks& hooks,
                       BatchItemFlags& flags, const QString& programDir,
                       platform::Prompts& prompts, platform::RandomNumbers& random,
                       QWidget* parent)
    : QDialog(parent), state_(state), hooks_(hooks), flags_(flags), programDir_(programDir),
      prompts_(prompts), random_(random) {
    setObjectName(QStringLiteral("FrmCHBatch"));
    // The tag holds the form caption's language key, as ShowPanel does for the switch.
    setProperty(config::kTagProperty, kCaptionKey);
    BuildControls();
    // Handlers are connected before Form_Load, so the checks and selections it makes run the Click
    // handlers, including the file write in Check2_Click.
    ConnectHandlers();
    platform::controls::MakeFixedDialog(*this);
    Form_Load();
}

void FrmCHBatch::SetEnabled(std::initializer_list<QWidget*> controls, bool enabled) {
    for (QWidget* control : controls)
        control->setEnabled(enabled);
}

void FrmCHBatch::ConnectHandlers() {
    // Option buttons report becoming selected; check boxes every real change of state.
    const auto onSelect = [this](const auto& options, void (FrmCHBatch::*handler)(int)) {
        for (int i = 0; i < static_cast<int>(options.size()); ++i)
            connect(options[i], &QRadioButton::toggled, this, [this, handler, i](bool on) {
                if (on)
                    (this->*handler)(i);
            });
    };
    onSelect(Option1, &FrmCHBatch::Option1_Click);
    onSelect(Option3, &FrmCHBatch::Option3_Click);
    onSelect(Option6, &FrmCHBatch::Option6_Click);
    for (int i = 0; i < kCombo1Count; ++i)
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    for (const BatchItem& item : BatchItems())
        connect(Check2[item.box], &QCheckBox::toggled, this,
                [this, box = item.box] { Check2_Click(box); });
    for (int i = 0; i < kCheck3Count; ++i)
        connect(Check3[i], &QCheckBox::toggled, this, [this, i] { Check3_Click(i); });
    connect(CommandFun, &QPushButton::clicked, this, [this] { CommandFun_Click(); });
    connect(CommandSelAll, &QPushButton::clicked, this, [this] { SetItemBoxes(true); });
    connect(CommandSelNone, &QPushButton::clicked, this, [this] { SetItemBoxes(false); });
    connect(CommandApply, &QPushButton::clicked, this, [this] { CommandApply_Click(); });
    connect(CommandClose, &QPushButton::clicked, this, [this] { CommandClose_Click(); });
    InstallBoxRules();
}

void FrmCHBatch::Form_Load() {
    // The value panel is shown first whenever the form loads.
    ItemPanelShown = false;
    InitShowList();
    ChangShowByLanguage();
    SetShowData();
}

void FrmCHBatch::InitShowList() {
    const config::LangLookup lang = config::LangLookupOf(state_.Language);
    // Both tone lists share one order: no tone at index 0, then the CTCSS tones, the custom-tone
    // entry and the DCS codes.
    const QStringList tones = QStringList{lang(kNoToneKey)} + config::CtcssToneTexts() +
                              QStringList{lang(kCustomToneKey)} + config::DcsEditorTexts();
    FillCombo(Combo1[kDecodeToneList], tones);
    FillCombo(Combo1[kEncodeToneList], tones);
    FillCombo(Combo1[kStepList], config::StepTexts());
    FillCombo(Combo1[kSpacingList], config::BandwidthTexts());
    // language keys OTHER: 4072-4074
    FillCombo(Combo1[kPowerList], {lang(4072), lang(4073) + u'1', lang(4073) + u'2', lang(4074)});
    QStringList optSignals = config::OptSignalTexts(lang);
    // The first signal entry is replaced by the no-tone text.
    optSignals[0] = lang(kNoToneKey);
    FillCombo(Combo1[kOptSignalList], optSignals);
    FillCombo(Combo1[kSquelchList], config::SquelchTexts(lang));
    // language keys OTHER: 4080-4082
    FillCombo(Combo1[kPttIdList], {lang(kOffKey), lang(4080), lang(4081), lang(4082)});
    FillCombo(Combo1[kAmList], {QStringLiteral("FM"), QStringLiteral("AM")});
    // Scrambler entries: off at index 0, "1" to "9" at 1 to 9, and the two user entries at 10 and
    // 11.
    QStringList scrambler{lang(kOffKey)};
    for (int i = 1; i <= 9; ++i)
        scrambler << QString::number(i);
    scrambler << lang(kUserScramblerKey) + u'1' << lang(kUserScramblerKey) + u'2';
    FillCombo(Combo1[kScramblerList], scrambler);
    // language keys OTHER: 4084, 4085
    FillCombo(Combo1[kBusyLockList], {lang(kOffKey), lang(4084), lang(4085)});
    // The ID lists show the codes of the current configuration's signalling records as they are
    // when the form loads.
    const config::SignalRecord& signal = state_.CurConfig.Signal;
    FillCombo(Combo1[kDtmfIdList], config::DtmfIdTexts(signal.Dtmf));
    FillCombo(Combo1[kTwoToneIdList], config::TwoToneIdTexts(signal.TwoTone));
    FillCombo(Combo1[kFiveToneIdList], config::FiveToneIdTexts(signal.FiveTone));
    FillCombo(Combo1[kScanSkipList],
              {lang(kScanSkipOffKey), QStringLiteral("Skip"), QStringLiteral("P Scan")});
}

void FrmCHBatch::ChangShowByLanguage() {
    config::ApplyFormLanguage(this, state_.Language);
    ShowPanel();
    PlaceLabels();
}

void FrmCHBatch::ShowPanel() {
    const int key = ItemPanelShown ? kShowValuesKey : kShowItemsKey;
    CommandFun->setProperty(config::kTagProperty, key);
    CommandFun->setText(config::Lang(state_.Language, key));
    Frame1->setVisible(!ItemPanelShown);
    Frame2->setVisible(ItemPanelShown);
}

void FrmCHBatch::CommandFun_Click() {
    ItemPanelShown = !ItemPanelShown;
    ShowPanel();
}

void FrmCHBatch::ShowItemControls(const BatchItem& item) {
    // Visibility follows the stored flag byte, not the box, so SetShowData's later ShowBatchFun
    // covers boxes that did not toggle.
    const bool shown = flags_[item.byte] != 0;
    for (QWidget* control : itemControls_[item.byte])
        control->setVisible(shown);
}

void FrmCHBatch::ShowBatchFun() {
    for (const BatchItem& item : BatchItems())
        ShowItemControls(item);
}

void FrmCHBatch::Check2_Click(int index) {
    const BatchItem* item = BatchItemOfBox(index);
    // A box index that maps to no item is ignored.
    if (!item)
        return;
    // The byte is stored as exactly 1 or 0 before the controls are shown or hidden.
    flags_[item->byte] = Check2[index]->isChecked() ? 1 : 0;
    ShowItemControls(*item);
    // The selection is only a preference: a file that cannot be written leaves it for
    // this run, without a word.
    SaveBatchFlags(flags_, programDir_);
}

void FrmCHBatch::SetItemBoxes(bool checked) {
    // Each box that actually changes runs Check2_Click, so the file is written once per changed
    // box.
    for (const BatchItem& item : BatchItems())
        if (QCheckBox* box = Check2[item.box]; !box->isHidden())
            box->setChecked(checked);
}

void FrmCHBatch::Check3_Click(int index) {
    const std::initializer_list<QWidget*> decode = {Combo1[kDecodeToneList], Text2[5],
                                                    Option9[0], Option9[1]};
    const std::initializer_list<QWidget*> encode = {Combo1[kEncodeToneList], Text2[6],
                                                    Option10[0], Option10[1]};
    const bool ticked = Check3[index]->isChecked();
    // For example, ticking default disables the encode random box and the encode controls.
    // Unticking it with random ticked enables the random box again, but the encode controls stay
    // disabled.
    switch (index) {
    case kDecodeRandom:
        SetEnabled(decode, !ticked);
        break;
    case kEncodeRandom:
        SetEnabled(encode, !ticked);
        break;
    case kEncodeDefault:
        // Unticking default leaves the encode controls to the random box.
        Check3[kEncodeRandom]->setEnabled(!ticked);
        SetEnabled(encode, !ticked && !Check3[kEncodeRandom]->isChecked());
        break;
    default:
        break;
    }
}

void FrmCHBatch::SetShowData() {
    // Checking the box of a selected item runs its Click handler, which stores the byte
    // again as 1 and writes the file.
    for (const BatchItem& item : BatchItems())
        Check2[item.box]->setChecked(FlagSet(flags_[item.byte]) != 0);
    ShowBatchFun();

    const config::RangeTables& ranges = state_.Ranges;
    // The first frequency boxes start at the first receive and transmit low limits.
    Text2[0]->setText(platform::FormatNumber(ranges.RxLowLimit[0], kFreqFormat));
    Text2[1]->setText(QStringLiteral("0"));
    Text2[2]->setText(QStringLiteral("0.00000"));
    Text2[3]->setText(platform::FormatNumber(ranges.TxLowLimit[0], kFreqFormat));
    for (int i : {4, 5, 6, 8, 9})
        Text2[i]->setText(QStringLiteral("0"));
    // When this changes the box, Check3_Click disables the encode random box and the encode
    // controls.
    Check3[kEncodeDefault]->setChecked(true);
    // Selecting option 0 runs the Option1, Option3 or Option6 handler when that option was not yet
    // selected.
    for (QRadioButton* option : {Option1[0], Option2[0], Option3[0], Option4[0], Option5[0],
                                 Option6[0], Option7[0], Option9[0], Option10[0]})
        Select(option);
    for (QComboBox* list : Combo1)
        platform::controls::SelectComboIndex(list, 0);  // an empty ID list stays unselected
    Text3->setText(QStringLiteral("151.1"));
}

}  // namespace channels
