/*
 * Edits the sixteen digit frequencies of the user-defined standard in an array that the caller
 * owns and that the dialog holds by reference. The boxes are labelled 0 to F and laid out in two
 * columns of eight. Each box is corrected when it loses focus. OK corrects the focused box, then
 * writes back each box whose text gives a stored value. Nothing else writes to the caller's array.
 */
#include "fivetone/Frm5ToneDefTS.h"

#include "config/form_language.h"
#include "fivetone/tone_standards.h"
#include "fivetone/user_standard.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/focus_moves.h"
#include "platform/controls/input_filter.h"
#include "platform/twips.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fivetone {
namespace {

// Digits 0..7 fill the left column and 8..F the right one; for example, digit 10 lands in row 10 %
// 8 = 2 of the right column.
constexpr int kRowsPerColumn = 8;
constexpr int kBoxWidthTwips = 1200;
constexpr int kLabelGapTwips = 100;

}  // namespace

Frm5ToneDefTS::Frm5ToneDefTS(std::array<int16_t, kDigitCount>& frequencies,
                             const config::UiLanguage& language, QWidget* parent)
    : QDialog(parent), frequencies_(frequencies), language_(language) {
    setObjectName(QStringLiteral("Frm5ToneDefTS"));
    setProperty("tag", 3103);
    using platform::TwipsToPixels;
    auto* boxes = new QGridLayout;
    boxes->setHorizontalSpacing(TwipsToPixels(kLabelGapTwips));
    // Grid column 2 stays empty and keeps the two columns of label and box at least 400 twips
    // apart.
    boxes->setColumnMinimumWidth(2, TwipsToPixels(400));
    for (int i = 0; i < kDigitCount; ++i) {
        Label1[i] = new QLabel(QString::number(i, 16).toUpper(), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setFixedWidth(TwipsToPixels(kBoxWidthTwips));
        Label1[i]->setBuddy(Text1[i]);
        // The right column uses grid columns 3 and 4, leaving column 2 as the gap.
        const int column = i < kRowsPerColumn ? 0 : 3;
        boxes->addWidget(Label1[i], i % kRowsPerColumn, column);
        boxes->addWidget(Text1[i], i % kRowsPerColumn, column + 1);
        platform::controls::InstallInputFilter(
            Text1[i], {.accept = platform::controls::FrequencyChar, .maxLength = 6});
        platform::controls::OnLostFocus(Text1[i], [this, i] { Text1_LostFocus(i); });
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    const platform::controls::OkCancelButtons buttons =
        platform::controls::AddOkCancelRow(*this, *layout);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;
    connect(CommandOK, &QPushButton::clicked, this, &Frm5ToneDefTS::CommandOK_Click);
    setTabOrder(CommandOK, CommandCancel);
    // Tab order runs OK, Cancel, then the boxes from digit 0 to F.
    setTabOrder(CommandCancel, Text1[0]);
    for (int i = 1; i < kDigitCount; ++i)
        setTabOrder(Text1[i - 1], Text1[i]);
    CommandOK->setFocus();  // the dialog opens where its tab order starts
    platform::controls::MakeFixedDialog(*this);
    Form_Load();
}

void Frm5ToneDefTS::Form_Load() {
    config::ApplyFormLanguage(this, language_);
    config::SetOkCancelCaptions(this, language_);
    for (int i = 0; i < kDigitCount; ++i)
        Text1[i]->setText(UserFrequencyText(frequencies_[i]));
}

QString Frm5ToneDefTS::Text1Text(int index) const {
    return index >= 0 && index < kDigitCount ? Text1[index]->text() : QString();
}

// The correction rewrites the box itself, so later reads of the text, including OK's, see the
// corrected value.
void Frm5ToneDefTS::Text1_LostFocus(int index) {
    Text1[index]->setText(CorrectedUserFrequency(Text1[index]->text()));
}

void Frm5ToneDefTS::CommandOK_Click() {
    // A value typed last is corrected also when OK is pressed without leaving its box.
    for (int i = 0; i < kDigitCount; ++i)
        if (focusWidget() == Text1[i])
            Text1_LostFocus(i);
    // A box whose text gives no stored value leaves that digit's frequency as it was.
    for (int i = 0; i < kDigitCount; ++i)
        if (const std::optional<int16_t> stored = StoredUserFrequency(Text1[i]->text()))
            frequencies_[i] = *stored;
    accept();
}

}  // namespace fivetone
