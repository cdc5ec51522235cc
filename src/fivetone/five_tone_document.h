#pragma once
// What the 5-tone editor edits: the current signalling block and decode time, the working
// copy it edits meanwhile, and the repair of the references to code-list entries that run
// after OK has stored the block.
#include "config/radio_config.h"

#include <cstdint>
#include <functional>

namespace config {
struct AppState;
class MainWindowHooks;
}  // namespace config

namespace fivetone {

struct FiveToneDocument {
    config::SignalRecord& current;  // the current configuration's block
    uint8_t& decodeTime;            // the current configuration's 5-tone decode time
    config::SignalRecord& work;     // the working copy
    // Points channels and the alert at used entries and redraws the channel list.
    std::function<void()> repairReferences;
};

FiveToneDocument FiveToneDocumentOf(config::AppState& state, config::MainWindowHooks& hooks);

}  // namespace fivetone
