// Channels in the memory image: record bytes, usage nibbles, frequency digits, refused
// records and the decoded channel collections. Expected bytes come from the memory map.
#include "config/band_limits.h"
#include "config/defaults.h"
#include "config/hyper_channels.h"
#include "link/channel_codec.h"
#include "link/image_codec.h"
#include "support/image_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using config::ChannelRecord;
using testing_support::DefaultChannel;
using testing_support::Hex;
using testing_support::ImageFixture;

namespace {

// InitCommData runs before every test. changedUsageBytes relies on it leaving each usage byte at
// 0xFF.
class ChannelImage : public ::testing::Test {
protected:
    ChannelImage() { radiolink::InitCommData(f.image()); }

    bool encode() {
        // CommDataOK is preset to -1 so a test can tell success, which leaves it at -1, from
        // refusal, which sets it to 0.
        f.comm().CommDataOK = -1;
        return radiolink::SetCommDataByFrequency(f.ctx());
    }

    void decode() { radiolink::GetCommDataByFrequency(f.ctx()); }

    // Usage bytes 0x0100..0x027F that differ from 0xFF.
    std::vector<int> changedUsageBytes() {
        // An empty result means that no channel's usage nibble was written.
        std::vector<int> changed;
        for (int a = 0x0100; a <= 0x027F; ++a)
            if (f.image().at(a) != 0xFF)
                changed.push_back(a);
        return changed;
    }

    ImageFixture f;
};

// A channel with every field away from its default, within what the record carries.
ChannelRecord BusyChannel(int number) {
    // The starting point is a default channel at frequency string 014652500. Every field set below
    // is then read back by EveryFieldRoundTrips.
    ChannelRecord r = DefaultChannel(number, "014652500");
    r.ScanAdd = 2;
    r.TxOffset.assign("000600000");
    r.Name.assign("REPEAT1");
    r.Step = 7;
    r.TxInhibit = 1;
    r.Reverse = 1;
    r.Bandwidth = 2;
    r.TxDcsInvert = 1;
    r.RxDcsInvert = 0;
    r.ShiftDir = 2;
    r.TxPower = 3;
    r.Am = 1;
    r.AmAuto = 0;
    r.Compander = 1;
    r.Talkaround = 1;
    r.TxToneType = 2;
    r.RxToneType = 1;
    r.DtmfId = 15;
    r.TxCtcss = 51;
    r.RxCtcss = 7;
    r.TxDcs = 0x1A5;  // 645 octal: needs the high bit
    r.RxDcs = 0x023;
    r.BusyLock = 9;
    r.PttIdMode = 12;
    r.Squelch = 200;
    r.OptSignal = 3;
    r.TwoToneId = 24;
    r.FiveToneId = 99;
    r.Scrambler = 255;
    r.CustomCtcss = 2541;
    return r;
}

}  // namespace

// Channel 1 fills the 32-byte record at 0x2000 and the low nibble of 0x0100. The high nibble keeps
// its F fill because no channel 2 exists.
TEST_F(ChannelImage, DefaultChannelOneEncodesToItsRecordAndNibble) {
    config::AddDefaultChannel1(f.state());  // channel 1 of a new configuration
    ASSERT_EQ(f.state().ChannelTable[0], DefaultChannel(1));
    ASSERT_TRUE(encode());

    EXPECT_EQ(f.bytesAt(0x2000, 32), Hex("04300000 00000000 00 000000 1414 0000 00 03 "
                                          "0000000000 00000000000000 E705"));
    EXPECT_EQ(f.image().at(0x0100), 0xF1);
    EXPECT_EQ(f.comm().CommDataOK, -1);
    EXPECT_TRUE(f.prompts.shown().empty());
}

// Usage slots run two per byte from 0x0100: slot s is at 0x0100 + s/2, with odd slots in the high
// nibble. Normal channel n uses slot n-1, so channel 758 is slot 757, which is the high nibble of
// 0x027A. Limit channel k follows at slot 757 + k, so limit 1 is the low nibble of 0x027B and
// limit 10 is the high nibble of 0x027F.
TEST_F(ChannelImage, UsageNibblesOfNeighbouringSlots) {
    struct Case {
        int set;  // 0 normal, 1 limit
        int number;
        int address;
        bool highNibble;
    };
    // 440 MHz, not in use flags aside: nibble 0 1 scan add → transmit-capable, in use,
    // scan add 2 gives 0010.
    for (const Case c : {Case{0, 2, 0x0100, true}, Case{0, 758, 0x027A, true},
                         Case{1, 1, 0x027B, false}, Case{1, 10, 0x027F, true}}) {
        SCOPED_TRACE(c.number);
        // A fresh fixture per case ensures that only one usage nibble can differ from 0xFF.
        ImageFixture g;
        radiolink::InitCommData(g.image());
        ChannelRecord r = DefaultChannel(c.number, "044000000");
        r.ScanAdd = 2;
        if (c.set == 0)
            g.addChannel(r);
        else
            g.config().LimitChannel[static_cast<std::size_t>(c.number - 1)] = r;
        g.comm().CommDataOK = -1;
        ASSERT_TRUE(radiolink::SetCommDataByFrequency(g.ctx()));

        // A nibble of 2, from scan add 2 and no other bits, sits beside the untouched F.
        EXPECT_EQ(g.image().at(c.address), c.highNibble ? 0x2F : 0xF2);
        for (int a = 0x0100; a <= 0x027F; ++a)
            if (a != c.address) {
                ASSERT_EQ(g.image().at(a), 0xFF) << std::hex << a;
            }
        // Normal records start at 0x2000 and limit records at 0x7EC0, each 32 bytes per number.
        const int record = c.set == 0 ? 0x2000 + 32 * (c.number - 1) : 0x7EC0 + 32 * (c.number - 1);
        EXPECT_EQ(g.bytesAt(record, 4), Hex("04400000"));
    }
}

// Both channels share byte 0x0100. Channel 1's receive-only flag sets the low nibble to 8, and
// channel 2's scan add of 3 sets the high nibble to 3, which together give 0x38.
TEST_F(ChannelImage, NibbleMarksReceiveOnlyFrequenciesAndScanAdd) {
    ChannelRecord vhfAir = DefaultChannel(1, "012000000");  // 120 MHz: receive only
    vhfAir.ScanAdd = 0;
    ChannelRecord uhf = DefaultChannel(2, "043000000");
    uhf.ScanAdd = 3;
    f.addChannel(vhfAir);
    f.addChannel(uhf);
    ASSERT_TRUE(encode());
    // channel 1: 1 0 00, channel 2: 0 0 11
    EXPECT_EQ(f.image().at(0x0100), 0x38);
    EXPECT_EQ(f.image().at(0x2000 + 17), 0);  // receive range 0 (108-180)
}

// Only eight digits of the nine-digit string fit in the four BCD bytes; the last digit is dropped
// on encode and rebuilt on decode. For example, 043000625 is written as 04300062 and read back as
// 043000625, while 043000115 comes back as 043000110 and 014652365 as 014652366.
TEST_F(ChannelImage, FrequencyDigitsAndTheTenHertzRule) {
    struct Case {
        const char* stored;
        const char* bytes;
        const char* readBack;
    };
    const Case cases[] = {
        {"043000625", "04300062", "043000625"},
        {"043000750", "04300075", "043000750"},
        {"043000115", "04300011", "043000110"},
        {"014652375", "01465237", "014652375"},
        {"014652365", "01465236", "014652366"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Numbering from 1 puts case i's record at 0x2000 + 32 * i. The receive frequency occupies
        // bytes 0 to 3 and the offset bytes 4 to 7.
        ChannelRecord r = DefaultChannel(++n, c.stored);
        r.TxOffset.assign(c.stored);
        f.addChannel(r);
    }
    ASSERT_TRUE(encode());
    decode();
    ASSERT_EQ(f.config().ChannelCount, n);
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(cases[i].stored);
        EXPECT_EQ(f.bytesAt(0x2000 + 32 * i, 4), Hex(cases[i].bytes));
        EXPECT_EQ(f.bytesAt(0x2000 + 32 * i + 4, 4), Hex(cases[i].bytes));
        EXPECT_EQ(f.state().ChannelTable[i].RxFreq.raw(), QByteArray(cases[i].readBack));
        EXPECT_EQ(f.state().ChannelTable[i].TxOffset.raw(), QByteArray(cases[i].readBack));
    }
}

// Channel 17's record is at 0x2000 + 32 * 16, and limit channel 3's is at 0x7EC0 + 64. Within a
// record, the seven name bytes at offset 23 are followed by CustomCtcss, low byte first. For
// example, 2541 (0x09ED) is written as ED 09, and -2 as FE FF.
TEST_F(ChannelImage, EveryFieldRoundTripsAndDcsHighPartsAreWrittenBack) {
    ChannelRecord r = BusyChannel(17);
    ChannelRecord limit = BusyChannel(3);
    limit.CustomCtcss = -2;  // bit pattern 0xFFFE
    limit.Name.assign("ABCDEFG");
    f.addChannel(r);
    f.config().LimitChannel[2] = limit;
    ASSERT_TRUE(encode());

    const int a = 0x2000 + 32 * 16;
    EXPECT_EQ(f.bytesAt(a, 32),
              Hex("01465250 00060000 07 "
                  "5B"    // inhibit, reverse, bandwidth 2, tx invert, tx DCS high
                  "DE"    // shift 2, power 3, AM, compander, talkaround
                  "F6"    // tx DCS, rx CTCSS, DTMF ID 15
                  "3307 A523 C9 00 C8 03 18 63 FF 52455045415431 ED09"));
    // Encoding writes the DCS high bits back into the state's table. TxDcs 0x1A5 exceeds 0xFF, so
    // TxDcsHigh becomes 1, and the expected records are updated the same way before being compared
    // with the decoded ones.
    EXPECT_EQ(f.state().ChannelTable[0].TxDcsHigh, 1);
    EXPECT_EQ(f.state().ChannelTable[0].RxDcsHigh, 0);
    EXPECT_EQ(f.bytesAt(0x7EC0 + 64 + 23, 9), Hex("41424344454647FEFF"));

    decode();
    ASSERT_EQ(f.config().ChannelCount, 1);
    r.TxDcsHigh = 1;
    EXPECT_EQ(f.state().ChannelTable[0], r);
    limit.TxDcsHigh = 1;
    EXPECT_EQ(f.config().LimitChannel[2], limit);
}

// Names are padded with 0x20 to seven bytes, and the padding is kept in the decoded Name.
TEST_F(ChannelImage, NamesArePaddedWithSpacesAndReadBackWithThem) {
    ChannelRecord r = DefaultChannel(1);
    r.Name.assign("AB");
    f.addChannel(r);
    ASSERT_TRUE(encode());
    EXPECT_EQ(f.bytesAt(0x2000 + 23, 7), Hex("41422020202020"));
    decode();
    EXPECT_EQ(f.state().ChannelTable[0].Name.raw(), QByteArray("AB     "));
}

// Channels are added as 700, 5 and 2. Decoding walks the slots in order, so the table comes out
// sorted.
TEST_F(ChannelImage, DecodedTableIsSortedByNumberAndCounted) {
    for (int n : {700, 5, 2})
        f.addChannel(DefaultChannel(n));
    ASSERT_TRUE(encode());
    decode();
    ASSERT_EQ(f.config().ChannelCount, 3);
    EXPECT_EQ(f.state().ChannelTable[0].Number, 2);
    EXPECT_EQ(f.state().ChannelTable[1].Number, 5);
    EXPECT_EQ(f.state().ChannelTable[2].Number, 700);
}

// Normal and limit channels are taken only from usage nibbles: an all-FF usage area resets
// ChannelCount to 0 and clears limit 5's InUse while leaving its name. Hyper records at 0x0540 are
// read regardless of the nibbles. A frequency of FFFFFFFF means not in use, whereas 00000000 is an
// in-use channel at zero.
TEST_F(ChannelImage, UnusedNibblesGiveNoChannelsButHyperRecordsAreStillRead) {
    f.config().ChannelCount = 3;
    f.config().LimitChannel[4].InUse = 1;
    f.config().LimitChannel[4].Name.assign("KEEP");
    f.putBytes(0x2000, Hex("04300000"));  // a record without its nibble is no channel
    f.putBytes(0x0540, Hex("01080000"));  // hyper channel 1 of band 0
    f.putBytes(0x0540 + 192 + 32, Hex("FFFFFFFF"));  // hyper channel 2 of band 1: empty
    f.putBytes(0x0540 + 64, Hex("00000000"));  // hyper channel 3 of band 0: 0 Hz, in use
    decode();

    EXPECT_EQ(f.config().ChannelCount, 0);
    EXPECT_EQ(f.config().LimitChannel[4].InUse, 0);
    EXPECT_EQ(f.config().LimitChannel[4].Name.raw().left(4), QByteArray("KEEP"));
    const ChannelRecord h1 = config::GetHyperChannel(f.config(), 1, 0);
    EXPECT_EQ(h1.InUse, 1);
    EXPECT_EQ(h1.ScanAdd, 1);
    EXPECT_EQ(h1.RxFreq.raw(), QByteArray("010800000"));
    EXPECT_EQ(config::GetHyperChannel(f.config(), 2, 1).InUse, 0);
    const ChannelRecord h3 = config::GetHyperChannel(f.config(), 3, 0);
    EXPECT_EQ(h3.InUse, 1);
    EXPECT_EQ(h3.RxFreq.raw(), QByteArray("000000000"));
}

// Channel 1's receive frequency is not valid BCD, so the channel is dropped. Channel 2 keeps its
// receive frequency and reads its bad offset as zero.
TEST_F(ChannelImage, NonBcdFrequenciesAreEmptyOrZeroOnRead) {
    f.image().setNibble(0x0100, 0, 0x01);  // channels 1 and 2 in use
    f.image().setNibble(0x0100, 1, 0x01);
    f.putBytes(0x2000, Hex("043A0000 00000000"));           // receive not BCD
    f.putBytes(0x2020, Hex("04300000 0006F000 00000000"));  // offset not BCD
    decode();
    ASSERT_EQ(f.config().ChannelCount, 1);
    const ChannelRecord& r = f.state().ChannelTable[0];
    EXPECT_EQ(r.Number, 2);
    EXPECT_EQ(r.RxFreq.raw(), QByteArray("043000000"));
    EXPECT_EQ(r.TxOffset.raw(), QByteArray("000000000"));
}

TEST_F(ChannelImage, HyperChannelsLandAtTheirSlots) {
    for (int band = 0; band < 2; ++band)
        for (int h = 1; h <= 12; ++h) {
            ChannelRecord r = DefaultChannel(h, "040000000");
            r.Squelch = 16 * band + h;  // tells the records apart
            config::SetHyperChannelRecord(f.config(), h, band, r);
        }
    ASSERT_TRUE(encode());
    // Hyper records are laid out in four groups of six, 192 bytes per group: band 0 1-6, band 1
    // 1-6, band 0 7-12, band 1 7-12. For example, hyper 8 of band 1 is in group 3, slot 1, at
    // 0x0540 + 576 + 32 = 0x07A0.
    const std::pair<int, int> order[] = {{0, 1}, {1, 1}, {0, 7}, {1, 7}};
    for (int group = 0; group < 4; ++group)
        for (int i = 0; i < 6; ++i) {
            const auto [band, first] = order[group];
            const int address = 0x0540 + 192 * group + 32 * i;
            // Byte 18 of each record holds Squelch, which was set to 16 * band + h.
            EXPECT_EQ(f.image().at(address + 18), 16 * band + first + i) << std::hex << address;
            EXPECT_EQ(address, config::HyperRadioAddress(first + i, band));
        }
    // Hyper channels write no usage nibbles.
    EXPECT_TRUE(changedUsageBytes().empty());
}

namespace {

// Pairs a trace label with a mutation that makes the record unencodable.
struct Refusal {
    const char* what;
    std::function<void(ChannelRecord&)> spoil;
};

}  // namespace

// A channel the radio cannot hold is refused: one message, no go-ahead, and the channels
// after it are not encoded (their nibbles keep the fill).
TEST(ChannelImageRefusal, ValuesTheRecordCannotCarry) {
    const Refusal cases[] = {
        {"receive frequency with a letter", [](ChannelRecord& r) { r.RxFreq.assign("04300A000"); }},
        {"receive frequency with a sign", [](ChannelRecord& r) { r.RxFreq.assign("-43000000"); }},
        {"offset not a number", [](ChannelRecord& r) { r.TxOffset.assign("FFFFFFFFF"); }},
        {"bandwidth 4", [](ChannelRecord& r) { r.Bandwidth = 4; }},
        {"negative power", [](ChannelRecord& r) { r.TxPower = -1; }},
        {"DTMF ID 16", [](ChannelRecord& r) { r.DtmfId = 16; }},
        {"DCS 512", [](ChannelRecord& r) { r.RxDcs = 512; }},
        {"negative DCS", [](ChannelRecord& r) { r.TxDcs = -1; }},
        {"step 256", [](ChannelRecord& r) { r.Step = 256; }},
        {"squelch -1", [](ChannelRecord& r) { r.Squelch = -1; }},
        {"scan add 4", [](ChannelRecord& r) { r.ScanAdd = 4; }},
        {"in-use flag 2", [](ChannelRecord& r) { r.InUse = 2; }},
        {"two-byte name character", [](ChannelRecord& r) { r.Name.assign("\xC4\xE3"); }},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // The GBK code page is used so that the two-byte name case is judged under a double-byte
        // code page.
        ImageFixture f(platform::CodePage::Gbk);
        f.prompts.acknowledgeOkBoxes();
        radiolink::InitCommData(f.image());
        ChannelRecord bad = DefaultChannel(1);
        c.spoil(bad);
        f.addChannel(bad);
        // Channel 2 is added as a probe: its nibble shows whether encoding stopped at the refused
        // channel.
        f.addChannel(DefaultChannel(2));
        f.comm().CommDataOK = -1;
        EXPECT_FALSE(radiolink::SetCommDataByFrequency(f.ctx()));

        EXPECT_EQ(f.comm().CommDataOK, 0);
        ASSERT_EQ(f.prompts.messageTexts().size(), 1u);
        EXPECT_TRUE(f.prompts.messageTexts()[0].startsWith(u"SetCommDataByFrequencyError\r\n"));
        EXPECT_EQ(f.image().nibbleAt(0x0100, 1), 0x0F) << "channel 2 must not be encoded";
    }
}

TEST(ChannelImageRefusal, TwoChannelsForOneSlotAndNumbersOutsideTheirCollection) {
    // In each case a channel number does not fit its slot or collection: the same number twice, a
    // limit channel numbered 11 or 0, or a hyper slot holding another number. Each case must
    // produce exactly one message and set CommDataOK to 0.
    const std::function<void(ImageFixture&)> cases[] = {
        [](ImageFixture& f) {  // same number twice, receive-only so the nibble would not underflow
            f.addChannel(DefaultChannel(9, "012000000"));
            f.addChannel(DefaultChannel(9, "012000000"));
        },
        [](ImageFixture& f) { f.config().LimitChannel[0] = DefaultChannel(11); },
        [](ImageFixture& f) { f.config().LimitChannel[0] = DefaultChannel(0); },
        [](ImageFixture& f) { config::SetHyperChannelRecord(f.config(), 2, 0, DefaultChannel(7)); },
        [](ImageFixture& f) { config::SetHyperChannelRecord(f.config(), 8, 1, DefaultChannel(6)); },
    };
    int i = 0;
    for (const auto& spoil : cases) {
        SCOPED_TRACE(i++);
        ImageFixture f;
        f.prompts.acknowledgeOkBoxes();
        radiolink::InitCommData(f.image());
        spoil(f);
        f.comm().CommDataOK = -1;
        radiolink::SetCommDataByAll(f.ctx());
        EXPECT_EQ(f.comm().CommDataOK, 0);
        EXPECT_EQ(f.prompts.messageTexts().size(), 1u);
    }
}

TEST(ChannelImageRefusal, MessageExplainsInTheUsersLanguage) {
    ImageFixture f;
    f.prompts.acknowledgeOkBoxes();
    f.state().Language.LangIndex = config::kLangChinese;
    radiolink::InitCommData(f.image());
    ChannelRecord bad = DefaultChannel(1);
    // A step of 300 is out of range, as is 256. The single message is shown in Chinese, with only
    // an OK button.
    bad.Step = 300;
    f.addChannel(bad);
    f.comm().CommDataOK = -1;
    radiolink::SetCommDataByAll(f.ctx());
    ASSERT_EQ(f.prompts.shown().size(), 1u);
    EXPECT_TRUE(f.prompts.shown()[0].text.contains(u"超出"));
    EXPECT_EQ(f.prompts.shown()[0].buttons, platform::Buttons::Ok);
}

// TakeRadioBand copies the radio's band into CurBand and reloads the range tables. The result is
// compared against a fresh table built for band 1.
TEST(ImageBand, TakeRadioBandMakesTheRadiosBandAndLimitsCurrent) {
    ImageFixture f;
    f.comm().RadioBand = 1;
    radiolink::TakeRadioBand(f.ctx());
    EXPECT_EQ(f.state().CurBand, 1);
    config::RangeTables expected;
    config::SetRangeDescriptions(expected, 1);
    EXPECT_EQ(f.state().Ranges.TxLowLimit, expected.TxLowLimit);
    EXPECT_EQ(f.state().Ranges.RangeDescText, expected.RangeDescText);
}

TEST_F(ChannelImage, RadioOfVersionV100KeepsDefaultHyperChannels7To12) {
    for (int band = 0; band < 2; ++band)
        for (int h = 1; h <= 12; ++h) {
            ChannelRecord r = DefaultChannel(h, "044500000");
            r.Squelch = 3;
            config::SetHyperChannelRecord(f.config(), h, band, r);
        }
    // All 24 hyper records are written with Squelch 3, so any other value after decoding came from
    // somewhere else.
    ASSERT_TRUE(encode());  // 7..12 are written whatever the radio's version

    config::RadioConfig defaults;
    config::InitHyperDefaults7to12(defaults);
    for (const char* version : {"V100", "V200"}) {
        SCOPED_TRACE(version);
        f.comm().RadioVersion = QString::fromLatin1(version);
        // The same image is decoded twice, V100 then V200. The V200 pass must overwrite the
        // defaults left by the V100 pass by reading slots 7 to 12 from the image.
        decode();
        const bool v100 = QByteArray(version) == "V100";
        for (int band = 0; band < 2; ++band) {
            EXPECT_EQ(config::GetHyperChannel(f.config(), 1, band).Squelch, 3);
            for (int h = 7; h <= 12; ++h) {
                const ChannelRecord r = config::GetHyperChannel(f.config(), h, band);
                if (v100)
                    EXPECT_EQ(r, config::GetHyperChannel(defaults, h, band));
                else
                    EXPECT_EQ(r.Squelch, 3);
            }
        }
    }
    // The defaults use a different frequency from the written 044500000. This keeps the V100
    // comparison from passing by accident.
    EXPECT_EQ(config::GetHyperChannel(defaults, 7, 0).RxFreq.raw(), QByteArray("010800000"));
}

// A hyper channel with InUse 0 is written with frequency bytes FFFFFFFF, and decoding turns those
// back into not in use. Its neighbour at slot 5 stays in use.
TEST_F(ChannelImage, HyperChannelNotInUseReadsBackNotInUse) {
    ChannelRecord unused = DefaultChannel(4, "040000000");
    unused.InUse = 0;
    config::SetHyperChannelRecord(f.config(), 4, 1, unused);
    config::SetHyperChannelRecord(f.config(), 5, 1, DefaultChannel(5, "013600000"));
    ASSERT_TRUE(encode());
    EXPECT_EQ(f.bytesAt(config::HyperRadioAddress(4, 1), 4), Hex("FFFFFFFF"));

    decode();
    EXPECT_EQ(config::GetHyperChannel(f.config(), 4, 1).InUse, 0);
    EXPECT_EQ(config::GetHyperChannel(f.config(), 5, 1).InUse, 1);
}

TEST(ChannelImageText, SingleByteCharactersOfTheCodePagePass) {
    // Under the Western code page, the single byte 0xC9 is accepted unchanged, and the name is
    // padded with spaces to seven bytes.
    ImageFixture f(platform::CodePage::Cp1252);
    radiolink::InitCommData(f.image());
    ChannelRecord r = DefaultChannel(1);
    r.Name.assign("CAF\xC9");  // É in the Western code page
    f.addChannel(r);
    f.comm().CommDataOK = -1;
    ASSERT_TRUE(radiolink::SetCommDataByFrequency(f.ctx()));
    EXPECT_EQ(f.bytesAt(0x2000 + 23, 7), Hex("434146C9202020"));
}
