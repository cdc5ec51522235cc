/*
 * Binds the 5-tone editor to the application state: the current signalling block, its decode time,
 * the working copy, and a reference-repair step run after OK.
 */
#include "fivetone/five_tone_document.h"

#include "config/app_state.h"
#include "config/channel_repairs.h"

namespace fivetone {

FiveToneDocument FiveToneDocumentOf(config::AppState& state, config::MainWindowHooks& hooks) {
    return {state.CurConfig.Signal, state.CurConfig.FiveToneDecodeTime, state.SignalWork,
            [&state, &hooks] {
                config::RepairToneRefs(state, hooks);
                config::RepairAlertToneRef(state);
            }};
}

}  // namespace fivetone
