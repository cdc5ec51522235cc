/*
 * Builds and runs the alert dialog. The constructor creates ten labelled lists, with the group
 * list built only as a hidden label, and the hidden lone-worker group. Form_Load then sets the
 * captions, fills the lists, places them in one column, loads edit_ from the alert block and shows
 * it. Combo1_Click enables or disables lists by the chosen alarm mode and channel selection, and
 * refills the code list when the code type changes. Only CommandOK_Click writes the alert block,
 * after reading every list back into edit_. The getters at the end return what the loaded dialog
 * shows.
 */
#include "settings/FrmAlert.h"

#include "config/code_text.h"
#include "config/form_language.h"
#include "config/ui_language.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/combo_list.h"
#include "platform/controls/labelled_column.h"
#include "settings/alert_lists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <vector>

namespace settings {

using platform::controls::ComboItem;
using platform::controls::FindComboText;
using platform::controls::SelectComboText;

namespace {

// Indexes into Label1 and Combo1; Label1(i) carries the language key kFirstLabel1Key + i, so 2602
// to 2611.
constexpr int kAlarmModeList = 0;
constexpr int kCodeTypeList = 1;
constexpr int kCodeList = 2;
constexpr int kAlarmTimeList = 3;
constexpr int kTxTimeList = 4;
constexpr int kRxTimeList = 5;
constexpr int kChannelSelectList = 6;
constexpr int kGroupList = 7;  // the emergency channel group: not built
constexpr int kChannelList = 8;
constexpr int kCycleList = 9;
constexpr int kLabelGapTwips = 100;
// Time lists run from 1 to 255 seconds, the pre-alert list from 1 to 254 and the lone-work list
// from 5 to 255.
constexpr int kMaxSeconds = 255;
constexpr int kLastPreAlertSeconds = 254;
constexpr int kFirstLoneWorkSeconds = 5;

// language keys OTHER: 2602-2611
constexpr int kFirstLabel1Key = 2602;

}  // namespace

FrmAlert::FrmAlert(config::AlertSettings& alert, const config::DtmfSettings& dtmf,
                   const config::FiveToneSettings& fiveTone, const config::ChannelArray& table,
                   int channelCount, const config::UiLanguage& language, QWidget* parent)
    : QDialog(parent),
      alert_(alert),
      edit_(alert),
      dtmf_(dtmf),
      fiveTone_(fiveTone),
      table_(table),
      channelCount_(channelCount),
      language_(language) {
    setObjectName(QStringLiteral("FrmAlert"));
    setProperty(config::kTagProperty, 2600);
    const auto frame = platform::controls::MakeColumnDialog(*this);
    column_ = frame.column;
    connect(frame.buttons.ok, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    for (int i = 0; i < kLabel1Count; ++i) {
        Label1[i] = new QLabel(column_);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setProperty(config::kTagProperty, kFirstLabel1Key + i);
        // Combo1[kGroupList] stays null, so every later loop or getter over Combo1 must check for
        // null; ArrangeControls and Combo1Text do.
        if (i == kGroupList) {
            Label1[i]->hide();
            continue;
        }
        Combo1[i] = new QComboBox(column_);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Label1[i]->setBuddy(Combo1[i]);
        // activated is emitted only on a user choice, not on the setCurrentText calls in ShowData,
        // so loading the values never runs Combo1_Click.
        connect(Combo1[i], &QComboBox::activated, this, [this, i] { Combo1_Click(i); });
    }

    Frame1 = new QGroupBox(column_);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setProperty(config::kTagProperty, 2612);
    Frame1->hide();
    Check1 = new QCheckBox(Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setProperty(config::kTagProperty, 2613);
    // toggled fires only when the state changes, which is why ShowData also calls Check1_Click
    // directly after setChecked.
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    for (int i = 0; i < kLabel2Count; ++i) {
        Label2[i] = new QLabel(Frame1);
        Label2[i]->setObjectName(QStringLiteral("Label2_%1").arg(i));
        Combo2[i] = new QComboBox(Frame1);
        Combo2[i]->setObjectName(QStringLiteral("Combo2_%1").arg(i));
        Label2[i]->setBuddy(Combo2[i]);
    }
    Label2[0]->setProperty(config::kTagProperty, 2614);
    Label2[1]->setProperty(config::kTagProperty, 2615);

    // Loading in the constructor lets the printout read captions and values without showing the
    // window.
    Form_Load();
}

void FrmAlert::Form_Load() {
    InitCaptions();
    InitComboLists();
    ArrangeControls();
    // Reloads the copy from the block, so every load starts from the stored values.
    edit_ = alert_;
    ShowData();
}

void FrmAlert::InitCaptions() {
    config::ApplyFormLanguage(this, language_);
    config::SetOkCancelCaptions(this, language_);
}

void FrmAlert::InitComboLists() {
    using platform::controls::FillCombo;
    FillCombo(Combo1[kAlarmModeList], AlarmModeTexts(language_));
    FillCombo(Combo1[kCodeTypeList], AlertCodeTypeTexts(language_));
    const QStringList seconds = NumberTexts(1, kMaxSeconds);
    for (const int list : {kAlarmTimeList, kTxTimeList, kRxTimeList})
        FillCombo(Combo1[list], seconds);
    FillCombo(Combo1[kChannelSelectList], ChannelSelectTexts(language_));
    FillCombo(Combo1[kChannelList], config::SortedChannelNumberTexts(table_, channelCount_));
    FillCombo(Combo1[kCycleList], CycleTexts(language_));
    FillCombo(Combo2[0], NumberTexts(1, kLastPreAlertSeconds));
    FillCombo(Combo2[1], NumberTexts(kFirstLoneWorkSeconds, kMaxSeconds));
}

// One column of lists; the hidden lone-worker group below them holds its own column.
void FrmAlert::ArrangeControls() {
    using platform::controls::LabelledRow;
    using platform::controls::PlaceLabelledColumn;
    const LabelledRow loneWorker[] = {
        {nullptr, Check1}, {Label2[0], Combo2[0]}, {Label2[1], Combo2[1]}};
    // The lone-worker column starts below the group's title. For example, with margin 9 and font
    // height 13 it starts at (9,22), and the frame becomes the column's width + 18 by its height +
    // 31.
    const int margin = style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    const QPoint inside(margin, Frame1->fontMetrics().height() + margin);
    const QSize group = PlaceLabelledColumn(loneWorker, inside, kLabelGapTwips);
    Frame1->setFixedSize(group + QSize(2 * margin, inside.y() + margin));

    // The null Combo1[kGroupList] gets no row, so its hidden label is not placed; the group box is
    // the last row.
    std::vector<LabelledRow> rows;
    for (int i = 0; i < kLabel1Count; ++i)
        if (Combo1[i])
            rows.push_back({Label1[i], Combo1[i]});
    rows.push_back({nullptr, Frame1});
    column_->setFixedSize(PlaceLabelledColumn(rows, QPoint(0, 0), kLabelGapTwips));
}

void FrmAlert::ShowData() {
    SelectComboText(Combo1[kAlarmModeList], ComboItem(Combo1[kAlarmModeList], edit_.AlarmMode));
    SelectComboText(Combo1[kCodeTypeList], ComboItem(Combo1[kCodeTypeList], edit_.CodeType));
    // A stored time of 0 shows the first item.
    Combo1[kAlarmTimeList]->setCurrentText(ComboItem(Combo1[kAlarmTimeList], edit_.AlarmTime - 1));
    // Each time sits at index time − 1 and CommandOK_Click stores index + 1. A stored 10 selects
    // index 9 and saves back as 10.
    Combo1[kTxTimeList]->setCurrentText(ComboItem(Combo1[kTxTimeList], edit_.TxTime - 1));
    Combo1[kRxTimeList]->setCurrentText(ComboItem(Combo1[kRxTimeList], edit_.RxTime - 1));
    SelectComboText(Combo1[kChannelSelectList],
                    ComboItem(Combo1[kChannelSelectList], edit_.ChannelSelect));
    // In int: a damaged reference such as 32767 names no channel and shows the lowest one.
    Combo1[kChannelList]->setCurrentText(
        FindComboText(Combo1[kChannelList], QString::number(int{edit_.EmergencyChannel} + 1)));
    Combo1[kCycleList]->setCurrentText(ComboItem(Combo1[kCycleList], edit_.Cycle));
    // Any value other than 0 or 1 is reset to 0 in the copy, so OK then stores 0.
    if (edit_.AutoDetect > 1)
        edit_.AutoDetect = 0;
    Check1->setChecked(edit_.AutoDetect == 1);
    Check1_Click();
    // These two lists are matched by text, not by index, because the lone-work list starts at 5
    // rather than 1.
    Combo2[0]->setCurrentText(FindComboText(Combo2[0], QString::number(edit_.PreAlertTime)));
    Combo2[1]->setCurrentText(FindComboText(Combo2[1], QString::number(edit_.LoneWorkTime)));
}

// The code stays as loaded until OK, so switching the type back and forth shows the
// loaded code again rather than the one last picked.
void FrmAlert::FillCodeList() {
    const int type = Combo1[kCodeTypeList]->currentIndex();
    // The items depend on the selected type and on the DTMF and five-tone codes. The selection is
    // looked up by the text of edit_.Code under the new type.
    platform::controls::FillCombo(Combo1[kCodeList], AlertCodeItems(type, dtmf_, fiveTone_));
    Combo1[kCodeList]->setCurrentText(
        FindComboText(Combo1[kCodeList], AlertCodeItemText(type, edit_.Code)));
}

void FrmAlert::Combo1_Click(int index) {
    switch (index) {
    case kAlarmModeList: {
        // The first mode uses the alarm time only; the others the code and the air times.
        const bool first = Combo1[kAlarmModeList]->currentIndex() == 0;
        Combo1[kAlarmTimeList]->setEnabled(first);
        for (const int list : {kCodeTypeList, kCodeList, kTxTimeList, kRxTimeList})
            Combo1[list]->setEnabled(!first);
        break;
    }
    case kCodeTypeList:
        FillCodeList();
        break;
    case kChannelSelectList: {
        // The first choice uses the emergency channel, the second does not.
        const int choice = Combo1[kChannelSelectList]->currentIndex();
        // Any choice past the second leaves the channel list enabled or disabled as it was.
        if (choice == 0 || choice == 1)
            Combo1[kChannelList]->setEnabled(choice == 0);
        break;
    }
    default:
        break;
    }
}

void FrmAlert::Check1_Click() {
    for (QComboBox* list : Combo2)
        list->setEnabled(Check1->isChecked());
}

// Disabled lists are stored like enabled ones.
void FrmAlert::CommandOK_Click() {
    const auto indexOf = [this](int list) {
        return static_cast<uint8_t>(Combo1[list]->currentIndex());
    };
    const auto secondsOf = [this](int list) {
        return static_cast<uint8_t>(Combo1[list]->currentIndex() + 1);
    };
    edit_.AlarmMode = indexOf(kAlarmModeList);
    edit_.CodeType = indexOf(kCodeTypeList);
    // The code is read back from the shown item's text under the current type, not from an index.
    edit_.Code = AlertCodeOfItem(Combo1[kCodeTypeList]->currentIndex(),
                                 Combo1[kCodeList]->currentText());
    edit_.AlarmTime = secondsOf(kAlarmTimeList);
    edit_.TxTime = secondsOf(kTxTimeList);
    edit_.RxTime = secondsOf(kRxTimeList);
    edit_.ChannelSelect = indexOf(kChannelSelectList);
    // The shown channel number minus one is stored, so channel 12 stores 11. Text that
    // ValOrDefault cannot read counts as 1 and stores 0.
    edit_.EmergencyChannel =
        static_cast<int16_t>(config::ValOrDefault(Combo1[kChannelList]->currentText(), 1) - 1);
    edit_.Cycle = indexOf(kCycleList);
    edit_.AutoDetect = Check1->isChecked() ? 1 : 0;
    // Text that cannot be read stores 0 for either time.
    edit_.PreAlertTime = static_cast<uint8_t>(config::ValOrDefault(Combo2[0]->currentText(), 0));
    edit_.LoneWorkTime = static_cast<uint8_t>(config::ValOrDefault(Combo2[1]->currentText(), 0));
    // The whole copy goes back, including AutoDetect and the hidden lone-worker times.
    alert_ = edit_;
    accept();
}

// Every Label1 exists, so only the range is checked here; Combo1Text also needs the null check for
// index 7.
QString FrmAlert::Label1Caption(int index) const {
    return index >= 0 && index < kLabel1Count ? Label1[index]->text() : QString();
}

QString FrmAlert::Label2Caption(int index) const {
    return index >= 0 && index < kLabel2Count ? Label2[index]->text() : QString();
}

QString FrmAlert::FrameCaption() const { return Frame1->title(); }

QString FrmAlert::Check1Caption() const { return Check1->text(); }

QString FrmAlert::Combo1Text(int index) const {
    return index >= 0 && index < kLabel1Count && Combo1[index] ? Combo1[index]->currentText()
                                                                : QString();
}

QString FrmAlert::Combo2Text(int index) const {
    return index >= 0 && index < kLabel2Count ? Combo2[index]->currentText() : QString();
}

// Gives the tick state as 1 or 0 rather than a bool.
int FrmAlert::Check1Value() const { return Check1->isChecked() ? 1 : 0; }

}  // namespace settings
