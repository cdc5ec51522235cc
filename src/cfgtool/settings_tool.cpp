/*
 * Builds the tool's state for one run, taking its text codec from the code page of the system's
 * default locale.
 */
#include "cfgtool/settings_tool.h"

#include "platform/system_facts.h"

namespace cfgtool {

SettingsTool::SettingsTool(QString programDir, ToolServices services)
    : ProgramDir(std::move(programDir)),
      Services(services),
      Codec(platform::CodePageForLcid(services.facts.systemDefaultLcid())) {}

}  // namespace cfgtool
