#pragma once
// What the program's small dialogs share: a fixed frame without minimise and maximise
// buttons, and the OK / Cancel row whose buttons carry the names the caption routine
// looks for.
#include <QString>

class QBoxLayout;
class QDialog;
class QPushButton;

namespace config {
struct UiLanguage;
}

namespace shell {

// Fixed border sized to the contents, title bar with only the close button.
void MakeFixedDialog(QDialog& dialog);

struct OkCancelButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Appends a right-aligned row with "CommandOK" (the default button) and "CommandCancel"
// to `layout`. OK is wired by the dialog itself; Cancel rejects the dialog.
OkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout);

}  // namespace shell

namespace shell {

// Captions of "CommandOK" and "CommandCancel" from the language texts 101 and 102.
void SetOkCancelCaptions(QDialog& dialog, const config::UiLanguage& language);

}  // namespace shell
