// Decoding a memory image of arbitrary content, as after a read from the radio.
//
// Input: one byte of switches (bit 0 the radio's band, bit 1 a "V100" radio, bit 2 the
// Chinese code page, bit 3 the scan switch on), then blocks of 18 bytes: an address
// (high byte first, taken to its 16-byte block) and the block's 16 bytes, stored over
// the default fill as the link stores what it reads.
// Properties: the channel table comes out sorted by number, numbers 1..758 without
// repeats. When the decoded data can be written back, reading the image written gives
// the same embedded information; and once the data have been through one write, writing
// and reading them again changes nothing the user sees. (The first write may drop what
// only a foreign image can hold, such as spaces before a text's NUL: the radio pads
// its texts with spaces.)
#include "config/app_state.h"
#include "config/band_limits.h"
#include "config/feature_switches.h"
#include "config/hyper_channels.h"
#include "config/modified.h"
#include "fuzz_support.h"
#include "link/comm_data.h"
#include "link/image_codec.h"
#include "link/radio_image.h"
#include "platform/text_codec.h"

#include <memory>

namespace {

using config::AppState;
using radiolink::CommData;

struct Switches {
    int16_t band = 0;
    bool v100 = false;
    platform::CodePage page = platform::CodePage::Cp1252;
    bool scan = false;
};

// The state before a read: nothing loaded, the program's switches.
void Reset(AppState& state, const Switches& s) {
    static const std::unique_ptr<AppState> fresh = [] {
        auto state = std::make_unique<AppState>();
        config::SetRangeDescriptions(state->Ranges, 0);
        config::InitHyperRanges(state->Hyper);
        config::InitViewFlags(state->Views);
        return state;
    }();
    state = *fresh;
    state.Views.ScanViewFlag = s.scan ? -1 : 0;
}

void Reset(CommData& comm, const Switches& s) {
    comm = CommData();
    comm.RadioBand = s.band;
    comm.RadioVersion = s.v100 ? QStringLiteral("V100") : QStringLiteral("V200");
    radiolink::InitCommData(comm.Image);
}

// The objects are large: allocated once and reset for every input.
struct Buffers {
    std::unique_ptr<AppState> first = std::make_unique<AppState>();
    std::unique_ptr<AppState> second = std::make_unique<AppState>();
    std::unique_ptr<AppState> third = std::make_unique<AppState>();
    std::unique_ptr<CommData> read = std::make_unique<CommData>();
    std::unique_ptr<CommData> written = std::make_unique<CommData>();
    std::unique_ptr<CommData> rewritten = std::make_unique<CommData>();
};

// What a read does after its last block.
void Read(AppState& state, CommData& comm, const platform::TextCodec& text) {
    fuzz::SilentPrompts prompts;
    radiolink::CodecContext ctx{state, comm, prompts, text};
    radiolink::TakeRadioBand(ctx);
    radiolink::GetCommDataByAll(ctx);
}

// What a write of `state` sends, with the information area (which a write never sends)
// as `read` holds it. False when the data were refused.
bool Write(AppState& state, CommData& out, const CommData& read, const platform::TextCodec& text) {
    fuzz::SilentPrompts prompts;
    out.CommDataOK = -1;
    radiolink::CodecContext ctx{state, out, prompts, text};
    radiolink::SetCommDataByAll(ctx);
    for (int address = 0; address < 0x0100; ++address)
        out.Image.set(address, read.Image.at(address));
    return out.CommDataOK == -1;
}

bool SortedByNumber(const AppState& state) {
    const int count = state.CurConfig.ChannelCount;
    if (count < 0 || count > config::kMaxChannels)
        return false;
    int previous = 0;
    for (int i = 0; i < count; ++i) {
        const int number = state.ChannelTable[static_cast<std::size_t>(i)].Number;
        if (number <= previous || number > config::kMaxChannels)
            return false;
        previous = number;
    }
    return true;
}

// Nothing that the data file's modified check compares differs (texts compare without
// their NUL and padding).
bool SameForTheUser(AppState& reread, const AppState& before) {
    reread.SavedConfig = before.CurConfig;
    reread.SavedChannelTable = before.ChannelTable;
    return !config::IsModified(reread);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    Switches s;
    s.band = data[0] & 1;
    s.v100 = data[0] & 2;
    s.page = (data[0] & 4) ? platform::CodePage::Gbk : platform::CodePage::Cp1252;
    s.scan = data[0] & 8;
    const platform::TextCodec text(s.page);
    static Buffers buffers;
    for (AppState* state : {buffers.first.get(), buffers.second.get(), buffers.third.get()})
        Reset(*state, s);
    for (CommData* comm : {buffers.read.get(), buffers.written.get(), buffers.rewritten.get()})
        Reset(*comm, s);

    for (size_t at = 1; at + 18 <= size; at += 18) {
        const int address = (data[at] << 8 | data[at + 1]) & 0x7FF0;
        buffers.read->Image.storeBlock(address, QByteArrayView(data + at + 2, 16));
    }
    Read(*buffers.first, *buffers.read, text);
    FUZZ_CHECK(SortedByNumber(*buffers.first));
    if (!Write(*buffers.first, *buffers.written, *buffers.read, text))
        return 0;  // refused with a message: such data are not written

    Read(*buffers.second, *buffers.written, text);
    FUZZ_CHECK(buffers.written->Info == buffers.read->Info);
    FUZZ_CHECK(Write(*buffers.second, *buffers.rewritten, *buffers.written, text));
    Read(*buffers.third, *buffers.rewritten, text);
    FUZZ_CHECK(SameForTheUser(*buffers.third, *buffers.second));
    return 0;
}
