// Hyper channels: their ranges, labels, record access by number and band, radio
// addresses, their frequency checks; and the feature switches.
#include "frequency_fixture.h"

#include "config/feature_switches.h"
#include "config/hyper_channels.h"
#include "config/record_io.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace config;

namespace {
// Same ASCII-to-QString helper as in the frequency tests.
QString L(const char* s) { return QString::fromLatin1(s); }

// Returns a table freshly filled by InitHyperRanges, so every test reads the initial ranges.
HyperRanges Ranges() {
    HyperRanges r;
    InitHyperRanges(r);
    return r;
}
}  // namespace

TEST(HyperChannels, RangesAndTheirEdgeTexts) {
    const HyperRanges r = Ranges();
    // The first four hyper ranges repeat the band RX ranges, followed by 136..174 and 400..523.
    // The edge texts keep the numbers as written, e.g. "399.995".
    const char* expected[6][3] = {
        {"108 - 180 MHz", "108", "180"}, {"220 - 260 MHz", "220", "260"},
        {"350 - 399.995 MHz", "350", "399.995"}, {"400 - 523 MHz", "400", "523"},
        {"136 - 174 MHz", "136", "174"}, {"400 - 523 MHz", "400", "523"},
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r.Range[i].RangeText, L(expected[i][0]));
        EXPECT_EQ(r.Range[i].LowText, L(expected[i][1]));
        EXPECT_EQ(r.Range[i].HighText, L(expected[i][2]));
    }
}

TEST(HyperChannels, LabelsAndRangeTexts) {
    const HyperRanges r = Ranges();
    const char* labels[] = {"L-108", "L-220", "L-350", "L-400", "R-136", "R-400",
                            "HL-108", "HL-220", "HL-350", "HL-400", "HR-136", "HR-400"};
    // Channels 1–6 take the prefix L or R, and channels 7–12 take HL or HR. The prefix is followed
    // by the lower edge of a range that repeats every six channels.
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(HyperLabel(r, n), L(labels[n - 1])) << n;
    // Channel 13 still yields a label; 0 and negative numbers give a null QString.
    EXPECT_EQ(HyperLabel(r, 13), L("HR-108"));
    EXPECT_EQ(HyperLabel(r, 0), QString());
    EXPECT_EQ(HyperLabel(r, -5), QString());

    // HyperRangeText is the lower edge plus " MHz". HyperRangeNumber follows (n − 1) mod 6 + 1, so
    // 11 gives 5 and 12 gives 6.
    EXPECT_EQ(HyperRangeText(r, 1), L("108 MHz"));
    EXPECT_EQ(HyperRangeText(r, 7), L("108 MHz"));
    EXPECT_EQ(HyperRangeText(r, 9), L("350 MHz"));
    EXPECT_EQ(HyperRangeText(r, 0), QString());
    EXPECT_EQ(HyperRangeNumber(11), 5);
    EXPECT_EQ(HyperRangeNumber(12), 6);
}

TEST(HyperChannels, RadioAddresses) {
    struct Case { int n, band; int32_t address; };
    // Slots are 32 bytes. Band 0's channel 7 sits 12 slots after its channel 1 (0x0540 + 12 × 32 =
    // 0x06C0), and band 1's channel 6 at 0x06A0 fills the slot just before it. Numbers outside
    // 1..12 give −1.
    const Case cases[] = {{1, 0, 0x0540}, {6, 1, 0x06A0}, {7, 0, 0x06C0}, {12, 1, 0x0820},
                          {13, 0, -1},    {0, 0, -1},     {-1, 1, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(HyperRadioAddress(c.n, c.band), c.address) << c.n << "/" << c.band;

    // Both bands' 24 addresses tile 0x0540..0x083F without overlap.
    std::set<int32_t> addresses;
    for (int band = 0; band < 2; ++band)
        for (int n = 1; n <= 12; ++n)
            addresses.insert(HyperRadioAddress(n, band));
    EXPECT_EQ(addresses.size(), 24u);
    EXPECT_EQ(*addresses.begin(), 0x0540);
    // 24 distinct values from 0x0540 whose last slot ends at 0x0840 fill 0x0540..0x083F exactly.
    EXPECT_EQ(*addresses.rbegin() + 32, 0x0840);
}

TEST(HyperChannels, RecordAccessByNumberAndBand) {
    auto config = std::make_unique<RadioConfig>();
    ChannelRecord r;
    r.Number = 3;
    r.InUse = 1;
    r.RxFreq.assign("035000000");
    // A record stored for channel 3 of band 1 lands at Hyper[2] of that band, and its in-use state
    // belongs to that band only.
    SetHyperChannelRecord(*config, 3, 1, r);
    EXPECT_EQ(GetHyperChannel(*config, 3, 1), r);
    EXPECT_EQ(config->BandRec[1].Hyper[2], r);
    EXPECT_TRUE(HyperInUse(*config, 3, 1));
    EXPECT_FALSE(HyperInUse(*config, 3, 0));

    // Hyper channel 7 of band 0 lies after the band settings in the file.
    r.Number = 7;
    SetHyperChannelRecord(*config, 7, 0, r);
    // The test expects channel 7 of band 0 at byte 9205 + 576 of the file image, with Number
    // first, low byte first.
    EXPECT_EQ(ToFileBytes(*config).mid(9205 + 576, 2), QByteArray("\x07\x00", 2));

    r.InUse = 2;
    SetHyperChannelRecord(*config, 12, 0, r);
    // InUse 2 reads as not in use.
    EXPECT_FALSE(HyperInUse(*config, 12, 0));  // only 1 means in use
}

TEST(HyperChannels, IndexesOutsideTheTablesAreRefused) {
    auto config = std::make_unique<RadioConfig>();
    // All real records are marked in use first, so a stray write anywhere would change the image
    // compared at the end.
    for (auto& band : config->BandRec)
        for (auto& h : band.Hyper)
            h.InUse = 1;
    const QByteArray before = ToFileBytes(*config);

    ChannelRecord r;
    r.Number = 99;
    r.Name.assign("XXXXXXX");
    struct Index { int n, band; };
    const Index outside[] = {{0, 1}, {13, 0}, {1, 2}, {1, -1}, {-3, 0}, {12, 32767}};
    for (const Index& i : outside) {
        EXPECT_FALSE(IsHyperIndex(i.n, i.band));
        SetHyperChannelRecord(*config, i.n, i.band, r);
        // A refused read gives an all-zero record: 89 zero bytes in file form.
        EXPECT_EQ(ToFileBytes(GetHyperChannel(*config, i.n, i.band)), QByteArray(89, '\0'));
        EXPECT_FALSE(HyperInUse(*config, i.n, i.band));
    }
    // An unchanged image proves none of the refused writes touched the config.
    EXPECT_EQ(ToFileBytes(*config), before);
    EXPECT_FALSE(HyperInUse(*config, 5, 2));
    EXPECT_TRUE(IsHyperIndex(1, 0));
    EXPECT_TRUE(IsHyperIndex(12, 1));
}

TEST(HyperChannels, FrequencyChecksUseTheChannelsOwnRange) {
    struct Case { int band; int set; int number; bool rx; const char* text; const char* out; int warnings; };
    // With set 2 or 3 and a channel number, the checks use that channel's own range. Channels 5
    // and 11 use 136..174 on either variant, 2 and 8 use 220..260, and 3 and 9 use 350..399.995.
    // Out-of-range values move to the nearer edge with one warning. Channel 0 returns "000.00000"
    // silently.
    const Case cases[] = {
        {0, 2, 5, true, "150", "150.00000", 0},
        {1, 3, 11, true, "150", "150.00000", 0},    // 136..174 on either band variant
        {1, 3, 5, false, "170", "170.00000", 0},    // TX keeps to the same hyper range
        {0, 2, 5, true, "180", "174.00000", 1},
        {0, 2, 1, true, "100", "108.00000", 1},
        {0, 2, 2, true, "240", "240.00000", 0},
        {0, 2, 2, true, "240.001", "240.00000", 0}, // snapped from the band range's edge
        {0, 2, 8, true, "200", "220.00000", 1},     // channel 8 uses 220..260, not band range 0
        {0, 2, 3, true, "374.9975", "374.99750", 0},
        {0, 2, 3, true, "450", "399.99500", 1},
        {0, 2, 9, true, "abc", "350.00000", 1},     // not a number: lower edge of the range
        {1, 3, 11, false, "", "136.00000", 1},
        {0, 2, 0, true, "150", "000.00000", 0},     // no hyper channel 0
    };
    for (const Case& c : cases) {
        FrequencyFixture f(c.band);
        const QString out = c.rx ? f.checks.CheckRxText(L(c.text), true, c.set, c.number)
                                 : f.checks.CheckTxText(L(c.text), true, c.set, c.number);
        EXPECT_EQ(out, L(c.out)) << c.number << " " << c.text;
        EXPECT_EQ(f.warnings(), c.warnings) << c.number << " " << c.text;
    }
}

// Equal distance from both edges (only a caller outside the checks can ask for a value
// inside the range) gives the upper edge.
TEST(HyperChannels, NearestEdgeTieGoesToTheUpperEdge) {
    FrequencyFixture f;
    // 144 is 36 from both 108 and 180 and gets 180; 155 is 19 from both 136 and 174 and gets 174.
    // Channel 9's upper edge 399.995 counts as inside.
    EXPECT_EQ(f.checks.HyperNearestEdge(100.0, false, 1), 108.0);
    EXPECT_EQ(f.checks.HyperNearestEdge(144.0, false, 1), 180.0);
    EXPECT_EQ(f.checks.HyperNearestEdge(155.0, false, 5), 174.0);
    EXPECT_EQ(f.checks.HyperNearestEdge(155.0, false, 11), 174.0);
    EXPECT_FALSE(f.checks.HyperInRange(175.0, 5));
    EXPECT_TRUE(f.checks.HyperInRange(399.995, 9));
    EXPECT_FALSE(f.checks.HyperInRange(150.0, 0));
}

TEST(FeatureSwitches, SetOnceAtStartUp) {
    // A ScanViewFlag of 7 set beforehand shows that InitViewFlags overwrites it rather than
    // keeping it.
    ViewFlags flags;
    flags.ScanViewFlag = 7;
    InitViewFlags(flags);
    EXPECT_EQ(flags.ScanViewFlag, 0);
    EXPECT_EQ(flags.AlertViewFlag, -1);
    EXPECT_EQ(flags.HelpViewFlag, 0);
}
