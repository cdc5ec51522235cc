#pragma once
// Everything that asks the user something: message boxes, file dialogs and modal
// windows. The program talks only to this interface; production shows real dialogs,
// tests answer from a script and record what was asked.
#include <QString>
#include <functional>
#include <optional>

class QDialog;
class QMessageBox;
class QWidget;

namespace platform {

class Printer;

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Exclamation, Question, Information, Critical };
enum class Answer { Ok, Cancel, Yes, No, Retry };

// The printer dialog before a print run, or the print setup form (the common dialog's
// flag 64).
enum class PrinterDialog { Print = 0, Setup = 64 };

struct FileDialogRequest {
    QString title;
    // The program's own filter form: "Name (*.ext)|*.ext", pairs joined by "|".
    QString filter;
    // Proposed file name or path; the dialog opens in its folder when it has one.
    QString proposedName;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer messageBox(const QString& text, const QString& title, Buttons buttons,
                              Icon icon) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<QString> openFileName(const FileDialogRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const FileDialogRequest& request) = 0;
    // Shows the window modally and returns its result code when it closes.
    virtual int runModal(QDialog& window) = 0;
    // Lets the user choose and set up `printer`: Ok to print on it, Cancel to print
    // nothing. Prompts that cannot show a printer dialog answer Cancel.
    virtual Answer showPrinter(Printer& printer, PrinterDialog kind) {
        (void)printer;
        (void)kind;
        return Answer::Cancel;
    }
};

// Converts "Name (*.ext)|*.ext|Other (*.o)|*.o" into Qt's "Name (*.ext);;Other (*.o)".
QString QtFileFilter(const QString& programFilter);

// The caption of the button that gives `button`, in the interface language `langIndex`
// (1 English, 2 Chinese; any other index gives English). Built in, so that it does not
// depend on Qt's translations being installed.
QString ButtonCaption(Answer button, int langIndex);

// Sets `box` up as QtPrompts shows it: title, text, icon, and the buttons of the set
// captioned in the interface language.
void SetUpMessageBox(QMessageBox& box, const QString& text, const QString& title,
                     Buttons buttons, Icon icon, int langIndex);

// Message boxes and dialogs on screen.
class QtPrompts : public Prompts {
public:
    explicit QtPrompts(QWidget* parent = nullptr) : parent_(parent) {}

    // Where the boxes learn the interface language (1 English, 2 Chinese) each time one
    // is shown, as it may change while the program runs; English until it is set.
    void setLanguageSource(std::function<int()> langIndex) { langIndex_ = std::move(langIndex); }

    Answer messageBox(const QString& text, const QString& title, Buttons buttons,
                      Icon icon) override;
    std::optional<QString> openFileName(const FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const FileDialogRequest& request) override;
    int runModal(QDialog& window) override;
    // The system's printer dialog or page set-up form; with no printer installed the
    // printer dialog offers printing to a PDF file.
    Answer showPrinter(Printer& printer, PrinterDialog kind) override;

private:
    QWidget* parent_;
    std::function<int()> langIndex_;
};

}  // namespace platform
