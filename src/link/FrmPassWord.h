#pragma once
// The programming password prompt: opened when the radio's password block does not
// match the password typed last, and from the main window's menu to type it beforehand.
// The password stays in force until the program ends; nothing is sent from here.
#include "link/link_ports.h"

#include <QDialog>

class QLineEdit;

namespace config {
struct UiLanguage;
}
namespace platform {
class Prompts;
}

namespace radiolink {

struct LinkSession;

class FrmPassWord : public QDialog {
    Q_OBJECT
public:
    FrmPassWord(LinkSession& session, const config::UiLanguage& language, QWidget* parent = nullptr);

private:
    void Form_Load();
    void CommandOK_Click();

    LinkSession& session_;
    const config::UiLanguage& language_;
    QLineEdit* Text1;  // up to 4 characters, shown as "*"
};

// The prompt as the exchange and the main window's menu use it.
class FrmPassWordPrompt : public PassWordPrompt {
public:
    FrmPassWordPrompt(platform::Prompts& prompts, const config::UiLanguage& language,
                      QWidget* parent = nullptr)
        : prompts_(prompts), language_(language), parent_(parent) {}
    void ask(LinkSession& session) override;

private:
    platform::Prompts& prompts_;
    const config::UiLanguage& language_;
    QWidget* parent_;
};

}  // namespace radiolink
