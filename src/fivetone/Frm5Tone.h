#pragma once
// The 5-tone editor: the radio's own 5-tone identity and encoder settings, the sixteen
// info codes, the PTT-ID begin and end codes, the reference table of the standard chosen
// last and the code list.
//
// The editor works on the working copy of the signalling block, which the load takes
// from the current configuration; the decode time, a value outside the block, is kept
// beside it. Loading repairs only the copy, so a hidden load (the printout) changes
// nothing. OK checks the own ID and the info codes, then stores the whole block and the
// decode time and repairs the references to code-list entries; Cancel drops the copy.
#include "fivetone/FrmSpecial.h"
#include "fivetone/five_tone_document.h"
#include "fivetone/special_call.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace config {
struct UiLanguage;
}
namespace platform {
class Prompts;
namespace controls {
class GridControl;
class GridListEditor;
}  // namespace controls
}  // namespace platform

namespace fivetone {

class ToneGrid;

// The special-call composer reaches the code list's grid, the own ID and the PTT-ID boxes
// through SpecialCallHost.
class Frm5Tone : public QDialog, private SpecialCallHost {
    Q_OBJECT
public:
    // Label1 and Combo1 run to 12; Combo1(0) does not exist, Label1(0) names Text2.
    static constexpr int kSettingCount = 13;
    static constexpr int kGridRows = 101;
    static constexpr int kGridCols = 6;

    Frm5Tone(FiveToneDocument document, const config::UiLanguage& language,
             platform::Prompts& prompts, QWidget* parent = nullptr);
    ~Frm5Tone() override;

    // Captions and lists in the current language, the working copy taken from the
    // current block and shown. Stores nothing in the current configuration.
    void Form_Load();

    // The grid cell being edited or edited last; row 0 when none.
    int CurTone5Row() const;
    int CurTone5Col() const;
    // The number 1..16 of the info code shown; 0 before the first one is shown.
    int CurInfoCodeID() const { return curInfoCodeID_; }
    void SetCurInfoCodeID(int id) { curInfoCodeID_ = id; }

    // Stores the info-code frame into info code rID (1..16) of the working copy.
    void SaveInfoCode(int rID);
    // Shows the info code of the number list's choice in the frame.
    void ShowInfoCode();
    // Characters of a stored code with its repeat tones written out (tone_code_text.h).
    static QString Mid5ToneNoE(const QString& rStr, int rStart, int rLen);
    // True when the kill, stun and waken codes fit together and fit the own ID; otherwise
    // shows what is wrong, one message each.
    bool IsInfoKillStunWakenOK();

    // What the window shows (the printout reads these); an index without a control gives
    // the empty text.
    QString Label1Caption(int index) const;
    QString Check1Caption() const;
    QString Label3Caption() const;
    QString Label4Caption(int index) const;
    QString Frame1Caption(int index) const;
    QString Text2Text() const;
    QString Combo1Text(int index) const;
    QString Text4Text(int index) const;
    QString Combo4Text(int index) const;
    QString Combo5Text(int index) const;
    bool Check1Value() const;
    QStringList Combo7FunctionItems() const;
    QStringList Combo2Items() const;
    // The three decode responses, whichever the shown info code leaves in its list.
    QStringList ResponseTexts() const { return responseTexts_; }
    // The reference table as shown, lines ending in CR LF.
    QString Text1Text() const { return standardTable_; }

private:
    void buildControls();
    void layOut();
    void connectEvents();
    void InitCaptions();
    void InitComboLists();
    void ShowStandardTable(const QString& name);
    void ShowDataToUI();
    void SaveDataFromUI();
    void ShowPttIdCode(int index, config::ToneCode& code);
    // Rewrites the codes that carry the own ID held before, in the list and both PTT-ID codes.
    void ReplaceSelfIDInCodes();
    void OpenSpecialCall(SpecialCallTarget target);

    // SpecialCallHost
    int GridRow() const override;
    int GridCols() const override;
    void setGridTextArray(int index, const QString& text) override;
    QString OwnIdText() const override;
    void setPttIdText(int index, const QString& text) override;

    void Combo1_Click(int index);
    void Combo4_Click(int index);
    void Combo6_Click();
    void Combo7_Click(int index);
    // The own ID on leaving its box; false when it is refused (shorter than 5 digits).
    bool Text2_LostFocus();
    void Text4_LostFocus(int index);
    void Command1_Click();
    void Command4_Click();
    void CommandOK_Click();

    FiveToneDocument document_;
    const config::UiLanguage& language_;
    platform::Prompts& prompts_;
    uint8_t decodeTime_ = 0;  // edited beside the working copy, stored with it at OK
    int curInfoCodeID_ = 0;
    QString oldSelfID_;  // the own ID before the last accepted entry in its box
    QStringList responseTexts_;
    QString standardTable_;

    std::array<QLabel*, kSettingCount> Label1{};
    std::array<QComboBox*, kSettingCount> Combo1{};
    QLineEdit* Text2 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Combo6 = nullptr;
    QGroupBox* Frame3 = nullptr;
    std::array<QLabel*, 4> Label4{};
    std::array<QComboBox*, 2> Combo7{};
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text7 = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    ToneGrid* toneGrid_ = nullptr;
    platform::controls::GridControl* MSHFlexGrid1 = nullptr;
    platform::controls::GridListEditor* Combo2 = nullptr;
    platform::controls::GridListEditor* Combo3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
    std::array<QGroupBox*, 2> Frame1{};
    std::array<QLabel*, 2> Label2{};
    std::array<QLineEdit*, 2> Text4{};
    std::array<QComboBox*, 2> Combo4{};
    std::array<QComboBox*, 2> Combo5{};
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
};

}  // namespace fivetone
