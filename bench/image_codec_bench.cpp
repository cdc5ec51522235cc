// Encoding and decoding the whole memory image of a fully populated configuration
// (758 channels, every list in use).
#include "link/image_codec.h"
#include "link/radio_image.h"
#include "support/image_fixture.h"
#include "support/populated_config.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<testing_support::ImageFixture> Populated() {
    // A fixed seed populates the same configuration on every run.
    std::mt19937 rng(1);
    auto f = std::make_unique<testing_support::ImageFixture>();
    testing_support::FillConfigForImage(f->state(), rng, testing_support::Population::Everything);
    return f;
}

void EncodeWholeImage(benchmark::State& state) {
    auto f = Populated();
    for (auto _ : state) {
        // The image is reinitialised and CommDataOK reset to -1 before each encode, so every
        // iteration starts from the same state.
        radiolink::InitCommData(f->image());
        f->comm().CommDataOK = -1;
        radiolink::SetCommDataByAll(f->ctx());
        // Reading one byte of the image keeps the encoding from being optimised away.
        benchmark::DoNotOptimize(f->image().at(0x2000));
    }
    // CommDataOK still at -1 after encoding means the configuration was accepted; this is checked
    // only once, after the loop.
    if (f->comm().CommDataOK != -1)
        state.SkipWithError("the populated configuration was refused");
}
BENCHMARK(EncodeWholeImage)->Unit(benchmark::kMillisecond);

void DecodeWholeImage(benchmark::State& state) {
    auto f = Populated();
    // The image is encoded once, untimed, and each iteration decodes that same image.
    radiolink::InitCommData(f->image());
    f->comm().CommDataOK = -1;
    radiolink::SetCommDataByAll(f->ctx());
    for (auto _ : state) {
        radiolink::GetCommDataByAll(f->ctx());
        benchmark::DoNotOptimize(f->config().ChannelCount);
    }
}
BENCHMARK(DecodeWholeImage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
