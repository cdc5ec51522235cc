/*
 * Asks for the programming password in a modal dialog with one masked field of up to four
 * characters, and records the answer in the link session. Loading clears the session's entered
 * flag and prefills the last password. OK sets the flag to -1 and stores the typed text, while
 * Cancel or Escape leaves the flag at 0. FrmPassWordPrompt builds a fresh dialog for each request
 * and runs it through the platform prompts.
 */
#include "link/FrmPassWord.h"

#include "config/code_text.h"
#include "config/form_language.h"
#include "config/ui_language.h"
#include "link/link_session.h"
#include "platform/controls/dialog_frame.h"
#include "platform/prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace radiolink {

FrmPassWord::FrmPassWord(LinkSession& session, const config::UiLanguage& language, QWidget* parent)
    : QDialog(parent), session_(session), language_(language), Text1(new QLineEdit(this)) {
    setObjectName(QStringLiteral("FrmPassWord"));
    setProperty(config::kTagProperty, 3100);
    auto* Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setProperty(config::kTagProperty, 3101);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(4);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    Text1->setMinimumWidth(120);
    const platform::controls::OkCancelButtons buttons{new QPushButton(this), new QPushButton(this)};
    connect(buttons.ok, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);

    platform::controls::LayOutFieldDialog(*this, Label1, Text1, buttons);
    Form_Load();
}

void FrmPassWord::Form_Load() {
    // Cleared first, so that any way of leaving the dialog except OK reports that no password was
    // entered.
    session_.PassWordEntered = 0;
    config::ApplyFormLanguage(this, language_);
    config::SetOkCancelCaptions(this, language_);
    Text1->setText(session_.LastPassWord.left(4));
    // Selecting the prefilled password lets the first keystroke replace it.
    Text1->selectAll();
}

void FrmPassWord::CommandOK_Click() {
    session_.PassWordEntered = -1;
    session_.LastPassWord = config::CutAtNul(Text1->text());
    accept();
}

void FrmPassWordPrompt::ask(LinkSession& session) {
    FrmPassWord window(session, language_, parent_);
    prompts_.runModal(window);
}

}  // namespace radiolink
