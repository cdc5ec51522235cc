/*
 * Connects the main window's file commands and its About, Language, Model and event-record dialogs
 * to the command registry. One FileCommands object serves all five file commands; the lambdas
 * share it through a shared_ptr, so it lives as long as any connection holding it. The dialog
 * lambdas capture the state, prompts and window by reference, so these must outlive the registry's
 * connections. Each dialog command builds a fresh dialog on every run and shows it modally through
 * the prompts.
 */
#include "shell/file_dialog_wiring.h"

#include "config/data_file.h"
#include "platform/prompts.h"
#include "platform/system_facts.h"
#include "platform/text_codec.h"
#include "shell/FrmLanguage.h"
#include "shell/FrmModel.h"
#include "shell/FrmNote.h"
#include "shell/file_commands.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/shell_app.h"

#include <memory>

namespace shell {

void ConnectFileAndDialogCommands(ShellApp& app, frmMain& window) {
    config::AppState& state = *app.State;
    platform::Prompts& prompts = app.Services.prompts;
    CommandRegistry& commands = app.Commands;

    auto files = std::make_shared<FileCommands>(state, prompts, app.Services.processes, window,
                                                window.DataFileFilter());
    commands.connect(Command::FileNew, [files] { files->mnuFileNew_Click(); });
    commands.connect(Command::Initialise, [files] { files->MnuSetInit_Click(); });
    commands.connect(Command::FileOpen, [files] { files->mnuFileOpen_Click(); });
    commands.connect(Command::FileSave, [files] { files->mnuFileSave_Click(); });
    commands.connect(Command::FileSaveAs, [files] { files->mnuFileSaveAs_Click(); });

    commands.connect(Command::About, [&state, &prompts, &window] {
        frmAbout dialog(state.Language, &window);
        prompts.runModal(dialog);
    });
    commands.connect(Command::Language, [&state, &prompts, &window] {
        // The callback reloads the window after a language change, so its menus, tree and channel
        // list take the new texts.
        FrmLanguage dialog(state.Language, [&window] { window.Form_ReLoad(); }, &window);
        prompts.runModal(dialog);
    });
    commands.connect(Command::ModelInfo, [&state, &prompts, &window] {
        // The model dialog can start new data; it passes the window to config::NewFile as its
        // hooks.
        FrmModel dialog(state, prompts, [&state, &window] { config::NewFile(state, window); },
                        &window);
        prompts.runModal(dialog);
    });
    // Event records are 8-bit texts in the system's code page.
    const platform::TextCodec codec(
        platform::CodePageForLcid(app.Services.facts.systemDefaultLcid()));
    // The codec is copied into the lambda, so its code page is fixed when the commands are
    // connected.
    commands.connect(Command::EventRecords, [&state, &prompts, &window, codec] {
        FrmNote dialog(state.CurConfig.EventRing, state.Language, codec, &window);
        prompts.runModal(dialog);
    });
}

}  // namespace shell
