#pragma once
// The 2-tone editor: on the encode tab the five encode lists, the side tone and the call
// list of 24 entries, edited in place; on the decode tab the decode format, the decode
// response and the tones A to D.
//
// The window edits the working copy SignalWork, which loading fills from the current
// data whole. Leaving a call-list cell commits it into SignalWork at once; OK stores the
// header controls and the open cell, copies SignalWork back whole, lets the channels
// whose entry was cleared point at a used one and has the main window redraw. Cancel
// only closes. Logic without widgets: two_tone_header.h, two_tone_calls.h.
#include "settings/two_tone_header.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace config {
struct AppState;
class MainWindowHooks;
struct UiLanguage;
}  // namespace config
namespace platform {
class TextCodec;
namespace controls {
class FloatingEditors;
class GridControl;
}  // namespace controls
}  // namespace platform

namespace settings {

class Frm2Tone : public QDialog {
    Q_OBJECT
public:
    Frm2Tone(config::AppState& state, config::MainWindowHooks& mainWindow,
             const config::UiLanguage& language, const platform::TextCodec& codec,
             QWidget* parent = nullptr);

    // What the window shows, by the controls' indexes (the printout reads these); an
    // index without a control gives the empty text.
    QString TabCaption(int index) const;
    QString Label1Caption(int index) const;
    QString Label2Caption(int index) const;
    QString Label3Caption(int index) const;
    QString Check1Caption() const;
    bool Check1Value() const;
    QString Combo1Text(int index) const;
    QString Combo2Text(int index) const;
    QString Text2Text(int index) const;
    int GridRows() const;
    int GridCols() const;
    QString GridText(int row, int col) const;

private:
    void buildControls();
    void layOut();
    void connectEvents();

    void Form_Load();
    void SetCaptions();
    void InitComboLists();
    void InitToneGrid();
    void ShowDataToUI();
    void ShowCallList();
    void SaveDataFromUI();
    void EnableFormatBoxes(int format);

    void Combo2_Click(int index);
    void Text2_LostFocus(int index);
    void CommandOK_Click();

    // The call list.
    void MSHFlexGrid1_EnterCell();
    void MSHFlexGrid1_Scroll();
    void SaveToneCell(int row, int col);
    void closeCellEditor();
    void Text1_Enter();
    void Text3_Enter();
    int NextRow() const;

    config::AppState& state_;
    config::MainWindowHooks& mainWindow_;
    const config::UiLanguage& language_;
    const platform::TextCodec& codec_;

    bool loadDone_ = false;
    int curTone2Row_ = 0;
    int curTone2Col_ = 0;

    QWidget* Picture1 = nullptr;
    QWidget* encodeColumn_ = nullptr;
    QWidget* decodeColumn_ = nullptr;
    QTabWidget* SSTab1 = nullptr;
    std::array<QLabel*, kEncodeListCount> Label1{};
    std::array<QComboBox*, kEncodeListCount> Combo1{};
    QCheckBox* Check1 = nullptr;
    platform::controls::GridControl* MSHFlexGrid1 = nullptr;
    platform::controls::FloatingEditors* editors_ = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text3 = nullptr;
    std::array<QLabel*, 2> Label2{};
    std::array<QComboBox*, 2> Combo2{};
    std::array<QLabel*, kToneBoxCount> Label3{};
    std::array<QLineEdit*, kToneBoxCount> Text2{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace settings
