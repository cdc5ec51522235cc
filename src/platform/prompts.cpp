/*
 * Shows the program's prompts as Qt dialogs parented to parent_. A message box gets its buttons
 * and captions from kButtonTexts through SetUpMessageBox, and the button Qt reports on close is
 * mapped back to an Answer through the same table. File dialogs convert the program's "|" filter
 * form and turn an empty result into no path. Printer dialogs work directly on a HostPrinter's
 * QPrinter.
 */
#include "platform/prompts.h"

#include "platform/controls/dialog_frame.h"
#include "platform/host_printer.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QLayout>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <vector>

namespace platform {

// Reads the parts two at a time as name and pattern. A name that already holds "(" is kept as it
// is; any other name gets " (pattern)" added, so "Text|*.txt|All (*.*)|*.*" gives "Text
// (*.txt);;All (*.*)". An empty text gives an empty filter.
QString QtFileFilter(const QString& programFilter) {
    const QStringList parts = programFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& name = parts[i];
        const QString& pattern = parts[i + 1];
        filters << (name.contains(QLatin1Char('(')) ? name
                                                    : name + QLatin1String(" (") + pattern + QLatin1Char(')'));
    }
    // An odd count leaves a last part with no partner, which is kept as a filter of its own unless
    // it is empty, as after a trailing "|".
    if (parts.size() % 2 == 1 && !parts.last().isEmpty())
        filters << parts.last();
    return filters.join(QLatin1String(";;"));
}

namespace {

// One row per Answer: the Qt button that stands for it and its two captions, where "&" marks the
// mnemonic letter.
struct ButtonText {
    Answer answer;
    QMessageBox::StandardButton standard;
    const char16_t* english;
    const char16_t* chinese;
};

constexpr ButtonText kButtonTexts[] = {
    {Answer::Ok, QMessageBox::Ok, u"OK", u"确定"},
    {Answer::Cancel, QMessageBox::Cancel, u"Cancel", u"取消"},
    {Answer::Yes, QMessageBox::Yes, u"&Yes", u"是(&Y)"},
    {Answer::No, QMessageBox::No, u"&No", u"否(&N)"},
    {Answer::Retry, QMessageBox::Retry, u"&Retry", u"重试(&R)"},
};

// Linear search; an answer missing from the table gets the OK row.
const ButtonText& TextOf(Answer answer) {
    for (const ButtonText& button : kButtonTexts)
        if (button.answer == answer)
            return button;
    return kButtonTexts[0];
}

// The answers a button set offers; SetUpMessageBox both adds and captions exactly these.
std::vector<Answer> AnswersOf(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok: return {Answer::Ok};
    case Buttons::OkCancel: return {Answer::Ok, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {Answer::Ok};
}

QMessageBox::Icon QtIconOf(Icon icon) {
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

QString ButtonCaption(Answer button, int langIndex) {
    const ButtonText& text = TextOf(button);
    return QString::fromUtf16(langIndex == 2 ? text.chinese : text.english);
}

void SetUpMessageBox(QMessageBox& box, const QString& text, const QString& title,
                     Buttons buttons, Icon icon, int langIndex) {
    box.setWindowTitle(title);
    box.setText(text);
    box.setIcon(QtIconOf(icon));
    const std::vector<Answer> answers = AnswersOf(buttons);
    // Every standard button is set before any caption is changed, because QMessageBox::button
    // returns a button only once it belongs to the box.
    QMessageBox::StandardButtons set;
    for (Answer answer : answers)
        set |= TextOf(answer).standard;
    box.setStandardButtons(set);
    for (Answer answer : answers)
        box.button(TextOf(answer).standard)->setText(ButtonCaption(answer, langIndex));
    // Qt sizes a message box by its text; a short text under a longer title would leave
    // the window manager too little room to show the whole title. The button row spans
    // the box, and Qt may rebuild the box's layout but keeps its widgets.
    if (auto* row = box.findChild<QDialogButtonBox*>()) {
        // The row sits inside the layout's contents margins, so those are taken off the title
        // width and the whole box comes out about as wide as the title. Without a layout, nothing
        // is taken off.
        const QMargins margins = box.layout() ? box.layout()->contentsMargins() : QMargins();
        row->setMinimumWidth(controls::TitleBarWidth(box, title) - margins.left() - margins.right());
    }
}

Answer QtPrompts::messageBox(const QString& text, const QString& title, Buttons buttons,
                             Icon icon) {
    QMessageBox box(parent_);
    SetUpMessageBox(box, text, title, buttons, icon, langIndex_ ? langIndex_() : 1);
    const int result = box.exec();
    // exec returns the StandardButton value of the pressed button, which is matched against the
    // table to recover the Answer.
    for (const ButtonText& button : kButtonTexts)
        if (result == button.standard)
            return button.answer;
    return Answer::Cancel;  // closed without a button
}

std::optional<QString> QtPrompts::openFileName(const FileDialogRequest& request) {
    const QString path = QFileDialog::getOpenFileName(parent_, request.title, request.proposedName,
                                                      QtFileFilter(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPrompts::saveFileName(const FileDialogRequest& request) {
    const QString path = QFileDialog::getSaveFileName(parent_, request.title, request.proposedName,
                                                      QtFileFilter(request.filter));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

int QtPrompts::runModal(QDialog& window) {
    return window.exec();
}

Answer QtPrompts::showPrinter(Printer& printer, PrinterDialog kind) {
    // Only a HostPrinter has a QPrinter to set up; any other printer is answered Ok without a
    // dialog.
    auto* host = dynamic_cast<HostPrinter*>(&printer);
    if (!host)
        return Answer::Ok;
    QPrinter& device = host->device();
    if (kind == PrinterDialog::Setup) {
        QPageSetupDialog dialog(&device, parent_);
        return dialog.exec() == QDialog::Accepted ? Answer::Ok : Answer::Cancel;
    }
    // With no printer installed and no output file chosen, the device switches to PDF output in
    // the home folder so the dialog still has a destination. A file name set earlier is kept.
    if (QPrinterInfo::availablePrinters().isEmpty() && device.outputFileName().isEmpty()) {
        device.setOutputFormat(QPrinter::PdfFormat);
        device.setOutputFileName(QDir::home().filePath(QStringLiteral("ZT319KE.pdf")));
    }
    QPrintDialog dialog(&device, parent_);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted ? Answer::Ok : Answer::Cancel;
}

}  // namespace platform
