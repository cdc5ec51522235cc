#pragma once
// Every window of both programs with the way a test opens it, for tests that walk them
// all. A window is opened loaded and hidden, over test doubles; a new window adds one
// entry here.
#include "cfgtool/settings_tool.h"
#include "config/ui_language.h"
#include "support/fake_platform.h"
#include "support/fake_ports.h"
#include "support/link_fixture.h"
#include "support/scripted_prompts.h"
#include "support/simulated_port.h"
#include "support/virtual_clock.h"

#include <QTemporaryDir>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace testing_support {

// ZT319KE's windows. The fixture holds every record and service a window may be given:
// the document, the link session, the engine, the port catalogue, the prompts and the
// text codec.
using WindowOpener = std::function<std::unique_ptr<QWidget>(LinkFixture&, config::UiLanguage&)>;

struct WindowCase {
    const char* name;  // the window's object name
    WindowOpener open;
};

inline void PrintTo(const WindowCase& window, std::ostream* out) { *out << window.name; }

const std::vector<WindowCase>& ProgramWindows();

// The services ZT319KECfg's windows run over: a temporary program folder, scripted
// prompts, a port catalogue and a simulated port on a virtual clock. The tool is made
// by the first opener, after the system's locale is set for the language.
struct ToolRecords {
    QTemporaryDir dir;
    FakeSystemFacts facts;
    ScriptedPrompts prompts;
    FakePortCatalogue ports;
    VirtualClock clock;
    SimulatedPort port{clock};
    VirtualReplyTimer timer{clock};
    std::optional<cfgtool::SettingsTool> tool;

    // The tool, made for `langIndex` (1 English, 2 Chinese) if not made yet.
    cfgtool::SettingsTool& toolFor(int16_t langIndex);
};

// ZT319KECfg's windows; `langIndex` 1 English, 2 Chinese.
using ToolWindowOpener = std::function<std::unique_ptr<QWidget>(ToolRecords&, int16_t langIndex)>;

struct ToolWindowCase {
    const char* name;
    ToolWindowOpener open;
};

inline void PrintTo(const ToolWindowCase& window, std::ostream* out) { *out << window.name; }

const std::vector<ToolWindowCase>& ToolWindows();

}  // namespace testing_support
