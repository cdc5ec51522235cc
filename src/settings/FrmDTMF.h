#pragma once
// The DTMF editor: the sixteen codes M1 to M16, the PTT-ID begin and end codes, the kill
// and stun codes, the own ID and the timing and signalling settings of the DTMF block.
//
// The edit lives in the controls. Loading shows the stored block and writes its
// corrections into it at once (dtmf_codes.h), also when the window is loaded hidden for
// the printout or cancelled afterwards. OK stores the whole block 50 ms later and closes;
// Cancel closes. Leaving the own-ID box and choosing another separator rewrite the codes
// that carry the own ID; Special opens the composer for the code box last in focus.
#include "settings/dtmf_codes.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace config {
struct UiLanguage;
}
namespace platform {
class Prompts;
}

namespace settings {

class FrmDTMF : public QDialog {
    Q_OBJECT
public:
    // Indexes of Label3 and Combo1 run to 12; Combo1(4) and Combo1(0) do not exist and
    // Label3(4) names the own-ID box.
    static constexpr int kSettingCount = 13;

    FrmDTMF(config::DtmfSettings& dtmf, const config::UiLanguage& language,
            platform::Prompts& prompts, QWidget* parent = nullptr);

    // Captions and lists in the current language, then the stored block (corrected).
    void Form_Load();

    // The Text2 box that last had the focus, 0 to 19; 0 until one had it.
    int CurDTMFEditID() const { return curDTMFEditID_; }
    void SetCurDTMFEditID(int index) { curDTMFEditID_ = index; }

    // What the window shows, by the controls' indexes (the printout reads these); an
    // index without a control gives the empty text.
    QString Label3Caption(int index) const;
    QString Label1Caption(int index) const;
    QString Check1Caption() const;
    bool Check1Value() const;
    QString Combo1Text(int index) const;
    QString Text3Text() const;
    QString Text2Text(int index) const;

    // The composer writes its code into a code box.
    void SetText2Text(int index, const QString& text);

    // Cancel, Escape and the close box also drop a store that OK has armed.
    void reject() override;

private:
    void buildControls();
    void layOut();
    void connectEvents();
    void InitCaptionsAndLists();
    void ShowDtmfData();
    DtmfShown shownValues() const;

    void Text3_LostFocus();
    void Combo1_Click(int index);
    void CommandSpecial_Click();
    void CommandOK_Click();
    void OKTimer_Timer();
    bool eventFilter(QObject* watched, QEvent* event) override;

    config::DtmfSettings& dtmf_;
    const config::UiLanguage& language_;
    platform::Prompts& prompts_;
    int curDTMFEditID_ = 0;

    std::array<QLabel*, kSettingCount> Label3{};
    std::array<QComboBox*, kSettingCount> Combo1{};
    std::array<QLabel*, kDtmfBoxCount> Label1{};
    std::array<QLineEdit*, kDtmfBoxCount> Text2{};
    QLineEdit* Text3 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* CommandSpecial = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    QTimer* OKTimer = nullptr;
};

}  // namespace settings
