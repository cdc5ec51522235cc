#pragma once
// The in-place editors of the channel grid: three text boxes and the drop-down lists,
// floating over the grid's cells (platform::controls::FloatingEditors places them). At most
// one is visible at a time; the grid decides which and what it stores.
#include "platform/controls/grid_list_editor.h"

#include <array>

class QLineEdit;

namespace config {
struct GridVocabulary;
}

namespace shell {

using platform::controls::GridListEditor;

// The three lists of one tone column: type first, then the CTCSS or the DCS list.
struct ToneEditors {
    GridListEditor* type;
    GridListEditor* ctcss;
    GridListEditor* dcs;
};

class GridEditors {
public:
    // `parent` is the grid's viewport.
    explicit GridEditors(QWidget* parent);

    QLineEdit* TextFreRx;
    QLineEdit* TextFreTx;
    QLineEdit* TextName;
    GridListEditor* ComboStep;
    GridListEditor* ComboWN;
    GridListEditor* ComboPower;
    GridListEditor* ComboDe_CTC_Type;
    GridListEditor* ComboDe_CTCSS;
    GridListEditor* ComboDe_CDCSS;
    GridListEditor* ComboEn_CTC_Type;
    GridListEditor* ComboEn_CTCSS;
    GridListEditor* ComboEn_CDCSS;
    GridListEditor* ComboOptSig;

    // Item lists in the current language; every list is left without selection.
    void Fill(const config::GridVocabulary& words);

    // The text box of column RxFreq, TxFreq or Name; nullptr for other columns.
    QLineEdit* TextEditor(int col) const;
    // The list of column Step, Bandwidth, TxPower or OptSignal; nullptr for other columns.
    GridListEditor* PlainList(int col) const;
    // The lists of column RxTone or TxTone.
    ToneEditors Tone(int col) const;

    // The lists in the order the commit looks at them.
    std::array<GridListEditor*, 10> Lists() const;
    // The editor that is open, or nullptr.
    QWidget* Visible() const;
};

}  // namespace shell
