/*
 * Edits one channel in a fixed dialog built wholly in code: the constructor makes the controls,
 * places them in twips, connects handlers and then loads. Loading sets the captions and fills the
 * lists first, then copies the current channel of the current set into state_.EditChannel and
 * shows its fields, so every list is filled before a stored value selects from it. Handlers keep
 * dependent controls in step: the tone and ID stacks each show one member, the shown squelch list
 * is rebuilt from a hidden full list, AM follows the receive frequency, and an empty receive box
 * disables the rest. OK reads the controls into an EditedChannel and closes only when
 * StoreEditedChannel reports it stored.
 */
#include "channels/FrmCHEdit.h"

#include "config/app_state.h"
#include "config/channel_ops.h"
#include "config/channel_vocabulary.h"
#include "config/code_text.h"
#include "config/defaults.h"
#include "config/form_language.h"
#include "config/hyper_channels.h"
#include "config/ui_language.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/combo_list.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/focus_moves.h"
#include "platform/controls/input_filter.h"
#include "platform/controls/label_placement.h"
#include "platform/controls/text_menu.h"
#include "platform/numbers.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace channels {

using platform::controls::ComboItem;
using platform::controls::FillCombo;
using platform::controls::FindComboText;
using platform::controls::SelectComboIndex;

namespace {

// Text1 positions: receive, offset, first of the name boxes, and transmit.
constexpr int kRxBox = 0;
constexpr int kOffsetBox = 1;
constexpr int kFirstNameBox = 2;
constexpr int kTxBox = 10;
// The receive and offset boxes take at most 9 characters, the custom tone box 5.
constexpr int kFreqBoxLength = 9;
constexpr int kToneBoxLength = 5;
constexpr int kLabelGapTwips = 100;
// Every control placed by SetGeometry gets this height.
constexpr int kControlHeightTwips = 330;

// Lists by index.
constexpr int kStepList = 0;
constexpr int kBandwidthList = 1;
constexpr int kPowerList = 2;
constexpr int kRelationList = 3;
constexpr int kOptSignalList = 4;
constexpr int kRxToneList = 5;
constexpr int kScramblerList = 6;
constexpr int kDtmfPttIdList = 7;
constexpr int kFiveTonePttIdList = 8;
constexpr int kSquelchList = 9;
constexpr int kTxToneList = 10;
// A hidden list holding every squelch mode; its positions are the stored values, while
// kSquelchList shows only the offered modes and is matched to this list by text.
constexpr int kSquelchMaster = 11;
constexpr int kDisplayList = 12;
constexpr int kBusyLockList = 13;
// Index 14 has no row in kLists, so Combo1[14] and Label2[14] are not created here.
constexpr int kAmList = 15;
constexpr int kScanAddList = 16;

// Positions in the tone-type lists: 1 shows the CTCSS list, 2 the DCS list with its invert box,
// any other position neither.
constexpr int kToneCtcss = 1;
constexpr int kToneDcs = 2;

// Language keys.
constexpr int kCaptionKey = 1300;
constexpr int kFirstLabel1Key = 1101;  // Label1(0..2): 1101..1103
constexpr int kTxLabelKey = 1140;
constexpr int kInvertKey = 1301;
constexpr int kOffKey = 1755;
constexpr int kScramblerUserKey = 1115;
constexpr int kToneTypeKey = 1107;
constexpr int kDecodeKey = 1112;
constexpr int kEncodeKey = 1113;
constexpr int kCustomToneKey = 4031;

// Left, top and width of a control in twips.
struct Place {
    int left;
    int top;
    int width;
};

// The lists shown in the window; Combo1(8) lies beyond the right edge and Combo1(3),
// Combo1(11) and Combo1(12) stay hidden.
// language keys OTHER: 1104, 1106, 1109, 1114, 1110, 4023, 4021, 4022, 4020, 1116, 4024, 1111
struct ListPlace {
    int index;
    Place place;
    int labelKey;  // 0: computed caption
};
// Row order sets the order of creation, placing and signal hookup; several rows share a place,
// such as kSquelchList, kSquelchMaster and kDisplayList at 2160, 3600, with the hidden ones lying
// under the shown one.
constexpr ListPlace kLists[] = {
    {kStepList, {2160, 1440, 1455}, 1104},      {kBandwidthList, {2160, 1800, 1455}, 1106},
    {kPowerList, {2160, 2160, 1455}, 1109},     {kRelationList, {2160, 3960, 1455}, 1114},
    {kOptSignalList, {2160, 3240, 1455}, 1110}, {kRxToneList, {2160, 2520, 1455}, 0},
    {kScramblerList, {2160, 4320, 1935}, 4023}, {kDtmfPttIdList, {2160, 3960, 1935}, 4021},
    {kFiveTonePttIdList, {9000, 3960, 1935}, 4022},
    {kSquelchList, {2160, 3600, 2895}, 4020},   {kTxToneList, {2160, 2880, 1455}, 0},
    {kSquelchMaster, {2160, 3600, 2895}, 0},    {kDisplayList, {2160, 3600, 1455}, 1116},
    {kBusyLockList, {2160, 4680, 1935}, 4024},  {kAmList, {2160, 5040, 1935}, 4022},
    {kScanAddList, {2160, 5400, 1935}, 1111},
};

// One text per key, in the order given.
QStringList KeyTexts(const config::LangLookup& lang, std::initializer_list<int> keys) {
    QStringList texts;
    for (int key : keys)
        texts << lang(key);
    return texts;
}

// The texts of `keys` joined by one blank.
QString Keyed(const config::LangLookup& lang, std::initializer_list<int> keys) {
    return KeyTexts(lang, keys).join(QLatin1Char(' '));
}

// `value` when it is an item of `list`, else 0: a stored value outside its list shows the
// first item.
int ItemIndex(const QComboBox* list, int value) {
    return value >= 0 && value < list->count() ? value : 0;
}

// Converts a twips place to pixels, with the shared height of 330 twips.
void SetGeometry(QWidget* control, Place place) {
    control->setGeometry(platform::TwipsToPixels(place.left), platform::TwipsToPixels(place.top),
                         platform::TwipsToPixels(place.width),
                         platform::TwipsToPixels(kControlHeightTwips));
}

// A label beside `control`, as high as the control and ending before it.
void PlaceLabel(QLabel* label, const QWidget* control) {
    // x and width start at 0 and are then set by PlaceLabelBefore.
    label->setGeometry(0, control->y(), 0, control->height());
    platform::controls::PlaceLabelBefore(label, control, kLabelGapTwips);
}

}  // namespace

// The order matters: handlers attach to controls already made and placed, and Form_Load runs last,
// so setting its values already fires the textChanged and toggled handlers.
FrmCHEdit::FrmCHEdit(config::AppState& state, config::MainWindowHooks& hooks,
                     platform::Prompts& prompts, const platform::TextCodec& codec, QWidget* parent)
    : QDialog(parent), state_(state), hooks_(hooks), prompts_(prompts), codec_(codec) {
    setObjectName(QStringLiteral("FrmCHEdit"));
    // Tag key for the window's caption.
    setProperty(config::kTagProperty, kCaptionKey);
    BuildControls();
    PlaceControls();
    ConnectHandlers();
    platform::controls::MakeFixedDialog(*this);
    Form_Load();
}

// Undoes the text menus that Form_Load hooked on the same three boxes.
FrmCHEdit::~FrmCHEdit() {
    for (int i : {kRxBox, kOffsetBox, kFirstNameBox})
        platform::controls::UnhookTextMenu(Text1[i]);
}

void FrmCHEdit::BuildControls() {
    const auto named = [](auto* control, const QString& name) {
        control->setObjectName(name);
        return control;
    };
    for (int i = 0; i < 4; ++i)
        Label1[i] = named(new QLabel(this), QStringLiteral("Label1_%1").arg(i));
    // Index 9 is not created.
    for (int i = 0; i < kText1Count; ++i)
        if (i != 9)
            Text1[i] = named(new QLineEdit(this), QStringLiteral("Text1_%1").arg(i));
    // Each row of kLists gets a label made with its list, tagged with the row's key and set as the
    // list's buddy; a key of 0 leaves the caption to InitCaptions.
    for (const ListPlace& list : kLists) {
        Label2[list.index] = named(new QLabel(this), QStringLiteral("Label2_%1").arg(list.index));
        Label2[list.index]->setProperty(config::kTagProperty, list.labelKey);
        Combo1[list.index] =
            named(new QComboBox(this), QStringLiteral("Combo1_%1").arg(list.index));
        Label2[list.index]->setBuddy(Combo1[list.index]);
    }
    Combo2 = named(new QComboBox(this), QStringLiteral("Combo2"));
    for (int i = 0; i < 4; ++i)
        Combo3[i] = named(new QComboBox(this), QStringLiteral("Combo3_%1").arg(i));
    for (int i = 0; i < 3; ++i)
        Combo4[i] = named(new QComboBox(this), QStringLiteral("Combo4_%1").arg(i));
    for (int i = 0; i < 2; ++i) {
        Check2[i] = named(new QCheckBox(this), QStringLiteral("Check2_%1").arg(i));
        Check2[i]->setProperty(config::kTagProperty, kInvertKey);
    }
    Frame1 = named(new QGroupBox(this), QStringLiteral("Frame1"));
    // language keys OTHER: 1207, 1114, 1105, 4026, 4030
    for (int i = 0; i < 2; ++i) {
        Check4[i] = named(new QCheckBox(Frame1), QStringLiteral("Check4_%1").arg(i));
        Check4[i]->setProperty(config::kTagProperty, i == 0 ? 1207 : 1114);
    }
    Check1 = named(new QCheckBox(this), QStringLiteral("Check1"));
    Check1->setProperty(config::kTagProperty, 1105);
    Check5 = named(new QCheckBox(this), QStringLiteral("Check5"));
    Check5->setProperty(config::kTagProperty, 4026);
    // Check7 has a fixed caption and no tag.
    Check7 = named(new QCheckBox(QStringLiteral("SM/AM Auto"), this), QStringLiteral("Check7"));
    Label4 = named(new QLabel(this), QStringLiteral("Label4"));
    Label4->setProperty(config::kTagProperty, 4030);
    Text3 = named(new QLineEdit(this), QStringLiteral("Text3"));
    CommandOK = new QPushButton(this);
    CommandCancel = named(new QPushButton(this), QStringLiteral("CommandCancel"));
    CommandOK->setObjectName(QStringLiteral("CommandOK"));

    // These start hidden; ShowChannelData hides the relation list again, and nothing in this file
    // shows any of them.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             Text1[kOffsetBox], Label1[1], Combo2, Check7, Combo1[kRelationList],
             Label2[kRelationList], Combo1[kDisplayList], Label2[kDisplayList]})
        hidden->hide();
}

void FrmCHEdit::PlaceControls() {
    using platform::TwipsToPixels;
    // The window's fixed size in twips.
    setFixedSize(TwipsToPixels(7590), TwipsToPixels(5850));
    SetGeometry(Text1[kRxBox], {2160, 240, 1455});
    SetGeometry(Text1[kTxBox], {2160, 600, 1455});
    SetGeometry(Text1[kOffsetBox], {2160, 960, 1455});
    SetGeometry(Combo2, {3720, 960, 1095});
    // The name boxes sit side by side, 240 twips apart and 255 wide; the third one (i = 4) starts
    // at 2160 + 480 = 2640.
    for (int i = kFirstNameBox; i < kFirstNameBox + kNameBoxes; ++i)
        SetGeometry(Text1[i], {2160 + 240 * (i - kFirstNameBox), 1080, 255});
    for (const ListPlace& list : kLists)
        SetGeometry(Combo1[list.index], list.place);
    // The DCS lists and the other ID lists are put on these places later, in InitComboLists.
    SetGeometry(Combo3[0], {3600, 2520, 1095});
    SetGeometry(Combo3[1], {3600, 2880, 1095});
    SetGeometry(Check2[0], {4800, 2580, 1695});
    SetGeometry(Check2[1], {4800, 2940, 1695});
    SetGeometry(Combo4[0], {3600, 3240, 1095});
    SetGeometry(Check1, {5040, 240, 2415});
    SetGeometry(Check5, {5040, 600, 2415});
    Frame1->setGeometry(TwipsToPixels(4920), TwipsToPixels(1320), TwipsToPixels(2175),
                        TwipsToPixels(975));
    SetGeometry(Check4[0], {120, 240, 1815});
    SetGeometry(Check4[1], {120, 600, 1815});
    SetGeometry(Check7, {4680, 3960, 1935});
    SetGeometry(Label4, {4680, 4200, 2775});
    SetGeometry(Text3, {4680, 4440, 1935});
    SetGeometry(CommandOK, {4560, 5160, 1095});
    SetGeometry(CommandCancel, {6000, 5160, 1095});

    // Tab order; reverse comes last.
    std::vector<QWidget*> order{Text1[kRxBox], Text1[kTxBox]};
    for (int i = kFirstNameBox; i < kFirstNameBox + kNameBoxes; ++i)
        order.push_back(Text1[i]);
    for (QWidget* w : std::initializer_list<QWidget*>{
             Combo1[kStepList], Combo1[kBandwidthList], Combo1[kPowerList], Combo1[kRxToneList],
             Combo3[0], Combo3[2], Check2[0], Combo1[kTxToneList], Combo3[1], Combo3[3], Check2[1],
             Combo1[kOptSignalList], Combo4[0], Combo4[1], Combo4[2], Combo1[kSquelchList],
             Combo1[kDtmfPttIdList], Combo1[kScramblerList], Combo1[kBusyLockList],
             Combo1[kAmList], Combo1[kScanAddList], Check1, Check5, Check4[1], Text3, CommandOK,
             CommandCancel, Check4[0]})
        order.push_back(w);
    // Chains each control after the one before it.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FrmCHEdit::ConnectHandlers() {
    using namespace platform::controls;
    for (int i : {kRxBox, kOffsetBox})
        InstallInputFilter(Text1[i], {.accept = FrequencyChar, .maxLength = kFreqBoxLength});
    // One character per name box, moving on after each one.
    for (int i = kFirstNameBox; i < kFirstNameBox + kNameBoxes; ++i)
        InstallInputFilter(Text1[i], {.accept = NameChar, .maxLength = 1, .moveOnAfterChar = true});
    // The transmit box takes any printable character, not only frequency characters.
    InstallInputFilter(Text1[kTxBox], {.accept = PrintableChar, .maxLength = kFreqBoxLength});
    InstallInputFilter(Text3, {.accept = FrequencyChar, .maxLength = kToneBoxLength});

    // activated fires only on a user's choice, so selections made in code, as in ShowChannelData,
    // never reach Combo1_Click.
    for (const ListPlace& list : kLists)
        connect(Combo1[list.index], &QComboBox::activated, this,
                [this, i = list.index] { Combo1_Click(i); });
    // toggled also fires from setChecked, so loading a channel runs Check4_Click; with Reverse and
    // Talkaround both 1, checking Check4[1] unchecks Check4[0] and only talkaround stays set.
    for (int i = 0; i < 2; ++i)
        connect(Check4[i], &QCheckBox::toggled, this, [this, i] { Check4_Click(i); });
    // textChanged fires for setText too, so showing a channel updates the enabled state as soon as
    // the receive text is set.
    connect(Text1[kRxBox], &QLineEdit::textChanged, this, [this] { Text1_Change0(); });
    // Leaving the receive box judges again whether AM may be chosen.
    OnLostFocus(Text1[kRxBox], [this] { CheckAmAllowed(Text1[kRxBox]->text()); });
    OnLostFocus(Text3, [this] { Text3_LostFocus(); });
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmCHEdit::Form_Load() {
    // Text menus for the receive, offset and first name boxes.
    for (int i : {kRxBox, kOffsetBox, kFirstNameBox})
        platform::controls::HookTextMenu(Text1[i]);
    // Captions, then lists, then the channel: LoadChannel selects by index and needs the lists
    // filled.
    InitCaptions();
    InitComboLists();
    LoadChannel();
}

void FrmCHEdit::InitCaptions() {
    const config::LangLookup lang = config::LangLookupOf(state_.Language);
    // Tagged controls get their captions here; the texts set below come after it.
    config::ApplyFormLanguage(this, state_.Language);
    // language keys OTHER: 1101-1103, 1140
    for (int i = 0; i < 3; ++i)
        Label1[i]->setText(lang(kFirstLabel1Key + i));
    Label1[3]->setText(lang(kTxLabelKey));
    // Each tone label joins two keyed texts with a blank.
    Label2[kRxToneList]->setText(Keyed(lang, {kToneTypeKey, kDecodeKey}));
    Label2[kTxToneList]->setText(Keyed(lang, {kToneTypeKey, kEncodeKey}));
    // Labels are placed after their texts are set, because where a label starts depends on its
    // caption.
    for (const auto& [label, control] :
         std::initializer_list<std::pair<QLabel*, QWidget*>>{{Label1[0], Text1[kRxBox]},
                                                             {Label1[1], Combo2},
                                                             {Label1[2], Text1[kFirstNameBox]},
                                                             {Label1[3], Text1[kTxBox]}})
        PlaceLabel(label, control);
    for (const ListPlace& list : kLists)
        PlaceLabel(Label2[list.index], Combo1[list.index]);
    // The tone box's caption ends where the box begins, in a taller font too.
    Label4->adjustSize();
    // The height is capped at the gap down to Text3, so a tall caption stops at the box; with tops
    // of 4200 and 4440 twips that gap is 240 twips.
    Label4->resize(Label4->width(), std::min(Label4->height(), Text3->y() - Label4->y()));
    config::SetOkCancelCaptions(this, state_.Language);
}

void FrmCHEdit::InitComboLists() {
    const config::LangLookup lang = config::LangLookupOf(state_.Language);
    // Both CTCSS lists end in a custom-tone entry after the standard tones.
    QStringList ctcss = config::CtcssToneTexts();
    ctcss << lang(kCustomToneKey);
    for (int i = 0; i < 2; ++i) {
        FillCombo(Combo3[i], ctcss);
        // Combo3[2] and Combo3[3] hold the DCS codes.
        FillCombo(Combo3[2 + i], config::DcsCodeTexts());
    }
    FillCombo(Combo1[kStepList], config::StepTexts());
    FillCombo(Combo1[kBandwidthList], config::BandwidthTexts());
    // language keys OTHER: 1202, 1203, 1210-1212, 1214-1220, 4080-4082
    FillCombo(Combo1[kRelationList], KeyTexts(lang, {1202, 1203}));
    FillCombo(Combo1[kPowerList], config::PowerTexts(lang));
    FillCombo(Combo1[kRxToneList], config::ToneTypeTexts(lang));
    FillCombo(Combo1[kTxToneList], config::ToneTypeTexts(lang));
    // Combo2's three positions are the ShiftDir values 0, 1 for "-" and 2 for "+".
    FillCombo(Combo2, {lang(1210), QStringLiteral("-"), QStringLiteral("+")});
    FillCombo(Combo1[kOptSignalList], config::OptSignalTexts(lang));
    const QStringList pttId = KeyTexts(lang, {kOffKey, 4080, 4081, 4082});
    FillCombo(Combo1[kDtmfPttIdList], pttId);
    FillCombo(Combo1[kFiveTonePttIdList], pttId);
    // The master and shown squelch lists start with the same items; RefreshSquelchList narrows the
    // shown one.
    FillCombo(Combo1[kSquelchMaster], config::SquelchTexts(lang));
    FillCombo(Combo1[kSquelchList], config::SquelchTexts(lang));
    FillCombo(Combo1[kAmList], {QStringLiteral("FM"), QStringLiteral("AM")});
    FillCombo(Combo1[kDisplayList],
              KeyTexts(lang, {1210, 1211, 1212, 1214, 1215, 1216, 1217, 1218, 1219, 1220}));
    FillCombo(Combo1[kBusyLockList],
              {lang(kOffKey), QStringLiteral("Repeater"), QStringLiteral("Busy")});
    FillCombo(Combo1[kScanAddList],
              {lang(kOffKey), QStringLiteral("Skip"), QStringLiteral("P Scan")});
    // Off, then 1 to 9, then two user entries: twelve items, each position being the stored
    // scrambler value.
    QStringList scrambler{lang(kOffKey)};
    for (int i = 1; i <= 9; ++i)
        scrambler << QString::number(i);
    for (const QChar user : {u'1', u'2'})
        scrambler << lang(kScramblerUserKey) + user;
    FillCombo(Combo1[kScramblerList], scrambler);

    // M1 to M16; DtmfId is the position, so 0 shows M1.
    QStringList dtmfIds;
    for (int i = 1; i <= 16; ++i)
        dtmfIds << QStringLiteral("M%1").arg(i);
    FillCombo(Combo4[0], dtmfIds);
    FillCombo(Combo4[1], config::TwoToneIdTexts(state_.CurConfig.Signal.TwoTone));
    FillCombo(Combo4[2], config::FiveToneIdTexts(state_.CurConfig.Signal.FiveTone));
    // Each stack shares one place; one of it shows at a time.
    Combo3[2]->setGeometry(Combo3[0]->geometry());
    Combo3[3]->setGeometry(Combo3[1]->geometry());
    Combo4[1]->setGeometry(Combo4[0]->geometry());
    Combo4[2]->setGeometry(Combo4[0]->geometry());
}

void FrmCHEdit::LoadChannel() {
    const int set = state_.CurChannelSet;
    int16_t& number = state_.Edit.CurChannelNo;
    config::ChannelRecord& edit = state_.EditChannel;
    bool names = true;
    switch (set) {
    case config::ChannelSet::Limit: {
        // Writing through the reference resets the state's own current channel number to 1 when it
        // lies past the limit set.
        if (number > config::kLimitChannels)
            number = 1;
        const config::ChannelRecord* limit = config::PageChannel(state_, set, number);
        // Only a record marked in use is copied; otherwise an empty channel with this number is
        // shown.
        edit = limit && limit->InUse == 1 ? *limit : config::NewEmptyChannel(number);
        break;
    }
    case config::ChannelSet::Hyper1:
    case config::ChannelSet::Hyper2:
        if (number > config::kHyperChannels)
            number = 1;
        // Hyper1 and Hyper2 map to 0 and 1.
        edit = config::GetHyperChannel(state_.CurConfig, number, set - config::ChannelSet::Hyper1);
        // Hyper channels hide the name boxes.
        names = false;
        break;
    default: {
        const config::ChannelRecord* stored = config::PageChannel(state_, set, number);
        // When PageChannel finds no record, an empty channel with this number is shown.
        edit = stored ? *stored : config::NewEmptyChannel(number);
        break;
    }
    }
    SetNameVisible(names);
    ShowChannelData();
}

void FrmCHEdit::SetNameVisible(bool visible) {
    Label1[2]->setVisible(visible);
    for (int i = kFirstNameBox; i < kFirstNameBox + kNameBoxes; ++i)
        Text1[i]->setVisible(visible);
}

void FrmCHEdit::ShowChannelData() {
    // r is the state's own record, so the power reset below changes it.
    config::ChannelRecord& r = state_.EditChannel;
    const config::FrequencyChecks checks(state_.Ranges, state_.Hyper, prompts_,
                                         config::LangLookupOf(state_.Language));
    // Every stack member is hidden first; the code below shows only those the record's types
    // choose.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             Combo3[0], Combo3[1], Combo3[2], Combo3[3], Combo4[0], Combo4[1], Combo4[2],
             Check2[0], Check2[1], Label2[kRelationList], Combo1[kRelationList],
             Combo1[kSquelchMaster], Label2[kSquelchMaster]})
        hidden->hide();
    // A stored value outside its list selects the first item.
    const auto select = [](QComboBox* list, int value) {
        SelectComboIndex(list, ItemIndex(list, value));
    };
    const QString rx = checks.Freq9ToText(r.RxFreq);
    Text1[kRxBox]->setText(rx);
    select(Combo2, r.ShiftDir);
    Text1[kOffsetBox]->setText(checks.Freq9ToShortText(r.TxOffset));
    // The transmit text is derived from the receive text just shown and the record.
    Text1[kTxBox]->setText(config::TxCellText(rx, r, checks));

    // The decoded name is cut at its first NUL and shown one character per box; a short name such
    // as "AB" fills two boxes and empties the rest.
    const QString name = config::CutAtNul(codec_.decode(r.Name.raw()));
    for (int i = 0; i < kNameBoxes; ++i)
        Text1[kFirstNameBox + i]->setText(i < name.size() ? name.mid(i, 1) : QString());
    select(Combo1[kStepList], r.Step);
    select(Combo1[kBandwidthList], r.Bandwidth);
    // A power above 3 is stored back as 0 before it is shown.
    if (r.TxPower > 3)
        r.TxPower = 0;
    select(Combo1[kPowerList], r.TxPower);
    select(Combo1[kOptSignalList], r.OptSignal);
    select(Combo1[kRxToneList], r.RxToneType);
    select(Combo1[kTxToneList], r.TxToneType);
    select(Combo1[kScramblerList], r.Scrambler);
    select(Combo1[kDtmfPttIdList], r.PttIdMode);
    select(Combo1[kBusyLockList], r.BusyLock);
    Check1->setChecked(r.TxInhibit == 1);
    Check4[0]->setChecked(r.Reverse == 1);
    Check4[1]->setChecked(r.Talkaround == 1);
    // The stored mode, chosen from what the channel offers with reverse and talkaround set.
    RefreshSquelchList();
    // r.Squelch is a master position; its text is looked up among the modes the shown list now
    // offers.
    Combo1[kSquelchList]->setCurrentText(
        FindComboText(Combo1[kSquelchList], ComboItem(Combo1[kSquelchMaster], r.Squelch)));
    Check5->setChecked(r.Compander == 1);
    select(Combo1[kScanAddList], r.ScanAdd);

    // Signalling 1 selects a DTMF ID by position; 2 and 3 show Combo4[1] or Combo4[2] and match
    // the stored number by text.
    switch (r.OptSignal) {
    case 1:
        Combo4[0]->show();
        Combo4[0]->setCurrentIndex(ItemIndex(Combo4[0], r.DtmfId));
        break;
    case 2:
    case 3: {
        QComboBox* ids = Combo4[r.OptSignal - 1];
        ids->show();
        const int id = r.OptSignal == 2 ? r.TwoToneId : r.FiveToneId;
        ids->setCurrentText(FindComboText(ids, QString::number(id)));
        break;
    }
    default:
        break;
    }
    // Shows the list the tone type chooses and selects the stored value in it; DCS also shows and
    // sets the invert box.
    const auto showTone = [](int type, QComboBox* ctcss, QComboBox* dcs, QCheckBox* invert,
                             int16_t ctcssIndex, int16_t dcsCode, int16_t inverted) {
        if (type == kToneCtcss) {
            ctcss->show();
            ctcss->setCurrentIndex(ItemIndex(ctcss, ctcssIndex));
        } else if (type == kToneDcs) {
            dcs->show();
            dcs->setCurrentIndex(ItemIndex(dcs, dcsCode));
            invert->show();
            invert->setChecked(inverted == 1);
        }
    };
    showTone(r.RxToneType, Combo3[0], Combo3[2], Check2[0], r.RxCtcss, r.RxDcs, r.RxDcsInvert);
    showTone(r.TxToneType, Combo3[1], Combo3[3], Check2[1], r.TxCtcss, r.TxDcs, r.TxDcsInvert);
    select(Combo1[kAmList], r.Am);
    Check7->setChecked(r.AmAuto == 1);
    // The custom tone is stored in tenths: 885 becomes 88.5 before formatting.
    Text3->setText(platform::FormatNumber(r.CustomCtcss / 10.0, u"#.0"));

    // By what the receive box shows: a record of zeros (an unused hyper channel) shows none.
    SetChannelInputEnabled(!Text1[kRxBox]->text().isEmpty());
}

void FrmCHEdit::RefreshSquelchList() {
    QComboBox* shown = Combo1[kSquelchList];
    QComboBox* master = Combo1[kSquelchMaster];
    // Remembers the current mode as a master position matched by text, with 0 when nothing is
    // selected.
    master->setCurrentIndex(shown->currentIndex() >= 0
                                ? platform::controls::ComboIndexOf(master, shown->currentText(), 0)
                                : 0);
    // With reverse checked the transmit tone type decides the offered modes, otherwise the receive
    // tone type.
    const int toneType = Check4[0]->isChecked() ? Combo1[kTxToneList]->currentIndex()
                                                : Combo1[kRxToneList]->currentIndex();
    const bool signalling = Combo1[kOptSignalList]->currentIndex() > 0;
    QStringList items;
    // OfferedSquelchModes gives master positions; their texts fill the shown list in that order.
    for (int mode : config::OfferedSquelchModes(toneType, signalling))
        items << master->itemText(mode);
    FillCombo(shown, items);
    // Selects the remembered mode again, by text, in the rebuilt list.
    shown->setCurrentText(FindComboText(shown, master->currentText()));
}

void FrmCHEdit::SetChannelInputEnabled(bool enabled) {
    // The receive box is not in this list, so it stays enabled and an emptied one can be filled
    // again.
    std::vector<QWidget*> controls{Text1[kTxBox], Combo2, Check1, Check4[0], Check4[1],
                                   Check5, Check7, Text3};
    // From the offset box through the last name box.
    for (int i = kOffsetBox; i < kFirstNameBox + kNameBoxes; ++i)
        controls.push_back(Text1[i]);
    // The hidden master list is left alone.
    for (const ListPlace& list : kLists)
        if (list.index != kSquelchMaster)
            controls.push_back(Combo1[list.index]);
    // Only the stack members now shown are switched.
    for (QWidget* w : std::initializer_list<QWidget*>{Combo3[0], Combo3[1], Combo3[2], Combo3[3],
                                                      Combo4[0], Combo4[1], Combo4[2], Check2[0],
                                                      Check2[1]})
        if (!w->isHidden())
            controls.push_back(w);
    for (QWidget* w : controls)
        w->setEnabled(enabled);
    // When disabled there is nothing more to adjust.
    if (!enabled)
        return;
    // Auto AM is open only while FM, position 0, is chosen.
    Check7->setEnabled(Combo1[kAmList]->currentIndex() == 0);
    Text1[kRxBox]->setEnabled(true);
    // The blanket enable above switched the AM list on; this narrows it to frequencies that allow
    // AM.
    CheckAmAllowed(Text1[kRxBox]->text());
}

void FrmCHEdit::CheckAmAllowed(const QString& rxText) {
    // A numeric receive text from 100 up to but not including 200 allows AM: "118.5" opens the
    // list, while "200" or "abc" closes it and puts it back on FM.
    constexpr double kAmLow = 100.0;
    constexpr double kAmHigh = 200.0;
    const double value = platform::ToDouble(rxText);
    if (platform::IsNumeric(rxText) && value >= kAmLow && value < kAmHigh) {
        Combo1[kAmList]->setEnabled(true);
        return;
    }
    Combo1[kAmList]->setEnabled(false);
    SelectComboIndex(Combo1[kAmList], 0);
}

void FrmCHEdit::Check4_Click(int index) {
    // Reverse and talkaround exclude each other; unchecking the other box fires its own handler as
    // well.
    if (Check4[index]->isChecked())
        Check4[1 - index]->setChecked(false);
    // Reverse changes which tone type the squelch modes follow.
    RefreshSquelchList();
}

// On a user's change of tone type the chosen list shows from its first item and the invert box
// starts unchecked.
void FrmCHEdit::ShowToneList(int typeList, QComboBox* ctcss, QComboBox* dcs, QCheckBox* invert) {
    for (QWidget* w : std::initializer_list<QWidget*>{ctcss, dcs, invert})
        w->hide();
    switch (Combo1[typeList]->currentIndex()) {
    case kToneCtcss:
        ctcss->show();
        ctcss->setCurrentIndex(0);
        break;
    case kToneDcs:
        dcs->show();
        dcs->setCurrentIndex(0);
        invert->show();
        invert->setEnabled(true);
        invert->setChecked(false);
        break;
    default:
        break;
    }
}

void FrmCHEdit::Combo1_Click(int index) {
    switch (index) {
    case kOptSignalList: {
        // Hides every ID list, then shows only the one for signalling 1, 2 or 3.
        for (QComboBox* ids : Combo4)
            ids->hide();
        const int kind = Combo1[kOptSignalList]->currentIndex();
        if (kind >= 1 && kind <= 3) {
            QComboBox* ids = Combo4[kind - 1];
            ids->show();
            ids->setEnabled(true);
            // The first ID, or no selection when the list is empty.
            ids->setCurrentIndex(ids->count() > 0 ? 0 : -1);
        }
        // Whether signalling is on changes the offered squelch modes.
        RefreshSquelchList();
        break;
    }
    case kRxToneList:
        RefreshSquelchList();
        ShowToneList(kRxToneList, Combo3[0], Combo3[2], Check2[0]);
        break;
    case kTxToneList:
        RefreshSquelchList();
        // Combo2 is enabled together with the channel inputs, so the transmit stack follows only
        // while a receive text is present.
        if (Combo2->isEnabled())
            ShowToneList(kTxToneList, Combo3[1], Combo3[3], Check2[1]);
        break;
    case kDtmfPttIdList:
        // DTMF and five-tone PTT ID exclude each other.
        if (Combo1[kDtmfPttIdList]->currentIndex() > 0)
            Combo1[kFiveTonePttIdList]->setCurrentIndex(0);
        break;
    case kFiveTonePttIdList:
        if (Combo1[kFiveTonePttIdList]->currentIndex() > 0)
            Combo1[kDtmfPttIdList]->setCurrentIndex(0);
        break;
    case kAmList:
        // The same rule as in SetChannelInputEnabled.
        Check7->setEnabled(Combo1[kAmList]->currentIndex() == 0);
        break;
    default:
        break;
    }
}

// An empty receive box disables the channel's other inputs.
void FrmCHEdit::Text1_Change0() {
    SetChannelInputEnabled(!Text1[kRxBox]->text().isEmpty());
}

void FrmCHEdit::Text3_LostFocus() { Text3->setText(config::CheckCtcssText(Text3->text())); }

// Reads the controls as positions or texts, with no checking here.
EditedChannel FrmCHEdit::EditedValues() const {
    const auto index = [](const QComboBox* list) {
        // A list with no selection reads as 0.
        return static_cast<int16_t>(std::max(list->currentIndex(), 0));
    };
    const auto number = [](const QComboBox* list) {
        // The shown text read as a number, 0 when it is not one.
        return static_cast<int16_t>(config::ValOrDefault(list->currentText(), 0));
    };
    EditedChannel e;
    e.Rx = Text1[kRxBox]->text();
    e.Tx = Text1[kTxBox]->text();
    for (int i = 0; i < kNameBoxes; ++i)
        e.NameBoxes[static_cast<std::size_t>(i)] = Text1[kFirstNameBox + i]->text();
    e.CustomCtcss = Text3->text();
    e.ShiftDir = index(Combo2);
    e.Step = index(Combo1[kStepList]);
    e.Bandwidth = index(Combo1[kBandwidthList]);
    e.TxPower = index(Combo1[kPowerList]);
    e.RxToneType = index(Combo1[kRxToneList]);
    e.TxToneType = index(Combo1[kTxToneList]);
    e.Scrambler = index(Combo1[kScramblerList]);
    e.PttIdMode = index(Combo1[kDtmfPttIdList]);
    // The shown squelch text mapped back to its master position, 0 when not found.
    e.Squelch = static_cast<int16_t>(platform::controls::ComboIndexOf(
        Combo1[kSquelchMaster], Combo1[kSquelchList]->currentText(), 0));
    e.BusyLock = index(Combo1[kBusyLockList]);
    e.ScanAdd = index(Combo1[kScanAddList]);
    e.Am = index(Combo1[kAmList]);
    e.OptSignal = index(Combo1[kOptSignalList]);
    e.RxCtcss = index(Combo3[0]);
    e.TxCtcss = index(Combo3[1]);
    e.RxDcs = index(Combo3[2]);
    e.TxDcs = index(Combo3[3]);
    e.DtmfId = index(Combo4[0]);
    e.TwoToneId = number(Combo4[1]);
    e.FiveToneId = number(Combo4[2]);
    e.TxInhibit = Check1->isChecked();
    e.RxDcsInvert = Check2[0]->isChecked();
    e.TxDcsInvert = Check2[1]->isChecked();
    e.Reverse = Check4[0]->isChecked();
    e.Talkaround = Check4[1]->isChecked();
    e.Compander = Check5->isChecked();
    e.AmAuto = Check7->isChecked();
    return e;
}

void FrmCHEdit::CommandOK_Click() {
    // The custom tone box is normalised here too, so the value read below never depends on the box
    // having lost focus.
    Text3->setText(config::CheckCtcssText(Text3->text()));
    switch (StoreEditedChannel(state_, prompts_, hooks_, codec_, EditedValues())) {
    case OkOutcome::Stored:
        // Only a stored channel closes the dialog.
        accept();
        break;
    case OkOutcome::BadNumber:
    case OkOutcome::RxNotNumber:
        // On a bad number the dialog stays open with focus on the receive box.
        Text1[kRxBox]->setFocus();
        break;
    }
}

// These readers guard their index: a bad index, or a list that was not made, gives an empty
// string.
QString FrmCHEdit::Label1Caption(int index) const {
    return index >= 0 && index < static_cast<int>(Label1.size()) ? Label1[index]->text()
                                                                  : QString();
}

QString FrmCHEdit::Label2Caption(int index) const {
    return index >= 0 && index < kCombo1Count && Label2[index] ? Label2[index]->text() : QString();
}

QString FrmCHEdit::Check4Caption(int index) const {
    return index >= 0 && index < 2 ? Check4[index]->text() : QString();
}

QString FrmCHEdit::Combo1Item(int list, int item) const {
    return list >= 0 && list < kCombo1Count && Combo1[list] ? ComboItem(Combo1[list], item)
                                                             : QString();
}

QString FrmCHEdit::Combo2Item(int item) const { return ComboItem(Combo2, item); }

}  // namespace channels
