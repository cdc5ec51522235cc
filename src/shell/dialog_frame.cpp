/*
 * Helpers that give the program's small dialogs a common fixed frame, readable disabled text and a
 * standard OK / Cancel row.
 */
#include "shell/dialog_frame.h"

#include <QBoxLayout>
#include <QDialog>
#include <QPushButton>

namespace shell {

void MakeFixedDialog(QDialog& dialog) {
    // These flags replace all earlier ones; CustomizeWindowHint lets the title and close hints
    // alone decide the title bar, which leaves out minimise and maximise.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    // Only a layout already set on the dialog gets the fixed size, so this must be called after
    // the layout is built.
    if (dialog.layout())
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void KeepDisabledTextReadable(QWidget& window) {
    QPalette palette = window.palette();
    // Copies the active colours into the disabled group for Text and ButtonText only; all other
    // disabled roles keep their greyed colours.
    for (auto role : {QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    window.setPalette(palette);
}

OkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout) {
    OkCancelButtons buttons;
    buttons.ok = new QPushButton(&dialog);
    buttons.ok->setObjectName(QStringLiteral("CommandOK"));
    buttons.ok->setDefault(true);
    buttons.cancel = new QPushButton(&dialog);
    buttons.cancel->setObjectName(QStringLiteral("CommandCancel"));
    // OK is left unconnected here; each dialog decides for itself when to accept.
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    layout.addLayout(row);
    return buttons;
}

}  // namespace shell

