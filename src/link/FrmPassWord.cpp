#include "link/FrmPassWord.h"

#include "config/code_text.h"
#include "config/ui_language.h"
#include "link/link_session.h"
#include "platform/prompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
    Text1->setObjectName(QStringLiteral("Text1"));
    CommandOK->setObjectName(QStringLiteral("CommandOK"));
    CommandCancel->setObjectName(QStringLiteral("CommandCancel"));
    Text1->setMaxLength(4);
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    Text1->setMinimumWidth(120);
    CommandOK->setDefault(true);
    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, [this] { CommandCancel_Click(); });

    auto* field = new QHBoxLayout;
    field->addStretch();
    field->addWidget(Label1);  // ends just before the box
    field->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommandOK);
    buttons->addWidget(CommandCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(field);
    layout->addLayout(buttons);
}

void FrmPassWord::Form_Load() {
    session_.PassWordEntered = 0;
    setWindowTitle(config::Lang(language_, 3100));
    Label1->setText(config::Lang(language_, 3101));
    CommandOK->setText(config::Lang(language_, 101));
    CommandCancel->setText(config::Lang(language_, 102));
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
