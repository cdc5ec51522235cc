#pragma once
// What Qt's own file dialog shows a user: the texts of its buttons and labels, read from
// Qt's widget-based dialog, which speaks whatever language Qt's translations give it.
#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QStringList>

namespace testing_support {

// The Save As dialog's button captions, then its "Look in" and "File name" labels.
inline QStringList FileDialogTexts() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList texts;
    if (const auto* box = dialog.findChild<QDialogButtonBox*>())
        for (const QAbstractButton* button : box->buttons())
            texts << button->text();
    for (const char* label : {"lookInLabel", "fileNameLabel"})
        if (const auto* found = dialog.findChild<QLabel*>(QLatin1String(label)))
            texts << found->text();
    return texts;
}

}  // namespace testing_support
