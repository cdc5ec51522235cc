// 2-tone, 5-tone, alert and scan settings in the memory image. Expected bytes come from
// the memory map.
#include "config/code_text.h"
#include "link/image_codec.h"
#include "link/radio_image.h"
#include "link/tone_codec.h"
#include "support/image_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using testing_support::Hex;
using testing_support::ImageFixture;

namespace {

class ToneImage : public ::testing::Test {
protected:
    ToneImage() {
        radiolink::InitCommData(f.image());
        f.comm().CommDataOK = -1;
    }
    config::TwoToneSettings& twoTone() { return f.config().Signal.TwoTone; }
    config::FiveToneSettings& fiveTone() { return f.config().Signal.FiveTone; }

    // Every code-list entry and both PTT-ID codes empty and valid.
    void validFiveTone() {
        for (auto& e : fiveTone().List) {
            e.Flag = 1;
            e.ToneMs = 70;
        }
    }

    ImageFixture f;
};

}  // namespace

TEST_F(ToneImage, TwoToneHeaderByteOrders) {
    twoTone().DecodeTone1 = 10000;  // 1000.0 Hz: record bytes 0x27 0x10
    twoTone().ToneA = 10000;
    twoTone().DecodeFormat = 9;
    twoTone().EncodeList4 = 4;
    for (auto& e : twoTone().Entry)
        e.Flag = 1;
    ASSERT_TRUE(radiolink::SetCommDataBy2Tone(f.ctx()));

    // The decode tone goes low byte first (10 27), while ToneA goes high byte first (27 10).
    EXPECT_EQ(f.bytesAt(0x0300, 2), Hex("10 27"));
    EXPECT_EQ(f.bytesAt(0x0310, 2), Hex("27 10"));
    EXPECT_EQ(f.image().at(0x030F), 9);
    EXPECT_EQ(f.image().at(0x030D), 4);

    // A stored format of 15 is past the last format and reads as 0, while both tones read back
    // unchanged.
    f.image().set(0x030F, 15);
    radiolink::GetCommDataBy2Tone(f.ctx());
    EXPECT_EQ(twoTone().DecodeTone1, 10000);
    EXPECT_EQ(twoTone().ToneA, 10000);
    EXPECT_EQ(twoTone().DecodeFormat, 0);  // beyond the last format
}

TEST_F(ToneImage, TwoToneEntriesAndTheirUsageBits) {
    for (auto& e : twoTone().Entry)
        e.Flag = 1;
    // Every entry starts unused (Flag 1), and only entries 9 and 24 are marked in use with Flag 0.
    auto& e9 = twoTone().Entry[8];
    e9.Flag = 0;
    e9.Divisor1 = 0x1234;
    e9.Tone2 = 0xABCD;
    e9.Name.assign("AB");
    twoTone().Entry[23].Flag = 0;
    ASSERT_TRUE(radiolink::SetCommDataBy2Tone(f.ctx()));

    EXPECT_EQ(f.bytesAt(0x038D, 3), Hex("FF FE 7F"));  // entry 9: bit 0 of 0x038E, 24: bit 7 of 0x038F
    // Entry 9's 16-byte record is at 0x0B80 (0x0B00 + 8 × 16). It holds Divisor1 low byte first at
    // offset 0, Tone2 low byte first at offset 6, the name space-filled over 7 bytes, and a
    // closing 0.
    EXPECT_EQ(f.bytesAt(0x0B80, 16), Hex("3412 0000 0000 CDAB 41422020202020 00"));
    EXPECT_EQ(f.bytesAt(0x0B00 + 8, 7), QByteArray(7, '\0'));  // empty name

    // Clearing the settings first means each checked value, including the in-use bit turned back
    // into Flag 0, comes from the image.
    twoTone() = {};
    radiolink::GetCommDataBy2Tone(f.ctx());
    EXPECT_EQ(twoTone().Entry[8].Flag, 0);
    EXPECT_EQ(twoTone().Entry[7].Flag, 1);
    EXPECT_EQ(twoTone().Entry[8].Divisor1, 0x1234);
    EXPECT_EQ(twoTone().Entry[8].Tone2, 0xABCD);
    // The name reads back with its padding spaces, 7 characters.
    EXPECT_EQ(twoTone().Entry[8].Name.raw(), QByteArray("AB     "));
}

TEST_F(ToneImage, FiveToneCodeRecordsPackDigitsAndFillWithE) {
    validFiveTone();
    auto& entry = fiveTone().List[0];
    entry.Flag = 0;
    entry.Length = 5;
    entry.Code.assign("12345");
    entry.ToneMs = 20;  // outside 30..100: sent as 70, kept in the configuration
    entry.Standard = 3;
    entry.Name.assign("CALL");
    fiveTone().List[1].Flag = 0;  // length 0: no digit byte
    fiveTone().List[1].Code.assign("99");
    fiveTone().List[99].Flag = 0;
    fiveTone().List[2].Flag = 2;   // only a flag of 0 marks an entry in use
    fiveTone().List[3].Flag = -1;
    auto& info = fiveTone().Info[0];
    info.Function = 3;
    info.Response = 1;
    info.Length = 3;
    info.Code.assign("12");
    info.Text.assign("KILL");
    ASSERT_TRUE(radiolink::SetCommDataBy5Tone(f.ctx()));

    // Entry 0's 32-byte record holds flag 0, standard 3, length 5 and tone 0x46. The tone is 70
    // because 20 is out of range. Then "12345" is packed two digits per byte and filled with E,
    // giving 12 34 5E.
    EXPECT_EQ(f.bytesAt(0x0D00, 8), Hex("00 03 05 46 12 34 5E 00"));
    // The name sits at offset 24, space-filled to 7 bytes and closed with 0.
    EXPECT_EQ(f.bytesAt(0x0D00 + 24, 8), Hex("43414C4C202020 00"));
    // Entry 1 has length 0, so no digit byte is written: offset 4 stays 0 even though its code
    // text is "99".
    EXPECT_EQ(f.bytesAt(0x0D20 + 2, 3), Hex("00 46 00"));
    EXPECT_EQ(entry.ToneMs, 20);
    // Info record 0 holds function 3, response 1 and length 3, then one digit per byte, with 0x0E
    // filling the missing third digit, then 0.
    EXPECT_EQ(f.bytesAt(0x0900, 7), Hex("03 01 03 01 02 0E 00"));
    // The info text is NUL-filled, not space-filled like the list names.
    EXPECT_EQ(f.bytesAt(0x0910, 8), QByteArray("KILL\0\0\0\0", 8));
    // Entries 0, 1 and 99 in use (2 and 3 not); bits 4..7 of 0x038C belong to no entry.
    EXPECT_EQ(f.image().at(0x0380), 0xFC);
    // 0xFC at 0x0380 clears bits 0 and 1 for entries 0 and 1. 0xF7 at 0x038C clears bit 3 for
    // entry 99 (12 × 8 + 3).
    EXPECT_EQ(f.image().at(0x038C), 0xF7);

    // "OLD" and the 200 check that the read replaces the text and turns an out-of-range tone back
    // into 70.
    info.Text.assign("OLD");
    f.image().set(0x0D23, 200);
    radiolink::GetCommDataBy5Tone(f.ctx());
    EXPECT_EQ(entry.Length, 5);
    EXPECT_EQ(entry.Code.raw().left(6), QByteArray("12345\0", 6));
    EXPECT_EQ(entry.ToneMs, 70);
    EXPECT_EQ(entry.Name.raw(), QByteArray("CALL   "));
    EXPECT_EQ(fiveTone().List[1].Code.raw().at(0), '\0');
    EXPECT_EQ(fiveTone().List[2].Flag, 1);
    // The E that filled the code comes back as a letter of the code.
    EXPECT_EQ(info.Code.raw().left(4), QByteArray("12E\0", 4));
    EXPECT_EQ(info.Text.raw().left(5), QByteArray("KILL\0", 5));

    // A text starting with 0 reads as empty, and FF in the function, response and length bytes
    // reads as zero.
    f.putBytes(0x0910, Hex("00"));
    f.putBytes(0x0900, Hex("FF FF FF"));
    radiolink::GetCommDataBy5Tone(f.ctx());
    EXPECT_EQ(info.Text.raw().at(0), '\0');  // empty in the radio: empty here
    EXPECT_EQ(info.Function, 0);
    EXPECT_EQ(info.Length, 0);
}

TEST_F(ToneImage, FiveToneOwnIdAndSettings) {
    validFiveTone();
    struct Case {
        const char* ownId;
        int length;
        const char* bytes;
        const char* readBack;
    };
    // The own ID takes five bytes from 0x0325, one digit per byte, with zero past its length. So
    // "12" with length 3 is padded with 0 and reads back as "120".
    for (const Case c : {Case{"12345", 5, "01 02 03 04 05", "12345"},
                         Case{"907", 3, "09 00 07 00 00", "907"},
                         Case{"12", 3, "01 02 00 00 00", "120"}}) {
        SCOPED_TRACE(c.ownId);
        fiveTone().OwnId.assign(c.ownId);
        fiveTone().OwnIdLength = static_cast<uint8_t>(c.length);
        ASSERT_TRUE(radiolink::SetCommDataBy5Tone(f.ctx()));
        EXPECT_EQ(f.bytesAt(0x0325, 5), Hex(c.bytes));
        radiolink::GetCommDataBy5Tone(f.ctx());
        EXPECT_EQ(config::CutAtNul(fiveTone().OwnId.raw()), QByteArray(c.readBack));
    }

    // Setting15 is the byte at 0x032F, and FiveToneDecodeTime and Setting21 are the bytes at
    // 0x0334 and 0x0335. UserToneStandard[15] is a 16-bit field at 0x03DE, where -1 is FF FF.
    fiveTone().Setting15 = 200;
    fiveTone().Setting21 = 21;
    fiveTone().UserToneStandard[15] = -1;
    f.config().FiveToneDecodeTime = 2;
    ASSERT_TRUE(radiolink::SetCommDataBy5Tone(f.ctx()));
    EXPECT_EQ(f.bytesAt(0x032F, 1), Hex("C8"));
    EXPECT_EQ(f.bytesAt(0x0334, 2), Hex("02 15"));
    EXPECT_EQ(f.bytesAt(0x03DE, 2), Hex("FF FF"));
    fiveTone().UserToneStandard[15] = 0;
    radiolink::GetCommDataBy5Tone(f.ctx());
    EXPECT_EQ(fiveTone().UserToneStandard[15], -1);  // read by its bit pattern
}

TEST_F(ToneImage, FiveToneRefusesWhatItCannotStore) {
    struct Case {
        const char* what;
        std::function<void(config::FiveToneSettings&)> spoil;
    };
    // Code lengths of 25, 41 and 13 digits, a letter in a code or own ID, an own ID two digits
    // short, and a setting of 256 each stop the whole 5-tone write.
    const Case cases[] = {
        {"PTT-ID code of 25 digits", [](config::FiveToneSettings& f) {
             f.PttIdBegin.Length = 25;
             f.PttIdBegin.Code.assign("1234567890123456789012345");
         }},
        {"list code of 41 digits", [](config::FiveToneSettings& f) { f.List[4].Length = 41; }},
        {"info code of 13 digits", [](config::FiveToneSettings& f) { f.Info[2].Length = 13; }},
        {"code letter", [](config::FiveToneSettings& f) {
             f.List[7].Length = 2;
             f.List[7].Code.assign("1G");
         }},
        {"own ID letter", [](config::FiveToneSettings& f) {
             f.OwnId.assign("12A45");
             f.OwnIdLength = 5;
         }},
        {"own ID two digits short", [](config::FiveToneSettings& f) {
             f.OwnId.assign("123");
             f.OwnIdLength = 5;
         }},
        {"setting above 255", [](config::FiveToneSettings& f) { f.AniSeparator = 256; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImageFixture g;
        g.prompts.acknowledgeOkBoxes();
        radiolink::InitCommData(g.image());
        g.comm().CommDataOK = -1;
        // Every list entry is marked unused, so the list adds no fault of its own beside the
        // spoiled field.
        for (auto& e : g.config().Signal.FiveTone.List)
            e.Flag = 1;
        c.spoil(g.config().Signal.FiveTone);
        EXPECT_FALSE(radiolink::SetCommDataBy5Tone(g.ctx()));
        EXPECT_EQ(g.comm().CommDataOK, 0);
        ASSERT_EQ(g.prompts.messageTexts().size(), 1u);
        EXPECT_TRUE(g.prompts.messageTexts()[0].startsWith(u"SetCommDataBy5ToneError"));
        // c.what is compared by pointer, which picks out the first case only. Its PTT-ID record at
        // 0x0360 staying zero shows the check comes before any digit is written.
        if (c.what == cases[0].what) {
            EXPECT_EQ(g.bytesAt(0x0360, 32), QByteArray(32, '\0')) << "no PTT-ID digit written";
        }
    }
}

TEST_F(ToneImage, LongestPttIdCodeFillsItsRecordExactly) {
    validFiveTone();
    fiveTone().PttIdBegin.Length = 24;
    fiveTone().PttIdBegin.Code.assign("123456789012345678901234");
    ASSERT_TRUE(radiolink::SetCommDataBy5Tone(f.ctx()));
    // The 24 digits fill 12 bytes from offset 4 of the record at 0x0360, up to 0x036F. The next
    // record at 0x0370 keeps its own bytes, with its tone 70 at offset 3.
    EXPECT_EQ(f.bytesAt(0x0364, 12), Hex("12 34 56 78 90 12 34 56 78 90 12 34"));
    EXPECT_EQ(f.bytesAt(0x0370, 4), Hex("00 00 00 46"));
}

TEST_F(ToneImage, AlertAndScanBlocksFollowTheirSwitches) {
    auto& alert = f.config().Signal.Alert;
    alert.AlarmMode = 1;
    alert.EmergencyChannel = 300;
    alert.LoneWorkTime = 5;
    auto& scan = f.config().Signal.Scan;
    scan.HangA = 5;
    scan.Priority2 = 757;
    // With ScanViewFlag at 0, the scan block is left out of both write and read. Setting it to -1
    // brings the block in.
    ASSERT_EQ(f.state().Views.ScanViewFlag, 0);
    radiolink::SetCommDataByAll(f.ctx());
    ASSERT_EQ(f.comm().CommDataOK, -1);
    // The alert block at 0x03A0 holds AlarmMode at offset 0, EmergencyChannel 300 low byte first
    // at offset 7 (2C 01), and LoneWorkTime at offset 12.
    EXPECT_EQ(f.bytesAt(0x03A0, 13), Hex("01 00 00 00 00 00 00 2C 01 00 00 00 05"));
    EXPECT_EQ(f.bytesAt(0x03B0, 14), QByteArray(14, '\0'));

    const config::ScanSettings scanBefore = scan;
    alert = {};
    // The scan flag is still 0, so the 9 at 0x03B3 is not read, while the cleared alert settings
    // are restored from the image.
    f.image().set(0x03B3, 9);
    radiolink::GetCommDataByAll(f.ctx());
    EXPECT_EQ(alert.EmergencyChannel, 300);
    EXPECT_EQ(alert.LoneWorkTime, 5);
    EXPECT_EQ(scan, scanBefore);

    f.state().Views.ScanViewFlag = -1;
    radiolink::InitCommData(f.image());
    radiolink::SetCommDataByAll(f.ctx());
    // HangA 5 is at offset 3, and Priority2 757 (0x02F5) is at offset 12, low byte first.
    EXPECT_EQ(f.bytesAt(0x03B0, 14), Hex("00 00 00 05 00 00 00 00 00 00 00 00 F5 02"));
    scan = {};
    radiolink::GetCommDataByAll(f.ctx());
    EXPECT_EQ(scan, scanBefore);
}
