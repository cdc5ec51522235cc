// File form of the configuration records: sizes, field offsets, byte orders, text
// padding and byte-exact round trips.
#include "config/channel_table.h"
#include "config/record_io.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

using namespace config;

namespace {

// Each int is cut to one byte, so 0xF6 or 200 become the raw byte even though char may be signed,
// which lets expectations be written as unsigned byte values.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// The low eight bits of each draw from a seeded Mersenne Twister fill the array, so one seed
// always yields the same bytes and a failing seed can be rerun.
QByteArray RandomBytes(int size, unsigned seed) {
    std::mt19937 rng(seed);
    QByteArray out(size, '\0');
    for (char& c : out)
        c = static_cast<char>(rng() & 0xFF);
    return out;
}

// Measures a default-constructed record's written form; this works as a size only because
// ToFileBytes emits a fixed length whatever the field values.
template <class Record>
int FileSizeOf() {
    return static_cast<int>(ToFileBytes(Record{}).size());
}

}  // namespace

// The sizes must add up: SignalRecord's 6906 is 527 + 432 + 5817 + 103 + 14 + 13, its six parts in
// order, and the configuration ends at 13111 right after ExternalSpeaker at 13109.
TEST(Records, EveryRecordHasItsFileSize) {
    EXPECT_EQ(FileSizeOf<RadioConfig>(), 13111);
    EXPECT_EQ(FileSizeOf<SignalRecord>(), 6906);
    EXPECT_EQ(FileSizeOf<DtmfSettings>(), 527);
    EXPECT_EQ(FileSizeOf<TwoToneSettings>(), 432);
    EXPECT_EQ(FileSizeOf<TwoToneEntry>(), 17);
    EXPECT_EQ(FileSizeOf<FiveToneSettings>(), 5817);
    EXPECT_EQ(FileSizeOf<InfoCode>(), 22);
    EXPECT_EQ(FileSizeOf<ToneCode>(), 53);
    EXPECT_EQ(FileSizeOf<OptionSettings>(), 103);
    EXPECT_EQ(FileSizeOf<ScanSettings>(), 14);
    EXPECT_EQ(FileSizeOf<AlertSettings>(), 13);
    EXPECT_EQ(FileSizeOf<CommBookEntry>(), 14);
    EXPECT_EQ(FileSizeOf<ChannelRecord>(), 89);
    EXPECT_EQ(FileSizeOf<BandRecord>(), 1110);
    EXPECT_EQ(FileSizeOf<FreqListEntry>(), 12);
    EXPECT_EQ(FileSizeOf<EventRecordRing>(), 130);
}

// Each probe sets one field of a zeroed configuration and expects exactly its bytes at
// the offset the file layout gives it, every other byte staying zero.
TEST(Records, ConfigurationFieldOffsets) {
    // One expectation per field: a setter, the file offset it must land on and the exact bytes it
    // must produce there.
    struct Probe {
        const char* field;
        std::function<void(RadioConfig&)> set;
        int offset;
        QByteArray bytes;
    };
    // Offsets trace the layout: Signal starts at 6, so the 527-byte Dtmf block ends at 533 where
    // TwoTone begins. Entry[23] starts at 557 + 23×17 = 948, with Tone2 at +8 and Name at +10.
    // LimitChannel[9] starts at 8315 + 9×89 = 9116, and CustomCtcss at +87 gives 9203. Two-byte
    // values such as 758 (0x02F6) are stored low byte first as F6 02 unless the note says
    // otherwise, and -1 is stored as FF FF.
    const Probe probes[] = {
        {"Version", [](RadioConfig& c) { c.Version.assign("V200"); }, 0, "V200"},
        {"Band", [](RadioConfig& c) { c.Band = 0x0102; }, 4, Bytes({0x02, 0x01})},
        {"Dtmf.Code[0].Len", [](RadioConfig& c) { c.Signal.Dtmf.Code[0].Len = 7; }, 30, Bytes({7, 0})},
        {"Dtmf.OwnId", [](RadioConfig& c) { c.Signal.Dtmf.OwnId.assign("123"); }, 512, "123"},
        {"Dtmf.Sidetone", [](RadioConfig& c) { c.Signal.Dtmf.Sidetone = 1; }, 531, Bytes({1, 0})},
        // 2-tone header: own-signal tones and divisors high byte first, tones A-D low first.
        {"TwoTone.DecodeTone1", [](RadioConfig& c) { c.Signal.TwoTone.DecodeTone1 = 0x1234; }, 533, Bytes({0x12, 0x34})},
        {"TwoTone.DecodeTone2", [](RadioConfig& c) { c.Signal.TwoTone.DecodeTone2 = 0x5678; }, 535, Bytes({0x56, 0x78})},
        {"TwoTone.DecodeFormat", [](RadioConfig& c) { c.Signal.TwoTone.DecodeFormat = 14; }, 537, Bytes({14})},
        {"TwoTone.DecodeDivisor1", [](RadioConfig& c) { c.Signal.TwoTone.DecodeDivisor1 = 0x9ABC; }, 538, Bytes({0x9A, 0xBC})},
        {"TwoTone.DecodeDivisor2", [](RadioConfig& c) { c.Signal.TwoTone.DecodeDivisor2 = 0xABCD; }, 540, Bytes({0xAB, 0xCD})},
        {"TwoTone.Sidetone", [](RadioConfig& c) { c.Signal.TwoTone.Sidetone = 1; }, 544, Bytes({1})},
        {"TwoTone.ToneA", [](RadioConfig& c) { c.Signal.TwoTone.ToneA = 0x1234; }, 545, Bytes({0x34, 0x12})},
        {"TwoTone.ToneD", [](RadioConfig& c) { c.Signal.TwoTone.ToneD = 0x0A0B; }, 551, Bytes({0x0B, 0x0A})},
        {"TwoTone.EncodeList3", [](RadioConfig& c) { c.Signal.TwoTone.EncodeList3 = 20; }, 556, Bytes({20})},
        {"TwoTone.Entry[0].Divisor1", [](RadioConfig& c) { c.Signal.TwoTone.Entry[0].Divisor1 = 0x0102; }, 559, Bytes({0x01, 0x02})},
        {"TwoTone.Entry[23].Tone2", [](RadioConfig& c) { c.Signal.TwoTone.Entry[23].Tone2 = 0x0304; }, 956, Bytes({0x03, 0x04})},
        {"TwoTone.Entry[23].Name", [](RadioConfig& c) { c.Signal.TwoTone.Entry[23].Name.assign("NAME"); }, 958, QByteArray("NAME\0  ", 7)},
        {"FiveTone.OwnId", [](RadioConfig& c) { c.Signal.FiveTone.OwnId.assign("12345"); }, 970, QByteArray("12345\0", 6)},
        {"FiveTone.Setting15", [](RadioConfig& c) { c.Signal.FiveTone.Setting15 = 0x0304; }, 980, Bytes({0x04, 0x03})},
        {"FiveTone.List[0].Flag", [](RadioConfig& c) { c.Signal.FiveTone.List[0].Flag = 1; }, 1450, Bytes({1, 0})},
        {"FiveTone.UserToneStandard[15]", [](RadioConfig& c) { c.Signal.FiveTone.UserToneStandard[15] = 9300; }, 6780, Bytes({0x54, 0x24})},
        {"Option.LongPressTime", [](RadioConfig& c) { c.Signal.Option.Item[OptionItem::LongPressTime] = 10; }, 6810, Bytes({10, 0})},
        {"Option.CustomScramble1", [](RadioConfig& c) { c.Signal.Option.CustomScramble1 = 0x01020304; }, 6863, Bytes({4, 3, 2, 1})},
        {"Option.PowerOnText", [](RadioConfig& c) { c.Signal.Option.PowerOnText.assign("Welcome"); }, 6871, QByteArray("Welcome\0      ", 14)},
        {"Scan.Priority2", [](RadioConfig& c) { c.Signal.Scan.Priority2 = 0x0102; }, 6897, Bytes({0x02, 0x01})},
        {"Alert.EmergencyChannel", [](RadioConfig& c) { c.Signal.Alert.EmergencyChannel = 0x0506; }, 6906, Bytes({0x06, 0x05})},
        {"Alert.LoneWorkTime", [](RadioConfig& c) { c.Signal.Alert.LoneWorkTime = 5; }, 6911, Bytes({5})},
        {"ChannelCount", [](RadioConfig& c) { c.ChannelCount = 758; }, 6912, Bytes({0xF6, 0x02})},
        {"CommBook[99].Name", [](RadioConfig& c) { c.CommBook[99].Name.assign("ZZ"); }, 8307, QByteArray("ZZ\0    ", 7)},
        {"FiveToneDecodeTime", [](RadioConfig& c) { c.FiveToneDecodeTime = 200; }, 8314, Bytes({200})},
        {"LimitChannel[0].Number", [](RadioConfig& c) { c.LimitChannel[0].Number = 1; }, 8315, Bytes({1, 0})},
        {"LimitChannel[9].CustomCtcss", [](RadioConfig& c) { c.LimitChannel[9].CustomCtcss = 1511; }, 9203, Bytes({0xE7, 0x05})},
        {"BandRec[0].Hyper[0].Number", [](RadioConfig& c) { c.BandRec[0].Hyper[0].Number = 1; }, 9205, Bytes({1, 0})},
        {"BandRec[0].BandSettings[0]", [](RadioConfig& c) { c.BandRec[0].BandSettings[0] = 3; }, 9739, Bytes({3, 0})},
        {"BandRec[0].Hyper[6].Number", [](RadioConfig& c) { c.BandRec[0].Hyper[6].Number = 7; }, 9781, Bytes({7, 0})},
        {"BandRec[1].Hyper[0].Number", [](RadioConfig& c) { c.BandRec[1].Hyper[0].Number = 1; }, 10315, Bytes({1, 0})},
        {"BandRec[1].BandSettings[20]", [](RadioConfig& c) { c.BandRec[1].BandSettings[20] = -1; }, 10889, Bytes({0xFF, 0xFF})},
        {"FreqList[0].Number", [](RadioConfig& c) { c.FreqList[0].Number = 1; }, 11425, Bytes({1, 0})},
        {"FreqList[128].Freq", [](RadioConfig& c) { c.FreqList[128].Freq.assign("01080000"); }, 12965, "01080000"},
        {"EventRing.Record[0]", [](RadioConfig& c) { c.EventRing.Record[0].assign("AB12"); }, 12973, QByteArray("AB12\0   ", 8)},
        {"EventRing.Newest", [](RadioConfig& c) { c.EventRing.Newest = 15; }, 13101, Bytes({15, 0})},
        {"PerBand[0]", [](RadioConfig& c) { c.PerBand[0] = 2; }, 13103, Bytes({2, 0})},
        {"PerBand[1]", [](RadioConfig& c) { c.PerBand[1] = 3; }, 13105, Bytes({3, 0})},
        {"BeepVolume", [](RadioConfig& c) { c.BeepVolume = 1; }, 13107, Bytes({1, 0})},
        {"ExternalSpeaker", [](RadioConfig& c) { c.ExternalSpeaker = 1; }, 13109, Bytes({1, 0})},
    };
    // Each probe gets its own fresh record, so a field set by an earlier probe cannot show up in a
    // later one's bytes.
    for (const Probe& p : probes) {
        auto config = std::make_unique<RadioConfig>();
        p.set(*config);
        // The expectation is all zeros except the probe's bytes, which also checks that a
        // default-constructed record writes zeros everywhere else.
        QByteArray expected(13111, '\0');
        expected.replace(p.offset, p.bytes.size(), p.bytes);
        // Comparing hex strings makes a failure print both dumps, so the stray or missing byte can
        // be found by eye.
        EXPECT_EQ(ToFileBytes(*config).toHex(' '), expected.toHex(' ')) << p.field;
    }
}

// The channel layout is two-byte fields at 0, 2 and 4, then nine-character RxFreq at 6 and
// TxOffset at 15, then the seven-byte Name at 24. Step is at 31, ShiftDir at 47 and CustomCtcss in
// the last two bytes at 87.
TEST(Records, ChannelFieldOffsets) {
    ChannelRecord r;
    r.Number = 758;
    r.InUse = 1;
    r.ScanAdd = 3;
    r.RxFreq.assign("043000000");
    r.TxOffset.assign("000500000");
    r.Name.assign("CH1");
    r.Step = 4;
    r.ShiftDir = 2;
    r.CustomCtcss = 1511;
    const QByteArray bytes = ToFileBytes(r);
    ASSERT_EQ(bytes.size(), 89);
    EXPECT_EQ(bytes.mid(0, 6), Bytes({0xF6, 0x02, 1, 0, 3, 0}));
    EXPECT_EQ(bytes.mid(6, 9), "043000000");
    EXPECT_EQ(bytes.mid(15, 9), "000500000");
    EXPECT_EQ(bytes.mid(24, 7), QByteArray("CH1\0   ", 7));
    EXPECT_EQ(bytes.mid(31, 2), Bytes({4, 0}));
    EXPECT_EQ(bytes.mid(47, 2), Bytes({2, 0}));
    EXPECT_EQ(bytes.mid(87, 2), Bytes({0xE7, 0x05}));
}

// Any byte pattern, including out-of-range values and bytes after a text field's NUL, must be read
// and written back unchanged. Config seeds run 1 to 20 and channel seeds 1001 to 1020.
TEST(Records, RandomRecordsRoundTripByteIdentical) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const QByteArray config = RandomBytes(13111, seed);
        auto read = std::make_unique<RadioConfig>();
        ASSERT_TRUE(FromFileBytes(config, *read));
        ASSERT_EQ(ToFileBytes(*read), config) << "seed " << seed;

        const QByteArray channel = RandomBytes(89, seed + 1000);
        ChannelRecord record;
        ASSERT_TRUE(FromFileBytes(channel, record));
        ASSERT_EQ(ToFileBytes(record), channel) << "seed " << seed;
    }
}

// Compares the records rather than the bytes, which catches a field that is written but not read
// back, or the reverse.
TEST(Records, ReadingFillsTheSameFieldsThatWritingEmits) {
    // A record read from bytes equals the record those bytes were written from.
    auto original = std::make_unique<RadioConfig>();
    ASSERT_TRUE(FromFileBytes(RandomBytes(13111, 77), *original));
    auto again = std::make_unique<RadioConfig>();
    ASSERT_TRUE(FromFileBytes(ToFileBytes(*original), *again));
    EXPECT_TRUE(*again == *original);
    EXPECT_EQ(again->Signal.TwoTone.DecodeTone1, original->Signal.TwoTone.DecodeTone1);
}

// One byte short of each size is refused before anything is stored. Had the 0x01 bytes been read,
// Number would have become 0x0101 and ChannelCount nonzero.
TEST(Records, ShortInputIsRefusedAndLeavesTheRecordAlone) {
    ChannelRecord record;
    record.Number = 5;
    EXPECT_FALSE(FromFileBytes(QByteArray(88, '\x01'), record));
    EXPECT_EQ(record.Number, 5);
    auto config = std::make_unique<RadioConfig>();
    EXPECT_FALSE(FromFileBytes(QByteArray(13110, '\x01'), *config));
    EXPECT_EQ(config->ChannelCount, 0);
}

// NulTerminated writes the value, one NUL, then spaces. SpaceFilled pads with spaces only. A value
// of exactly seven characters gets no terminator, a longer one is cut to seven, and bytes above
// 0x7F are kept as they are.
TEST(Records, TextFieldPadding) {
    struct Case { const char* value; TextFill fill; QByteArray stored; };
    const Case cases[] = {
        {"AB", TextFill::NulTerminated, QByteArray("AB\0    ", 7)},
        {"AB", TextFill::SpaceFilled, QByteArray("AB     ", 7)},
        {"", TextFill::NulTerminated, QByteArray("\0      ", 7)},
        {"ABCDEFG", TextFill::NulTerminated, "ABCDEFG"},
        {"ABCDEFGHIJ", TextFill::NulTerminated, "ABCDEFG"},
        {"\xB9\xFA\xBC\xD2", TextFill::NulTerminated, QByteArray("\xB9\xFA\xBC\xD2\0  ", 7)},
    };
    for (const Case& c : cases) {
        FixedText<7> text;
        text.assign(c.value, c.fill);
        EXPECT_EQ(text.raw(), c.stored) << c.value;
    }
    // Assigning a shorter value leaves nothing of the longer one behind.
    FixedText<7> text;
    // assign with no fill argument gives the NUL-then-spaces form, as the expected bytes show.
    text.assign("LONGER1");
    text.assign("X");
    EXPECT_EQ(text.raw(), QByteArray("X\0     ", 7));
}

// Only the first count slots are searched, and the result is the index of the first matching
// number, or -1. With numbers 7, 3, 5, 9 and count 3, number 5 is found at index 2. Number 9 sits
// in slot 3, outside the count, so it is not found.
TEST(ChannelTable, FindChannelIndexByNumberSearchesValidSlotsInOrder) {
    auto table = std::make_unique<ChannelArray>();
    const int16_t numbers[] = {7, 3, 5, 9};
    for (int i = 0; i < 4; ++i)
        (*table)[i].Number = numbers[i];
    EXPECT_EQ(FindChannelIndexByNumber(*table, 3, 5), 2);
    EXPECT_EQ(FindChannelIndexByNumber(*table, 3, 7), 0);
    EXPECT_EQ(FindChannelIndexByNumber(*table, 3, 9), -1);  // only beyond the count
    EXPECT_EQ(FindChannelIndexByNumber(*table, 0, 7), -1);
    // The first of two equal numbers wins.
    (*table)[3].Number = 3;
    EXPECT_EQ(FindChannelIndexByNumber(*table, 4, 3), 1);
}

// A count above the table size is cut to the 758 slots, so 32767 still finds slot 757, the last
// one. A negative count searches nothing, so even number 0, which every zeroed slot holds, gives
// -1.
TEST(ChannelTable, DamagedCountNeverReadsPastTheTable) {
    auto table = std::make_unique<ChannelArray>();
    (*table)[757].Number = 758;
    EXPECT_EQ(FindChannelIndexByNumber(*table, 32767, 758), 757);
    EXPECT_EQ(FindChannelIndexByNumber(*table, 32767, 999), -1);
    EXPECT_EQ(FindChannelIndexByNumber(*table, -5, 0), -1);
    EXPECT_EQ(ValidSlotCount(-1), 0);
    EXPECT_EQ(ValidSlotCount(800), 758);
}

// Numbers 1 to 10 map to slots 0 to 9, and anything else gives nullptr. The const overload returns
// the same address.
TEST(ChannelTable, LimitChannelNumberNIsSlotNMinusOne) {
    auto config = std::make_unique<RadioConfig>();
    ASSERT_NE(LimitChannelOf(*config, 1), nullptr);
    EXPECT_EQ(LimitChannelOf(*config, 1), &config->LimitChannel[0]);
    EXPECT_EQ(LimitChannelOf(*config, 10), &config->LimitChannel[9]);
    for (int number : {0, -1, 11, 32767})
        EXPECT_EQ(LimitChannelOf(*config, number), nullptr) << number;
    const RadioConfig& constConfig = *config;
    EXPECT_EQ(LimitChannelOf(constConfig, 4), &config->LimitChannel[3]);
}
