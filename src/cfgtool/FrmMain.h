#pragma once
// The dealer settings tool's one window: loading it starts the tool and closing it ends
// it. It shows the record of the radio's information area, lets the dealer change what a
// write sends back (kill, stun, band-setting flag, band, programming password, dealer
// information), keeps the serial port choice with its settings file, and hosts the Read,
// Write and Protect buttons of the exchange and the password protection.
//
// It follows the program's window convention as far as the tool's texts allow: the
// constructor builds the controls and runs Form_Load, which loads the whole window
// without showing it; object names are the controls and indexes of the window
// description ("Text1_12", "Label1_5", "Check4"). The tool reads no language file, so
// the captions come from its built-in tables (tool_texts.h) in the language of the
// system's default locale, and the font is the window's own, Arial 9 pt.
#include "cfgtool/settings_link.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace cfgtool {

struct SettingsTool;

class FrmMain : public QDialog, public SettingsHost {
    Q_OBJECT
public:
    static constexpr int kLabelCount = 14;
    static constexpr int kTextCount = 13;

    explicit FrmMain(SettingsTool& tool, QWidget* parent = nullptr);
    ~FrmMain() override;

    // The record into the controls, with the password's masking and the Protect button.
    void ShowByData() override;
    // The controls into the record: the flags, the band (asking first when it differs from
    // the radio's), the texts; and whether the password was changed.
    void GetDataByShow() override;
    int16_t RefillComPortList() override;
    // The protection dialog for a new question and answer; true when closed with OK.
    bool NewProtectPassword() override;
    // The protection dialog until the radio's answer is proven or the dealer gives up;
    // true when proven (or the radio holds no answer).
    bool SetProtectPassword() override;
    // True when the port list holds the item "COM<portNumber>".
    bool InComPorts(int portNumber) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void InitLanguageCaptions();
    // Places the controls for the captions' widths: every label ends 50 twips before its
    // box, the boxes of both frames share one left edge.
    void LayOutControls();
    void CheckWindowsVersion();
    // The port list at start-up, with the saved port settled against it.
    void LoadPortList();
    void Combo1_Click(int index);
    void Combo2_Click();
    void ReShowComPortTimer_Timer();
    void Text1_GotFocus(int index);
    void Command3_Click();
    void Command7_Click();
    // Shows the protection dialog once; true when closed with OK.
    bool runProtectDialog(bool newMode);
    void showPasswordMasking();
    void Form_Unload();

    // Takes the number of the port list's selected item; the settings file follows.
    void setPortNumber(int16_t number);
    void savePortNumber();
    bool portListDiffers() const;
    void showBandRanges();
    QString text1(int index) const;
    void setText1(int index, const QString& text);

    SettingsTool& tool_;
    QGroupBox* Frame1;  // the outer frame
    QGroupBox* Frame2;  // the dealer frame
    std::array<QComboBox*, 2> Combo1{};
    QComboBox* Combo2;
    std::array<QLineEdit*, kTextCount> Text1{};  // index 4 is the multi-line box below
    QPlainTextEdit* Text1Description;
    QPlainTextEdit* Text2;
    // Check1 to Check8 at indexes 0 to 7; 1, 2, 3, 5 and 7 stay hidden.
    std::array<QCheckBox*, 8> Check{};
    std::array<QLabel*, kLabelCount> Label1{};
    QLabel* Label2;  // the hidden area code's
    QLabel* Label3;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command7;
    QTimer* ReShowComPortTimer;
    std::unique_ptr<SettingsExchange> link_;
};

}  // namespace cfgtool
