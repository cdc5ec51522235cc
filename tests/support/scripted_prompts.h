#pragma once
// Test double of platform::Prompts: answers from a script, records every prompt in
// order, and fails the running test on a prompt nobody scripted.
#include "platform/prompts.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace testing_support {

struct ShownPrompt {
    enum class Kind { MessageBox, OpenFile, SaveFile, Modal, Printer };
    Kind kind = Kind::MessageBox;
    QString text;   // message text, or the dialog's title / window's object name
    QString title;
    platform::Buttons buttons = platform::Buttons::Ok;
    platform::Icon icon = platform::Icon::None;
    QString filter;        // file dialogs
    QString proposedName;  // file dialogs
    platform::PrinterDialog printerDialog = platform::PrinterDialog::Print;  // printer dialogs
};

class ScriptedPrompts : public platform::Prompts {
public:
    ~ScriptedPrompts() override;

    // Scripted answers, consumed in order by the kind of prompt they belong to.
    void answer(platform::Answer answer) { answers_.push_back(answer); }
    void chooseFile(std::optional<QString> path) { files_.push_back(std::move(path)); }
    // Runs `interact` on the window instead of a modal loop; its return is the result code.
    void runWindow(std::function<int(QDialog&)> interact) { windows_.push_back(std::move(interact)); }
    // The answer of the next printer dialog (Ok or Cancel).
    void answerPrinter(platform::Answer answer) { printerAnswers_.push_back(answer); }
    // Lets message boxes whose only button is OK pass without a scripted answer.
    void acknowledgeOkBoxes(bool on = true) { acknowledgeOk_ = on; }
    // Runs `onScreen` with each message box as it comes, before its scripted answer: a
    // test can put a real box on screen there and answer it as the user would.
    void showMessageBoxes(std::function<void(const ShownPrompt&)> onScreen) {
        onScreen_ = std::move(onScreen);
    }

    const std::vector<ShownPrompt>& shown() const { return shown_; }
    std::vector<QString> messageTexts() const;
    void clear() { shown_.clear(); }
    // True when every scripted answer was used.
    bool exhausted() const {
        return answers_.empty() && files_.empty() && windows_.empty() && printerAnswers_.empty();
    }

    platform::Answer messageBox(const QString& text, const QString& title,
                                platform::Buttons buttons, platform::Icon icon) override;
    std::optional<QString> openFileName(const platform::FileDialogRequest& request) override;
    std::optional<QString> saveFileName(const platform::FileDialogRequest& request) override;
    int runModal(QDialog& window) override;
    platform::Answer showPrinter(platform::Printer& printer, platform::PrinterDialog kind) override;

private:
    std::optional<QString> nextFile(ShownPrompt prompt);

    std::deque<platform::Answer> answers_;
    std::deque<std::optional<QString>> files_;
    std::deque<std::function<int(QDialog&)>> windows_;
    std::deque<platform::Answer> printerAnswers_;
    std::vector<ShownPrompt> shown_;
    bool acknowledgeOk_ = false;
    std::function<void(const ShownPrompt&)> onScreen_;
};

}  // namespace testing_support
