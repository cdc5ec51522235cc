#pragma once
// The in-place editors of the channel grid: three text boxes and the drop-down lists,
// children of the grid's viewport so that they clip and scroll with the cells. At most one
// is visible at a time; the grid decides which and what it stores.
#include "shell/grid_list_editor.h"

#include <array>

class QLineEdit;
class QRect;

namespace shell {

struct GridVocabulary;

// The three lists of one tone column: type first, then the CTCSS or the DCS list.
struct ToneEditors {
    GridListEditor* type;
    GridListEditor* ctcss;
    GridListEditor* dcs;
};

class GridEditors {
public:
    explicit GridEditors(QWidget* viewport);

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
    void Fill(const GridVocabulary& words);

    // The text box of column 1, 2 or 3; nullptr for other columns.
    QLineEdit* TextEditor(int col) const;
    // The list of column 4, 5, 7 or 10; nullptr for other columns.
    GridListEditor* PlainList(int col) const;
    // The lists of column 8 (receive) or 9 (transmit).
    ToneEditors Tone(int col) const;

    // The lists in the order the commit looks at them.
    std::array<GridListEditor*, 10> Lists() const;
    // The editor that is open, or nullptr.
    QWidget* Visible() const;

    // Lays a text box exactly over `cell`, a list over its left, top and width.
    static void PlaceText(QLineEdit* editor, const QRect& cell);
    static void PlaceList(QWidget* list, const QRect& cell);
};

}  // namespace shell
