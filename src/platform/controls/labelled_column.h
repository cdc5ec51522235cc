#pragma once
// A column of controls, each named by a label to its left, as the settings dialogs lay
// out their lists. The controls share one left edge, just right of the widest label plus
// the gap, and the lists one width; each label ends the gap before its control
// (PlaceLabelBefore), whatever the length of its caption in the current language.
// Lay the column out after the language and the list items are in place: the widths
// follow from them.
#include "platform/controls/dialog_frame.h"

#include <QPoint>
#include <QSize>
#include <span>

class QDialog;
class QLabel;
class QWidget;

namespace platform::controls {

struct LabelledRow {
    QLabel* label = nullptr;  // none: the control stands alone at the controls' left edge
    QWidget* control = nullptr;
};

// Places the rows top to bottom from `topLeft` in their common parent. A hidden control
// takes no room and no part in the widths (it and its label lie under the next row).
// Labelled controls are at least `minControlWidth` wide; a control without a label keeps
// its own width. Returns the size of the area the column takes from `topLeft`.
QSize PlaceLabelledColumn(std::span<const LabelledRow> rows, QPoint topLeft, int gapTwips,
                          int minControlWidth = 0);

// A fixed dialog that is one column above the OK / Cancel row (AddOkCancelRow): the area
// to build the column in, sized by the caller, and the buttons; OK is the dialog's to wire.
struct ColumnDialogFrame {
    QWidget* column = nullptr;
    OkCancelButtons buttons;
};
ColumnDialogFrame MakeColumnDialog(QDialog& dialog);

}  // namespace platform::controls
