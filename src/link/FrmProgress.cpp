#include "link/FrmProgress.h"

#include "config/form_language.h"
#include "config/message_tables.h"
#include "config/ui_language.h"
#include "link/comm_engine.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/enter_rule.h"
#include "platform/prompts.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace radiolink {

FrmProgress::FrmProgress(CommEngine& engine, const config::UiLanguage& language, QWidget* parent)
    // A title bar and nothing else on it.
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      engine_(engine),
      language_(language),
      ProgressBar1(new QProgressBar(this)),
      Label1(new QLabel(this)),
      Label2(new QLabel(this)),
      Command1(new QPushButton(this)) {
    setObjectName(QStringLiteral("FrmProgress"));
    setModal(true);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setTextVisible(false);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setVisible(false);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    auto* percent = new QHBoxLayout;
    percent->addStretch();
    percent->addWidget(Label1);  // ends just before the percentage
    percent->addWidget(Label2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(percent);
    layout->addWidget(ProgressBar1);
    layout->addLayout(buttons);
    // A fixed size: the window manager offers no maximise button and no resizing.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    ProgressBar1->setMinimumWidth(360);
    platform::controls::FitWidthToTitle(*this);
    platform::controls::InstallEnterRule(*this);
    Form_Load();
}

FrmProgress::~FrmProgress() { engine_.detachProgress(this); }

void FrmProgress::Form_Load() {
    const int32_t mode = engine_.session().CommMode;
    config::ApplyFormLanguage(this, language_);  // the language font; the texts are built in
    setCaption(config::MsgTransferTitle(mode, language_.LangIndex));
    Label1->setText(config::MsgPercentLabel.text(language_.LangIndex));
    Command1->setText(QStringLiteral("&Cancel"));  // in both languages, Alt+C with it
    // The percentage keeps its place from 0% to 100% in the language font.
    Label2->setMinimumWidth(Label2->fontMetrics().horizontalAdvance(QStringLiteral("100%")) + 4);
    SetProgressValue(0);
    engine_.attachProgress(this);
    if (mode == ModeRead || mode == ModeWrite)
        QMetaObject::invokeMethod(this, [this] { engine_.StartProgramSession(); }, Qt::QueuedConnection);
}

int FrmProgress::ShowModal(CommEngine& engine, const config::UiLanguage& language,
                           platform::Prompts& prompts, QWidget* parent) {
    FrmProgress window(engine, language, parent);
    return prompts.runModal(window);
}

void FrmProgress::SetProgressValue(int32_t rValue) {
    ProgressBar1->setValue(rValue);
    Label2->setText(QString::number(rValue) + QLatin1Char('%'));
}

void FrmProgress::setCaption(const QString& caption) {
    setWindowTitle(caption);  // the window widens for the long caption of the port search
}

void FrmProgress::setCancelVisible(bool visible) {
    // The button is the window's only control: shown, it has the focus, so Space and Enter
    // press it; hidden, it must not keep the focus and be pressed unseen.
    if (!visible)
        Command1->clearFocus();
    Command1->setVisible(visible);
    if (visible)
        Command1->setFocus();
}

void FrmProgress::unload() {
    unloading_ = true;
    engine_.detachProgress(this);
    done(QDialog::Accepted);
}

void FrmProgress::reject() {
    if (unloading_)
        QDialog::reject();
    else if (!Command1->isHidden())
        Command1->click();  // Escape cancels the port search as the button does
}

void FrmProgress::closeEvent(QCloseEvent* event) {
    if (unloading_)
        QDialog::closeEvent(event);
    else
        event->ignore();
}

void FrmProgress::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && !unloading_)
        QMetaObject::invokeMethod(this, [this] { showNormal(); }, Qt::QueuedConnection);
}

void FrmProgress::Command1_Click() { engine_.Cancel(); }

}  // namespace radiolink
