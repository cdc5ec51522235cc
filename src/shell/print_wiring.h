#pragma once
// What printing gets from the program: the services, the records and the editors, each
// made by the same function the main window's command uses to open it.
#include "print/print_run.h"

#include <memory>

namespace channels {
class FrmCHEdit;
}
namespace config {
class MainWindowHooks;
}

namespace shell {

struct ShellApp;

// The channel editor on the current channel of the current page, as the grid's ">>" cell
// opens it.
std::unique_ptr<channels::FrmCHEdit> MakeChannelEditor(ShellApp& app, config::MainWindowHooks& hooks);

// The context of a print run on the program's printer and records.
print::PrintContext PrintContextOf(ShellApp& app, config::MainWindowHooks& hooks);

}  // namespace shell
