// Opening a data file with its channel file, both of arbitrary content.
//
// Input: one byte whose low bit answers the version question (1 Yes), the length of the
// data file (16 bits, low byte first), the data file, and the channel file.
// Properties: a file that is refused or damaged changes nothing of the document; an
// opened one is unmodified, holds a count in 0..758 of channels numbered 1..758 without
// repeats and a band of 0 or 1, and saving it and opening the copy gives the same data.
#include "config/app_state.h"
#include "config/data_file.h"
#include "config/modified.h"
#include "fuzz_support.h"

#include <bitset>
#include <memory>

namespace {

using config::AppState;

bool SameChannels(const config::ChannelArray& a, const config::ChannelArray& b, int count) {
    const int n = config::ValidSlotCount(count);
    return std::equal(a.begin(), a.begin() + n, b.begin());
}

// Everything that Open may change.
bool SameDocument(const AppState& a, const AppState& b) {
    return a.CurConfig == b.CurConfig && a.SavedConfig == b.SavedConfig &&
           SameChannels(a.ChannelTable, b.ChannelTable, a.CurConfig.ChannelCount) &&
           SameChannels(a.SavedChannelTable, b.SavedChannelTable, a.SavedConfig.ChannelCount) &&
           a.CurBand == b.CurBand && a.CurFileName == b.CurFileName && a.IsNewFile == b.IsNewFile;
}

bool WellFormed(const AppState& state) {
    const int count = state.CurConfig.ChannelCount;
    if (count < 0 || count > config::kMaxChannels || (state.CurBand != 0 && state.CurBand != 1))
        return false;
    std::bitset<config::kMaxChannels + 1> seen;
    for (int i = 0; i < count; ++i) {
        const int number = state.ChannelTable[static_cast<std::size_t>(i)].Number;
        if (number < 1 || number > config::kMaxChannels || seen[static_cast<std::size_t>(number)])
            return false;
        seen[static_cast<std::size_t>(number)] = true;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3)
        return 0;
    const QByteArray input(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::SilentPrompts prompts;
    prompts.answer = (input[0] & 1) ? platform::Answer::Yes : platform::Answer::No;
    const qsizetype dataLength =
        std::min<qsizetype>(uint8_t(input[1]) | uint8_t(input[2]) << 8, input.size() - 3);
    const QString path = fuzz::ScratchDir() + QStringLiteral("/fuzz.dat");
    fuzz::WriteFile(path, input.mid(3, dataLength));
    fuzz::WriteFile(config::ChannelFileNameOf(path), input.mid(3 + dataLength));

    fuzz::NoProcesses processes;
    fuzz::NoWindow window;
    auto state = std::make_unique<AppState>(fuzz::StartedState());
    if (!config::OpenFile(*state, path, prompts, processes, window)) {
        FUZZ_CHECK(SameDocument(*state, fuzz::StartedState()));
        return 0;
    }
    FUZZ_CHECK(WellFormed(*state));
    FUZZ_CHECK(!config::IsModified(*state));

    state->CurFileName = fuzz::ScratchDir() + QStringLiteral("/copy.dat");
    FUZZ_CHECK(config::SaveFile(*state, prompts));
    auto reopened = std::make_unique<AppState>(fuzz::StartedState());
    FUZZ_CHECK(config::OpenFile(*reopened, state->CurFileName, prompts, processes, window));
    FUZZ_CHECK(SameDocument(*reopened, *state));
    return 0;
}
