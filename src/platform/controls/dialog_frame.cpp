#include "platform/controls/dialog_frame.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace platform::controls {

void MakeFixedDialog(QDialog& dialog) {
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    if (dialog.layout())
        dialog.layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void KeepDisabledTextReadable(QWidget& window) {
    QPalette palette = window.palette();
    for (auto role : {QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
    window.setPalette(palette);
}

void PlaceOkCancelRow(QBoxLayout& layout, OkCancelButtons buttons) {
    buttons.ok->setObjectName(QStringLiteral("CommandOK"));
    buttons.ok->setDefault(true);
    buttons.cancel->setObjectName(QStringLiteral("CommandCancel"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    layout.addLayout(row);
}

OkCancelButtons AddOkCancelRow(QDialog& dialog, QBoxLayout& layout) {
    const OkCancelButtons buttons{new QPushButton(&dialog), new QPushButton(&dialog)};
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    PlaceOkCancelRow(layout, buttons);
    return buttons;
}

void LayOutFieldDialog(QDialog& dialog, QLabel* label, QWidget* field, OkCancelButtons buttons) {
    auto* layout = new QVBoxLayout(&dialog);
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(label);
    fieldRow->addWidget(field, 1);
    layout->addLayout(fieldRow);
    PlaceOkCancelRow(*layout, buttons);
}

}  // namespace platform::controls
