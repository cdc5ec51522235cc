// What a channel row shows, and how a refresh rewrites, clears and captions the page.
#include "grid_fixture.h"

#include "config/channel_vocabulary.h"

#include <gtest/gtest.h>

#include <functional>

using config::ChannelRecord;
using config::ChannelSet;

namespace {

// Writes the channel into grid row 1 and reads one cell back, so each case sees only what
// ShowCHInfoByList puts there.
QString Cell(GridFixture& f, const ChannelRecord& c, int col) {
    f.grid->ShowCHInfoByList(c, 1);
    return f.cell(1, col);
}

}  // namespace

TEST(GridContent, CellTexts) {
    GridFixture f;
    f.showPage(ChannelSet::Normal);
    struct Case {
        const char* what;
        std::function<void(ChannelRecord&)> change;
        int col;
        const char* text;
    };
    // Each case starts from 145.5 MHz with an offset of 0.6: shift 1 gives 144.9, shift 2 gives
    // 146.1, and 0 or an unknown 7 repeat the receive frequency; receive frequencies of 230 and
    // 370 MHz leave the transmit cell empty. Codes outside a table fall back: bandwidth -1 shows
    // like 2, DCS 600 as D000N, tone type 5 and signalling 9 as Off, and DTMF id 0 shows M1.
    const std::vector<Case> cases = {
        {"rx", [](ChannelRecord&) {}, 1, "145.50000"},
        {"shift 0 repeats rx", [](ChannelRecord& c) { c.ShiftDir = 0; }, 2, "145.50000"},
        {"shift 1", [](ChannelRecord& c) { c.ShiftDir = 1; }, 2, "144.90000"},
        {"shift 2", [](ChannelRecord& c) { c.ShiftDir = 2; }, 2, "146.10000"},
        {"shift 7", [](ChannelRecord& c) { c.ShiftDir = 7; }, 2, "145.50000"},
        {"rx in range 1", [](ChannelRecord& c) { c.RxFreq.assign("023000000"); c.ShiftDir = 2; },
         2, ""},
        {"rx in range 2", [](ChannelRecord& c) { c.RxFreq.assign("037000000"); }, 2, ""},
        {"uhf", [](ChannelRecord& c) { c.RxFreq.assign("043000000"); c.ShiftDir = 1; }, 2,
         "429.40000"},
        {"empty rx", [](ChannelRecord& c) { c.RxFreq.assign("FFFFFFFFF"); }, 1, ""},
        {"empty rx, tx", [](ChannelRecord& c) { c.RxFreq.assign("FFFFFFFFF"); }, 2, ""},
        {"empty rx keeps the name", [](ChannelRecord& c) { c.RxFreq.assign("FFFFFFFFF"); }, 3,
         "HOME"},
        {"step", [](ChannelRecord& c) { c.Step = 7; }, 4, "25K"},
        {"bandwidth 2", [](ChannelRecord& c) { c.Bandwidth = 2; }, 5, "12.5K"},
        {"bandwidth 5", [](ChannelRecord& c) { c.Bandwidth = 5; }, 5, "20K"},
        {"bandwidth -1", [](ChannelRecord& c) { c.Bandwidth = -1; }, 5, "12.5K"},
        {"power 2", [](ChannelRecord& c) { c.TxPower = 2; }, 7, "Mid2"},
        {"power 7", [](ChannelRecord& c) { c.TxPower = 7; }, 7, "High"},
        {"ctcss 9", [](ChannelRecord& c) { c.RxToneType = 1; c.RxCtcss = 9; }, 8, "88.5"},
        {"ctcss 60", [](ChannelRecord& c) { c.RxToneType = 1; c.RxCtcss = 60; }, 8, "62.5"},
        {"ctcss 51", [](ChannelRecord& c) { c.TxToneType = 1; c.TxCtcss = 51; }, 9, "Custom"},
        {"dcs 19", [](ChannelRecord& c) { c.TxToneType = 2; c.TxDcs = 19; }, 9, "D023N"},
        {"dcs 600", [](ChannelRecord& c) { c.RxToneType = 2; c.RxDcs = 600; }, 8, "D000N"},
        {"dcs inverted",
         [](ChannelRecord& c) { c.RxToneType = 2; c.RxDcs = 600; c.RxDcsInvert = 1; }, 8,
         "D000I"},
        {"no tone", [](ChannelRecord& c) { c.TxToneType = 5; }, 9, "Off"},
        {"dtmf", [](ChannelRecord& c) { c.OptSignal = 1; c.DtmfId = 0; }, 10, "DTMF M1"},
        {"2tone", [](ChannelRecord& c) { c.OptSignal = 2; c.TwoToneId = 4; }, 10, "2tone 4"},
        {"5tone", [](ChannelRecord& c) { c.OptSignal = 3; c.FiveToneId = 12; }, 10, "5tone 12"},
        {"signalling 9", [](ChannelRecord& c) { c.OptSignal = 9; }, 10, "Off"},
    };
    // A fresh channel per case keeps one case's change out of the next.
    for (const Case& c : cases) {
        ChannelRecord channel = GridFixture::Channel(1);
        channel.TxOffset.assign("000060000");
        channel.Name.assign("HOME");
        c.change(channel);
        EXPECT_EQ(Cell(f, channel, c.col), QLatin1StringView(c.text)) << c.what;
    }
}

// A negative power skips only the power cell, which keeps Low from the earlier write, while the
// other cells are still written, step 1 showing as 5K.
TEST(GridContent, NegativePowerLeavesTheCellAsItWas) {
    GridFixture f;
    f.showPage(ChannelSet::Normal);
    ChannelRecord c = GridFixture::Channel(1);
    c.TxPower = 3;
    ASSERT_EQ(Cell(f, c, 7), QStringLiteral("Low"));
    c.TxPower = -1;
    c.Step = 1;
    EXPECT_EQ(Cell(f, c, 7), QStringLiteral("Low"));
    EXPECT_EQ(f.cell(1, 4), QStringLiteral("5K"));
}

// On the Normal page the row is the channel number. Copying slot 2 over slot 1 and lowering
// ChannelCount removes channel 3: the refresh clears its columns 1 to 10 but keeps the number and
// the >> cell. Row 5 never had a channel and its frequency cell is empty, so its stale text
// survives; the window title is rewritten too.
TEST(GridContent, RefreshClearsRowsOfDeletedChannelsAndKeepsLabels) {
    GridFixture f;
    f.addChannels({GridFixture::Channel(7), GridFixture::Channel(3), GridFixture::Channel(758)});
    f.showPage(ChannelSet::Normal);
    ASSERT_EQ(f.cell(3, 1), QStringLiteral("145.50000"));
    // A row whose frequency cell is already empty is left alone.
    f.view().setTextMatrix(5, 3, QStringLiteral("stale"));

    f.state->ChannelTable[1] = f.state->ChannelTable[2];  // delete channel 3
    f.state->CurConfig.ChannelCount = 2;
    f.grid->ReShowListByData();
    for (int col = 1; col <= 10; ++col)
        EXPECT_EQ(f.cell(3, col), QString()) << col;
    EXPECT_EQ(f.cell(3, 0), QStringLiteral("3"));
    EXPECT_EQ(f.cell(3, 11), QStringLiteral(">>"));
    EXPECT_EQ(f.cell(758, 1), QStringLiteral("145.50000"));
    EXPECT_EQ(f.cell(5, 3), QStringLiteral("stale"));
    EXPECT_EQ(f.grid->windowTitle(), QStringLiteral("ZT319KE[ZT319KE][File:new.dat]"));
}

// On Limit and Hyper pages a row whose channel has InUse 0 is cleared whatever its frequency cell
// holds. Each hyper page reads its own band: band 1's channel 7 shows on Hyper2 only.
TEST(GridContent, LimitAndHyperRowsOfUnusedChannelsAreAlwaysCleared) {
    GridFixture f;
    f.state->CurConfig.LimitChannel[1] = GridFixture::Channel(2, "430");
    f.state->CurConfig.LimitChannel[3] = GridFixture::Channel(4);
    f.state->CurConfig.LimitChannel[3].InUse = 0;
    f.state->CurConfig.BandRec[1].Hyper[6] = GridFixture::Channel(7, "120");
    f.showPage(ChannelSet::Limit);
    EXPECT_EQ(f.cell(2, 1), QStringLiteral("430.00000"));
    EXPECT_EQ(f.cell(4, 1), QString());
    f.view().setTextMatrix(4, 3, QStringLiteral("stale"));
    f.grid->ReShowListByData();
    EXPECT_EQ(f.cell(4, 3), QString());

    f.showPage(ChannelSet::Hyper2);
    EXPECT_EQ(f.cell(7, 1), QStringLiteral("120.00000"));
    f.showPage(ChannelSet::Hyper1);
    EXPECT_EQ(f.cell(7, 1), QString());
}

// With band settings that each match a list item, showing and refreshing every page must leave
// both the configuration and the channel table unchanged.
TEST(GridContent, RefillingWritesNoData) {
    GridFixture f;
    f.addChannels({GridFixture::Channel(1), GridFixture::Channel(9, "435")});
    for (auto& band : f.state->CurConfig.BandRec) {
        band.BandSettings[8] = 5;
        band.BandSettings[4] = 8;
        band.BandSettings[14] = 1;
    }
    f.state->CurConfig.LimitChannel[0] = GridFixture::Channel(1);
    f.state->CurConfig.BandRec[0].Hyper[0] = GridFixture::Channel(1, "108");
    const config::RadioConfig before = f.state->CurConfig;
    const config::ChannelArray table = f.state->ChannelTable;
    for (int16_t set : {ChannelSet::Normal, ChannelSet::Limit, ChannelSet::Hyper1,
                        ChannelSet::Hyper2, ChannelSet::Normal}) {
        f.showPage(set);
        f.grid->ReShowListByData();
    }
    EXPECT_TRUE(f.state->CurConfig == before);
    EXPECT_TRUE(f.state->ChannelTable == table);
}
