#pragma once
// What the program's small dialogs share: a fixed frame without minimise and maximise
// buttons, and the OK / Cancel row whose buttons carry the names the caption routine
// looks for.
class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QString;
class QWidget;

namespace platform::controls {

// Fixed border sized to the contents, title bar with only the close button, at least as
// wide as the title (FitWidthToTitle), under the rules of every window (window_rules.h);
// Enter follows the program's rule (enter_rule.h).
void MakeFixedDialog(QDialog& dialog);

// Keeps the dialog at least as wide as its title bar needs to show the whole title, now
// and after every later change of the title or the font, so the window manager does not
// cut it short. The dialog's layout, if it has one, is a box or grid layout. The dialog
// is put under the rules of every window (window_rules.h), fitted to its screen first.
void FitWidthToTitle(QDialog& dialog);

// The width a title bar needs for `title` in `window`'s font: the text in bold, with room
// for the window manager's icon and buttons.
int TitleBarWidth(const QWidget& window, const QString& title);

// Display-only boxes are disabled so nothing can be typed into them; their values stay
// as legible as ordinary text.
void KeepDisabledTextReadable(QWidget& window);

struct OkCancelButtons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// Names the buttons "CommandOK" and "CommandCancel" (neither is a default button that
// Enter presses) and appends
// them to `layout` as a right-aligned row. Their clicks are the dialog's to wire.
void PlaceOkCancelRow(QBoxLayout& layout, OkCancelButtons buttons);

// Makes the two buttons and places them as above; Cancel rejects the dialog, OK is wired
// by the dialog itself.
OkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout);

// One labelled field (the label just before it) above the OK / Cancel row, at least as
// wide as the title; Enter follows the program's rule.
// A `note` (optional) goes under the field, across the dialog.
void LayOutFieldDialog(QDialog& dialog, QLabel* label, QWidget* field, OkCancelButtons buttons,
                       QLabel* note = nullptr);

}  // namespace platform::controls
