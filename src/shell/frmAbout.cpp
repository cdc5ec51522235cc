/*
 * Builds the About dialog: an icon beside the title, version and description, a sunken rule, then
 * the disclaimer with OK at the bottom right. The constructor creates the widgets and layouts. It
 * then calls Form_Load, which fills every text from the language and the version constants. The
 * dialog only shows information and closes through OK, Enter or Esc.
 */
#include "shell/frmAbout.h"

#include "config/app_title.h"
#include "config/form_language.h"
#include "config/ui_language.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/enter_rule.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace shell {

namespace {

// The fixed width makes a long text wrap and grow taller instead of widening the box. The label is
// parented, so the dialog deletes it.
QLabel* WrappedLabel(QWidget* parent, const char* name, int width) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setFixedWidth(width);
    return label;
}

}  // namespace

frmAbout::frmAbout(const config::UiLanguage& language, QWidget* parent)
    : QDialog(parent), language_(language) {
    setObjectName(QStringLiteral("frmAbout"));
    setProperty(config::kTagProperty, 5052);
    constexpr int kTextWidth = 380;

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    // Without an application icon the standard computer icon is shown, so the picture is never
    // empty.
    const QIcon icon = QApplication::windowIcon().isNull()
                           ? style()->standardIcon(QStyle::SP_ComputerIcon)
                           : QApplication::windowIcon();
    picIcon->setPixmap(icon.pixmap(48, 48));
    picIcon->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    lblTitle = WrappedLabel(this, "lblTitle", kTextWidth);
    lblVersion = WrappedLabel(this, "lblVersion", kTextWidth);
    lblDescription = WrappedLabel(this, "lblDescription", kTextWidth);
    lblDisclaimer = WrappedLabel(this, "lblDisclaimer", kTextWidth);

    cmdOK = new QPushButton(this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setProperty(config::kTagProperty, 101);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lblTitle);
    texts->addWidget(lblVersion);
    texts->addSpacing(8);
    texts->addWidget(lblDescription);
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addLayout(texts);
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    auto* bottom = new QHBoxLayout;
    // Stretch 1 gives the disclaimer all spare width, so OK keeps its own size.
    bottom->addWidget(lblDisclaimer, 1);
    bottom->addWidget(cmdOK, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(8);
    layout->addWidget(line);
    layout->addLayout(bottom);
    platform::controls::MakeFixedDialog(*this);
    // Enter closes the box, as OK does; Esc closes it through the dialog's reject.
    platform::controls::InstallEnterRule(*this, [this] { cmdOK->click(); });
    // Runs last because it needs every label in place.
    Form_Load();
}

void frmAbout::Form_Load() {
    config::ApplyFormLanguage(this, language_);
    // The title stands out in bold, in the language font and size like every control.
    QFont titleFont = lblTitle->font();
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    // The version is the language text 2200 followed by " 2.0.0".
    lblVersion->setText(config::Lang(language_, 2200) + QStringLiteral(" %1.%2.%3")
                                                            .arg(kVersionMajor)
                                                            .arg(kVersionMinor)
                                                            .arg(kVersionRevision));
    // The title is the fixed program title; it is not taken from the language table. It is set
    // after ApplyFormLanguage, so it is the text that stays.
    lblTitle->setText(config::kAppTitle.toString());
    lblDisclaimer->setText(config::Lang(language_, 2100));
    lblDescription->setText(config::Lang(language_, 2101));
}

}  // namespace shell
