/*
 * Arranges a label, a field and two buttons that already exist into a dialog. The label and the
 * field share one row, with the field taking the spare width, above a button row pushed to the
 * right by a stretch. OK becomes the default button.
 */
#include "link/field_dialog.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace radiolink {

void LayOutFieldDialog(QDialog& dialog, QLabel* label, QWidget* field, QPushButton* ok,
                       QPushButton* cancel) {
    ok->setObjectName(QStringLiteral("CommandOK"));
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    ok->setDefault(true);
    auto* fieldRow = new QHBoxLayout;
    fieldRow->addWidget(label);
    fieldRow->addWidget(field, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    // Building the layout with the dialog as parent installs it as the dialog's layout, which
    // adopts both rows and their widgets.
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(fieldRow);
    layout->addLayout(buttons);
}

}  // namespace radiolink
