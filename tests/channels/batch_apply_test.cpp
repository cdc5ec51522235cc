// Apply of the batch editor without a window: every item over its range, the stepping of
// frequencies, tones and names, the items that depend on each other, and the faults it
// mends (channel 0, a full table, channels a new channel would have taken, the references
// to deleted channels, values at their extremes).
#include "batch_apply_fixture.h"
#include "config/modified.h"

#include <gtest/gtest.h>

namespace {

using channels::ItemByte::DecodeTone;
using channels::ItemByte::EncodeTone;
using channels::ItemByte::RxFreq;
using channels::ItemByte::TxFreq;
using channels::Stepping;
namespace Item = channels::ItemByte;

// gtest fixture base combined with the document, batch values and scripted random source of
// BatchApplyFixture.
class BatchApplyTest : public ::testing::Test, public BatchApplyFixture {};

// Frequencies are stored as nine digits in 10 Hz units, so 145 MHz is "014500000". The cases show
// upward and downward steps, the lower limit clamp, and a backwards range that is read in
// ascending order.
TEST_F(BatchApplyTest, ReceiveItemStepsTheFrequencyAndCreatesMissingChannels) {
    struct Case {
        const char* start;
        const char* step;
        Stepping direction;
        int first;
        int last;
        std::vector<const char*> stored;  // channels first..last, in ascending order
    };
    const Case cases[] = {
        {"145", "12.5", Stepping::Up, 1, 4, {"014500000", "014501250", "014502500", "014503750"}},
        // a new channel keeps the 10 Hz digit of 6.25 kHz steps
        {"145", "6.25", Stepping::Up, 1, 3, {"014500000", "014500625", "014501250"}},
        // below the lowest range: the range's lower limit, silently
        {"108.0125", "12.5", Stepping::Down, 1, 3, {"010801250", "010800000", "010800000"}},
        // a range typed backwards
        {"145", "12.5", Stepping::Up, 10, 8, {"014500000", "014501250", "014502500"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " step " + c.step + " from " + std::to_string(c.first));
        // An empty count lets each case create its channels afresh. The hook counter is reset so
        // that each case sees exactly one re-show.
        state->CurConfig.ChannelCount = 0;
        hooks.reShowListByData = 0;
        select({RxFreq});
        values.RxStart = QString::fromLatin1(c.start);
        values.RxStep = QString::fromLatin1(c.step);
        values.RxDirection = c.direction;
        range(c.first, c.last);
        apply();
        // Stored frequencies are listed from the smaller end, because 10..8 fills channels 8, 9
        // and 10 upward from the start.
        const int low = std::min(c.first, c.last);
        ASSERT_EQ(state->CurConfig.ChannelCount, static_cast<int>(c.stored.size()));
        for (size_t i = 0; i < c.stored.size(); ++i) {
            const config::ChannelRecord& r = channel(low + static_cast<int>(i));
            EXPECT_EQ(r.RxFreq.raw(), c.stored[i]) << "channel " << low + i;
            // New channels are in use, have no offset, and take the custom tone "151.1" from the
            // fixture as 1511 tenths, although its item is not selected.
            EXPECT_EQ(r.InUse, 1);
            EXPECT_EQ(r.TxOffset.raw(), "000000000");
            EXPECT_EQ(r.CustomCtcss, 1511);
        }
        EXPECT_EQ(hooks.reShowListByData, 1);
    }
    EXPECT_TRUE(prompts.shown().empty());
    // Apply changes only the current configuration. The saved one keeps its count, so the document
    // now reads as modified.
    EXPECT_EQ(state->SavedConfig.ChannelCount, 0);
    EXPECT_TRUE(config::IsModified(*state));
}

// Only the receive item creates channels. Number 2 in the range stays missing while 1 and 3 get
// the step and name.
TEST_F(BatchApplyTest, WithoutTheReceiveItemAMissingNumberGetsNothing) {
    addChannels({1, 3});
    select({Item::Step, Item::Name});
    values.Step = 4;
    values.NamePrefix = QStringLiteral("X");
    range(1, 3);
    apply();
    EXPECT_EQ(state->CurConfig.ChannelCount, 2);
    EXPECT_FALSE(exists(2));
    EXPECT_EQ(channel(1).Step, 4);
    EXPECT_EQ(channel(3).Step, 4);
    EXPECT_EQ(hooks.reShowListByData, 1);
}

// Mode 1 reads an offset and mode 2 a transmit start with a step. Up gives ShiftDir 2, down gives
// 1 and mode 0 gives 0. Under band 1 the same input leaves 1 MHz in every case shown.
TEST_F(BatchApplyTest, TransmitItemStoresOffsetAndDirectionOfTheCheckedTransmitFrequency) {
    struct Case {
        int band;
        const char* rx;
        int mode;
        const char* offsetOrStart;
        Stepping direction;
        const char* step;
        std::vector<const char*> offsets;  // channels 1..n
        int shiftDir;
    };
    const Case cases[] = {
        {0, "145", 1, "5.00000", Stepping::Up, "0", {"000500000"}, 2},
        {1, "145", 1, "5.00000", Stepping::Up, "0", {"000100000"}, 2},
        {0, "145", 1, "5.00000", Stepping::Down, "0", {"000500000"}, 1},
        {1, "145", 1, "5.00000", Stepping::Down, "0", {"000100000"}, 1},
        {0, "145", 2, "146.00000", Stepping::Up, "25", {"000100000", "000102500", "000105000"}, 2},
        {1, "145", 2, "146.00000", Stepping::Up, "25", {"000100000", "000100000", "000100000"}, 2},
        {0, "145", 0, "", Stepping::Up, "0", {"000000000", "000000000"}, 0},
        // the 220 MHz range carries no offset; the direction keeps its sign
        {0, "230", 1, "5.00000", Stepping::Up, "0", {"000000000"}, 2},
        // the largest offset the box holds: the band edge, then the lower limit of TX range 0
        {0, "145", 1, "99999999.00000", Stepping::Up, "0", {"000900000"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rx) + " mode " + std::to_string(c.mode) + " band " +
                     std::to_string(c.band) + " " + c.offsetOrStart);
        // Band and channels are rebuilt per case, each channel receiving on the case's frequency.
        setBand(c.band);
        state->CurConfig.ChannelCount = 0;
        for (int n = 1; n <= static_cast<int>(c.offsets.size()); ++n)
            config::AddChannel(*state, n, QString::fromLatin1(c.rx), 0, 0);
        select({TxFreq});
        values.TxMode = c.mode;
        // Both boxes get the same text because the mode decides which one Apply reads.
        values.TxOffset = values.TxStart = QString::fromLatin1(c.offsetOrStart);
        values.OffsetDirection = values.TxDirection = c.direction;
        values.TxStep = QString::fromLatin1(c.step);
        range(1, static_cast<int>(c.offsets.size()));
        apply();
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            const config::ChannelRecord& r = channel(static_cast<int>(i) + 1);
            EXPECT_EQ(r.TxOffset.raw(), c.offsets[i]) << "channel " << i + 1;
            EXPECT_EQ(r.ShiftDir, c.shiftDir) << "channel " << i + 1;
        }
    }
    EXPECT_TRUE(prompts.shown().empty());
}

// Channel 1 holds all F digits and channel 2 a letter, so neither has a receive frequency to
// offset from. Both keep 000012500 while channel 3 gets 0.6 MHz up.
TEST_F(BatchApplyTest, TransmitItemPassesOverChannelsWithoutAReadableReceiveFrequency) {
    addChannels({1, 2, 3});
    state->ChannelTable[0].RxFreq.assign("FFFFFFFFF");
    state->ChannelTable[1].RxFreq.assign("14X000000");
    state->ChannelTable[0].TxOffset.assign("000012500");
    state->ChannelTable[1].TxOffset.assign("000012500");
    select({TxFreq});
    values.TxMode = 1;
    values.TxOffset = QStringLiteral("0.60000");
    range(1, 3);
    apply();
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(channel(1).TxOffset.raw(), "000012500");
    EXPECT_EQ(channel(2).TxOffset.raw(), "000012500");
    EXPECT_EQ(channel(3).TxOffset.raw(), "000060000");
    EXPECT_EQ(channel(3).ShiftDir, 2);
}

// The four tone fields of one direction: type, CTCSS index, DCS code and invert flag, grouped so
// one comparison covers them.
struct ToneFields {
    int type;
    int ctcss;
    int dcs;
    int invert;
};

ToneFields DecodeOf(const config::ChannelRecord& r) {
    return {r.RxToneType, r.RxCtcss, r.RxDcs, r.RxDcsInvert};
}
ToneFields EncodeOf(const config::ChannelRecord& r) {
    return {r.TxToneType, r.TxCtcss, r.TxDcs, r.TxDcsInvert};
}
// Equality and PrintTo let EXPECT_EQ compare ToneFields and print them as braces on failure.
bool operator==(const ToneFields& a, const ToneFields& b) {
    return a.type == b.type && a.ctcss == b.ctcss && a.dcs == b.dcs && a.invert == b.invert;
}
void PrintTo(const ToneFields& t, std::ostream* os) {
    *os << "{" << t.type << ", " << t.ctcss << ", " << t.dcs << ", " << t.invert << "}";
}

// The list has 1077 entries: 0 is no tone, 1 to 51 are CTCSS with index position minus 1, 52 is
// the custom tone, and from 53 come the DCS codes, inverted from 565. Stepping wraps, so 1 + 757 ×
// 99 = 74944 and 74944 − 69 × 1077 = 631, which is inverted code 66. The CTCSS field keeps its
// earlier value, 20, when a DCS code is chosen.
TEST_F(BatchApplyTest, DecodeToneStepsRoundTheToneList) {
    struct Case {
        int position;
        const char* interval;
        Stepping direction;
        int first;
        int last;
        int checked;  // the channel looked at
        ToneFields expected;
    };
    const Case cases[] = {
        {1, "0", Stepping::Up, 1, 1, 1, {1, 0, 0, 0}},
        {52, "0", Stepping::Up, 1, 1, 1, {1, 51, 0, 0}},      // the custom tone
        {53, "0", Stepping::Up, 1, 1, 1, {2, 20, 0, 0}},      // D000N
        {136, "0", Stepping::Up, 1, 1, 1, {2, 20, 83, 0}},    // D123N
        {565, "0", Stepping::Up, 1, 1, 1, {2, 20, 0, 1}},     // D000I
        {1076, "1", Stepping::Up, 1, 2, 2, {0, 20, 0, 0}},    // past the end: no tone
        {0, "1", Stepping::Down, 1, 2, 2, {2, 20, 511, 1}},   // before the start: D777I
        {136, "0", Stepping::Down, 1, 5, 5, {2, 20, 83, 0}},  // interval 0 keeps the tone
        {1, "99", Stepping::Up, 1, 758, 758, {2, 20, 66, 1}}, // 1 + 757 × 99 → 631
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("position " + std::to_string(c.position) + " interval " + c.interval);
        // A new table per case, so the checked channel is freshly made with the receive frequency
        // 145.
        state->CurConfig.ChannelCount = 0;
        select({RxFreq, DecodeTone});
        values.RxStart = QStringLiteral("145");
        values.Decode = {c.position, false, QString::fromLatin1(c.interval), c.direction};
        range(c.first, c.last);
        apply();
        EXPECT_EQ(DecodeOf(channel(c.checked)), c.expected);
    }
}

// First pass copies decode to encode, so channel 2 gets position 137, code 84. Second pass steps
// encode from 10 down by 2, giving CTCSS indexes 9 and 7. It changes only type and CTCSS, so the
// DCS codes of the first pass remain.
TEST_F(BatchApplyTest, EncodeToneCopiesTheDecodeToneOrStepsOnItsOwn) {
    select({RxFreq, DecodeTone, EncodeTone});
    values.RxStart = QStringLiteral("145");
    values.Decode = {136, false, QStringLiteral("1"), Stepping::Up};
    range(1, 2);
    apply();
    EXPECT_EQ(EncodeOf(channel(2)), (ToneFields{2, 20, 84, 0}));

    values.EncodeEqualsDecode = false;
    values.Encode = {10, false, QStringLiteral("2"), Stepping::Down};
    apply();
    EXPECT_EQ(EncodeOf(channel(1)), (ToneFields{1, 9, 83, 0}));  // DCS fields kept
    EXPECT_EQ(EncodeOf(channel(2)), (ToneFields{1, 7, 84, 0}));
    EXPECT_EQ(DecodeOf(channel(2)), (ToneFields{2, 20, 84, 0}));
}

// Scripted value 0.0 lands on the first entry and 0.9999 on the last (1076), so the random choice
// reaches both ends of the list. The source is reseeded once per Apply that has a tone item.
TEST_F(BatchApplyTest, RandomTonesSpanTheWholeListAndReseedOncePerApply) {
    random = testing_support::ScriptedRandomNumbers({0.0, 0.9999});
    select({RxFreq, DecodeTone});
    values.RxStart = QStringLiteral("145");
    values.Decode = {136, true, QStringLiteral("5"), Stepping::Up};
    range(1, 2);
    apply();
    EXPECT_EQ(DecodeOf(channel(1)).type, 0);                      // position 0
    EXPECT_EQ(DecodeOf(channel(2)), (ToneFields{2, 20, 511, 1}));  // position 1076
    EXPECT_EQ(random.reseeds, 1);

    // A second Apply without any tone item must leave the reseed count at 1.
    items.fill(0);
    select({RxFreq});
    apply();
    EXPECT_EQ(random.reseeds, 1);  // no tone item, no new seed
}

// Fields start at 5 and 7 so the results show which ones the parser leaves alone. The three digits
// of a DCS code are read as octal, so 023 is 19 and 777 is 511. A wrong suffix, lower-case d or
// four digits gives type 0 and touches nothing else.
TEST(BatchToneText, ReadsTonesCustomEntryAndDcsCodes) {
    struct Case {
        const char* text;
        int position;
        ToneFields expected;
    };
    const Case cases[] = {
        {"anything", 0, {0, 7, 7, 7}},
        {"88.5", 10, {1, 9, 7, 7}},
        {"Custom", 52, {1, 51, 7, 7}},
        {"D023N", 72, {2, 7, 19, 0}},
        {"D777I", 1076, {2, 7, 511, 1}},
        {"D023X", 72, {0, 7, 7, 7}},
        {"d023N", 72, {0, 7, 7, 7}},
        {"D0234N", 72, {0, 7, 7, 7}},
    };
    for (const Case& c : cases) {
        // Each sentinel differs from every expected result, so an untouched field is told apart
        // from a written one.
        int16_t type = 5, ctcss = 7, dcs = 7, invert = 7;
        channels::ParseToneText(QString::fromLatin1(c.text), c.position, QStringLiteral("Custom"),
                                type, ctcss, dcs, invert);
        EXPECT_EQ((ToneFields{type, ctcss, dcs, invert}), c.expected) << c.text;
    }
}

// The box numbers Apply reads depend on the items and their modes. Receive reads 0 and 1, and
// transmit reads none, 2, or 3 and 4 by mode. Name reads 7, plus 8 and 9 for the numbered ID. Step
// and custom tone read no box.
TEST(BatchBoxesApplyReads, FollowTheSelectedItemsAndTheirOptions) {
    struct Case {
        std::vector<int> items;
        int txMode;
        int nameMode;
        std::vector<int> boxes;
    };
    const Case cases[] = {
        {{RxFreq}, 0, 0, {0, 1}},
        {{TxFreq}, 0, 0, {}},
        {{TxFreq}, 1, 0, {2}},
        {{TxFreq}, 2, 0, {3, 4}},
        {{Item::Name}, 0, 1, {7, 8, 9}},
        {{Item::Step, Item::CustomCtcss}, 2, 1, {}},
        {{RxFreq, TxFreq, DecodeTone, EncodeTone, Item::Name}, 2, 0, {0, 1, 3, 4, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        channels::BatchItemFlags items{};
        for (int item : c.items)
            items[static_cast<size_t>(item)] = 1;
        EXPECT_EQ(channels::BoxesApplyReads(items, c.txMode, c.nameMode), c.boxes);
    }
}

// The listed characters are removed before parsing, and an empty result falls back to the default.
// Removal is case-sensitive, so "m3" gives 4, and 99999 also yields the default.
TEST(BatchStripToInt, RemovesTheCharactersAndFallsBackToTheDefault) {
    EXPECT_EQ(channels::StripToInt(QStringLiteral("M12"), 1, QStringLiteral("M")), 12);
    EXPECT_EQ(channels::StripToInt(QString(), 1, QStringLiteral("M")), 1);
    EXPECT_EQ(channels::StripToInt(QStringLiteral("23"), 0, QString()), 23);
    EXPECT_EQ(channels::StripToInt(QStringLiteral("m3"), 4, QStringLiteral("M")), 4);
    EXPECT_EQ(channels::StripToInt(QStringLiteral("99999"), 4, QString()), 4);
}

// Names are seven characters, padded with spaces. The prefix is cut so that prefix and ID fit, and
// a seven-digit ID leaves no room for it. The ID keeps its typed width and wraps within it: 99 + 1
// gives 00, 2 − 3 gives 99, and 1 + 757 × 9999999 = 7569999244 keeps its last seven digits,
// 9999244.
TEST_F(BatchApplyTest, NamesTakeTheFixedTextOrASteppedNumericId) {
    struct Case {
        int mode;
        const char* prefix;
        const char* start;
        const char* step;
        Stepping direction;
        int first;
        int last;
        std::vector<std::pair<int, const char*>> names;  // channel, stored name
    };
    const Case cases[] = {
        {0, "HELLO", "0", "0", Stepping::Up, 1, 2, {{1, "HELLO  "}, {2, "HELLO  "}}},
        {1, "CH", "01", "1", Stepping::Up, 1, 100, {{1, "CH01   "}, {99, "CH99   "}, {100, "CH00   "}}},
        {1, "ABCDEFG", "123", "1", Stepping::Up, 1, 2, {{1, "ABCD123"}, {2, "ABCD124"}}},
        {1, "ABC", "1234567", "1", Stepping::Up, 1, 2, {{1, "1234567"}, {2, "1234568"}}},
        {1, "A", "05", "3", Stepping::Down, 1, 3, {{1, "A05    "}, {2, "A02    "}, {3, "A99    "}}},
        {1, "", "0000001", "9999999", Stepping::Up, 1, 758, {{758, "9999244"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.prefix) + " / " + c.start + " / " + c.step);
        state->CurConfig.ChannelCount = 0;
        select({RxFreq, Item::Name});
        values.NameMode = c.mode;
        values.NamePrefix = QString::fromLatin1(c.prefix);
        values.IdStart = QString::fromLatin1(c.start);
        values.IdStep = QString::fromLatin1(c.step);
        values.IdDirection = c.direction;
        range(c.first, c.last);
        apply();
        for (const auto& [number, name] : c.names)
            EXPECT_EQ(channel(number).Name.raw(), name) << "channel " << number;
    }
}

// Squelch 1 survives only with a receive tone, and after reverse the encode tone is that receive
// tone. Squelch 2 needs optional signalling, and squelch 4 comes out 0 in both cases shown.
TEST_F(BatchApplyTest, SquelchFollowsToneAndSignallingOfTheChannelAfterReverse) {
    struct Case {
        int squelch;
        int decodePosition;
        int encodePosition;
        bool reverse;
        int optSignal;
        int stored;
    };
    const Case cases[] = {
        {1, 0, 0, false, 0, 0},  // no decode tone
        {1, 0, 5, true, 0, 1},   // reversed: the encode tone counts
        {1, 5, 0, true, 0, 0},
        {2, 5, 5, false, 0, 0},  // needs optional signalling
        {2, 0, 0, false, 1, 2},
        {3, 5, 0, false, 1, 3},
        {4, 5, 0, false, 0, 0},
        {4, 0, 0, false, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("squelch " + std::to_string(c.squelch) + " reverse " + std::to_string(c.reverse));
        state->CurConfig.ChannelCount = 0;
        select({RxFreq, DecodeTone, EncodeTone, Item::Reverse, Item::Squelch, Item::OptSignal});
        values.RxStart = QStringLiteral("145");
        values.EncodeEqualsDecode = false;
        values.Decode.Position = c.decodePosition;
        values.Encode.Position = c.encodePosition;
        values.Reverse = c.reverse;
        values.OptSignal = static_cast<int16_t>(c.optSignal);
        values.Squelch = static_cast<int16_t>(c.squelch);
        range(1, 1);
        apply();
        EXPECT_EQ(channel(1).Squelch, c.stored);
    }
}

TEST_F(BatchApplyTest, ListsChecksIdsAndCustomToneAreWrittenAsTheControlsHoldThem) {
    addChannels({1, 2});
    state->ChannelTable[0].Talkaround = 1;
    select({Item::Step, Item::Spacing, Item::Power, Item::OptSignal, Item::PttId, Item::Am,
            Item::Scrambler, Item::BusyLock, Item::TxInhibit, Item::Compander, Item::ScanSkip,
            Item::Reverse, Item::CustomCtcss});
    values.Step = 9;
    values.Spacing = 2;
    values.Power = 3;
    values.OptSignal = 0;  // the IDs are written whatever the signalling
    values.DtmfId = QStringLiteral("M12");
    values.TwoToneId = QStringLiteral("7");
    values.FiveToneId = QStringLiteral("99");
    values.PttId = 3;
    values.Am = 1;
    values.Scrambler = 11;
    values.BusyLock = 2;
    values.TxInhibit = values.Compander = values.Reverse = true;
    values.ScanSkip = 2;
    values.CustomCtcss = QStringLiteral("300");
    range(1, 2);
    apply();
    const config::ChannelRecord& r = channel(1);
    EXPECT_EQ(r.Step, 9);
    EXPECT_EQ(r.Bandwidth, 2);
    EXPECT_EQ(r.TxPower, 3);
    EXPECT_EQ(r.DtmfId, 11);
    EXPECT_EQ(r.TwoToneId, 7);
    EXPECT_EQ(r.FiveToneId, 99);
    EXPECT_EQ(r.PttIdMode, 3);
    EXPECT_EQ(r.Am, 1);
    EXPECT_EQ(r.Scrambler, 11);
    EXPECT_EQ(r.BusyLock, 2);
    EXPECT_EQ(r.TxInhibit, 1);
    EXPECT_EQ(r.Compander, 1);
    EXPECT_EQ(r.ScanAdd, 2);
    EXPECT_EQ(r.Reverse, 1);
    EXPECT_EQ(r.Talkaround, 0);  // reverse clears talkaround
    EXPECT_EQ(r.CustomCtcss, 1511);
    config::ChannelRecord second = channel(2);  // the same but for number and frequency
    second.Number = r.Number;
    second.RxFreq = r.RxFreq;
    EXPECT_EQ(second, r);

    // Empty ID lists store 0 in all three ID fields.
    values.DtmfId = values.TwoToneId = values.FiveToneId = QString();  // empty ID lists
    values.CustomCtcss = QStringLiteral("88.5");
    apply();
    EXPECT_EQ(channel(1).DtmfId, 0);
    EXPECT_EQ(channel(1).TwoToneId, 0);
    EXPECT_EQ(channel(1).FiveToneId, 0);
    EXPECT_EQ(channel(1).CustomCtcss, 885);
}

// A range typed as 10..1 keeps channels 1 to 10 and deletes 11 to 30, even with no item selected.
// References are zero-based: the emergency channel pointing at deleted channel 20 becomes 9, and
// priority 4, channel 5, is kept.
TEST_F(BatchApplyTest, ClearingDeletesOutsideTheTypedRangeAndRepairsTheReferences) {
    for (int n = 1; n <= 30; ++n)
        config::AddChannel(*state, n, QStringLiteral("145"), 0, 0);
    state->CurConfig.Signal.Alert.EmergencyChannel = 19;  // channel 20
    state->CurConfig.Signal.Scan.Priority1 = 4;    // channel 5 stays
    values.ClearOutside = true;
    range(10, 1);  // no item selected
    apply();
    ASSERT_EQ(state->CurConfig.ChannelCount, 10);
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(state->ChannelTable[static_cast<size_t>(n - 1)].Number, n);
    EXPECT_EQ(state->CurConfig.Signal.Alert.EmergencyChannel, 9);
    EXPECT_EQ(state->CurConfig.Signal.Scan.Priority1, 4);
    EXPECT_EQ(hooks.reShowListByData, 1);

    // With all channels the range is 1..758, so nothing falls outside it.
    values.AllChannels = true;  // 1..758 deletes nothing
    apply();
    EXPECT_EQ(state->CurConfig.ChannelCount, 10);
}

// Range 0..3 steps from channel 0, so channel 1 is one 12.5 kHz step above the start. Channel 0
// itself is never created.
TEST_F(BatchApplyTest, ChannelZeroIsNeverMadeButCountsForTheSteps) {
    select({RxFreq});
    values.RxStart = QStringLiteral("145");
    values.RxStep = QStringLiteral("12.5");
    values.ClearOutside = true;
    range(0, 3);
    apply();
    ASSERT_EQ(state->CurConfig.ChannelCount, 3);
    EXPECT_FALSE(exists(0));
    EXPECT_EQ(channel(1).RxFreq.raw(), "014501250");
    EXPECT_EQ(channel(3).RxFreq.raw(), "014503750");
}

// The table is full and has no channel 758, so Apply can neither create nor find it. Every record
// stays the same and no message appears.
TEST_F(BatchApplyTest, AFullTableGetsNoWriteForANumberItLacks) {
    // 758 records, number 7 twice and so no channel 758 (only a damaged file holds this).
    for (int n = 1; n <= config::kMaxChannels; ++n)
        config::AddChannel(*state, n == config::kMaxChannels ? 7 : n, QStringLiteral("145"), 0, 0);
    const config::ChannelArray before = state->ChannelTable;
    select({RxFreq, Item::Step, Item::Name});
    values.Step = 3;
    values.NamePrefix = QStringLiteral("NEW");
    range(758, 758);
    apply();
    EXPECT_EQ(state->CurConfig.ChannelCount, config::kMaxChannels);
    EXPECT_TRUE(state->ChannelTable == before);
    EXPECT_TRUE(prompts.shown().empty());
}

}  // namespace
