#pragma once
// What the program's small dialogs share: a fixed frame without minimise and maximise
// buttons, and the OK / Cancel row whose buttons carry the names the caption routine
// looks for.
class QBoxLayout;
class QDialog;
class QPushButton;
class QWidget;

namespace shell {

// Fixed border sized to the contents, title bar with only the close button.
void MakeFixedDialog(QDialog& dialog);

// Display-only boxes are disabled so nothing can be typed into them; their values stay
// as legible as ordinary text.
void KeepDisabledTextReadable(QWidget& window);

struct OkCancelButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Appends a right-aligned row with "CommandOK" (the default button) and "CommandCancel"
// to `layout`. OK is wired by the dialog itself; Cancel rejects the dialog.
OkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout);

}  // namespace shell

