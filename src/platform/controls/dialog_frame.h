#pragma once
// What the program's small dialogs share: a fixed frame without minimise and maximise
// buttons, and the OK / Cancel row whose buttons carry the names the caption routine
// looks for.
class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace platform::controls {

// Fixed border sized to the contents, title bar with only the close button.
void MakeFixedDialog(QDialog& dialog);

// Display-only boxes are disabled so nothing can be typed into them; their values stay
// as legible as ordinary text.
void KeepDisabledTextReadable(QWidget& window);

struct OkCancelButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Names the buttons "CommandOK" (the default button) and "CommandCancel" and appends
// them to `layout` as a right-aligned row. Their clicks are the dialog's to wire.
void PlaceOkCancelRow(QBoxLayout& layout, OkCancelButtons buttons);

// Makes the two buttons and places them as above; Cancel rejects the dialog, OK is wired
// by the dialog itself.
OkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout);

// One labelled field (the label just before it) above the OK / Cancel row.
void LayOutFieldDialog(QDialog& dialog, QLabel* label, QWidget* field, OkCancelButtons buttons);

}  // namespace platform::controls
