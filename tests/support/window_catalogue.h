#pragma once
// Every window of both programs with the way a test opens it, for tests that walk them
// all. A window is opened loaded and hidden, over test doubles; a new window adds one
// entry here.
#include "config/ui_language.h"
#include "support/link_fixture.h"
#include "support/tool_records.h"

#include <QWidget>
#include <gtest/gtest.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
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

// Gives the records an own ID the 5-tone editor accepts, so that a walk through its
// controls meets no box that refuses to be left.
void GiveAcceptedOwnId(LinkFixture& records);

// ZT319KECfg's windows; `langIndex` 1 English, 2 Chinese. The first opener makes the
// tool, after the system's locale is set for the language.
using ToolWindowOpener = std::function<std::unique_ptr<QWidget>(ToolRecords&, int16_t langIndex)>;

struct ToolWindowCase {
    const char* name;
    ToolWindowOpener open;
};

inline void PrintTo(const ToolWindowCase& window, std::ostream* out) { *out << window.name; }

const std::vector<ToolWindowCase>& ToolWindows();

// The two interface languages the window tests walk, and the test name of a window in
// one of them ("FrmDTMF_Chinese"), for parameters of (window case, language index).
inline const auto kWindowLanguages = ::testing::Values(config::kLangEnglish, config::kLangChinese);

struct WindowInLanguageName {
    template <typename Info>
    std::string operator()(const Info& info) const {
        return std::string(std::get<0>(info.param).name) +
               (std::get<1>(info.param) == config::kLangEnglish ? "_English" : "_Chinese");
    }
};

}  // namespace testing_support
