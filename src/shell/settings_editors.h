#pragma once
// The settings editors as the main window's commands open them and the printout loads
// them hidden: one maker each, so both see the same window on the same records. Each
// editor loads itself when built.
#include <memory>

namespace config {
class MainWindowHooks;
}
namespace fivetone {
class Frm5Tone;
}
namespace settings {
class Frm2Tone;
class FrmAlert;
class FrmDTMF;
class FrmOption;
}  // namespace settings

namespace shell {

struct ShellApp;

std::unique_ptr<settings::FrmOption> MakeFrmOption(ShellApp& app);
// Loading corrects stored DTMF values that lie outside their lists in the current data.
std::unique_ptr<settings::FrmDTMF> MakeFrmDTMF(ShellApp& app);
// The 2-tone and 5-tone editors fill the working copy SignalWork when built; `hooks`
// redraws the channel list after their OK.
std::unique_ptr<settings::Frm2Tone> MakeFrm2Tone(ShellApp& app, config::MainWindowHooks& hooks);
std::unique_ptr<fivetone::Frm5Tone> MakeFrm5Tone(ShellApp& app, config::MainWindowHooks& hooks);
std::unique_ptr<settings::FrmAlert> MakeFrmAlert(ShellApp& app);

}  // namespace shell
