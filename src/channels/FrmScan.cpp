/*
 * Edits the scan settings in a single-column dialog whose lists and start-tone box mirror a
 * ScanSettings record. The constructor builds each label and list pair from the key table and
 * hides the scan-type, wait-time and master revert lists. It then loads the captions, list
 * contents and layout, copies the record into the working copy edit_, and shows it. The revert
 * list offers only the master revert choices the priority mode allows, and each shown choice maps
 * back to its master position by its text. Showing writes edit_ back to the record, and OK reads
 * every list into edit_ before storing it and accepting.
 */
#include "channels/FrmScan.h"

#include "channels/scan_lists.h"
#include "config/code_text.h"
#include "config/form_language.h"
#include "config/ui_language.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/combo_list.h"
#include "platform/controls/labelled_column.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <initializer_list>
#include <vector>

namespace channels {

using platform::controls::ComboIndexOf;
using platform::controls::ComboItem;
using platform::controls::FindComboText;

namespace {

// Indexes into Label1 and Combo1. Indexes 3 and 5 have no entry in kLabelKeys, so the constructor
// never creates a label or list for them.
constexpr int kGroupList1 = 3;  // group lists of the priority channels: not built
constexpr int kGroupList2 = 5;
constexpr int kPriority1List = 2;
constexpr int kPriority2List = 4;
constexpr int kRevertList = 6;
constexpr int kScanTypeList = 11;
constexpr int kWaitTimeList = 12;
constexpr int kLabelGapTwips = 100;

// language keys OTHER: 2402-2412
struct LabelKey {
    int index;
    int key;
};
constexpr LabelKey kLabelKeys[] = {{0, 2402},  {1, 2403},  {2, 2404},  {4, 2405},
                                   {6, 2406},  {7, 2407},  {8, 2408},  {9, 2409},
                                   {10, 2410}, {11, 2411}, {12, 2412}};

// Keeps loops over every list index away from the two group lists the constructor skips.
bool IsBuilt(int index) { return index != kGroupList1 && index != kGroupList2; }

}  // namespace

FrmScan::FrmScan(config::ScanSettings& scan, const config::ChannelArray& table,
                 int channelCount, const config::UiLanguage& language, QWidget* parent)
    : QDialog(parent),
      scan_(scan),
      edit_(scan),
      table_(table),
      channelCount_(channelCount),
      language_(language) {
    setObjectName(QStringLiteral("FrmScan"));
    setProperty(config::kTagProperty, 2400);
    const auto frame = platform::controls::MakeColumnDialog(*this);
    column_ = frame.column;
    connect(frame.buttons.ok, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    for (const LabelKey& label : kLabelKeys) {
        Label1[label.index] = new QLabel(column_);
        Label1[label.index]->setObjectName(QStringLiteral("Label1_%1").arg(label.index));
        Label1[label.index]->setProperty(config::kTagProperty, label.key);
        auto* list = new QComboBox(column_);
        list->setObjectName(QStringLiteral("Combo1_%1").arg(label.index));
        Label1[label.index]->setBuddy(list);
        Combo1[label.index] = list;
        // Connected to activated, which Qt emits for user choices but not for setCurrentText, so
        // the plain setCurrentText calls in ShowData don't run Combo1_Click.
        connect(list, &QComboBox::activated, this, [this, i = label.index] { Combo1_Click(i); });
    }
    Combo2 = new QComboBox(column_);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Check1 = new QCheckBox(column_);
    Check1->setObjectName(QStringLiteral("Check1"));
    // 2413 continues the label keys 2402-2412 as the start-tone box's key.
    Check1->setProperty(config::kTagProperty, 2413);
    // Scan type, wait time and the master list Combo2 are filled but never shown. Combo2 only
    // supplies the texts and positions for the revert list.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Label1[kScanTypeList], Label1[kWaitTimeList],
                                         Combo1[kScanTypeList], Combo1[kWaitTimeList], Combo2})
        hidden->hide();

    Form_Load();
}

void FrmScan::Form_Load() {
    InitCaptions();
    InitComboLists();
    ArrangeControls();
    // edit_ is the working copy that every handler changes. scan_ is written only at the end of
    // ShowData and in CommandOK_Click.
    edit_ = scan_;
    ShowData();
}

void FrmScan::InitCaptions() {
    config::ApplyFormLanguage(this, language_);
    config::SetOkCancelCaptions(this, language_);
}

void FrmScan::InitComboLists() {
    using platform::controls::FillCombo;
    FillCombo(Combo1[0], ScanModeTexts(language_));
    FillCombo(Combo1[1], PriorityModeTexts(language_));
    const QStringList channels = config::SortedChannelNumberTexts(table_, channelCount_);
    FillCombo(Combo1[kPriority1List], channels);
    FillCombo(Combo1[kPriority2List], channels);
    FillCombo(Combo2, RevertMasterTexts(language_));
    FillCombo(Combo1[7], TenthSecondTexts(5));
    FillCombo(Combo1[8], TenthSecondTexts(5));
    FillCombo(Combo1[9], TenthSecondTexts(1));
    FillCombo(Combo1[10], TenthSecondTexts(1));
    FillCombo(Combo1[kScanTypeList], ScanTypeTexts(language_));
    FillCombo(Combo1[kWaitTimeList], WaitTimeTexts());
}

// One column in the order of the record, the start tone below the lists. The revert list
// is as wide as the longest revert choice, whichever subset it shows.
void FrmScan::ArrangeControls() {
    std::vector<platform::controls::LabelledRow> rows;
    for (const LabelKey& label : kLabelKeys)
        rows.push_back({Label1[label.index], Combo1[label.index]});
    rows.push_back({nullptr, Check1});
    const QSize size = platform::controls::PlaceLabelledColumn(rows, QPoint(0, 0), kLabelGapTwips,
                                                               Combo2->sizeHint().width());
    column_->setFixedSize(size);
}

void FrmScan::ShowData() {
    Combo1[0]->setCurrentText(ComboItem(Combo1[0], edit_.ScanMode));
    SetScanEnabled();
    // Runs the priority-mode handler: the revert list and the revert choice follow the mode.
    platform::controls::SelectComboText(Combo1[1], ComboItem(Combo1[1], edit_.PriorityMode));
    // In int: a damaged reference such as 32767 names no channel and shows the lowest one.
    Combo1[kPriority1List]->setCurrentText(
        FindComboText(Combo1[kPriority1List], QString::number(int{edit_.Priority1} + 1)));
    Combo1[kPriority2List]->setCurrentText(
        FindComboText(Combo1[kPriority2List], QString::number(int{edit_.Priority2} + 1)));
    // Both priority lists start disabled. InitRevertList enables the ones the mode uses, and the
    // final SetScanEnabled, when it finds states for both modes, sets them again.
    Combo1[kPriority1List]->setEnabled(false);
    Combo1[kPriority2List]->setEnabled(false);
    InitRevertList();
    Combo1[kRevertList]->setCurrentText(ComboItem(Combo2, edit_.Revert));
    Combo1[7]->setCurrentText(ComboItem(Combo1[7], edit_.HangA));
    Combo1[8]->setCurrentText(ComboItem(Combo1[8], edit_.HangB));
    Combo1[9]->setCurrentText(ComboItem(Combo1[9], edit_.RxResume));
    Combo1[10]->setCurrentText(ComboItem(Combo1[10], edit_.TxResume));
    Combo1[kScanTypeList]->setCurrentText(ComboItem(Combo1[kScanTypeList], edit_.ScanType));
    Combo1[kWaitTimeList]->setCurrentText(
        ComboItem(Combo1[kWaitTimeList], edit_.WaitCount - kWaitTimeFirstValue));
    // Any start tone other than 0 or 1 becomes 0, so a stored 5 shows a clear box and is kept as
    // 0.
    if (edit_.StartTone > 1)
        edit_.StartTone = 0;
    Check1->setChecked(edit_.StartTone == 1);
    SetScanEnabled();
    // Writes the normalised copy back even if the dialog is then cancelled, so a start tone of 5
    // is already 0 in the record and the revert already follows the priority mode.
    scan_ = edit_;
}

void FrmScan::InitRevertList() {
    // revertItems are positions in Combo2, and the revert list gets their texts in that order.
    // This step only enables priority lists and never disables them.
    const PriorityModeUse use = PriorityModeUseOf(Combo1[1]->currentIndex());
    QStringList items;
    for (const int master : use.revertItems)
        items << Combo2->itemText(master);
    platform::controls::FillCombo(Combo1[kRevertList], items);
    if (use.priority1)
        Combo1[kPriority1List]->setEnabled(true);
    if (use.priority2)
        Combo1[kPriority2List]->setEnabled(true);
}

// The master position of the revert choice shown, found by its text; 0 when none is shown.
uint8_t FrmScan::ShownRevert() const {
    // Example: with revertItems {0, 2}, the revert list's second item is Combo2's item 2, so this
    // returns 2.
    return static_cast<uint8_t>(ComboIndexOf(Combo2, Combo1[kRevertList]->currentText(), 0));
}

void FrmScan::SetScanEnabled() {
    const auto states = ScanEnabledStatesOf(Combo1[0]->currentIndex(), Combo1[1]->currentIndex());
    // With no states for the two modes, every control keeps the enabled state it had.
    if (!states)
        return;
    // Starts at 1, so the scan-mode list always stays editable. The loop sets the priority lists
    // too, but the two lines after it override them.
    for (int i = 1; i < kListCount; ++i)
        if (IsBuilt(i))
            Combo1[i]->setEnabled(states->settings);
    Check1->setEnabled(states->settings);
    Combo1[kPriority1List]->setEnabled(states->priority1);
    Combo1[kPriority2List]->setEnabled(states->priority2);
}

void FrmScan::Combo1_Click(int index) {
    switch (index) {
    case 0:
        SetScanEnabled();
        break;
    case 1:
        // The revert choice survives a change of mode that allows it and otherwise falls
        // back to the first choice for good.
        InitRevertList();
        SetScanEnabled();
        Combo1[kRevertList]->setCurrentText(
            FindComboText(Combo1[kRevertList], ComboItem(Combo2, edit_.Revert)));
        // The revert is read back from what is now shown, so the fallback choice also lands in
        // edit_.
        edit_.Revert = ShownRevert();
        break;
    case kRevertList:
        edit_.Revert = ShownRevert();
        break;
    default:
        break;
    }
}

// Disabled lists are stored like enabled ones.
void FrmScan::CommandOK_Click() {
    const auto indexOf = [this](int list) {
        return static_cast<uint8_t>(Combo1[list]->currentIndex());
    };
    const auto channelOf = [this](int list) {
        // The lists hold one-based channel numbers, so the text "12" stores 11. Text that isn't a
        // number takes the default 1 and stores 0.
        return static_cast<int16_t>(config::ValOrDefault(Combo1[list]->currentText(), 1) - 1);
    };
    edit_.ScanMode = indexOf(0);
    edit_.PriorityMode = indexOf(1);
    edit_.Priority1 = channelOf(kPriority1List);
    edit_.Priority2 = channelOf(kPriority2List);
    edit_.Revert = ShownRevert();
    edit_.HangA = indexOf(7);
    edit_.HangB = indexOf(8);
    edit_.RxResume = indexOf(9);
    edit_.TxResume = indexOf(10);
    edit_.ScanType = indexOf(kScanTypeList);
    // Undoes ShowData's offset by adding kWaitTimeFirstValue back to the shown index.
    edit_.WaitCount =
        static_cast<uint8_t>(Combo1[kWaitTimeList]->currentIndex() + kWaitTimeFirstValue);
    edit_.StartTone = Check1->isChecked() ? 1 : 0;
    // The record gets every field read here, including a revert choice made earlier through the
    // revert list.
    scan_ = edit_;
    accept();
}

}  // namespace channels
