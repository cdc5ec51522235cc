/*
 * Builds the model and band dialog: a fixed, disabled model list, a band list with two entries and
 * a read-only box with the chosen band's frequency ranges. Every change of the band list refills
 * the box through Combo1_Click(1). OK acts only when a band is chosen and differs from curBand_:
 * after the warning and the save offer it sets curBand_, updates the range descriptions and then
 * calls newFile, in that order. The dialog closes with accept in every case.
 */
#include "shell/FrmModel.h"

#include "config/band_limits.h"
#include "config/form_language.h"
#include "config/message_tables.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/dialog_frame.h"
#include "platform/prompts.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace shell {

namespace {
constexpr auto kModelName = u"ZT319KE";
// Caption keys of the two labels, by list index.
constexpr int kLabelKeys[2] = {2301, 2302};  // model, band
}  // namespace

FrmModel::FrmModel(int16_t& curBand, config::RangeTables& ranges,
                   const config::UiLanguage& language, platform::Prompts& prompts,
                   std::function<bool()> saveFirst, std::function<void()> newFile,
                   QWidget* parent)
    : QDialog(parent),
      curBand_(curBand),
      ranges_(ranges),
      language_(language),
      prompts_(prompts),
      saveFirst_(std::move(saveFirst)),
      newFile_(std::move(newFile)) {
    setObjectName(QStringLiteral("FrmModel"));
    setProperty(config::kTagProperty, 2300);
    // The labels are parented to the dialog, so a local array is enough to hold them while laying
    // them out.
    QLabel* Label1[2];
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setProperty(config::kTagProperty, kLabelKeys[i]);
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Label1[i]->setBuddy(Combo1[i]);
    }
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    // The box is disabled as well as read-only; KeepDisabledTextReadable below keeps its text
    // legible.
    Text1->setEnabled(false);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The labels end just before the column the lists and the range text share.
    auto* grid = new QGridLayout;
    grid->addWidget(Label1[0], 0, 0);
    grid->addWidget(Combo1[0], 0, 1);
    grid->addWidget(Label1[1], 1, 0);
    grid->addWidget(Combo1[1], 1, 1);
    grid->addWidget(Text1, 2, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(8);
    const auto buttons = platform::controls::AddOkCancelRow(*this, *layout);
    platform::controls::MakeFixedDialog(*this);
    platform::controls::KeepDisabledTextReadable(*this);

    // Only the band list is wired; the model list is disabled and never changes.
    connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(1); });
    connect(buttons.ok, &QPushButton::clicked, this, &FrmModel::CommandOK_Click);
    Form_Load();
}

void FrmModel::Form_Load() {
    config::ApplyFormLanguage(this, language_);
    // The range box fits its longest line in the language font.
    const QFontMetrics metrics(Text1->font());
    // Sized after ApplyFormLanguage has set the language font: the widest sample line plus 24
    // pixels, and four lines plus 16.
    Text1->setFixedSize(
        metrics.horizontalAdvance(QStringLiteral("Rx(400 - 523 MHz) Tx(400 - 490 MHz)")) + 24,
        metrics.lineSpacing() * 4 + 16);
    config::SetOkCancelCaptions(this, language_);

    platform::controls::FillCombo(Combo1[0], {QString::fromUtf16(kModelName)});
    Combo1[0]->setCurrentIndex(0);
    Combo1[0]->setEnabled(false);
    platform::controls::FillCombo(Combo1[1], {QStringLiteral("Band 1"), QStringLiteral("Band 2")});
    // A band outside the list (only a radio can report one) selects nothing.
    const QSignalBlocker quiet(Combo1[1]);
    Combo1[1]->setCurrentIndex(curBand_ == 0 || curBand_ == 1 ? curBand_ : -1);
    Combo1_Click(1);
}

void FrmModel::Combo1_Click(int index) {
    if (index != 1)
        return;
    const int band = Combo1[1]->currentIndex();
    // With no band selected (index -1) the box shows band 0's ranges. CR LF pairs become single
    // newlines for the plain-text box.
    Text1->setPlainText(config::ModelRangeText(band == 1 ? 1 : 0).replace(QStringLiteral("\r\n"),
                                                                        QStringLiteral("\n")));
}

void FrmModel::CommandOK_Click() {
    const int band = Combo1[1]->currentIndex();
    // No selection or the same band changes nothing; the dialog just closes.
    if (band >= 0 && band != curBand_) {
        const int16_t lang = language_.LangIndex;
        // The new data replace every setting, not only the channels: modified data are
        // offered for saving first, under the old band they belong to.
        if (prompts_.messageBox(config::MsgFreqCleared.text(lang), config::MsgWarning.text(lang),
                                platform::Buttons::OkCancel,
                                platform::Icon::Exclamation) == platform::Answer::Ok &&
            (!saveFirst_ || saveFirst_())) {
            // curBand_ and the ranges are updated before newFile runs, so the new data are made
            // for the new band.
            curBand_ = static_cast<int16_t>(band);
            config::SetRangeDescriptions(ranges_, curBand_);
            if (newFile_)
                newFile_();
        }
    }
    accept();
}

}  // namespace shell
