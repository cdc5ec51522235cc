#pragma once
// The language dialog: switches the interface between English and Chinese for the rest
// of the run. OK always reloads the main window's texts, even for an unchanged choice.
#include <QDialog>
#include <functional>

class QComboBox;

namespace config {
struct UiLanguage;
}

namespace shell {

class FrmLanguage : public QDialog {
    Q_OBJECT
public:
    // `formReload` re-applies the language to the main window (its Form_ReLoad).
    FrmLanguage(config::UiLanguage& language, std::function<void()> formReload,
                QWidget* parent = nullptr);

private:
    void Form_Load();
    void CommandOK_Click();

    config::UiLanguage& language_;
    std::function<void()> formReload_;
    QComboBox* Combo1;
};

}  // namespace shell
