#pragma once
// A fresh application state, link state and prompt double wired into a memory-image codec
// context, with the band limits of band 0 and the program's feature switches.
#include "config/app_state.h"
#include "link/codec_context.h"
#include "link/comm_data.h"
#include "platform/text_codec.h"
#include "support/scripted_prompts.h"

#include <QByteArray>
#include <memory>

namespace testing_support {

class ImageFixture {
public:
    explicit ImageFixture(platform::CodePage page = platform::CodePage::Cp1252);

    config::AppState& state() { return *state_; }
    config::RadioConfig& config() { return state_->CurConfig; }
    radiolink::CommData& comm() { return *comm_; }
    radiolink::RadioImage& image() { return comm_->Image; }
    radiolink::CodecContext& ctx() { return ctx_; }
    ScriptedPrompts prompts;

    // Appends `record` to the channel table.
    void addChannel(const config::ChannelRecord& record);
    // `count` image bytes from `address`.
    QByteArray bytesAt(int address, int count) const;
    // Writes `bytes` (e.g. "04 30 00 00" parsed by the caller) into the image.
    void putBytes(int address, const QByteArray& bytes);

private:
    std::unique_ptr<config::AppState> state_;
    std::unique_ptr<radiolink::CommData> comm_;
    platform::TextCodec text_;
    radiolink::CodecContext ctx_;
};

// Hex text "04 30 00 00" as bytes.
QByteArray Hex(const char* spaced);

// A channel as a new configuration makes it (channel 1 at 430 MHz of New): in use, scan
// add 1, no offset, CTCSS index 20 both ways, custom CTCSS 151.1 Hz, empty name.
config::ChannelRecord DefaultChannel(int number, const char* rxFreq = "043000000");

}  // namespace testing_support
