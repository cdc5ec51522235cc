#pragma once
// The services ZT319KECfg runs over in tests: a temporary program folder for its
// mysetup.ini, scripted prompts, a port catalogue the test sets, and a simulated serial
// port and reply timer on a virtual clock. The tool is made once the test has set them.
#include "cfgtool/settings_tool.h"
#include "support/fake_platform.h"
#include "support/fake_ports.h"
#include "support/scripted_prompts.h"
#include "support/simulated_port.h"
#include "support/virtual_clock.h"

#include <QTemporaryDir>
#include <optional>

namespace testing_support {

struct ToolRecords {
    QTemporaryDir dir;
    FakeSystemFacts facts;
    ScriptedPrompts prompts;
    FakePortCatalogue ports;
    VirtualClock clock;
    SimulatedPort port{clock};
    VirtualReplyTimer timer{clock};
    std::optional<cfgtool::SettingsTool> tool;

    cfgtool::SettingsTool& makeTool() {
        tool.emplace(dir.path(), cfgtool::ToolServices{facts, prompts, ports, port, timer});
        return *tool;
    }
};

}  // namespace testing_support
