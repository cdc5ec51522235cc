#pragma once
// The single-channel editor: one channel of the page the grid shows (CurChannelSet), the
// channel CurChannelNo, every field of its record in one window. OK stores it, adds it or,
// with an empty receive box, deletes it (channel_store.h); Cancel changes nothing.
//
// Loading reads the channel into EditChannel and shows it; the printout loads the window
// hidden and reads captions and list items through the accessors below. Loading may set
// CurChannelNo to 1 (a limit number above 10, a hyper number above 12).
//
// A stored value outside its list shows the list's first item and a check-box field that
// is neither 0 nor 1 shows a clear box, so OK stores a valid value. The squelch mode is
// chosen once reverse and talkaround are set, so an unchanged channel keeps its mode.
// Hidden controls that edit nothing and that nothing reads (Combo1(14), Check3, Check6,
// Text2 with Label3, Text1(9)) are not built.
#include "channels/channel_store.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace config {
struct AppState;
class MainWindowHooks;
}  // namespace config

namespace platform {
class Prompts;
class TextCodec;
}  // namespace platform

namespace channels {

class FrmCHEdit : public QDialog {
    Q_OBJECT
public:
    FrmCHEdit(config::AppState& state, config::MainWindowHooks& hooks, platform::Prompts& prompts,
              const platform::TextCodec& codec, QWidget* parent = nullptr);
    ~FrmCHEdit() override;

    // What the window shows, by the controls' indexes; a list item outside the list gives
    // the first item (ComboItem).
    QString Label1Caption(int index) const;
    QString Label2Caption(int index) const;
    QString Check4Caption(int index) const;
    QString Combo1Item(int list, int item) const;
    QString Combo2Item(int item) const;

private:
    static constexpr int kText1Count = 11;   // Text1(0..10); 9 not built
    static constexpr int kCombo1Count = 17;  // Combo1(0..16); 14 not built

    void BuildControls();
    void PlaceControls();
    void ConnectHandlers();
    void Form_Load();
    void InitCaptions();
    void InitComboLists();
    void LoadChannel();
    void SetNameVisible(bool visible);
    void ShowChannelData();
    void RefreshSquelchList();
    // Every field but the receive box disabled, or all enabled (then the AM rule applies).
    void SetChannelInputEnabled(bool enabled);
    void CheckAmAllowed(const QString& rxText);
    void Check4_Click(int index);
    void Combo1_Click(int index);
    void ShowToneList(int typeList, QComboBox* ctcss, QComboBox* dcs, QCheckBox* invert);
    void Text1_Change0();
    void Text3_LostFocus();
    void CommandOK_Click();
    EditedChannel EditedValues() const;

    config::AppState& state_;
    config::MainWindowHooks& hooks_;
    platform::Prompts& prompts_;
    const platform::TextCodec& codec_;

    std::array<QLabel*, 4> Label1{};
    std::array<QLineEdit*, kText1Count> Text1{};
    std::array<QLabel*, kCombo1Count> Label2{};
    std::array<QComboBox*, kCombo1Count> Combo1{};
    QComboBox* Combo2 = nullptr;
    std::array<QComboBox*, 4> Combo3{};
    std::array<QComboBox*, 3> Combo4{};
    std::array<QCheckBox*, 2> Check2{};
    std::array<QCheckBox*, 2> Check4{};
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check7 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text3 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace channels
