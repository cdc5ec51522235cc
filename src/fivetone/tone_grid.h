#pragma once
// The 5-tone code list in the editor's grid MSHFlexGrid1: one entry a row (entries 0..99
// in rows 1..100), the entry number and the special-call kind in the two fixed columns,
// then code, tone standard, tone length and name, each edited through a floating editor
// that the grid lays over its cell.
//
// Every committed cell is written into its entry of the working copy at once, so the
// record and the row agree while the editor is open. A cell is committed when the user
// leaves it (another cell, a scroll, a press off the cells, OK, the special-call button,
// the own-ID box; Escape leaves it without storing), and
// only while its editor is shown: an editor that a scroll hid has been committed already
// and must not overwrite what the special-call composer wrote into the entry since.
#include "fivetone/tone_code_text.h"

#include <QObject>
#include <QStringList>
#include <array>
#include <functional>

class QLineEdit;
class QWidget;

namespace platform {
class Prompts;
namespace controls {
class FloatingEditors;
class GridControl;
class GridListEditor;
}  // namespace controls
}  // namespace platform

namespace fivetone {

using CodeList = std::array<config::ToneCode, 100>;

class ToneGrid : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 101;
    static constexpr int kCols = 6;
    enum Column { NumberCol = 0, KindCol, CodeCol, StandardCol, ToneMsCol, NameCol };

    struct Services {
        std::function<QString()> ownId;                          // the own-ID box's text
        std::function<void(const QString&)> showStandardTable;  // by standard name
        platform::Prompts& prompts;
    };

    // The grid and its editors become controls of `window`; `list` is the working copy's
    // code list, which outlives the grid.
    ToneGrid(QWidget& window, CodeList& list, Services services);

    platform::controls::GridControl* Grid() const { return grid_; }
    QLineEdit* Text3() const { return text3_; }
    platform::controls::GridListEditor* Combo2() const { return combo2_; }
    platform::controls::GridListEditor* Combo3() const { return combo3_; }
    QLineEdit* Text6() const { return text6_; }

    // Headings of columns 0..5, sizes, entry numbers and colours; leaves the current cell
    // at row 100, column 0 with no editor open and the editing state cleared.
    void InitToneGrid(const QStringList& headings);
    // Rows 1..100 from the list, after repairing each entry's length, standard and tone
    // length in the working copy.
    void ShowEntries(const SpecialCallTexts& texts);
    // The list from the record and the rows: codes in their stored form under the own ID,
    // standard, tone length and name from the cells.
    void CollectEntries();

    // Writes the shown editor of column `col` into entry row − 1 and the cell; nothing for
    // a hidden editor or a cell without one.
    void SaveGridCell(int row, int col);
    // Commits and hides the code editor and forgets the edited cell, so that the next
    // entered cell commits nothing (before the composer writes into an entry, and before
    // the own-ID box redraws the rows).
    void CloseCodeEditor();

    bool GridReady() const { return gridReady_; }
    void setGridReady(bool ready) { gridReady_ = ready; }
    int CurTone5Row() const { return curRow_; }
    int CurTone5Col() const { return curCol_; }

private:
    void MSHFlexGrid1_EnterCell();
    void MSHFlexGrid1_DblClick();
    void MSHFlexGrid1_Scroll();
    void Combo2_Click();
    void OpenEditor(int row, int col);
    void HideEditors();
    // The next row after `row`, the first after the last.
    int NextRow(int row) const;
    QString Cell(int row, int col) const;
    config::ToneCode& Entry(int row) { return list_[static_cast<std::size_t>(row - 1)]; }

    CodeList& list_;
    Services services_;
    platform::controls::GridControl* grid_;
    platform::controls::FloatingEditors* floating_;
    QLineEdit* text3_;
    platform::controls::GridListEditor* combo2_;
    platform::controls::GridListEditor* combo3_;
    QLineEdit* text6_;
    int curRow_ = 0;
    int curCol_ = 0;
    bool gridReady_ = false;
};

}  // namespace fivetone
