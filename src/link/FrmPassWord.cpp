#include "link/FrmPassWord.h"

#include "config/code_text.h"
#include "config/form_language.h"
#include "config/ui_language.h"
#include "link/field_dialog.h"
#include "link/link_session.h"
#include "platform/prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace radiolink {

FrmPassWord::FrmPassWord(LinkSession& session, const config::UiLanguage& language, QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(QStringLiteral("密码"), this)),
      Text1(new QLineEdit(this)),
      CommandOK(new QPushButton(this)),
      CommandCancel(new QPushButton(this)),
      session_(session),
      language_(language) {
    setObjectName(QStringLiteral("FrmPassWord"));
    setWindowTitle(QStringLiteral("编程密码"));
    setProperty(config::kTagProperty, 3100);
    Label1->setProperty(config::kTagProperty, 3101);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(4);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    Text1->setMinimumWidth(120);
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    LayOutFieldDialog(*this, Label1, Text1, CommandOK, CommandCancel);
}

void FrmPassWord::Form_Load() {
    session_.PassWordEntered = 0;
    config::ApplyFormLanguage(this, language_);
    config::SetOkCancelCaptions(this, language_);
    Text1->setText(session_.LastPassWord.left(4));
    Text1->selectAll();
}

void FrmPassWord::CommandOK_Click() {
    session_.PassWordEntered = -1;
    session_.LastPassWord = config::CutAtNul(Text1->text());
    accept();
}

void FrmPassWord::CommandCancel_Click() { reject(); }

void FrmPassWordPrompt::ask(LinkSession& session) {
    FrmPassWord window(session, language_, parent_);
    window.Form_Load();
    prompts_.runModal(window);
}

}  // namespace radiolink
