/*
 * Builds the language dialog: one list with the two language names from keys 1501 and 1502, preset
 * from LangIndex. OK stores the chosen list position plus one through SetLanguage, then calls the
 * reload callback and closes. Only OK changes the language.
 */
#include "shell/FrmLanguage.h"

#include "config/form_language.h"
#include "config/ui_language.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/dialog_frame.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace shell {

FrmLanguage::FrmLanguage(config::UiLanguage& language, std::function<void()> formReload,
                         QWidget* parent)
    : QDialog(parent), language_(language), formReload_(std::move(formReload)) {
    setObjectName(QStringLiteral("FrmLanguage"));
    // Key 1503 serves as the caption of both the dialog and its label.
    setProperty(config::kTagProperty, 1503);
    auto* Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setProperty(config::kTagProperty, 1503);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(180);
    Label1->setBuddy(Combo1);

    auto* row = new QHBoxLayout;
    row->addWidget(Label1);
    row->addWidget(Combo1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addSpacing(8);
    // The OK / Cancel row comes from the shared dialog frame; only OK gets a handler here.
    const auto buttons = platform::controls::AddOkCancelRow(*this, *layout);
    platform::controls::MakeFixedDialog(*this);

    connect(buttons.ok, &QPushButton::clicked, this, &FrmLanguage::CommandOK_Click);
    Form_Load();
}

void FrmLanguage::Form_Load() {
    config::ApplyFormLanguage(this, language_);
    config::SetOkCancelCaptions(this, language_);

    // The names come from language keys, so each name is shown in the current language.
    platform::controls::FillCombo(Combo1, {config::Lang(language_, 1501), config::Lang(language_, 1502)});
    // List index and language index are tied: index = list index + 1.
    Combo1->setCurrentIndex(language_.LangIndex - 1);
}

void FrmLanguage::CommandOK_Click() {
    // The help switch is off in this program, so no help file follows the language.
    config::SetLanguage(language_, static_cast<int16_t>(Combo1->currentIndex() + 1));
    // An empty callback is skipped, so the dialog also works with nothing to reload.
    if (formReload_)
        formReload_();
    accept();
}

}  // namespace shell
