/*
 * Lays out labelled rows in two passes: it measures the widest visible label and control, then
 * places each control at one left edge with its label before it. MakeColumnDialog builds the
 * dialog around such a column.
 */
#include "platform/controls/labelled_column.h"

#include "platform/controls/label_placement.h"
#include "platform/twips.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace platform::controls {

namespace {
constexpr int kRowSpacing = 6;
constexpr int kButtonRowSpacing = 8;
}

QSize PlaceLabelledColumn(std::span<const LabelledRow> rows, QPoint topLeft, int gapTwips,
                          int minControlWidth) {
    int labelWidth = 0;
    int controlWidth = minControlWidth;
    for (const LabelledRow& row : rows) {
        // Hidden rows and unlabelled rows do not widen the others.
        if (!row.label || row.control->isHidden())
            continue;
        labelWidth = std::max(labelWidth, row.label->sizeHint().width());
        controlWidth = std::max(controlWidth, row.control->sizeHint().width());
    }
    const int left = topLeft.x() + labelWidth + TwipsToPixels(gapTwips);
    int right = left;
    int y = topLeft.y();
    for (const LabelledRow& row : rows) {
        const QSize hint = row.control->sizeHint();
        const int width = row.label ? controlWidth : hint.width();
        // Each row advances by the taller of its label and its control.
        const int height = std::max(hint.height(), row.label ? row.label->sizeHint().height() : 0);
        row.control->setGeometry(left, y, width, hint.height());
        if (row.label) {
            // The width is zero here; PlaceLabelBefore then gives the label its caption's width
            // and its x.
            row.label->setGeometry(topLeft.x(), y, 0, hint.height());
            PlaceLabelBefore(row.label, row.control, gapTwips);
        }
        if (row.control->isHidden())
            continue;
        right = std::max(right, left + width);
        y += height + kRowSpacing;
    }
    // The last row's spacing is dropped: rows 20 and 24 high give 20 + 6 + 24 = 50. With no
    // visible row the result is clamped to 0.
    return {right - topLeft.x(), std::max(0, y - kRowSpacing - topLeft.y())};
}

ColumnDialogFrame MakeColumnDialog(QDialog& dialog) {
    auto* layout = new QVBoxLayout(&dialog);
    auto* column = new QWidget(&dialog);
    layout->addWidget(column);
    layout->addSpacing(kButtonRowSpacing);
    const OkCancelButtons buttons = AddOkCancelRow(dialog, *layout);
    MakeFixedDialog(dialog);
    return {column, buttons};
}

}  // namespace platform::controls
