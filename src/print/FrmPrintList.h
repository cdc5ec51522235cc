#pragma once
// The print selection dialog: the user ticks the sections to print and confirms; OK runs
// the print and closes the dialog once the run has printed. Every box starts clear and
// the printer dialog is the plain one at each opening; after Set it is the set-up form.
#include "print/print_run.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

namespace print {

class FrmPrintList : public QDialog {
    Q_OBJECT
public:
    FrmPrintList(PrintSelection& selection, PrintContext context, QWidget* parent = nullptr);

private:
    void BuildControls();
    void Form_Load();
    void SetPrintListCaptions();
    void GetPrintSelection();
    void SetAll(bool ticked);
    void CommandSet_Click();
    void Command1_Click();

    PrintSelection& selection_;
    PrintContext context_;
    platform::PrinterDialog printerDialog_;

    std::array<QCheckBox*, kSelectionFlags> Check1{};
    QPushButton* CommandSelAll = nullptr;
    QPushButton* CommandClrAll = nullptr;
    QPushButton* CommandSet = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};

// Captions the controls named "Command1" and "Command2" of `form` as OK and Cancel in the
// language `langIndex`.
void SetPrintListButtons(QWidget& form, const PrintTextTable& texts, int16_t langIndex);

}  // namespace print
