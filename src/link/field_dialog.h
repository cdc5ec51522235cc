#pragma once
// The layout the link's small dialogs share: one labelled field, the label ending just
// before it, above a row with OK and Cancel on the right.
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace radiolink {

void LayOutFieldDialog(QDialog& dialog, QLabel* label, QWidget* field, QPushButton* ok,
                       QPushButton* cancel);

}  // namespace radiolink
