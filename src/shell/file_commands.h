#pragma once
// The main window's commands on the data file: New, Initialise, Open, Save and Save As,
// with their questions. The data-file work itself is the data file module's.
#include <QString>

namespace config {
struct AppState;
class MainWindowHooks;
}  // namespace config
namespace platform {
class Prompts;
class Processes;
}  // namespace platform

namespace shell {

class FileCommands {
public:
    // `dataFileFilter` is the main window's filter of the open and save dialogs, which
    // follows the interface language.
    FileCommands(config::AppState& state, platform::Prompts& prompts,
                 platform::Processes& processes, config::MainWindowHooks& hooks,
                 const QString& dataFileFilter)
        : state_(state),
          prompts_(prompts),
          processes_(processes),
          hooks_(hooks),
          dataFileFilter_(dataFileFilter) {}

    // New data from the template after the clear-all question; modified data are first
    // offered for saving, and Cancel there ends the command.
    void mnuFileNew_Click();
    // New data keeping every template channel, without the clear-all question.
    void MnuSetInit_Click();
    void mnuFileOpen_Click();
    // Returns true when the data were written; the caption then names the file.
    bool mnuFileSave_Click();
    bool mnuFileSaveAs_Click();
    // Asked before the program ends: modified data are offered for saving. True when the
    // program may end (nothing to save, saved, or No); Cancel or a failed or cancelled
    // save keeps it open.
    bool QueryExit();
    // Asked before the document is replaced without the New command (a band change):
    // modified data are offered for saving, as at exit. True when the document may be
    // replaced; Cancel or a failed or cancelled save keep it.
    bool ReadyToReplace();

    // What the user chose at a question whether to save modified data first.
    enum class SaveFirst {
        Unmodified,  // nothing to save, nothing asked
        Saved,       // Yes, and the data were written
        NotSaved,    // Yes, but the save failed or its dialog was cancelled
        No,
        Cancel,
    };
    // The save-first question (language text "9001") that New, Initialise and the radio
    // read ask when the data are modified; Yes saves.
    SaveFirst OfferSaveFirst();

private:
    // Whether a command goes on after the save-first question: not after Cancel, nor
    // after a save that failed or was cancelled.
    static bool GoesOn(SaveFirst choice);
    SaveFirst AskToSave(const QString& question);
    void RunNew();
    bool SaveDataFile();
    void OpenDataFile();

    config::AppState& state_;
    platform::Prompts& prompts_;
    platform::Processes& processes_;
    config::MainWindowHooks& hooks_;
    const QString& dataFileFilter_;
};

}  // namespace shell
