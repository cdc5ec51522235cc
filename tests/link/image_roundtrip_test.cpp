// The whole image: the order of the encoding steps with a refused step, and round trips of
// populated and random configurations; random images decode without harm.
#include "link/image_codec.h"
#include "link/radio_image.h"
#include "support/image_fixture.h"
#include "support/populated_config.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

#include <random>

using testing_support::ImageFixture;
using testing_support::Population;

namespace {

// Encodes `a` (which must be accepted) and decodes its image into a fresh state that holds
// only what the image does not carry; returns that state's fixture.
std::unique_ptr<ImageFixture> RoundTrip(ImageFixture& a) {
    radiolink::InitCommData(a.image());
    a.comm().CommDataOK = -1;
    radiolink::SetCommDataByAll(a.ctx());
    EXPECT_EQ(a.comm().CommDataOK, -1);
    EXPECT_TRUE(a.prompts.shown().empty());

    auto b = std::make_unique<ImageFixture>();
    b->image() = a.image();
    testing_support::CopyUncarriedFields(a.state(), b->state());
    radiolink::GetCommDataByAll(b->ctx());
    return b;
}

void ExpectSameConfiguration(ImageFixture& a, ImageFixture& b) {
    EXPECT_EQ(testing_support::ChannelsByNumber(b.state()), testing_support::ChannelsByNumber(a.state()));
    // Field groups one by one, so a failure names the block.
    const config::RadioConfig& x = a.config();
    const config::RadioConfig& y = b.config();
    EXPECT_EQ(y.ChannelCount, x.ChannelCount);
    EXPECT_EQ(y.Signal.Dtmf, x.Signal.Dtmf);
    EXPECT_EQ(y.Signal.TwoTone, x.Signal.TwoTone);
    EXPECT_EQ(y.Signal.FiveTone, x.Signal.FiveTone);
    EXPECT_EQ(y.Signal.Option, x.Signal.Option);
    EXPECT_EQ(y.Signal.Alert, x.Signal.Alert);
    EXPECT_EQ(y.CommBook, x.CommBook);
    EXPECT_EQ(y.LimitChannel, x.LimitChannel);
    EXPECT_EQ(y.BandRec, x.BandRec);
    EXPECT_EQ(y.EventRing, x.EventRing);
    EXPECT_EQ(y, x);
}

}  // namespace

TEST(ImageRoundTrip, FullyPopulatedConfigurationComesBackEqual) {
    std::mt19937 rng(20261212);
    ImageFixture a;
    testing_support::FillConfigForImage(a.state(), rng, Population::Everything);
    ASSERT_EQ(a.config().ChannelCount, 758);
    auto b = RoundTrip(a);
    ExpectSameConfiguration(a, *b);
}

TEST(ImageRoundTrip, RandomConfigurationsComeBackEqual) {
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        std::mt19937 rng(seed);
        ImageFixture a;
        testing_support::FillConfigForImage(a.state(), rng, Population::Random);
        auto b = RoundTrip(a);
        ExpectSameConfiguration(a, *b);
        if (HasFailure()) {
            ADD_FAILURE() << "seed " << seed;
            break;
        }
    }
}

TEST(ImageRoundTrip, RandomImagesDecodeIntoValidCollections) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int run = 0; run < 200; ++run) {
        ImageFixture f;
        f.comm().RadioVersion = run % 2 ? QStringLiteral("V100") : QStringLiteral("V200");
        f.state().Views.ScanViewFlag = run % 3 == 0 ? -1 : 0;
        for (int a = 0; a < 0x8000; ++a)
            f.image().set(a, static_cast<uint8_t>(byte(rng)));
        radiolink::GetCommDataByAll(f.ctx());

        const int count = f.config().ChannelCount;
        ASSERT_GE(count, 0);
        ASSERT_LE(count, 758);
        for (int i = 1; i < count; ++i)
            ASSERT_LT(f.state().ChannelTable[i - 1].Number, f.state().ChannelTable[i].Number);
        for (int i = 0; i < 100; ++i)
            ASSERT_EQ(f.config().CommBook[i].Number, i);
    }
}

namespace {

struct StepCase {
    const char* message;
    std::function<void(config::RadioConfig&)> spoil;
    int notEncoded;  // an address the next step would have written
};

}  // namespace

// A refused step shows its one message and nothing after it is encoded: the write does not
// start, so the rest of the image does not matter and further messages would only repeat.
TEST(ImageStepOrder, RefusedStepStopsTheEncoding) {
    const StepCase cases[] = {
        {"SetCommDataByFrequencyError",
         [](config::RadioConfig& c) { c.LimitChannel[0].Step = 300; }, 0x028E},
        {"SetCommDataByOptionError",
         [](config::RadioConfig& c) { c.Signal.Option.Item[0] = 300; }, 0x02BE},
        {"SetCommDataByBandError", [](config::RadioConfig& c) { c.PerBand[0] = 300; }, 0x02CE},
        {"SetCommDataBy5ToneError",
         [](config::RadioConfig& c) { c.Signal.FiveTone.Setting15 = 300; }, 0x030F},
        {"SetCommDataBy2ToneError",
         [](config::RadioConfig& c) { c.Signal.TwoTone.Entry[0].Flag = 5; }, 0x02E0},
        {"SetCommDataByDTMFError",
         [](config::RadioConfig& c) { c.Signal.Dtmf.ResetTime = -1; }, 0x1CA0},
        {"SetCommDataByDTMFCommuBookError",
         [](config::RadioConfig& c) { c.CommBook[3].CallId.assign("X1"); }, 0x0C80},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.message);
        std::mt19937 rng(99);
        ImageFixture f;
        testing_support::FillConfigForImage(f.state(), rng, Population::Random);
        f.config().LimitChannel[0].InUse = 1;
        f.config().LimitChannel[0].Number = 1;
        f.config().Signal.Option.Item[config::OptionItem::LongPressTime] = 10;  // 0x028E: 100
        f.config().BandRec[1].BandSettings[19] = 1;                             // 0x02CE: 8
        f.config().Signal.TwoTone.DecodeFormat = 3;                              // 0x030F: 3
        f.config().Signal.Dtmf.Separator = 12;                                   // 0x02E0: 12
        f.config().Signal.Alert.LoneWorkTime = 5;                                // 0x03AC: 5
        c.spoil(f.config());
        f.prompts.acknowledgeOkBoxes();
        radiolink::InitCommData(f.image());
        f.comm().CommDataOK = -1;
        radiolink::SetCommDataByAll(f.ctx());

        EXPECT_EQ(f.comm().CommDataOK, 0);
        ASSERT_EQ(f.prompts.messageTexts().size(), 1u);
        EXPECT_TRUE(f.prompts.messageTexts()[0].startsWith(QString::fromLatin1(c.message) + QStringLiteral("\r\n")));
        EXPECT_EQ(f.image().at(c.notEncoded), 0x00);
        EXPECT_EQ(f.image().at(0x0C80), 0x00) << "event records are encoded last";
        EXPECT_EQ(f.image().at(0x03AC), 5) << "the alert block is encoded first";
    }
}
