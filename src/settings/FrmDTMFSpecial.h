#pragma once
// The DTMF special-code composer: builds an ANI code (the other party's ID, the separator,
// the own ID) or a PTT-ID code (the separator, the own ID) from the DTMF editor's separator
// and own ID, and writes it into the editor's code box that last had the focus. The
// editor stores it with everything else on its own OK. Made anew for every opening.
#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace config {
struct UiLanguage;
}

namespace settings {

class FrmDTMF;

class FrmDTMFSpecial : public QDialog {
    Q_OBJECT
public:
    FrmDTMFSpecial(FrmDTMF& editor, const config::UiLanguage& language, QWidget* parent = nullptr);

    void Form_Load();

private:
    void Combo1_Click();
    void Text1_LostFocus();
    void CommandOK_Click();

    FrmDTMF& editor_;
    const config::UiLanguage& language_;

    QLabel* Label1 = nullptr;
    QComboBox* Combo1_0 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace settings
