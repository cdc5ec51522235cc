/*
 * Answers the platform's prompts from four separate first-in-first-out queues, one each for
 * message boxes, file dialogs, modal windows and printer dialogs. Each prompt is appended to
 * shown_ before its answer is taken. A prompt whose queue is empty adds a non-fatal test failure
 * and returns Cancel, no file or Rejected, and the destructor checks that every queue was drained.
 */
#include "support/scripted_prompts.h"

#include <gtest/gtest.h>

namespace testing_support {

using platform::Answer;
using platform::Buttons;

ScriptedPrompts::~ScriptedPrompts() {
    EXPECT_TRUE(exhausted()) << "scripted answers were left unused";
}

std::vector<QString> ScriptedPrompts::messageTexts() const {
    std::vector<QString> texts;
    for (const ShownPrompt& p : shown_)
        if (p.kind == ShownPrompt::Kind::MessageBox)
            texts.push_back(p.text);
    return texts;
}

Answer ScriptedPrompts::messageBox(const QString& text, const QString& title, Buttons buttons,
                                   platform::Icon icon) {
    shown_.push_back({ShownPrompt::Kind::MessageBox, text, title, buttons, icon, {}, {}});
    // The hook runs before the answer is taken, so it sees the prompt exactly as recorded.
    if (onScreen_)
        onScreen_(shown_.back());
    if (answers_.empty()) {
        // Only consulted once the queue is empty, so a scripted answer is still consumed first by
        // an OK-only box.
        if (acknowledgeOk_ && buttons == Buttons::Ok)
            return Answer::Ok;
        ADD_FAILURE() << "unscripted message box: " << text.toStdString();
        return Answer::Cancel;
    }
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

std::optional<QString> ScriptedPrompts::nextFile(ShownPrompt prompt) {
    shown_.push_back(std::move(prompt));
    // A scripted std::nullopt and an unscripted dialog both return no file; only the added failure
    // tells them apart.
    if (files_.empty()) {
        ADD_FAILURE() << "unscripted file dialog: " << shown_.back().text.toStdString();
        return std::nullopt;
    }
    const std::optional<QString> f = files_.front();
    files_.pop_front();
    return f;
}

std::optional<QString> ScriptedPrompts::openFileName(const platform::FileDialogRequest& request) {
    // File prompts store the dialog title as both text and title, and keep the request's filter
    // and proposed name for the test to check.
    return nextFile({ShownPrompt::Kind::OpenFile, request.title, request.title, Buttons::Ok,
                     platform::Icon::None, request.filter, request.proposedName});
}

std::optional<QString> ScriptedPrompts::saveFileName(const platform::FileDialogRequest& request) {
    return nextFile({ShownPrompt::Kind::SaveFile, request.title, request.title, Buttons::Ok,
                     platform::Icon::None, request.filter, request.proposedName});
}

int ScriptedPrompts::runModal(QDialog& window) {
    shown_.push_back({ShownPrompt::Kind::Modal, window.objectName(), window.windowTitle(),
                      Buttons::Ok, platform::Icon::None, {}, {}});
    if (windows_.empty()) {
        ADD_FAILURE() << "unscripted modal window: " << window.objectName().toStdString();
        return QDialog::Rejected;
    }
    // The function is popped before it runs, so a modal window it opens itself takes the next
    // scripted function.
    auto interact = std::move(windows_.front());
    windows_.pop_front();
    return interact(window);
}

// The printer is not touched: only the dialog kind is recorded and the next printer answer
// returned.
Answer ScriptedPrompts::showPrinter(platform::Printer&, platform::PrinterDialog kind) {
    ShownPrompt prompt;
    prompt.kind = ShownPrompt::Kind::Printer;
    prompt.printerDialog = kind;
    shown_.push_back(prompt);
    if (printerAnswers_.empty()) {
        ADD_FAILURE() << "unscripted printer dialog";
        return Answer::Cancel;
    }
    const Answer a = printerAnswers_.front();
    printerAnswers_.pop_front();
    return a;
}

}  // namespace testing_support
