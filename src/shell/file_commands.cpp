/*
 * Carries out New, Initialise, Open, Save and Save As on the current document, and answers whether
 * it may be closed or replaced. Every replacing command first goes through AskToSave, which asks
 * only when the data are modified and turns the answer into a SaveFirst value. GoesOn lets the
 * command continue unless the user cancelled or the save failed. Save falls back to Save As for a
 * new file, and a successful save refreshes the caption and list.
 */
#include "shell/file_commands.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/code_text.h"
#include "config/data_file.h"
#include "config/main_window_hooks.h"
#include "config/message_tables.h"
#include "config/modified.h"
#include "platform/prompts.h"

#include <QFileInfo>

namespace shell {

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

QString Title() { return config::kAppTitle.toString(); }

}  // namespace

// Yes saves at once and gives Saved or NotSaved by the save's result; No goes on without saving;
// any other answer, including closing the box, is Cancel.
FileCommands::SaveFirst FileCommands::AskToSave(const QString& question) {
    if (!config::IsModified(state_))
        return SaveFirst::Unmodified;
    switch (prompts_.messageBox(question, Title(), Buttons::YesNoCancel, Icon::Exclamation)) {
    case Answer::Yes: return mnuFileSave_Click() ? SaveFirst::Saved : SaveFirst::NotSaved;
    case Answer::No: return SaveFirst::No;
    default: return SaveFirst::Cancel;
    }
}

FileCommands::SaveFirst FileCommands::OfferSaveFirst() {
    // Read at each use, so the question follows a language switch.
    return AskToSave(config::LangSection(state_.Language, QStringLiteral("MSG"),
                                         QStringLiteral("9001")));
}

// Unmodified, Saved and No let the command go on.
bool FileCommands::GoesOn(SaveFirst choice) {
    return choice != SaveFirst::Cancel && choice != SaveFirst::NotSaved;
}

void FileCommands::mnuFileNew_Click() {
    if (!GoesOn(OfferSaveFirst()))
        return;
    const int16_t lang = state_.Language.LangIndex;
    // The data are cleared only after an explicit OK, even right after the user chose to save.
    if (prompts_.messageBox(config::MsgClearAll.text(lang), Title(), Buttons::OkCancel,
                            Icon::Exclamation) != Answer::Ok)
        return;
    config::NewFile(state_, hooks_);
}

void FileCommands::MnuSetInit_Click() {
    if (!GoesOn(OfferSaveFirst()))
        return;
    // The flag is -1 only for this NewFile call and is reset to 0 right after it.
    state_.FactoryInitFlag = -1;
    config::NewFile(state_, hooks_);
    state_.FactoryInitFlag = 0;
}

void FileCommands::mnuFileOpen_Click() {
    // Open asks with the save-modified message, while New and Initialise use the language file's
    // MSG 9001 question.
    if (!GoesOn(AskToSave(config::MsgSaveModified.text(state_.Language.LangIndex))))
        return;
    OpenDataFile();
}

// Closing follows the same rule as replacing the document.
bool FileCommands::QueryExit() { return ReadyToReplace(); }

bool FileCommands::ReadyToReplace() { return GoesOn(OfferSaveFirst()); }

void FileCommands::OpenDataFile() {
    // A cancelled file dialog returns nothing and leaves the document untouched.
    const std::optional<QString> path = prompts_.openFileName({QString(), dataFileFilter_, QString()});
    if (!path)
        return;
    // The file name changes only when the file was loaded.
    config::OpenFile(state_, *path, prompts_, processes_, hooks_);
}

bool FileCommands::mnuFileSave_Click() {
    // A document that has never been saved has no file to overwrite, so Save becomes Save As.
    if (state_.IsNewFile != 0)
        return mnuFileSaveAs_Click();
    // The question is the quoted file name followed by the overwrite message.
    const QString question = QLatin1Char('"') + config::FileNameOfPath(state_.CurFileName) +
                             QLatin1Char('"') + config::MsgOverwrite.text(state_.Language.LangIndex);
    if (prompts_.messageBox(question, Title(), Buttons::OkCancel, Icon::Question) != Answer::Ok)
        return false;
    return SaveDataFile();
}

bool FileCommands::mnuFileSaveAs_Click() {
    std::optional<QString> path =
        prompts_.saveFileName({QString(), dataFileFilter_, state_.CurFileName});
    // A cancelled or empty choice returns false, so a save-first question turns it into NotSaved
    // and stops the command that asked.
    if (!path || path->isEmpty())
        return false;
    // Without an extension the channel file would be named from the name's last three
    // letters and could be shared with another data file.
    if (QFileInfo(*path).suffix().isEmpty())
        *path += QStringLiteral(".dat");
    // The new name is put into the state before SaveFile, which is given no path of its own.
    const QString previous = state_.CurFileName;
    state_.CurFileName = *path;
    if (SaveDataFile())
        return true;
    state_.CurFileName = previous;  // a failed save keeps the document's name
    return false;
}

bool FileCommands::SaveDataFile() {
    if (!config::SaveFile(state_, prompts_))
        return false;
    // The caption names the file the data now belong to.
    hooks_.ReShowListByData();
    return true;
}

}  // namespace shell
