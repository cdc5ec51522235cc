/*
 * Builds one shared bundle of file commands, radio link host and radio commands, and connects the
 * document and radio commands to it. Each handler holds a shared_ptr to the bundle, so the bundle
 * lives as long as any handler in the registry. The radio commands are handed the bundle's file
 * commands and link host, and the window's close check is routed to FileCommands::QueryExit. The
 * About, language, model and event-record dialogs are built anew each time their command runs.
 */
#include "shell/document_radio_wiring.h"

#include "config/data_file.h"
#include "link/reply_timer.h"
#include "platform/serial_port.h"
#include "platform/prompts.h"
#include "platform/qt_translations.h"
#include "shell/FrmLanguage.h"
#include "shell/FrmModel.h"
#include "shell/FrmNote.h"
#include "shell/file_commands.h"
#include "shell/frmAbout.h"
#include "shell/frmMain.h"
#include "shell/radio_commands.h"
#include "shell/radio_link_host.h"
#include "shell/shell_app.h"

#include <memory>

namespace shell {

namespace {

// The command objects live as long as the handlers that hold them.
struct DocumentAndRadio {
    // Members are built in declaration order (files, link, radio), so files and link already exist
    // when radio is handed them; reordering the fields would give radio objects that are not yet
    // built.
    DocumentAndRadio(ShellApp& app, frmMain& window)
        : files(*app.State, app.Services.prompts, app.Services.processes, window,
                window.DataFileFilter()),
          link(app, window, std::make_unique<platform::HostSerialPort>(),
               std::make_unique<radiolink::QtReplyTimer>()),
          radio(*app.State, app.Services.prompts, files, link, window) {}

    FileCommands files;
    // Receives a new host serial port and a Qt reply timer as unique_ptr, so it holds sole
    // ownership of both.
    RadioLinkHost link;
    RadioCommands radio;
};

}  // namespace

void ConnectDocumentAndRadioCommands(ShellApp& app, frmMain& window) {
    config::AppState& state = *app.State;
    platform::Prompts& prompts = app.Services.prompts;
    CommandRegistry& commands = app.Commands;

    // Made only once, when the commands are connected, and shared by every handler below and by
    // the close check.
    auto objects = std::make_shared<DocumentAndRadio>(app, window);
    // Turns a handler that takes the bundle into the registry's void() form; each wrapper holds
    // its own copy of objects, which keeps the bundle alive.
    const auto connect = [&commands, objects](Command command, auto handler) {
        commands.connect(command, [objects, handler] { handler(*objects); });
    };
    connect(Command::FileNew, [](DocumentAndRadio& o) { o.files.mnuFileNew_Click(); });
    connect(Command::Initialise, [](DocumentAndRadio& o) { o.files.MnuSetInit_Click(); });
    connect(Command::FileOpen, [](DocumentAndRadio& o) { o.files.mnuFileOpen_Click(); });
    connect(Command::FileSave, [](DocumentAndRadio& o) { o.files.mnuFileSave_Click(); });
    connect(Command::FileSaveAs, [](DocumentAndRadio& o) { o.files.mnuFileSaveAs_Click(); });
    connect(Command::RadioRead, [](DocumentAndRadio& o) { o.radio.mnuProRead_Click(); });
    connect(Command::RadioWrite, [](DocumentAndRadio& o) { o.radio.MnuProWrite_Click(); });
    connect(Command::EmbeddedInfo, [](DocumentAndRadio& o) { o.radio.ReadRMGDataFromRadio(); });
    // The window may close only when QueryExit does not end in Cancel or in a failed save.
    window.SetQueryUnload([objects] { return objects->files.QueryExit(); });

    // Captures state, prompts and window by reference, so all three must outlive the command
    // registry.
    commands.connect(Command::About, [&state, &prompts, &window] {
        frmAbout dialog(state.Language, &window);
        prompts.runModal(dialog);
    });
    commands.connect(Command::Language, [&state, &prompts, &window] {
        // Runs from inside the language dialog: it switches Qt's own translations to the new
        // index, then reloads the main window's texts.
        const auto reload = [&state, &window] {
            platform::UseQtTranslations(state.Language.LangIndex);
            window.Form_ReLoad();
        };
        FrmLanguage dialog(state.Language, reload, &window);
        prompts.runModal(dialog);
    });
    commands.connect(Command::ModelInfo, [objects, &state, &prompts, &window] {
        // The model dialog is given the save-first check from the file commands and a routine that
        // starts a new file for the current state.
        FrmModel dialog(state.CurBand, state.Ranges, state.Language, prompts,
                        [objects] { return objects->files.ReadyToReplace(); },
                        [&state, &window] { config::NewFile(state, window); }, &window);
        prompts.runModal(dialog);
    });
    commands.connect(Command::EventRecords, [&app, &state, &prompts, &window] {
        FrmNote dialog(state.CurConfig.EventRing, state.Language, app.Codec, &window);
        prompts.runModal(dialog);
    });
}

}  // namespace shell
