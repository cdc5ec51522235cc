#pragma once
// The batch channel editor: fills a range of normal channels in one operation. The top
// holds the range, the panel switch and Apply / Close; below, in one place, either the
// value panel (Frame1: the values to write) or the item panel (Frame2: which items Apply
// writes, kept in BatchItemFlags and in "BatchFun.ini" beside the program).
//
// Every control sits at its twip position from the window description, built from one
// layout table (FrmCHBatch_layout.cpp). The items and their value controls come from the
// one item table (batch_items.h). Hidden controls that edit nothing and that nothing
// reads (Check2(18) and (19), Check1(2), (4) and (5), Label3(5), Label4(8) and (9),
// Text2(10) and (11), Frame3(6) with Option8) are not built.
//
// Loading (Form_Load, run by the constructor) checks the boxes of the selected items,
// which writes the selection file once for each, as every change of a box does.
#include "channels/batch_apply.h"
#include "channels/batch_flags.h"
#include "channels/batch_items.h"

#include <QDialog>
#include <array>
#include <initializer_list>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace config {
struct AppState;
class FrequencyChecks;
class MainWindowHooks;
}  // namespace config

namespace platform {
class Prompts;
class RandomNumbers;
}  // namespace platform

namespace channels {

class FrmCHBatch : public QDialog {
    Q_OBJECT
public:
    // `flags` is the program's item selection, written to "BatchFun.ini" in `programDir`
    // at every change; `state` holds the channels Apply fills and the signalling lists the
    // ID lists show; `hooks` redraws the main window's list after Apply. The frequency
    // checks take `prompts`, though the batch editor's checks never warn; `random` draws
    // the random tones.
    FrmCHBatch(config::AppState& state, config::MainWindowHooks& hooks, BatchItemFlags& flags,
               const QString& programDir, platform::Prompts& prompts,
               platform::RandomNumbers& random, QWidget* parent = nullptr);

    // True while the item panel is shown instead of the value panel.
    bool ItemPanelIsShown() const { return ItemPanelShown; }

private:
    static constexpr int kText1Count = 2;
    static constexpr int kText2Count = 10;  // Text2(0..9)
    static constexpr int kCombo1Count = 15;
    static constexpr int kLabel3Count = 16;  // 5 not built
    static constexpr int kLabel4Count = 8;   // Label4(0..7)
    static constexpr int kCheck1Count = 4;   // 2 not built
    static constexpr int kCheck3Count = 3;
    static constexpr int kFrame3Count = 9;   // 6 not built

    // Combo1 by index.
    enum List : int {
        kDecodeToneList = 0,
        kEncodeToneList = 1,
        kStepList = 2,
        kSpacingList = 3,
        kPowerList = 4,
        kOptSignalList = 5,
        kSquelchList = 6,
        kPttIdList = 7,
        kAmList = 8,
        kScramblerList = 9,
        kBusyLockList = 10,
        kDtmfIdList = 11,
        kTwoToneIdList = 12,
        kFiveToneIdList = 13,
        kScanSkipList = 14,
    };
    // Check3 by index.
    enum ToneSwitch : int { kDecodeRandom = 0, kEncodeRandom = 1, kEncodeDefault = 2 };

    // FrmCHBatch_layout.cpp: the controls at their places, in their focus order, and the
    // labels placed by their captions.
    void BuildControls();
    void PlaceLabels();
    void ConnectHandlers();

    void Form_Load();
    void InitShowList();
    void ChangShowByLanguage();
    void ShowBatchFun();
    void SetShowData();

    static void SetEnabled(std::initializer_list<QWidget*> controls, bool enabled);

    // The panel that ItemPanelShown names, and the switch's caption.
    void ShowPanel();
    void CommandFun_Click();
    void Check2_Click(int index);
    // Checks (or clears) every item box that is not hidden.
    void SetItemBoxes(bool checked);
    void Check3_Click(int index);
    // Shows or hides the value controls of `item` by its byte.
    void ShowItemControls(const BatchItem& item);

    // The value boxes, option groups and lists (FrmCHBatch_boxes.cpp).
    void InstallBoxRules();
    void Text1_Change(int index);
    void Text2_Change(int index);
    void Text2_LostFocus(int index);
    void Text3_LostFocus();
    void Option1_Click(int index);
    void Option3_Click(int index);
    void Option6_Click(int index);
    void Combo1_Click(int index);
    config::FrequencyChecks checks() const;

    // Apply and Close (FrmCHBatch_apply.cpp).
    BatchValues ReadValues() const;
    void CommandApply_Click();
    void CommandClose_Click();

    config::AppState& state_;
    config::MainWindowHooks& hooks_;
    BatchItemFlags& flags_;
    const QString programDir_;
    platform::Prompts& prompts_;
    platform::RandomNumbers& random_;
    // Set while a change handler rewrites its own box.
    bool changingText_ = false;

    bool ItemPanelShown = false;
    // The value controls of each item, by the item's byte.
    std::array<std::vector<QWidget*>, kOfferedBatchItems> itemControls_;

    // Top area.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    std::array<QLineEdit*, kText1Count> Text1{};
    QCheckBox* Check4 = nullptr;
    QPushButton* CommandFun = nullptr;
    QPushButton* CommandApply = nullptr;
    QPushButton* CommandClose = nullptr;

    // Value panel.
    QFrame* Frame1 = nullptr;
    std::array<QWidget*, kFrame3Count> Frame3{};
    std::array<QLabel*, kLabel3Count> Label3{};
    std::array<QLabel*, kLabel4Count> Label4{};
    QLabel* Label5 = nullptr;
    std::array<QLineEdit*, kText2Count> Text2{};
    QLineEdit* Text3 = nullptr;
    std::array<QRadioButton*, 2> Option2{};
    std::array<QRadioButton*, 3> Option3{};
    std::array<QRadioButton*, 2> Option4{};
    std::array<QRadioButton*, 2> Option5{};
    std::array<QRadioButton*, 2> Option6{};
    std::array<QRadioButton*, 2> Option7{};
    std::array<QRadioButton*, 2> Option9{};
    std::array<QRadioButton*, 2> Option10{};
    std::array<QComboBox*, kCombo1Count> Combo1{};
    std::array<QCheckBox*, kCheck1Count> Check1{};
    std::array<QCheckBox*, kCheck3Count> Check3{};

    // Item panel.
    QFrame* Frame2 = nullptr;
    std::array<QCheckBox*, kItemBoxCount> Check2{};  // 18 and 19 not built
    QPushButton* CommandSelAll = nullptr;
    QPushButton* CommandSelNone = nullptr;
};

}  // namespace channels
