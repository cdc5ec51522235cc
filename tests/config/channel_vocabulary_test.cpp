// The channel vocabulary: lists whose order is the stored data, and the transmit frequency
// that the grid and the channel editor show, summed in whole 10 Hz units.
#include "config/channel_vocabulary.h"
#include "frequency_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using config::ChannelRecord;

namespace {

// Only the offset text and the shift direction are set, so in every case below the transmit text
// depends on these two fields and the receive text alone.
ChannelRecord Shifted(const char* offset, int16_t shiftDir) {
    ChannelRecord c;
    c.TxOffset.assign(offset);
    c.ShiftDir = shiftDir;
    return c;
}

}  // namespace

TEST(ChannelVocabulary, ListsInStoredOrder) {
    // The lambda turns each language key into "k" followed by the number, so an entry such as
    // "k1204" came from the language lookup while "CTCSS" or "25KHz" is fixed text.
    const config::GridVocabulary w =
        config::BuildVocabulary([](int key) { return QStringLiteral("k%1").arg(key); });
    EXPECT_EQ(w.Steps.size(), 10);
    EXPECT_EQ(w.Steps.at(2), QStringLiteral("6.25K"));
    EXPECT_EQ(w.Bandwidths, (QStringList{"25KHz", "20KHz", "12.5KHz"}));
    EXPECT_EQ(w.Powers, (QStringList{"k1204", "k12211", "k12212", "k1205"}));
    EXPECT_EQ(w.ToneTypes, (QStringList{"k1206", "CTCSS", "DCS"}));
    EXPECT_EQ(w.OptSignals, (QStringList{"k1206", "DTMF", "2Tone", "5Tone"}));
    EXPECT_EQ(w.Ctcss.size(), 52);
    EXPECT_EQ(w.Ctcss.at(13), QStringLiteral("100.0"));
    EXPECT_EQ(w.Ctcss.last(), QStringLiteral("k4031"));
    EXPECT_EQ(config::DcsCodeTexts().at(19), QStringLiteral("023"));
    // Dcs index 511 is octal 777, the last normal code. The editor list holds the 512 normal codes
    // and then the 512 inverted ones, so index 19 (octal 023) gives D023N and 512 + 19 gives
    // D023I.
    EXPECT_EQ(w.Dcs.at(511), QStringLiteral("777N"));
    EXPECT_EQ(w.DcsEditor.at(19), QStringLiteral("D023N"));
    EXPECT_EQ(w.DcsEditor.at(512 + 19), QStringLiteral("D023I"));
    EXPECT_EQ(w.Headers[config::GridColumn::RxTone], QStringLiteral("k1107\r\nk1112"));
    EXPECT_EQ(w.Headers[config::GridColumn::Details], QStringLiteral("k1117"));
}

TEST(ChannelVocabulary, TransmitFrequencyInWholeTenHertzUnits) {
    // The values are in 10 Hz units, so 14550000 is 145.5 MHz. Direction 1 subtracts the offset
    // (14550000 - 60000 = 14490000), direction 2 adds it, and 0 or 3 leave the receive value as it
    // is.
    EXPECT_EQ(config::TxUnits(14550000, 60000, 1), 14490000);
    EXPECT_EQ(config::TxUnits(14550000, 60000, 2), 14610000);
    EXPECT_EQ(config::TxUnits(14550000, 60000, 0), 14550000);
    EXPECT_EQ(config::TxUnits(14550000, 60000, 3), 14550000);

    // The prompts are cleared before each case, so the warning count covers only that case.
    FrequencyFixture f;
    struct Case {
        const char* rx;
        const char* offset;
        int16_t shiftDir;
        const char* tx;
        int warnings;
    };
    // The offset is nine digits in 10 Hz units, so "014500000" is 145 MHz and 145.5 - 145 gives
    // ".50000", without a leading zero. "099999999" is 999.99999 MHz, so the result is negative.
    const Case cases[] = {
        {"145.50000", "000060000", 1, "144.90000", 0},
        {"433.00000", "000500000", 2, "438.00000", 0},
        {"145.50000", "014500000", 1, ".50000", 0},            // below 1 MHz
        {"145.50000", "099999999", 1, "-854.49999", 0},        // below zero
        {"145.50000", "FFFFFFFFF", 2, "145.50000", 0},         // no offset
        {"145.50000", "00006X000", 2, "145.50000", 1},         // damaged: none, and a message
        {"145.50000", "000060000", 0, "145.50000", 0},
        {"230.00000", "000060000", 1, "", 0},                  // not in receive range 0 or 3
        {"", "000060000", 1, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rx << ' ' << c.offset << ' ' << c.shiftDir);
        f.prompts.clear();
        EXPECT_EQ(config::TxCellText(QLatin1StringView(c.rx), Shifted(c.offset, c.shiftDir), f.checks),
                  QLatin1StringView(c.tx));
        EXPECT_EQ(static_cast<int>(f.prompts.shown().size()), c.warnings);
    }
}
