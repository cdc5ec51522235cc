// The batch editor's value boxes without a window: the grid rule, the range and step
// boxes while typing, and every value box on leaving, on both band variants.
#include "channels/batch_values.h"
#include "config/frequency_text.h"
#include "support/document_fixture.h"

#include <gtest/gtest.h>

namespace {

// Values are in 10 Hz units, so 145.0031 MHz is 14500310. The offset from the base is kept when it
// is a multiple of 625 (6.25 kHz) or of 250 (2.5 kHz); otherwise it is cut towards the base to the
// 250 grid. For example, 14500310 - 10800000 = 3700310, which is on neither grid, is cut to
// 3700250, giving 14500250; 700 becomes 500, and -300 becomes -250.
TEST(BatchGridRule, KeepsBothGridsFromTheBaseAndCutsTheRestTowardsIt) {
    struct Case {
        int64_t units;
        int64_t base;
        int64_t expected;
    };
    const Case cases[] = {
        {14500310, 10800000, 14500250},  // 145.0031 in the 108 MHz range
        {14500625, 10800000, 14500625},  // on the 6.25 kHz grid
        {14500250, 10800000, 14500250},  // on the 2.5 kHz grid
        {1875, 0, 1875},                 // 18.75 kHz = 3 × 6.25
        {700, 0, 500},
        {-300, 0, -250},                 // below the base: towards it
        {999999990000000, 0, 999999990000000},
    };
    // SCOPED_TRACE puts the input in any failure message, because every case shares the one
    // EXPECT.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        EXPECT_EQ(config::SnapToGrid(c.units, c.base), c.expected);
    }
}

// RangeBoxText clamps to 0..758 and drops leading zeros, so "07" shows 7; empty, negative or
// non-numeric text shows 0.
TEST(BatchRangeBoxes, KeepWholeNumbersFromZeroTo758) {
    const std::pair<const char*, const char*> cases[] = {
        {"9", "9"}, {"99", "99"}, {"999", "758"}, {"758", "758"}, {"07", "7"},
        {"", "0"},  {"0", "0"},   {"-5", "0"},    {"x", "0"},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(channels::RangeBoxText(QString::fromLatin1(typed)), QLatin1StringView(shown)) << typed;
}

// Only the upper limit is applied while typing; an unfinished "12." and an empty box are left as
// they are.
TEST(BatchStepBoxes, HoldAtMost1000WhileTyping) {
    EXPECT_EQ(channels::StepBoxWhileTyping(QStringLiteral("1500")), QLatin1StringView("1000"));
    EXPECT_EQ(channels::StepBoxWhileTyping(QStringLiteral("999.9")), QLatin1StringView("999.9"));
    EXPECT_EQ(channels::StepBoxWhileTyping(QStringLiteral("12.")), QLatin1StringView("12."));
    EXPECT_EQ(channels::StepBoxWhileTyping(QString()), QString());
}

// `leave` builds the same frequency checks the editor uses, from the document's ranges, hyper
// settings, prompts and a language lookup. `idText` stands in for the start-ID box, which only box
// 9 reads.
class BatchValueBoxes : public ::testing::Test, public testing_support::DocumentFixture {
protected:
    QString leave(int box, const char* text, const char* idText = "0") {
        const config::FrequencyChecks checks(state->Ranges, state->Hyper, prompts,
                                             [this](int key) { return config::Lang(state->Language, key); });
        return channels::ValueBoxOnLeaving(box, QString::fromLatin1(text), QString::fromLatin1(idText),
                                           checks, state->Ranges);
    }
};

// The step boxes follow the grid rule with base 0: 7 kHz is 700 units and is cut to 500, giving
// "5"; 3 kHz is 300 units and gives "2.5". The offset 0.00333 MHz is 333 units and gives 250, that
// is "0.00250". Start frequencies outside every range are moved into one, and an empty box takes
// the lowest value.
TEST_F(BatchValueBoxes, AreNormalisedSilentlyOnLeaving) {
    struct Case {
        int band;
        int box;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        // receive step, kHz
        {0, 1, "7", "5"}, {0, 1, "3", "2.5"}, {0, 1, "6.25", "6.25"}, {0, 1, "18.75", "18.75"},
        {0, 1, "12.5", "12.5"}, {0, 1, "1000", "1000"}, {0, 1, "", "0"}, {0, 4, "0.013", "0"},
        // transmit offset, MHz
        {0, 2, "0.6", "0.60000"}, {0, 2, "0.00333", "0.00250"}, {0, 2, "5", "5.00000"},
        {0, 2, "", "0.00000"}, {0, 2, "99999999", "99999999.00000"},
        // receive start, MHz
        {0, 0, "145.0031", "145.00250"}, {0, 0, "145.00625", "145.00625"},
        {0, 0, "600", "523.00000"}, {0, 0, "200", "180.00000"}, {0, 0, "", "108.00000"},
        {0, 0, "399.995", "399.99500"}, {1, 0, "145.0031", "145.00250"},
        // transmit start, MHz: the transmit ranges, then the receive grid
        {0, 3, "120", "136.00000"}, {0, 3, "200", "220.00000"}, {0, 3, "", "136.00000"},
        {1, 3, "150", "146.00000"}, {1, 3, "435.0031", "435.00250"}, {1, 3, "", "144.00000"},
        // tone intervals and IDs
        {0, 5, "", "0"}, {0, 6, "12", "12"}, {0, 8, "", "0"}, {0, 8, "0005", "0005"},
        {0, 7, "", ""}, {0, 7, "AB12", "AB12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.band) + " Text2(" + std::to_string(c.box) + ") " + c.typed);
        setBand(c.band);
        EXPECT_EQ(leave(c.box, c.typed), QLatin1StringView(c.shown));
    }
    // All of this normalising happens without any message box.
    EXPECT_TRUE(prompts.shown().empty());
}

// The step is cut to as many characters as the start ID has: one character for "5" gives "1", four
// for "0001" keep "123", and an empty step gives "0".
TEST_F(BatchValueBoxes, IdStepIsCutToTheWidthOfTheStartId) {
    EXPECT_EQ(leave(9, "123", "5"), QLatin1StringView("1"));
    EXPECT_EQ(leave(9, "123", "0001"), QLatin1StringView("123"));
    EXPECT_EQ(leave(9, "", "00"), QLatin1StringView("0"));
}

// 300 MHz lies in no receive range and 100 MHz in no transmit range on either band, so both give
// the low limit of range 0.
TEST_F(BatchValueBoxes, StepDataFreTakesRangeZeroForAFrequencyInNoRange) {
    for (int band : {0, 1}) {
        setBand(band);
        EXPECT_EQ(channels::StepDataFre(300.0, true, state->Ranges), state->Ranges.RxLowLimit[0]);
        EXPECT_EQ(channels::StepDataFre(100.0, false, state->Ranges), state->Ranges.TxLowLimit[0]);
        // 230.0031 lies within a transmit range here, so it is only snapped down to the 2.5 kHz
        // grid.
        EXPECT_DOUBLE_EQ(channels::StepDataFre(230.0031, false, state->Ranges), 230.0025);
    }
}

}  // namespace
