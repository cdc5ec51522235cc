// Options, band blocks, DTMF, communication book and event records in the memory image.
// Expected bytes come from the memory map.
#include "config/code_text.h"
#include "link/image_codec.h"
#include "link/radio_image.h"
#include "link/settings_codec.h"
#include "support/image_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using testing_support::Hex;
using testing_support::ImageFixture;

namespace {

class SettingsImage : public ::testing::Test {
protected:
    // InitCommData fills the image before each test, and CommDataOK starts at -1 so a refusal
    // shows up as a change to 0.
    SettingsImage() {
        radiolink::InitCommData(f.image());
        f.comm().CommDataOK = -1;
    }
    config::OptionSettings& options() { return f.config().Signal.Option; }
    config::DtmfSettings& dtmf() { return f.config().Signal.Dtmf; }

    ImageFixture f;
};

}  // namespace

TEST_F(SettingsImage, OptionBytesBitsAndTexts) {
    // A LongPressTime of 10 is expected as 100 at 0x028E, and later a stored 105 still reads back
    // as 10.
    options().Item[config::OptionItem::LongPressTime] = 10;
    options().Item[16] = 1;  // bit 7 of 0x0290
    options().Item[21] = 1;  // bit 0 of 0x0290
    f.config().BeepVolume = 1;  // bit 4 of 0x0290
    options().Item[22] = 1;  // bit 7 of 0x0291
    f.config().ExternalSpeaker = 1;  // bit 4 of 0x0291
    options().Item[34] = 77;
    options().CustomScramble1 = 0xBEEF;
    options().PowerOnText.assign("Welcome");
    options().PowerOnPassword.assign("1234567");
    dtmf().PreSendDelay = 5;
    dtmf().SendTime = 6;
    ASSERT_TRUE(radiolink::SetCommDataByOption(f.ctx()));

    // 0x91 at 0x0290 is bits 7, 4 and 0 (0x80 + 0x10 + 0x01), and 0x90 at 0x0291 is bits 7 and 4.
    // PreSendDelay and SendTime follow as plain bytes 05 06. CustomScramble1 goes low byte first,
    // EF then BE.
    EXPECT_EQ(f.image().at(0x028E), 100);
    EXPECT_EQ(f.bytesAt(0x0290, 4), Hex("91 90 05 06"));
    EXPECT_EQ(f.image().at(0x0299), 77);
    EXPECT_EQ(f.bytesAt(0x029C, 2), Hex("EF BE"));
    // PowerOnText fills 14 bytes, NUL-filled after "Welcome". The seven password characters fill
    // their field with no NUL.
    EXPECT_EQ(f.bytesAt(0x03E0, 14), QByteArray("Welcome") + QByteArray(7, '\0'));
    EXPECT_EQ(f.bytesAt(0x02D0, 7), QByteArray("1234567"));

    // Item 24 has no byte of its own, so the read leaves its -3 alone. This shows the read touches
    // only items that have a place in the image.
    f.image().set(0x028E, 105);
    options().Item[24] = -3;  // no place in the image
    radiolink::GetCommDataByOption(f.ctx());
    EXPECT_EQ(options().Item[config::OptionItem::LongPressTime], 10);
    EXPECT_EQ(options().Item[16], 1);
    // Item 17 has no bit set in the image, so the read gives 0.
    EXPECT_EQ(options().Item[17], 0);
    EXPECT_EQ(options().Item[24], -3);
    EXPECT_EQ(options().CustomScramble1, 0xBEEF);
    // After the read, the text holds its 7 characters, a NUL and six spaces, 14 bytes in all.
    EXPECT_EQ(options().PowerOnText.raw(), QByteArray("Welcome\0      ", 14));
}

TEST_F(SettingsImage, OptionValuesTheRadioCannotHoldAreRefused) {
    const std::function<void(config::RadioConfig&)> cases[] = {
        [](config::RadioConfig& c) { c.Signal.Option.Item[config::OptionItem::LongPressTime] = 26; },
        [](config::RadioConfig& c) { c.Signal.Option.Item[0] = 256; },
        [](config::RadioConfig& c) { c.Signal.Option.Item[18] = 2; },
        [](config::RadioConfig& c) { c.BeepVolume = -1; },
        [](config::RadioConfig& c) { c.Signal.Option.CustomScramble2 = 65536; },
        [](config::RadioConfig& c) { c.Signal.Dtmf.SendTime = 300; },
    };
    // Each case gets its own fixture, so one refusal leaves no mark on the next.
    // acknowledgeOkBoxes answers the error box.
    for (const auto& spoil : cases) {
        ImageFixture g;
        g.prompts.acknowledgeOkBoxes();
        radiolink::InitCommData(g.image());
        g.comm().CommDataOK = -1;
        spoil(g.config());
        EXPECT_FALSE(radiolink::SetCommDataByOption(g.ctx()));
        // A refusal drops CommDataOK from -1 to 0 and shows exactly one message, whose text begins
        // with the error key.
        EXPECT_EQ(g.comm().CommDataOK, 0);
        ASSERT_EQ(g.prompts.messageTexts().size(), 1u);
        EXPECT_TRUE(g.prompts.messageTexts()[0].startsWith(u"SetCommDataByOptionError"));
    }
}

TEST_F(SettingsImage, BandBlocksCarryNewestOnlyWhereTheOptionsSay) {
    auto& band1 = f.config().BandRec[0].BandSettings;
    band1[1] = 3;
    band1[3] = -2;
    band1[10] = 1;  // bit 6 of offset 13
    band1[15] = 1;  // bit 1 of offset 13
    band1[19] = 1;  // bit 3 of offset 14
    band1[5] = 44;  // no place in the image
    // PerBand[1] belongs to the second band block at 0x02C9. EventRing.Newest goes only into the
    // block that the DisplayStyle option picks.
    f.config().PerBand[1] = 9;
    f.config().EventRing.Newest = 7;

    // DisplayStyle 0 puts Newest at offset 8 of band 1's block (0x02B8), 1 puts it at offset 8 of
    // band 2's block (0x02C8), and 2 puts it in neither. InitCommData between rounds clears the
    // byte from the round before.
    for (int selected : {0, 1, 2}) {
        SCOPED_TRACE(selected);
        radiolink::InitCommData(f.image());
        options().Item[config::OptionItem::DisplayStyle] = static_cast<int16_t>(selected);
        ASSERT_TRUE(radiolink::SetCommDataByBand(f.ctx(), 1));
        ASSERT_TRUE(radiolink::SetCommDataByBand(f.ctx(), 2));
        EXPECT_EQ(f.image().at(0x02B8), selected == 0 ? 7 : 0);
        EXPECT_EQ(f.image().at(0x02C8), selected == 1 ? 7 : 0);
    }
    // After the last round (style 2), offset 8 is 0. Offset 1 holds 3, offsets 3 and 4 hold -2 low
    // byte first (FE FF), offset 13 is 0x42 (bits 6 and 1) and offset 14 is 0x08 (bit 3).
    EXPECT_EQ(f.bytesAt(0x02B0, 15), Hex("00 03 00 00 FEFF 0000 00 00 00 00 00 42 08"));
    EXPECT_EQ(f.image().at(0x02C9), 9);

    // These values differ from the image, so the checks show which ones the read replaces. In
    // style 2 no block carries Newest, and band1[5] has no place, so they keep 3 and 45.
    f.config().EventRing.Newest = 3;
    band1[5] = 45;
    radiolink::GetCommDataByBand(f.ctx(), 1);
    radiolink::GetCommDataByBand(f.ctx(), 2);
    EXPECT_EQ(f.config().EventRing.Newest, 3);  // option item 3 is 2: no block carries it
    EXPECT_EQ(band1[1], 2);                     // a stored 3 reads as 2
    EXPECT_EQ(band1[3], -2);
    EXPECT_EQ(band1[5], 45);
    EXPECT_EQ(band1[10], 1);
    EXPECT_EQ(band1[19], 1);
    EXPECT_EQ(band1[11], 0);

    // With style 1, the read takes Newest from band 2's block, here the 12 just put at 0x02C8.
    options().Item[config::OptionItem::DisplayStyle] = 1;
    f.image().set(0x02C8, 12);
    radiolink::GetCommDataByBand(f.ctx(), 2);
    EXPECT_EQ(f.config().EventRing.Newest, 12);
}

TEST_F(SettingsImage, DtmfCodesAreStoredAsPackedDigitsWithTheirLength) {
    // Codes are packed two digits per byte, high nibble first, with the length at offset 0x0C of
    // each 16-byte record. For example, "123" gives 12 30 at 0x0400 and 3 at 0x040C.
    dtmf().Code[0].Text.assign("123");
    dtmf().Code[0].Len = 3;
    dtmf().Code[1].Text.assign("1234");
    dtmf().Code[1].Len = 25;  // more than the record holds: sent as empty
    dtmf().PttIdBegin.Text.assign("9");
    dtmf().PttIdBegin.Len = 4;  // short texts are filled with 0 up to the length
    dtmf().Kill.Text.assign("0123456789ABEF");
    dtmf().Kill.Len = 14;
    ASSERT_TRUE(radiolink::SetCommDataByDTMF(f.ctx()));

    EXPECT_EQ(f.bytesAt(0x0400, 2), Hex("12 30"));
    EXPECT_EQ(f.image().at(0x040C), 3);
    // Code[1] has a length out of range, so its whole record at 0x0410 is zero, length byte
    // included.
    EXPECT_EQ(f.bytesAt(0x0410, 16), QByteArray(16, '\0'));
    // "9" padded to "9000" gives 90 00, with length 4 at 0x034C.
    EXPECT_EQ(f.bytesAt(0x0340, 2), Hex("90 00"));
    EXPECT_EQ(f.image().at(0x034C), 4);
    // The Kill record packs its 14 digits into 7 bytes and puts the length, 0x0E, right after them
    // at 0x02F7.
    EXPECT_EQ(f.bytesAt(0x02F0, 8), Hex("01 23 45 67 89 AB EF 0E"));

    // Clearing all DTMF settings first means every checked value must come from the image.
    dtmf() = {};
    radiolink::GetCommDataByDTMF(f.ctx());
    EXPECT_EQ(dtmf().Code[0].Len, 3);
    EXPECT_EQ(config::CutAtNul(dtmf().Code[0].Text.raw()), QByteArray("123"));
    // Code[1] was written as empty, so its length reads back as 0.
    EXPECT_EQ(dtmf().Code[1].Len, 0);
    EXPECT_EQ(config::CutAtNul(dtmf().Kill.Text.raw()), QByteArray("0123456789ABEF"));
}

TEST_F(SettingsImage, DtmfOwnIdAndFallbacks) {
    struct Case {
        const char* ownId;
        const char* stored;  // in the configuration after the write
        const char* bytes;
    };
    // The own ID takes three bytes from 0x02E7, one digit per byte. A short ID is padded with 0
    // both in the configuration and in the image. An ID with letters falls back to "000" instead
    // of being refused.
    for (const Case c : {Case{"7", "700", "07 00 00"}, Case{"", "000", "00 00 00"},
                         Case{"AB", "000", "00 00 00"}, Case{"123", "123", "01 02 03"}}) {
        SCOPED_TRACE(c.ownId);
        dtmf().OwnId.assign(c.ownId);
        ASSERT_TRUE(radiolink::SetCommDataByDTMF(f.ctx()));
        EXPECT_EQ(dtmf().OwnId.raw(), QByteArray(c.stored));
        EXPECT_EQ(f.bytesAt(0x02E7, 3), Hex(c.bytes));
    }

    // These values are not refused. A Separator of 3 is written as 0x0E, DecodeResponse 5 and
    // FirstDigitDelay 251 are written as 0, and GroupChar 255 is written as FF.
    dtmf().Separator = 3;
    dtmf().GroupChar = 255;
    dtmf().DecodeResponse = 5;
    dtmf().FirstDigitDelay = 251;
    ASSERT_TRUE(radiolink::SetCommDataByDTMF(f.ctx()));
    EXPECT_EQ(f.bytesAt(0x02E0, 5), Hex("0E FF 00 00 00"));

    // A stored separator of 09 reads as 14. The 07 at 0x02E2 reads as 0, and the read also writes
    // that 0 back into the image. The own ID byte 0x0C is no digit, so the whole ID reads as
    // "000".
    f.putBytes(0x02E0, Hex("09 FF 07 00 FB"));
    f.putBytes(0x02E7, Hex("01 02 0C"));
    radiolink::GetCommDataByDTMF(f.ctx());
    EXPECT_EQ(dtmf().Separator, 14);
    EXPECT_EQ(dtmf().GroupChar, 255);  // off stays off through a read
    EXPECT_EQ(dtmf().DecodeResponse, 0);
    EXPECT_EQ(dtmf().FirstDigitDelay, 0);
    EXPECT_EQ(f.image().at(0x02E2), 0);
    EXPECT_EQ(dtmf().OwnId.raw(), QByteArray("000"));
    // A group byte of 5 reads as 10, and three valid digits give the own ID back as "123".
    f.image().set(0x02E1, 0x05);
    f.putBytes(0x02E7, Hex("01 02 03"));
    radiolink::GetCommDataByDTMF(f.ctx());
    EXPECT_EQ(dtmf().GroupChar, 10);
    EXPECT_EQ(dtmf().OwnId.raw(), QByteArray("123"));
}

TEST_F(SettingsImage, DtmfRefusesWhatItCannotPack) {
    // Unlike the fallbacks above, each of these stops the whole DTMF write.
    const std::function<void(config::DtmfSettings&)> cases[] = {
        [](config::DtmfSettings& d) { d.Code[3].Text.assign("12G"); d.Code[3].Len = 3; },
        [](config::DtmfSettings& d) { d.Stun.Text.assign("12"); d.Stun.Len = 4; },  // digits missing
        [](config::DtmfSettings& d) { d.OwnId.assign("1.5"); },
        [](config::DtmfSettings& d) { d.ResetTime = 256; },
        // "at most 2" and "at most 250" admit a negative value, which no byte holds
        [](config::DtmfSettings& d) { d.DecodeResponse = -1; },
        [](config::DtmfSettings& d) { d.FirstDigitDelay = -5; },
    };
    for (const auto& spoil : cases) {
        ImageFixture g;
        g.prompts.acknowledgeOkBoxes();
        radiolink::InitCommData(g.image());
        g.comm().CommDataOK = -1;
        g.config().Signal.Dtmf.OwnId.assign("456");
        spoil(g.config().Signal.Dtmf);
        // ownBefore is taken after the spoil, so in the "1.5" case it holds the refused ID. The
        // check shows that a refusal does not replace it with "000" the way a fallback would.
        const QByteArray ownBefore = g.config().Signal.Dtmf.OwnId.raw();
        EXPECT_FALSE(radiolink::SetCommDataByDTMF(g.ctx()));
        EXPECT_EQ(g.comm().CommDataOK, 0);
        ASSERT_EQ(g.prompts.messageTexts().size(), 1u);
        EXPECT_TRUE(g.prompts.messageTexts()[0].startsWith(u"SetCommDataByDTMFError"));
        if (ownBefore == "1.5") {
            EXPECT_EQ(g.config().Signal.Dtmf.OwnId.raw(), ownBefore) << "refused ID kept as typed";
        }
    }
}

TEST_F(SettingsImage, CommunicationBookIsSortedThenWritten) {
    auto& book = f.config().CommBook;
    // All 100 entries start with empty IDs and names and a Number equal to their slot, so only the
    // three filled entries can move.
    for (int i = 0; i < 100; ++i) {
        book[i].Number = static_cast<int16_t>(i);
        book[i].CallId.assign("");
        book[i].Name.assign("");
    }
    book[0].CallId.assign("9");
    book[0].Name.assign("NINE");
    book[1].CallId.assign("123");
    book[2].CallId.assign("12A");  // letters: a valid key, but no number for the radio
    // The sort is done in the configuration itself, before the bytes are written.
    ASSERT_TRUE(radiolink::SetCommDataByDTMFCommuBook(f.ctx()));

    // 123 < 12A < 9 as hexadecimal keys, empty IDs last.
    EXPECT_EQ(config::CutAtNul(book[0].CallId.raw()), QByteArray("123"));
    EXPECT_EQ(config::CutAtNul(book[2].CallId.raw()), QByteArray("9"));
    // Number stays with the slot: the entry that moved from slot 0 to slot 2 now shows Number 2.
    EXPECT_EQ(book[2].Number, 2);
    // Call IDs go to 8-byte NUL-filled records from 0x1980. The letters of "12A" leave its record
    // all zero.
    EXPECT_EQ(f.bytesAt(0x1980, 8), Hex("31 32 33 00 00 00 00 00"));
    EXPECT_EQ(f.bytesAt(0x1988, 8), QByteArray(8, '\0'));
    EXPECT_EQ(f.bytesAt(0x1990, 8), Hex("39 00 00 00 00 00 00 00"));
    // Names go to 8-byte space-filled records from 0x1CA0, so an empty name is eight spaces.
    // "NINE" moved with its ID to slot 2 at 0x1CB0.
    EXPECT_EQ(f.bytesAt(0x1CA0, 8), QByteArray(8, ' '));
    EXPECT_EQ(f.bytesAt(0x1CB0, 8), QByteArray("NINE    "));

    f.putBytes(0x1980, QByteArray("12345678"));
    f.putBytes(0x1CA0, QByteArray("ABCDEFGH"));
    f.putBytes(0x1CA8, Hex("41 42 FF 43 20 20 20 20"));
    radiolink::GetCommDataByDTMFCommuBook(f.ctx());
    // Of the 8 stored bytes, the read keeps at most 5 call ID characters and 7 name characters.
    EXPECT_EQ(book[0].CallId.raw(), QByteArray("12345"));
    EXPECT_EQ(book[0].Name.raw(), QByteArray("ABCDEFG"));
    // 0xFF ends a name, so "AB", 0xFF, "C" gives "AB".
    EXPECT_EQ(config::CutAtNul(book[1].Name.raw()), QByteArray("AB"));
    EXPECT_EQ(config::CutAtNul(book[2].Name.raw()), QByteArray("NINE"));

    // The name is read up to 0xFF and then cut at its NUL, so spaces in front of the NUL
    // stay (A, B, space, NUL gives "AB ").
    f.putBytes(0x1CB8, Hex("41 42 20 00 00 00 00 00"));
    radiolink::GetCommDataByDTMFCommuBook(f.ctx());
    EXPECT_EQ(book[3].Name.raw(), QByteArray("AB \0   ", 7));
}

TEST_F(SettingsImage, CommunicationBookWithAnUnsortableCallIdIsRefused) {
    f.prompts.acknowledgeOkBoxes();
    f.config().CommBook[5].CallId.assign("12G");
    // The copy shows that a refused book is not sorted either: the configuration stays exactly as
    // it was.
    const auto before = f.config().CommBook;
    EXPECT_FALSE(radiolink::SetCommDataByDTMFCommuBook(f.ctx()));
    EXPECT_EQ(f.comm().CommDataOK, 0);
    ASSERT_EQ(f.prompts.messageTexts().size(), 1u);
    EXPECT_TRUE(f.prompts.messageTexts()[0].startsWith(u"SetCommDataByDTMFCommuBookError"));
    EXPECT_EQ(f.config().CommBook, before);
}

TEST_F(SettingsImage, EventRecordsInRadioCharacterCodes) {
    // Records are 8 bytes from 0x0C80, so record 15 starts at offset 120. Digits keep their value,
    // A becomes 0x0A, B 0x0B and Z 0x23. Characters without a code, such as 'a' and '*', become
    // 0x24, the byte that also pads each record.
    f.config().EventRing.Record[0].assign("AB1");
    f.config().EventRing.Record[15].assign("a*Z");
    radiolink::SetCommDataByNote(f.ctx());
    EXPECT_EQ(f.bytesAt(0x0C80, 8), Hex("0A 0B 01 24 24 24 24 24"));
    EXPECT_EQ(f.bytesAt(0x0C80 + 120, 8), Hex("24 24 23 24 24 24 24 24"));

    f.putBytes(0x0C88, Hex("01 02 03 04 05 06 07 08"));
    radiolink::GetCommDataByNote(f.ctx());
    // On reading, 0x24 ends a record, so record 15 is empty although 0x23 follows. Record 1 holds
    // seven characters and a NUL, so the eighth stored byte is not taken.
    EXPECT_EQ(config::CutAtNul(f.config().EventRing.Record[0].raw()), QByteArray("AB1"));
    EXPECT_EQ(f.config().EventRing.Record[1].raw(), QByteArray("1234567\0", 8));
    EXPECT_EQ(config::CutAtNul(f.config().EventRing.Record[15].raw()), QByteArray());
}
