// The value boxes (what they take while typing, how they read on leaving), the option
// groups and lists that enable other controls, and the PTT-ID / AM interlock.
#include "channels/FrmCHBatch.h"
#include "channels/batch_values.h"

#include "config/app_state.h"
#include "config/defaults.h"
#include "config/frequency_text.h"
#include "config/ui_language.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/focus_moves.h"
#include "platform/controls/input_filter.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <iterator>

namespace channels {

using namespace platform::controls;

namespace {

// Text2(0..9): what each box accepts and how long the user may make it.
struct BoxRule {
    CharRule accept;
    int maxLength;
};
const BoxRule kText2Rules[] = {
    {FrequencyChar, 9}, {FrequencyChar, 6}, {FrequencyChar, 8}, {FrequencyChar, 9},
    {FrequencyChar, 6}, {DigitChar, 2},     {DigitChar, 2},     {AlphanumericChar, 7},
    {DigitChar, 7},     {DigitChar, 7},
};
static_assert(std::size(kText2Rules) == 10);

constexpr int kRangeBoxLength = 3;
constexpr int kToneBoxLength = 5;

}  // namespace

void FrmCHBatch::InstallBoxRules() {
    for (int i = 0; i < kText1Count; ++i) {
        InstallInputFilter(Text1[i], {.accept = DigitChar, .maxLength = kRangeBoxLength});
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
    }
    for (int i = 0; i < kText2Count; ++i) {
        InstallInputFilter(Text2[i], {.accept = kText2Rules[i].accept,
                                      .maxLength = kText2Rules[i].maxLength,
                                      .onEnter = [this, i] {
                                          Text2_LostFocus(i);
                                          MoveFocusNext(Text2[i]);
                                      }});
        OnLostFocus(Text2[i], [this, i] { Text2_LostFocus(i); });
        connect(Text2[i], &QLineEdit::textChanged, this, [this, i] { Text2_Change(i); });
    }
    InstallInputFilter(Text3, {.accept = FrequencyChar, .maxLength = kToneBoxLength});
    OnLostFocus(Text3, [this] { Text3_LostFocus(); });
}

config::FrequencyChecks FrmCHBatch::checks() const {
    return config::FrequencyChecks(state_.Ranges, state_.Hyper, prompts_,
                                   config::LangLookupOf(state_.Language));
}

// The range boxes always hold a channel number, whatever was typed or set.
void FrmCHBatch::Text1_Change(int index) {
    if (changingText_)
        return;
    const QScopedValueRollback guard(changingText_, true);
    const QString fixed = RangeBoxText(Text1[index]->text());
    if (fixed != Text1[index]->text())
        Text1[index]->setText(fixed);
}

void FrmCHBatch::Text2_Change(int index) {
    if (changingText_ || (index != 1 && index != 4))
        return;
    const QScopedValueRollback guard(changingText_, true);
    const QString fixed = StepBoxWhileTyping(Text2[index]->text());
    if (fixed != Text2[index]->text())
        Text2[index]->setText(fixed);
}

void FrmCHBatch::Text2_LostFocus(int index) {
    Text2[index]->setText(ValueBoxOnLeaving(index, Text2[index]->text(), Text2[8]->text(),
                                            checks(), state_.Ranges));
}

void FrmCHBatch::Text3_LostFocus() {
    Text3->setText(config::CheckCtcssText(Text3->text()));
}

void FrmCHBatch::Option1_Click(int index) {
    SetEnabled({Text1[0], Text1[1]}, index == 1);
}

void FrmCHBatch::Option3_Click(int index) {
    SetEnabled({Text2[2], Option4[0], Option4[1]}, index == 1);
    SetEnabled({Text2[3], Text2[4], Option5[0], Option5[1]}, index == 2);
}

void FrmCHBatch::Option6_Click(int index) {
    SetEnabled({Text2[8], Text2[9], Option7[0], Option7[1]}, index == 1);
}

void FrmCHBatch::Combo1_Click(int index) {
    switch (index) {
    case kOptSignalList: {
        // Signalling 1, 2 and 3 (DTMF, 2-tone, 5-tone) each open their ID list.
        const int signalling = Combo1[kOptSignalList]->currentIndex();
        Combo1[kDtmfIdList]->setEnabled(signalling == 1);
        Combo1[kTwoToneIdList]->setEnabled(signalling == 2);
        Combo1[kFiveToneIdList]->setEnabled(signalling == 3);
        break;
    }
    // A PTT-ID mode and AM never stand together: choosing one puts the other back on
    // its first item.
    case kPttIdList:
        if (Combo1[kPttIdList]->currentIndex() > 0 && Combo1[kAmList]->currentIndex() > 0)
            SelectComboIndex(Combo1[kAmList], 0);
        break;
    case kAmList:
        if (Combo1[kAmList]->currentIndex() > 0 && Combo1[kPttIdList]->currentIndex() > 0)
            SelectComboIndex(Combo1[kPttIdList], 0);
        break;
    default:
        break;
    }
}

}  // namespace channels
