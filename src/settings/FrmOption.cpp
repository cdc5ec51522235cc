/*
 * Builds the function settings dialog, which edits a working copy of the option block plus the
 * beep volume and external speaker held by reference. The constructor creates every control, tags
 * labels and check boxes with language keys, sets the tab order and runs Form_Load: captions and
 * list items first, then the layout sized from them, then ShowOptionData fills the controls before
 * LoadDone lets list clicks through. List and check clicks write into OptionWork; OK converts the
 * text boxes, rewrites the one-bit fields from the controls and copies everything back. The
 * accessors report what the loaded dialog shows.
 */
#include "settings/FrmOption.h"

#include "config/code_text.h"
#include "config/form_language.h"
#include "config/ui_language.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/combo_list.h"
#include "platform/controls/focus_moves.h"
#include "platform/controls/input_filter.h"
#include "platform/controls/label_placement.h"
#include "platform/controls/labelled_column.h"
#include "platform/text_codec.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace settings {

namespace {

using platform::controls::LabelledRow;

// Converted with TwipsToPixels before use; the three constants below are added to pixel
// coordinates as they are.
constexpr int kLabelGapTwips = 30;
constexpr int kColumnGap = 24;
constexpr int kRowGap = 12;
constexpr int kBoxSpacing = 2;

// language keys OTHER: 1701-1725, 1730-1738, 1740-1742, 1744, 1745, 8010-8013
constexpr int kWindowKey = 1701;
constexpr int kPowerOnTextKey = 1742;
constexpr int kPasswordKey = 1741;
constexpr int kPasswordOnKey = 1740;
constexpr int kFirstCheck1Key = 1730;
constexpr int kFirstScramblerKey = 1744;
// One character per power-on box; the boxes move the focus on after it.
constexpr int kTextBoxLength = 1;
constexpr int kPasswordLength = 7;
constexpr int kScramblerLength = 4;

// The caption key of Label1(i); Label1(18) has none.
int Label1Key(int i) {
    // Worked keys: i 0 gives 1702, i 17 gives 1719, i 19 gives 1720 (18 is skipped), i 24 gives
    // 1725, i 25 gives 8010 and i 28 gives 8013, matching the key ranges listed above.
    if (i <= 17)
        return 1702 + i;
    if (i <= 24)
        return 1701 + i;
    return 7985 + i;
}

// The columns of lists from the top; Combo1(18) stands beside Combo1(0).
constexpr int kLeftColumn[] = {0, 1, 2, 3, 4, 5, 25, 26, 27, 6, 7, 8, 9, 24, 10, 11, 13, 14, 15, 16};
constexpr int kRightLists[] = {28, 17, 19, 20, 21, 22, 23};
// The frame's boxes from the top; the others are hidden.
constexpr int kFrameChecks[] = {1, 6, 8, 7};
constexpr int kHiddenChecks[] = {0, 2, 3, 4, 5};

QLabel* NamedLabel(QWidget* parent, const QString& name, int key) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // No caption is set here; the label only carries its key under config::kTagProperty.
    label->setProperty(config::kTagProperty, key);
    return label;
}

QLineEdit* NamedBox(QWidget* parent, const QString& name, platform::controls::InputRules rules) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    platform::controls::InstallInputFilter(box, std::move(rules));
    return box;
}

// 1 or 0, the form the block's check fields are given.
int Checked(const QCheckBox* box) { return box->isChecked() ? 1 : 0; }

}  // namespace

// The references are kept for OK; OptionWork starts as a copy of the block and is reset from it on
// every load.
FrmOption::FrmOption(config::OptionSettings& option, int16_t& beepVolume,
                     int16_t& externalSpeaker, const config::UiLanguage& language,
                     const platform::TextCodec& codec, QWidget* parent)
    : QDialog(parent),
      option_(option),
      beepVolume_(beepVolume),
      externalSpeaker_(externalSpeaker),
      language_(language),
      codec_(codec),
      OptionWork(option) {
    using namespace platform::controls;
    setObjectName(QStringLiteral("FrmOption"));
    setProperty(config::kTagProperty, kWindowKey);
    const auto frame = MakeColumnDialog(*this);
    body_ = frame.column;
    // Only OK is wired here; edits reach option_, beepVolume_ and externalSpeaker_ only through
    // CommandOK_Click.
    connect(frame.buttons.ok, &QPushButton::clicked, this, [this] { CommandOK_Click(); });

    Label2 = NamedLabel(body_, QStringLiteral("Label2"), kPowerOnTextKey);
    for (int i = 0; i < kPowerOnBoxes; ++i) {
        Text1[i] = NamedBox(body_, QStringLiteral("Text1_%1").arg(i),
                            {.accept = NameChar, .maxLength = kTextBoxLength,
                             .moveOnAfterChar = true});
        Text1[i]->setAlignment(Qt::AlignCenter);
        // Boxes from kShownPowerOnBoxes on are hidden, yet they are still loaded and stored like
        // the shown ones.
        Text1[i]->setHidden(i >= kShownPowerOnBoxes);
    }
    Label2->setBuddy(Text1[0]);

    for (int i = 0; i < kOptionLists; ++i) {
        Label1[i] = new QLabel(body_);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        // The display sub-mode list has no caption key; its label is hidden and the list is placed
        // beside the display-mode list.
        if (i != kDisplaySubModeList)
            Label1[i]->setProperty(config::kTagProperty, Label1Key(i));
        Combo1[i] = new QComboBox(body_);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Label1[i]->setBuddy(Combo1[i]);
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    }
    Label1[kDisplaySubModeList]->hide();
    Label1[kArtsAlarmList]->hide();
    // The ARTS alarm list is hidden but still filled and loaded.
    Combo1[kArtsAlarmList]->hide();

    for (int i = 0; i < kScramblerBoxes; ++i) {
        Label5[i] = NamedLabel(body_, QStringLiteral("Label5_%1").arg(i), kFirstScramblerKey + i);
        Text4[i] = NamedBox(body_, QStringLiteral("Text4_%1").arg(i),
                            {.accept = DigitChar, .maxLength = kScramblerLength});
        Label5[i]->setBuddy(Text4[i]);
    }
    Check2 = new QCheckBox(body_);
    Check2->setObjectName(QStringLiteral("Check2"));
    Check2->setProperty(config::kTagProperty, kPasswordOnKey);
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    Label3 = NamedLabel(body_, QStringLiteral("Label3"), kPasswordKey);
    Text2 = NamedBox(body_, QStringLiteral("Text2"),
                     {.accept = DigitChar, .maxLength = kPasswordLength});
    Label3->setBuddy(Text2);

    Frame1 = new QGroupBox(body_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frameColumn = new QVBoxLayout(Frame1);
    for (int k = 0; k < kOptionChecks; ++k) {
        Check1[k] = new QCheckBox(Frame1);
        Check1[k]->setObjectName(QStringLiteral("Check1_%1").arg(k));
        Check1[k]->setProperty(config::kTagProperty, kFirstCheck1Key + k);
        connect(Check1[k], &QCheckBox::toggled, this, [this, k] { Check1_Click(k); });
    }
    for (int k : kFrameChecks)
        frameColumn->addWidget(Check1[k]);
    for (int k : kHiddenChecks)
        Check1[k]->hide();
    // The order uses only the widgets, not their geometry, so it can be set before Form_Load.
    SetTabOrder();
    Form_Load();
}

void FrmOption::Form_Load() {
    // While false, Combo1_Click ignores selections, so loading cannot write list positions into
    // OptionWork.
    LoadDone = false;
    InitCaptions();
    InitComboLists();
    // Must follow InitCaptions and InitComboLists, because the layout is sized from the captions'
    // and lists' size hints.
    ArrangeControls();
    ShowOptionData();
    LoadDone = true;
}

void FrmOption::InitCaptions() {
    config::ApplyFormLanguage(this, language_);
    config::SetOkCancelCaptions(this, language_);
}

void FrmOption::InitComboLists() {
    for (int i = 0; i < kOptionLists; ++i)
        platform::controls::FillCombo(Combo1[i], OptionListItems(i, language_));
}

// The power-on boxes along the top; below them two columns of labelled lists, the
// scrambler and password boxes and the frame of check boxes closing the right one. The
// password box takes its room whether or not it is shown.
void FrmOption::ArrangeControls() {
    using platform::controls::PlaceLabelBefore;
    using platform::controls::PlaceLabelledColumn;
    const int gap = platform::TwipsToPixels(kLabelGapTwips);

    const int boxHeight = Text1[0]->sizeHint().height();
    // Each power-on box is twice the width of a "W".
    const int boxWidth = Text1[0]->fontMetrics().horizontalAdvance(u'W') * 2;
    const int firstBox = Label2->sizeHint().width() + gap;
    for (int i = 0; i < kPowerOnBoxes; ++i)
        Text1[i]->setGeometry(firstBox + i * (boxWidth + kBoxSpacing), 0, boxWidth, boxHeight);
    Label2->setGeometry(0, 0, 0, boxHeight);
    PlaceLabelBefore(Label2, Text1[0], kLabelGapTwips);
    // The list columns start one row gap below the power-on boxes.
    const int top = boxHeight + kRowGap;

    std::vector<LabelledRow> left;
    for (int i : kLeftColumn)
        left.push_back({Label1[i], Combo1[i]});
    const QSize leftSize = PlaceLabelledColumn(left, QPoint(0, top), kLabelGapTwips);
    QComboBox* subMode = Combo1[kDisplaySubModeList];
    // Read after PlaceLabelledColumn, which gives the display-mode list its geometry; the sub-mode
    // list, absent from kLeftColumn, is set on that row just right of it.
    const QRect mode = Combo1[kDisplayModeList]->geometry();
    subMode->setGeometry(mode.right() + 1 + gap, mode.y(), subMode->sizeHint().width(),
                         mode.height());
    // The right column clears both the left column and the sub-mode list: a 300-pixel-wide column
    // and a sub-mode list whose right() is 340 give max(300, 341) + 24 = 365.
    const int rightLeft = std::max(leftSize.width(), subMode->geometry().right() + 1) + kColumnGap;

    std::vector<LabelledRow> right;
    for (int i : kRightLists)
        right.push_back({Label1[i], Combo1[i]});
    for (int i = 0; i < kScramblerBoxes; ++i)
        right.push_back({Label5[i], Text4[i]});
    // A null label marks a row with no caption.
    right.push_back({nullptr, Check2});
    right.push_back({Label3, Text2});
    right.push_back({nullptr, Frame1});
    const QSize rightSize = PlaceLabelledColumn(right, QPoint(rightLeft, top), kLabelGapTwips);

    // The dialog is as wide as the right column or the last shown power-on box, whichever reaches
    // further.
    const int width = std::max(rightLeft + rightSize.width(),
                               Text1[kShownPowerOnBoxes - 1]->geometry().right() + 1);
    body_->setFixedSize(width, top + std::max(leftSize.height(), rightSize.height()));
}

// Tab moves through the power-on boxes, the lists and boxes of both columns and the
// check boxes, then the buttons, and last the colour lists, the external speaker and
// the beep volume.
void FrmOption::SetTabOrder() {
    // Only the shown power-on boxes take part.
    std::vector<QWidget*> order(Text1.begin(), Text1.begin() + kShownPowerOnBoxes);
    for (int i : {0, 18, 1, 2, 3, 4, 5, 6, 7, 8, 9, 24, 10, 11, 13, 14, 15, 16, 17, 19, 20, 21,
                  22, 23})
        order.push_back(Combo1[i]);
    // The buttons are looked up by their object names.
    order.insert(order.end(), {Text4[0], Text4[1], Check2, Text2, Check1[1], Check1[6],
                               Check1[7], findChild<QPushButton*>(QStringLiteral("CommandOK")),
                               findChild<QPushButton*>(QStringLiteral("CommandCancel")),
                               Combo1[25], Combo1[26], Combo1[27], Check1[8], Combo1[28]});
    // Each widget is chained to the one before it, so Tab runs exactly in the vector's order.
    for (std::size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void FrmOption::ShowOptionData() {
    using platform::controls::ComboItem;
    // Each load starts from the stored block, dropping edits made to the copy before.
    OptionWork = option_;
    // Quiet selections: a value outside its list shows the first item and stays as stored.
    const auto show = [this](int list) {
        Combo1[list]->setCurrentText(
            ComboItem(Combo1[list], OptionListPosition(OptionWork, beepVolume_, list)));
    };
    show(kDisplayModeList);
    // The sub-mode list is selected before its visibility is decided from the display-mode list.
    show(kDisplaySubModeList);
    Combo1[kDisplaySubModeList]->setVisible(Combo1[kDisplayModeList]->currentIndex() ==
                                            kChannelDisplayMode);
    for (int i = 0; i < kOptionLists; ++i)
        if (i != kDisplayModeList && i != kDisplaySubModeList)
            show(i);

    // A damaged field other than 0 or 1 shows ticked.
    Check1[kExternalSpeakerCheck]->setChecked(externalSpeaker_ != 0);
    // Where setChecked changes a box's state, toggled runs Check1_Click, which writes that state
    // as 0 or 1 into OptionWork.
    for (int k = 0; k < kExternalSpeakerCheck; ++k)
        Check1[k]->setChecked(OptionCheckField(OptionWork, k) != 0);
    Check2->setChecked(OptionWork.Item[config::OptionItem::PowerOnPasswordOn] != 0);

    // The password bytes end at the first NUL and are decoded with the record codec.
    Text2->setText(codec_.decode(config::CutAtNul(OptionWork.PowerOnPassword.raw())));
    const int32_t stored[kScramblerBoxes] = {OptionWork.CustomScramble1, OptionWork.CustomScramble2};
    for (int i = 0; i < kScramblerBoxes; ++i) {
        Text4[i]->setText(QString::number(ScramblerHz(stored[i])));
        // Kept so that OK can tell whether the box was edited.
        loadedScrambler_[i] = Text4[i]->text();
    }
    loadedPowerOnText_ = PowerOnTextBytes(OptionWork);
    for (int i = 0; i < kPowerOnBoxes; ++i) {
        const char byte = loadedPowerOnText_.at(i);
        // A space byte shows as an empty box; any other byte is decoded on its own.
        Text1[i]->setText(byte == ' ' ? QString() : codec_.decode(QByteArray(1, byte)));
        loadedPowerOnBox_[i] = Text1[i]->text();
    }
    // Called directly because toggled does not fire when the loaded state equals the current one,
    // which would leave the password row's visibility unset.
    EnablePassWord(static_cast<int16_t>(Checked(Check2)));
}

void FrmOption::EnablePassWord(int16_t value) {
    Label3->setVisible(value == 1);
    Text2->setVisible(value == 1);
}

void FrmOption::Combo1_Click(int index) {
    if (!LoadDone)
        return;
    const int position = Combo1[index]->currentIndex();
    if (index == kDisplayModeList) {
        QComboBox* subMode = Combo1[kDisplaySubModeList];
        // Leaving the channel display mode resets the sub-mode list to its first item and hides
        // it.
        if (position != kChannelDisplayMode)
            platform::controls::SelectComboIndex(subMode, 0);
        subMode->setVisible(position == kChannelDisplayMode);
    }
    // The long-press list stores a time derived from the position; other lists store the position
    // itself, and a list with no field in the block stores nothing here.
    if (index == kLongPressList)
        OptionWork.Item[config::OptionItem::LongPressTime] = LongPressTimeOf(position);
    else if (int16_t* field = OptionListField(OptionWork, index))
        *field = static_cast<int16_t>(position);
}

// Runs while loading too; each state it reports then is the one just loaded.
void FrmOption::Check1_Click(int index) {
    // Check boxes from kExternalSpeakerCheck on have no field in the block; the external speaker
    // is written only on OK.
    if (index < kExternalSpeakerCheck)
        OptionCheckField(OptionWork, index) = static_cast<int16_t>(Checked(Check1[index]));
}

void FrmOption::Check2_Click() { EnablePassWord(static_cast<int16_t>(Checked(Check2))); }

// A scrambler box left as loaded keeps its stored value: the conversion to Hz and back
// does not return every value it came from.
int32_t FrmOption::ScramblerToStore(int box, int32_t stored) const {
    const QString text = Text4[box]->text();
    // A box loaded as "1000" and still showing "1000" returns the stored raw value unchanged,
    // whatever ScramblerRaw would make of "1000".
    return text == loadedScrambler_[box] ? stored : ScramblerRaw(text);
}

// One byte a box, a space for an empty one; a box left as loaded keeps its stored byte.
QByteArray FrmOption::PowerOnTextToStore() const {
    QByteArray text;
    for (int i = 0; i < kPowerOnBoxes; ++i) {
        const QString shown = Text1[i]->text();
        if (shown == loadedPowerOnBox_[i]) {
            text += loadedPowerOnText_.at(i);
            continue;
        }
        const QByteArray typed = codec_.encode(shown).bytes;
        // An edited box stores the first byte of its encoded text, or a space when emptied.
        text += typed.isEmpty() ? ' ' : typed.at(0);
    }
    return text;
}

void FrmOption::CommandOK_Click() {
    using config::OptionItem::PowerOnPasswordOn;
    // The text boxes are converted only here; their edits never reach OptionWork before OK.
    OptionWork.CustomScramble1 = ScramblerToStore(0, OptionWork.CustomScramble1);
    OptionWork.CustomScramble2 = ScramblerToStore(1, OptionWork.CustomScramble2);
    OptionWork.Item[PowerOnPasswordOn] = static_cast<int16_t>(Checked(Check2));
    OptionWork.PowerOnPassword = PasswordField(codec_.encode(Text2->text()).bytes);
    OptionWork.PowerOnText.assign(PowerOnTextToStore(), config::TextFill::SpaceFilled);
    // The radio keeps these fields in one bit each: store what the controls show, so a
    // damaged value, even behind a hidden control, cannot reach the radio's encoder.
    for (int k = 0; k < kExternalSpeakerCheck; ++k)
        OptionCheckField(OptionWork, k) = static_cast<int16_t>(Checked(Check1[k]));
    for (int i = 0; i < kOptionLists; ++i)
        if (IsOneBitList(i))
            *OptionListField(OptionWork, i) = static_cast<int16_t>(Combo1[i]->currentIndex());
    // currentIndex is -1 for a list with no selection; that stores 0.
    beepVolume_ = static_cast<int16_t>(std::max(0, Combo1[kBeepVolumeList]->currentIndex()));
    externalSpeaker_ = static_cast<int16_t>(Checked(Check1[kExternalSpeakerCheck]));
    // The working copy reaches the caller's block only here; closing the dialog any other way
    // leaves the block as it was.
    option_ = OptionWork;
    accept();
}

QString FrmOption::Caption() const { return windowTitle(); }

QString FrmOption::Label1Caption(int index) const {
    // An out-of-range index gives the empty text instead of reading past the arrays.
    return index >= 0 && index < kOptionLists ? Label1[index]->text() : QString();
}

QString FrmOption::Label2Caption() const { return Label2->text(); }

QString FrmOption::Check1Caption(int index) const {
    return index >= 0 && index < kOptionChecks ? Check1[index]->text() : QString();
}

QString FrmOption::Combo1Text(int index) const {
    return index >= 0 && index < kOptionLists ? Combo1[index]->currentText() : QString();
}

int FrmOption::Combo1Index(int index) const {
    return index >= 0 && index < kOptionLists ? Combo1[index]->currentIndex() : -1;
}

int FrmOption::Check1Value(int index) const {
    return index >= 0 && index < kOptionChecks ? Checked(Check1[index]) : 0;
}

QString FrmOption::Text1Text(int index) const {
    return index >= 0 && index < kPowerOnBoxes ? Text1[index]->text() : QString();
}

}  // namespace settings
