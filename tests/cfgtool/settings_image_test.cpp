// The settings tool's byte copy of the information area and the record's codec. Expected
// bytes follow the area's layout, written out by hand.
#include "cfgtool/protect_state.h"
#include "cfgtool/settings_data.h"
#include "cfgtool/settings_image.h"
#include "config/code_text.h"
#include "platform/text_codec.h"
#include "support/bytes.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

using namespace cfgtool;
using testing_support::Bytes;

// Cp1252 is the single-byte code page. GBK, for the Chinese case, uses two bytes per Chinese
// character.
const platform::TextCodec kEnglish(platform::CodePage::Cp1252);
const platform::TextCodec kChinese(platform::CodePage::Gbk);

// The record as it stands before any read, after InitSettingsData.
SettingsData Defaults() {
    SettingsData data;
    InitSettingsData(data);
    return data;
}

// The image covers addresses 0x20-0xFF only. set outside that range returns false, and at()
// outside it reads 0.
TEST(SettingsImage, HoldsOnlyTheInformationArea) {
    SettingsImage image;
    EXPECT_TRUE(image.set(0x20, 1));
    EXPECT_TRUE(image.set(0xFF, 2));
    EXPECT_FALSE(image.set(0x1F, 3));
    EXPECT_FALSE(image.set(0x100, 4));
    EXPECT_EQ(image.at(0x1F), 0);
    EXPECT_EQ(image.at(0x100), 0);
    // 16 bytes at 0xF0 fill exactly 0xF0-0xFF, so this store succeeds.
    EXPECT_TRUE(image.store(0xF0, QByteArray(16, 'x')));
    const SettingsImage before = image;
    // A store that does not fit is refused whole. 0xF8 + 16 would end at 0x107, and 0x10 starts
    // below 0x20. The comparison with before shows that no part was written.
    EXPECT_FALSE(image.store(0xF8, QByteArray(16, 'y')));  // would run past 0xFF
    EXPECT_FALSE(image.store(0x10, QByteArray(16, 'y')));
    EXPECT_EQ(image, before);
    // bytes() is clipped at 0xFF, so asking for 16 bytes from 0xF8 returns only the 8 bytes stored
    // there.
    EXPECT_EQ(image.bytes(0xF8, 16), QByteArray(8, 'x'));
}

TEST(SettingsRecord, DefaultsBeforeAnyRead) {
    const SettingsData data = Defaults();
    EXPECT_EQ(std::tuple(data.FiveTone, data.TwoTone, data.Dtmf, data.Scrambler, data.Kill,
                         data.Stun, data.FactoryMode, data.FreqSet, data.Band),
              std::tuple(1, 1, 1, 0, 0, 0, 0, 0, 0));
    // The default dealer code is 16 characters: a NUL followed by 15 spaces.
    EXPECT_EQ(data.DealerCode, QString(QChar(u'\0')) + QString(15, ' '));
    EXPECT_EQ(data.MaintenanceDescription.size(), 32);
    EXPECT_EQ(data.VersionText, "V2.00");
    EXPECT_EQ(data.ModelName, "ZT319KE");
    EXPECT_EQ(data.LayoutVersion, 2);
    EXPECT_TRUE(data.AreaCode.isEmpty());
}

TEST(SettingsRecord, TextsReadStopAtTheFirstNulOrFF) {
    struct Case {
        const char* name;
        const platform::TextCodec& codec;
        QByteArray stored;
        QString shown;
    };
    const Case cases[] = {
        {"FF ends the text", kEnglish, Bytes({'A', 'B', 0xFF, 'C', 'D'}), "AB"},
        {"first byte 00", kEnglish, Bytes({0x00, 'A', 'B'}), ""},
        {"first byte FF", kEnglish, Bytes({0xFF, 'A', 'B'}), ""},
        {"full width", kEnglish, "ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP"},
        {"trailing spaces", kEnglish, Bytes({'A', 'B', ' ', ' ', 0x00}), "AB"},
        {"code page", kChinese, Bytes({0xB2, 0xE2, 0xCA, 0xD4, 0x00}), QStringLiteral("测试")},
    };
    for (const Case& c : cases) {
        SettingsImage image;
        // 0x80 holds the 16-byte dealer code. Each case is padded, or cut, to exactly 16 bytes
        // with NULs.
        image.store(0x80, c.stored.leftJustified(16, '\0', true));
        SettingsData data = Defaults();
        ProtectState protect;
        // Decodes the whole image with the given codec into the record and into the protection
        // texts.
        GetDataByImage(image, c.codec, data, protect);
        EXPECT_EQ(config::CutAtNul(data.DealerCode), c.shown) << c.name;
        // Shorter texts keep a NUL after them; a full-width one has none.
        EXPECT_EQ(data.DealerCode.contains(QChar(u'\0')), c.shown.size() < 16) << c.name;
    }
}

TEST(SettingsRecord, ReadDecodesFlagsBandAndProtectionTexts) {
    SettingsImage image;
    // 0x2E holds the feature flags and 0x2F the status. With 0xA4 and 0x02 the expected flags are
    // FiveTone 1, TwoTone 0, Dtmf 1, Scrambler 0, FactoryMode 0, FreqSet 1, Kill 0, Stun 1.
    image.set(0x2E, 0xA4);
    image.set(0x2F, 0x02);
    // The band is stored in two places: 0x29 (read for layout 1) and 0x2D (read for layout 2).
    // Different values make the choice visible.
    image.set(0x29, 1);
    image.set(0x2D, 0);
    image.store(0x40, "SN-0001");
    image.store(0x6C, "1234");
    image.store(0xC0, QByteArray(32, 'd'));
    image.store(0xE0, "my phone");
    image.store(0xF0, "3456");
    SettingsData data = Defaults();
    data.VersionText = "V1.00";
    ProtectState protect;
    GetDataByImage(image, kEnglish, data, protect);
    EXPECT_EQ(std::tuple(data.FiveTone, data.TwoTone, data.Dtmf, data.Scrambler, data.FactoryMode,
                         data.FreqSet, data.Kill, data.Stun),
              std::tuple(1, 0, 1, 0, 0, 1, 0, 1));
    // Defaults set layout 2, so the band comes from 0x2D.
    EXPECT_EQ(data.Band, 0);  // layout 2 keeps its band at 0x2D
    EXPECT_EQ(config::CutAtNul(data.SerialNumber), "SN-0001");
    EXPECT_EQ(config::CutAtNul(data.ProgramPassword), "1234");
    EXPECT_EQ(data.MaintenanceDescription, QString(32, 'd'));
    // The radio's question comes from 0xE0 and its answer from 0xF0, into the protection state
    // rather than the record.
    EXPECT_EQ(config::CutAtNul(protect.RadioQuestion), "my phone");
    EXPECT_EQ(config::CutAtNul(protect.RadioAnswer), "3456");
    EXPECT_EQ(data.VersionText, "V1.00");  // not the decoder's
    data.LayoutVersion = 1;
    GetDataByImage(image, kEnglish, data, protect);
    // With layout 1 the same image gives band 1, read from 0x29.
    EXPECT_EQ(data.Band, 1);
}

// At 0x2E only bit 0x04 follows FreqSet: 0xF0 with FreqSet 1 becomes 0xF4, and 0xFF with 0 becomes
// 0xFB. 0x2F is rebuilt whole from Kill in bit 0 and Stun in bit 1. For example, 0x80 with both
// set becomes 0x03, and 0xFF with neither becomes 0x00.
TEST(SettingsRecord, WriteChangesOnlyTheWritableBits) {
    struct Case {
        int16_t freqSet, kill, stun;
        uint8_t features, status;
        uint8_t featuresAfter, statusAfter;
    };
    const Case cases[] = {
        {1, 0, 0, 0xF0, 0x00, 0xF4, 0x00},
        {0, 0, 0, 0xFF, 0xFF, 0xFB, 0x00},
        {0, 1, 0, 0x00, 0xFE, 0x00, 0x01},
        {1, 1, 1, 0x03, 0x80, 0x07, 0x03},
    };
    for (const Case& c : cases) {
        SettingsImage image;
        image.set(0x2E, c.features);
        image.set(0x2F, c.status);
        SettingsData data = Defaults();
        data.FreqSet = c.freqSet;
        data.Kill = c.kill;
        data.Stun = c.stun;
        data.FiveTone = 0;  // the feature flags are never written
        SetImageByData(image, kEnglish, data);
        EXPECT_EQ(image.at(0x2E), c.featuresAfter) << int{c.features};
        EXPECT_EQ(image.at(0x2F), c.statusAfter) << int{c.status};
    }
}

TEST(SettingsRecord, WriteTakesTheBandToItsLayoutsAddress) {
    for (int16_t layout : {1, 2}) {
        SettingsImage image;
        // Both band bytes start at 0x55, so the one the layout does not use is shown to be left
        // alone.
        image.set(0x29, 0x55);
        image.set(0x2D, 0x55);
        SettingsData data = Defaults();
        data.LayoutVersion = layout;
        data.Band = 1;
        SetImageByData(image, kEnglish, data);
        EXPECT_EQ(image.at(0x29), layout == 1 ? 0x01 : 0x55) << layout;
        EXPECT_EQ(image.at(0x2D), layout == 2 ? 0x01 : 0x55) << layout;
    }
}

// Each case is written into the 16-byte dealer code at 0x80.
TEST(SettingsRecord, TextsGoWholeIntoTheirBytes) {
    struct Case {
        const char* name;
        const platform::TextCodec& codec;
        QString text;
        QByteArray stored;
    };
    const Case cases[] = {
        {"short", kEnglish, "ABC", QByteArray("ABC") + QByteArray(13, '\0')},
        {"too long", kEnglish, "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {"a double-byte character goes whole or not at all", kChinese,
         QStringLiteral("A测试测试测试测试"),
         Bytes({0x41, 0xB2, 0xE2, 0xCA, 0xD4, 0xB2, 0xE2, 0xCA, 0xD4, 0xB2, 0xE2, 0xCA, 0xD4, 0xB2,
                0xE2, 0x00})},
        {"no code", kEnglish, QStringLiteral("A\uFFFDB"), QByteArray("A?B") + QByteArray(13, '\0')},
    };
    for (const Case& c : cases) {
        SettingsImage image;
        // Filling with 'z' first shows that the padding NULs are written, not left over from
        // before.
        image.store(0x80, QByteArray(16, 'z'));
        SettingsData data = Defaults();
        data.DealerCode = FieldFromBox(c.text, 16);
        SetImageByData(image, c.codec, data);
        EXPECT_EQ(image.bytes(0x80, 16), c.stored) << c.name;
    }
}

TEST(SettingsRecord, WriteLeavesEveryOtherByteOfARandomImage) {
    SettingsImage image;
    // A fixed seed makes the random image the same on every run.
    QRandomGenerator random(33);
    for (int a = SettingsImage::kFirstAddress; a <= SettingsImage::kLastAddress; ++a)
        image.set(a, static_cast<uint8_t>(random.bounded(256)));
    const SettingsImage before = image;
    SettingsData data = Defaults();
    data.ProgramPassword = FieldFromBox("9876", 4);
    data.DealerCode = FieldFromBox("Dealer", 16);
    data.StockDate = FieldFromBox("2026-01-02", 16);
    data.SellDate = FieldFromBox("2026-03-04", 16);
    data.Seller = FieldFromBox("Wang", 16);
    data.Band = 1;
    SetImageByData(image, kEnglish, data);
    // Bytes the write may change: the layout-2 band at 0x2D, the status at 0x2F, the password at
    // 0x6C-0x6F, and the four 16-byte text fields from the dealer code at 0x80 through the seller
    // at 0xB0.
    const auto written = [](int a) {
        return a == 0x2D || a == 0x2F || (a >= 0x6C && a <= 0x6F) || (a >= 0x80 && a <= 0xBF);
    };
    for (int a = SettingsImage::kFirstAddress; a <= SettingsImage::kLastAddress; ++a) {
        if (a == 0x2E) {
            // At 0x2E only the FreqSet bit 0x04 may differ, so both sides are masked with 0xFB.
            EXPECT_EQ(image.at(a) & 0xFB, before.at(a) & 0xFB);
        } else if (!written(a)) {
            EXPECT_EQ(image.at(a), before.at(a)) << std::hex << a;
        }
    }
    EXPECT_EQ(image.bytes(0x6C, 4), "9876");
    EXPECT_EQ(image.bytes(0xB0, 16), QByteArray("Wang") + QByteArray(12, '\0'));
}

TEST(SettingsRecord, BandRangeTexts) {
    const QString band0 =
        "Rx(108 - 180 MHz) Tx(136 - 174 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399 MHz)\r\n"
        "Rx(400 - 523 MHz) Tx(400 - 490 MHz)";
    EXPECT_EQ(GetBandRangeText(0), band0);
    EXPECT_EQ(GetBandRangeText(1),
              "Rx(108 - 180 MHz) Tx(144 - 146 MHz)\r\nRx(220 - 260 MHz)\r\nRx(350 - 399 MHz)\r\n"
              "Rx(400 - 523 MHz) Tx(430 - 440 MHz)");
    // 5 is neither 0 nor 1, and gives the same text as band 0.
    EXPECT_EQ(GetBandRangeText(5), band0);
}

}  // namespace
