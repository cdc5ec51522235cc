#pragma once
// Start-up and shutdown of ZT319KE, apart from the main window itself.
#include <QString>

namespace shell {

struct ShellApp;

// Every program-lifetime setting, in the program's fixed order: number format, interface
// language, model and band, serial-port settings from mysetup.ini (validated against the
// ports that exist and written back), the defaults of every data block, the built-in
// texts, the batch item selection and the feature flags from Setting.ini.
//
// False when mysetup.ini is missing or unusable, or a language file is missing or cannot
// be read: the user has been told which file (and key), nothing has been written, and the
// program must end before its window opens.
bool StartUp(ShellApp& app);

// The steps of shutdown that follow the main window's own: Setting.ini is written back.
// A failed write is not reported; the program ends anyway.
void ShutDown(ShellApp& app);

// Exit code of a start-up that StartUp refused.
inline constexpr int kStartupFailedExitCode = 1;

// Numbers are parsed and formatted with "." in this process whatever the user's locale
// says; nothing outside the process is changed.
void UseDotDecimalSeparator();

}  // namespace shell
