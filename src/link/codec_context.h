#pragma once
// What the memory-image encoders and decoders work on: the application state (current
// configuration, channel table, band, feature switches), the link's state with the image,
// the prompts for the messages of refused steps and the 8-bit text codec.
#include "config/app_state.h"
#include "link/comm_data.h"

namespace platform {
class Prompts;
class TextCodec;
}  // namespace platform

namespace radiolink {

struct CodecContext {
    config::AppState& state;
    CommData& comm;
    platform::Prompts& prompts;
    const platform::TextCodec& text;

    RadioImage& image() { return comm.Image; }
    config::RadioConfig& config() { return state.CurConfig; }
};

}  // namespace radiolink
