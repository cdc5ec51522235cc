#include "shell/FrmModel.h"

#include "config/app_state.h"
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
}

FrmModel::FrmModel(config::AppState& state, platform::Prompts& prompts,
                   std::function<void()> newFile, QWidget* parent)
    : QDialog(parent), state_(state), prompts_(prompts), newFile_(std::move(newFile)) {
    setObjectName(QStringLiteral("FrmModel"));
    auto* grid = new QGridLayout;
    for (int i = 0; i < 2; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Label1[i]->setBuddy(Combo1[i]);
    }
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setEnabled(false);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QFontMetrics metrics(Text1->font());
    Text1->setFixedSize(metrics.horizontalAdvance(QStringLiteral("Rx(400 - 523 MHz) Tx(400 - 490 MHz)")) + 24,
                        metrics.lineSpacing() * 4 + 16);

    // The labels end just before the column the lists and the range text share.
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

    connect(Combo1[1], &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(1); });
    connect(buttons.ok, &QPushButton::clicked, this, &FrmModel::CommandOK_Click);
    Form_Load();
}

void FrmModel::Form_Load() {
    const config::UiLanguage& language = state_.Language;
    setWindowTitle(config::Lang(language, 2300));
    Label1[0]->setText(config::Lang(language, 2301));
    Label1[1]->setText(config::Lang(language, 2302));
    config::SetOkCancelCaptions(this, language);

    platform::controls::FillCombo(Combo1[0], {QString::fromUtf16(kModelName)});
    Combo1[0]->setCurrentIndex(0);
    Combo1[0]->setEnabled(false);
    platform::controls::FillCombo(Combo1[1], {QStringLiteral("Band 1"), QStringLiteral("Band 2")});
    // A band outside the list (only a radio can report one) selects nothing.
    const QSignalBlocker quiet(Combo1[1]);
    Combo1[1]->setCurrentIndex(state_.CurBand == 0 || state_.CurBand == 1 ? state_.CurBand : -1);
    Combo1_Click(1);
}

void FrmModel::Combo1_Click(int index) {
    if (index != 1)
        return;
    const int band = Combo1[1]->currentIndex();
    Text1->setPlainText(config::ModelRangeText(band == 1 ? 1 : 0).replace(QStringLiteral("\r\n"),
                                                                        QStringLiteral("\n")));
}

void FrmModel::CommandOK_Click() {
    const int band = Combo1[1]->currentIndex();
    if (band >= 0 && band != state_.CurBand) {
        const int16_t lang = state_.Language.LangIndex;
        if (prompts_.messageBox(config::MsgFreqCleared.text(lang), config::MsgWarning.text(lang),
                                platform::Buttons::OkCancel,
                                platform::Icon::Exclamation) == platform::Answer::Ok) {
            state_.CurBand = static_cast<int16_t>(band);
            config::SetRangeDescriptions(state_.Ranges, state_.CurBand);
            if (newFile_)
                newFile_();
        }
    }
    accept();
}

}  // namespace shell
