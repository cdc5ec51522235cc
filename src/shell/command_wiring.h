#pragma once
// Connects the main window's commands to the windows and routines that carry them out.

namespace shell {

struct ShellApp;
class frmMain;

void ConnectCommands(ShellApp& app, frmMain& window);

}  // namespace shell
