#pragma once
// Connects the file commands, the radio commands and the small dialogs (About, language,
// model and band, event records) to the main window's commands, and the save question to
// the window's closing.
namespace shell {

struct ShellApp;
class frmMain;

void ConnectDocumentAndRadioCommands(ShellApp& app, frmMain& window);

}  // namespace shell
