// Apply and Close: the boxes Apply reads are normalised as leaving them would, then the
// values of the controls go to the core's Apply.
#include "channels/FrmCHBatch.h"

#include "config/app_state.h"
#include "config/frequency_text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace channels {
namespace {

// The selected button of a group, -1 when none is.
template <std::size_t N>
int SelectedOption(const std::array<QRadioButton*, N>& group) {
    // Scans in index order and returns the first checked button, so a group with more than one
    // checked would report the lowest index.
    for (std::size_t i = 0; i < N; ++i)
        if (group[i]->isChecked())
            return static_cast<int>(i);
    // Reached when every button is unchecked; SteppingOf turns this into None.
    return -1;
}

Stepping SteppingOf(const std::array<QRadioButton*, 2>& group) {
    // Button 0 means Up and button 1 Down; no selection (-1) falls to None.
    switch (SelectedOption(group)) {
    case 0:
        return Stepping::Up;
    case 1:
        return Stepping::Down;
    default:
        return Stepping::None;
    }
}

// The current position narrowed to int16_t; a list with no current item gives -1.
int16_t Position(const QComboBox* list) { return static_cast<int16_t>(list->currentIndex()); }

// Copies every item text in list order, reserving room first.
QStringList Items(const QComboBox* list) {
    QStringList items;
    items.reserve(list->count());
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    return items;
}

}  // namespace

// Takes each control's value as it stands, with no checking; the boxes are normalised before this
// runs in CommandApply_Click.
BatchValues FrmCHBatch::ReadValues() const {
    BatchValues v;
    v.AllChannels = Option1[0]->isChecked();
    v.First = Text1[0]->text();
    v.Last = Text1[1]->text();
    v.ClearOutside = Check4->isChecked();
    v.RxStart = Text2[0]->text();
    v.RxStep = Text2[1]->text();
    v.RxDirection = SteppingOf(Option2);
    v.TxMode = SelectedOption(Option3);
    v.TxOffset = Text2[2]->text();
    v.OffsetDirection = SteppingOf(Option4);
    v.TxStart = Text2[3]->text();
    v.TxStep = Text2[4]->text();
    v.TxDirection = SteppingOf(Option5);
    v.ToneItems = Items(Combo1[kDecodeToneList]);  // both tone lists hold the same entries
    v.Decode = {Combo1[kDecodeToneList]->currentIndex(), Check3[kDecodeRandom]->isChecked(),
                Text2[5]->text(), SteppingOf(Option9)};
    v.Encode = {Combo1[kEncodeToneList]->currentIndex(), Check3[kEncodeRandom]->isChecked(),
                Text2[6]->text(), SteppingOf(Option10)};
    v.EncodeEqualsDecode = Check3[kEncodeDefault]->isChecked();
    v.NameMode = SelectedOption(Option6);
    v.NamePrefix = Text2[7]->text();
    v.IdStart = Text2[8]->text();
    v.IdStep = Text2[9]->text();
    v.IdDirection = SteppingOf(Option7);
    v.Step = Position(Combo1[kStepList]);
    v.Spacing = Position(Combo1[kSpacingList]);
    v.Power = Position(Combo1[kPowerList]);
    v.OptSignal = Position(Combo1[kOptSignalList]);
    v.Squelch = Position(Combo1[kSquelchList]);
    v.PttId = Position(Combo1[kPttIdList]);
    v.Am = Position(Combo1[kAmList]);
    v.Scrambler = Position(Combo1[kScramblerList]);
    v.BusyLock = Position(Combo1[kBusyLockList]);
    v.ScanSkip = Position(Combo1[kScanSkipList]);
    v.DtmfId = Combo1[kDtmfIdList]->currentText();
    v.TwoToneId = Combo1[kTwoToneIdList]->currentText();
    v.FiveToneId = Combo1[kFiveToneIdList]->currentText();
    v.CustomCtcss = Text3->text();
    v.TxInhibit = Check1[0]->isChecked();
    v.Compander = Check1[1]->isChecked();
    v.Reverse = Check1[3]->isChecked();
    return v;
}

// The boxes are rewritten first and read only afterwards, so ApplyBatch sees the normalised texts
// rather than what was typed. BoxesApplyReads picks those boxes from the item flags and the
// selected TX and name modes.
void FrmCHBatch::CommandApply_Click() {
    // The normalised texts stay in the boxes, so the next Apply starts from them.
    for (int box : BoxesApplyReads(flags_, SelectedOption(Option3), SelectedOption(Option6)))
        Text2_LostFocus(box);
    // The custom CTCSS box is normalised only when its item is ticked in the flags.
    if (flags_[ItemByte::CustomCtcss] != 0)
        Text3_LostFocus();
    ApplyBatch(state_, flags_, ReadValues(), checks(), random_, hooks_);
}

// Closes without applying anything.
void FrmCHBatch::CommandClose_Click() { reject(); }

}  // namespace channels
