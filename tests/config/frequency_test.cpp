// Frequency texts, band limits and the checks of entered frequencies.
#include "frequency_fixture.h"

#include "config/channel_record.h"

#include <gtest/gtest.h>

using namespace config;

namespace {
// L turns an ASCII literal into a QString so expected texts compare directly with the QString
// results of the checks.
QString L(const char* s) { return QString::fromLatin1(s); }
}  // namespace

// Only the transmit limits differ between the variants: range 0 TX is 136..174 on band 0 and
// 144..146 on band 1, range 3 TX is 400..490 against 430..440. Ranges 1 and 2 carry TX limits
// equal to their RX limits on both variants. Band 7 is expected to give exactly band 0's numbers.
TEST(BandLimits, BothVariantsParseFromTheirRangeLines) {
    struct Case { int band; double rxLow[4], rxHigh[4], txLow[4], txHigh[4]; };
    const Case cases[] = {
        {0, {108, 220, 350, 400}, {180, 260, 399.995, 523}, {136, 220, 350, 400}, {174, 260, 399.995, 490}},
        {1, {108, 220, 350, 400}, {180, 260, 399.995, 523}, {144, 220, 350, 430}, {146, 260, 399.995, 440}},
        {7, {108, 220, 350, 400}, {180, 260, 399.995, 523}, {136, 220, 350, 400}, {174, 260, 399.995, 490}},
    };
    for (const Case& c : cases) {
        // A fresh RangeTables per case keeps limits of the previous variant from leaking into the
        // next check.
        RangeTables r;
        SetRangeDescriptions(r, c.band);
        for (int k = 0; k < 4; ++k) {
            // EXPECT_EQ compares the doubles exactly, so a limit read from text such as "399.995"
            // must give the same double as the literal. The streamed "band/index" pair, e.g.
            // "1/3", names the failing cell.
            EXPECT_EQ(r.RxLowLimit[k], c.rxLow[k]) << c.band << "/" << k;
            EXPECT_EQ(r.RxHighLimit[k], c.rxHigh[k]) << c.band << "/" << k;
            EXPECT_EQ(r.TxLowLimit[k], c.txLow[k]) << c.band << "/" << k;
            EXPECT_EQ(r.TxHighLimit[k], c.txHigh[k]) << c.band << "/" << k;
        }
    }
    // RangeDescText keeps the whole line of a range, while RangeRxText and RangeTxText keep only
    // the "low - high MHz" part inside each bracket.
    RangeTables r;
    SetRangeDescriptions(r, 1);
    EXPECT_EQ(r.RangeDescText[3], L("Rx(400 - 523 MHz) Tx(430 - 440 MHz)"));
    EXPECT_EQ(r.RangeRxText[2], L("350 - 399.995 MHz"));
    EXPECT_EQ(r.RangeTxText[0], L("144 - 146 MHz"));
}

TEST(BandLimits, LineWithoutBracketsLeavesItsRangeEmpty) {
    RangeTables r;
    SetRangeDescriptions(r, 0);
    // ParseBandLine returns false for a line with no Tx bracket, for an edge that is not a number,
    // and for a range index past 3.
    EXPECT_FALSE(ParseBandLine(r, L("Rx(108 - 180 MHz)"), 1));
    EXPECT_FALSE(ParseBandLine(r, L("Rx(abc - 180 MHz) Tx(1 - 2 MHz)"), 2));
    EXPECT_FALSE(ParseBandLine(r, L("Rx(108 - 180 MHz) Tx(1 - 2 MHz)"), 4));  // no range 4
    // After SetRangeDescriptions, range 1 held "220 - 260 MHz" with a top of 260, so an empty text
    // and a zero limit show that a failed parse clears its range rather than keeping the old
    // values.
    EXPECT_TRUE(r.RangeRxText[1].isEmpty());
    EXPECT_EQ(r.RxHighLimit[1], 0.0);
    EXPECT_EQ(r.TxHighLimit[2], 0.0);
    EXPECT_EQ(r.RxHighLimit[0], 180.0);  // the other ranges stay
}

// The four range lines of a variant are joined with CRLF, and the lines of ranges 1 and 2 carry no
// Tx bracket.
TEST(BandLimits, ModelRangeText) {
    EXPECT_EQ(ModelRangeText(0),
              L("Rx(108 - 180 MHz) Tx(136 - 174 MHz)\r\nRx(220 - 260 MHz)\r\n"
                "Rx(350 - 399.995 MHz)\r\nRx(400 - 523 MHz) Tx(400 - 490 MHz)"));
    EXPECT_EQ(ModelRangeText(1),
              L("Rx(108 - 180 MHz) Tx(144 - 146 MHz)\r\nRx(220 - 260 MHz)\r\n"
                "Rx(350 - 399.995 MHz)\r\nRx(400 - 523 MHz) Tx(430 - 440 MHz)"));
    // A negative variant is expected to give band 0's text.
    EXPECT_EQ(ModelRangeText(-3), ModelRangeText(0));
}

TEST(FrequencyText, StoredAndShownConversions) {
    struct Case { const char* in; const char* out; };
    // FreqTo9Digit writes MHz as nine zero-padded digits in 10 Hz units: 145.125 MHz is 14,512,500
    // units, giving "014512500". "1450" is read as 1450 MHz and fills all nine digits. Empty or
    // non-numeric text gives an empty result.
    const Case to9[] = {
        {"145.125", "014512500"}, {"430.0125", "043001250"}, {"145", "014500000"},
        {"1450", "145000000"},    {"145.00625", "014500625"}, {"399.995", "039999500"},
        {"", ""},                 {"abc", ""},
    };
    for (const Case& c : to9)
        EXPECT_EQ(FreqTo9Digit(L(c.in)), L(c.out)) << c.in;

    FrequencyFixture f;
    // Freq9ToText goes back with five decimals, and the all-F field and empty text both give empty
    // text.
    const Case toText[] = {
        {"014512500", "145.12500"}, {"043001250", "430.01250"}, {"039999500", "399.99500"},
        {"FFFFFFFFF", ""},          {"", ""},
    };
    for (const Case& c : toText)
        EXPECT_EQ(f.checks.Freq9ToText(L(c.in)), L(c.out)) << c.in;
    // The short form drops the leading zeros of the MHz part ("000500000" gives "5.00000"). It
    // returns "0.00000" in the cases where Freq9ToText returns empty text.
    const Case toShort[] = {
        {"000500000", "5.00000"}, {"000000000", "0.00000"}, {"FFFFFFFFF", "0.00000"},
        {"", "0.00000"},          {"001250000", "12.50000"},
    };
    for (const Case& c : toShort)
        EXPECT_EQ(f.checks.Freq9ToShortText(L(c.in)), L(c.out)) << c.in;
    // None of these inputs raised a prompt; only damaged digits do, as the next test shows.
    EXPECT_TRUE(f.prompts.shown().empty());

    // A record field straight from a file: NUL-padded and all-NUL fields read as empty.
    FixedText<9> field;
    // A FixedText<9> field converts like the equal QString, while a default-constructed field
    // reads as empty: a null QString from Freq9ToText and "0.00000" from the short form.
    field.assign("014512500");
    EXPECT_EQ(f.checks.Freq9ToText(field), L("145.12500"));
    EXPECT_EQ(f.checks.Freq9ToText(FixedText<9>{}), QString());
    EXPECT_EQ(f.checks.Freq9ToShortText(FixedText<9>{}), L("0.00000"));
}

TEST(FrequencyText, DamagedStoredTextIsReportedAndReplaced) {
    FrequencyFixture f(1);
    // "01A512500" has a letter and "0005.0000" has a dot, so neither is all digits. Each shows
    // "Not IsNumeric" with an OK button. Freq9ToText then returns "108", which equals range 0's
    // lower RX edge without decimals.
    EXPECT_EQ(f.checks.Freq9ToText(L("01A512500")), L("108"));
    EXPECT_EQ(f.checks.Freq9ToShortText(L("0005.0000")), L("0.00000"));
    // ASSERT rather than EXPECT: with no prompts the loop below would check nothing and pass.
    ASSERT_EQ(f.prompts.shown().size(), 2u);
    for (const auto& p : f.prompts.shown()) {
        EXPECT_EQ(p.text, L("Not IsNumeric"));
        EXPECT_EQ(p.buttons, platform::Buttons::Ok);
    }
}

TEST(FrequencyChecks, GridSnapFromTheRangeLowerEdge) {
    FrequencyFixture f;
    struct Case { double in, out; };
    // The cases expect a value on a 6.25 kHz step from its range's lower edge to stay, e.g.
    // 145.00625 − 108 = 37.00625 = 5921 × 0.00625. Any other value drops to the 2.5 kHz step
    // below. 145.1234 − 108 = 37.1234 holds 14849 steps of 0.0025, which is 37.1225, giving
    // 145.1225. Likewise 430.00499 drops to 430.0025 from the edge at 400.
    const Case cases[] = {
        {145.00625, 145.00625}, {145.01875, 145.01875}, {145.1234, 145.1225},
        {145.001, 145.0},       {399.995, 399.995},     {108.0, 108.0},
        {430.00499, 430.0025},  {150.0000001, 150.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.checks.SnapRxToGrid(c.in), c.out) << c.in;
}

TEST(FrequencyChecks, CheckedRxAndTxTexts) {
    struct Case { int band; bool rx; const char* text; int set; int number; const char* out; int warnings; };
    // Out-of-range text moves to the nearest edge and warns once. "200" is 20 from both 180 and
    // 220 and takes the earlier one. Unreadable or empty text takes range 0's lower edge: RX 108,
    // or TX 136 or 144 depending on the variant. A number too long to fit clamps to 523. Set 9
    // returns "000.00000" silently. In-range text is snapped and formatted to five decimals.
    const Case cases[] = {
        {0, true, "399.995", 0, 0, "399.99500", 0},
        {0, true, "180", 0, 0, "180.00000", 0},
        {0, true, "180.001", 0, 0, "180.00000", 1},
        {0, true, "200", 0, 0, "180.00000", 1},   // tie of 180 and 220: the earlier edge
        {0, true, "100", 1, 0, "108.00000", 1},
        {0, true, "600", 0, 0, "523.00000", 1},
        {0, true, "145.1234", 1, 0, "145.12250", 0},
        {0, true, "abc", 0, 0, "108.00000", 1},
        {0, true, "", 1, 0, "108.00000", 1},
        {0, true, "99999999999999999999", 0, 0, "523.00000", 1},
        {0, true, "145", 9, 0, "000.00000", 0},   // no such channel set
        {0, false, "120", 0, 0, "136.00000", 1},
        {0, false, "x", 0, 0, "136.00000", 1},
        {1, false, "150", 0, 0, "146.00000", 1},
        {1, false, "x", 1, 0, "144.00000", 1},
        {1, false, "435.0125", 0, 0, "435.01250", 0},
    };
    for (const Case& c : cases) {
        // A new fixture per case starts each one with an empty prompt record and the case's own
        // band variant.
        FrequencyFixture f(c.band);
        const QString out = c.rx ? f.checks.CheckRxText(L(c.text), true, c.set, c.number)
                                 : f.checks.CheckTxText(L(c.text), true, c.set, c.number);
        EXPECT_EQ(out, L(c.out)) << c.text;
        EXPECT_EQ(f.warnings(), c.warnings) << c.text;
        // Matching the total prompt count to the warning count proves no other kind of prompt
        // appeared.
        EXPECT_EQ(f.prompts.shown().size(), static_cast<size_t>(c.warnings)) << c.text;
    }
}

// With the warning flag false, values are clamped the same way but nothing is shown.
TEST(FrequencyChecks, WarningOffStaysSilent) {
    FrequencyFixture f;
    EXPECT_EQ(f.checks.CheckRxText(L("200"), false, 0, 0), L("180.00000"));
    EXPECT_EQ(f.checks.CheckTxText(L("abc"), false, 0, 0), L("136.00000"));
    // The first flag of CheckFreqText picks the limits: with it true, 1000 clamps to the RX top
    // 523, and with it false to the TX top 490.
    EXPECT_EQ(f.checks.CheckFreqText(L("1000"), true, false), L("523.00000"));
    EXPECT_EQ(f.checks.CheckFreqText(L("1000"), false, false), L("490.00000"));
    EXPECT_TRUE(f.prompts.shown().empty());
}

TEST(FrequencyChecks, CalcTxAndOffset) {
    struct Case {
        int band; const char* offset; const char* rx; int16_t dir;
        const char* out; int16_t dirAfter; int warnings;
    };
    // The cases read dir 2 as RX + offset, 1 as RX − offset and 0 as TX = RX. For 495 + 10 = 505,
    // above band 0's TX top of 490, TX becomes 490, so the offset is rewritten as 5 with dir 1. An
    // RX in range 1 or 2, or an unreadable offset or RX, gives "000.00000". For 150 + 300 = 450
    // the TX lies outside TX range 0, so TX moves to 136 (offset 14, dir 1) without a warning.
    const Case cases[] = {
        {0, "16", "120.00000", 2, "016.00000", 2, 0},
        {1, "000.00000", "150.00000", 0, "004.00000", 1, 1},  // TX 150 -> 146
        {0, "5", "230.00000", 1, "000.00000", 1, 0},          // no offset in 220..260
        {1, "5", "360.00000", 2, "000.00000", 2, 0},          // nor in 350..399.995
        {0, "300", "150.00000", 2, "014.00000", 1, 0},        // 450 passes, but not in TX range 0
        {0, "5", "150.00000", 0, "005.00000", 0, 0},          // TX = RX keeps the offset
        {0, "abc", "150.00000", 2, "000.00000", 2, 0},
        {0, "5", "", 2, "000.00000", 2, 0},
        {0, "0.6", "145.00000", 2, "000.60000", 2, 0},
        {0, "0.6", "145.00000", 1, "000.60000", 1, 0},
        {0, "10", "495.00000", 2, "005.00000", 1, 1},          // 505 -> 490
        {1, "5", "435.00000", 1, "005.00000", 1, 0},
        {1, "10", "435.00000", 2, "005.00000", 2, 1},          // 445 -> 440
        {1, "0.6", "145.00000", 2, "000.60000", 2, 0},
        {1, "5", "150.00000", 2, "004.00000", 1, 1},           // 155 -> 146
        // RX + offset exactly on a TX edge stays inside: no warning, no move.
        {0, "22.075", "512.07500", 1, "022.07500", 1, 0},
        {1, "72.075", "512.07500", 1, "072.07500", 1, 0},
        {0, "120.025", "256.02500", 1, "000.00000", 1, 0},
    };
    for (const Case& c : cases) {
        FrequencyFixture f(c.band);
        // dir is passed by reference and may be rewritten, so a local copy is compared with
        // dirAfter.
        int16_t dir = c.dir;
        EXPECT_EQ(f.checks.CalcTxAndOffset(L(c.offset), L(c.rx), dir, true, 0, 0), L(c.out))
            << c.band << " " << c.rx << " " << c.offset;
        EXPECT_EQ(dir, c.dirAfter) << c.rx << " " << c.offset;
        EXPECT_EQ(f.warnings(), c.warnings) << c.rx << " " << c.offset;
    }
}

TEST(FrequencyChecks, RangeTests) {
    FrequencyFixture f;
    struct Index { const char* text; int16_t index; };
    // RxRangeIndex gives 0..3 for the RX range holding the value. It gives 4 for the gap between
    // 180 and 220, for values above 523, and for the all-F field or empty text.
    const Index indexes[] = {
        {"145.00000", 0}, {"230", 1}, {"399.995", 2}, {"450.5", 3}, {"200", 4},
        {"523.001", 4},   {"FFFFFFFFF", 4}, {"", 4},
    };
    for (const Index& c : indexes)
        EXPECT_EQ(f.checks.RxRangeIndex(L(c.text)), c.index) << c.text;
    // The explicit length of 8 keeps the NUL and trailing spaces in the QString. Reading stops at
    // the NUL, so 145.5 lands in range 0.
    EXPECT_EQ(f.checks.RxRangeIndex(QString::fromLatin1("145.5\0  ", 8)), 0);  // cut at the NUL

    struct Capable { double f; bool tx; };
    // IsTxCapable takes no tables. The cases accept only 136..174 and 400..490, edges included, so
    // 230 is refused although band 0's table lists TX 220..260 for range 1.
    const Capable capable[] = {{136.0, true}, {174.0, true}, {490.0, true}, {400.0, true},
                               {135.99, false}, {174.01, false}, {490.01, false}, {230.0, false}};
    for (const Capable& c : capable)
        EXPECT_EQ(IsTxCapable(c.f), c.tx) << c.f;

    // The upper edge 523 counts as inside; 399.995 lies in range 2, so it fails.
    EXPECT_TRUE(f.checks.InRxRange0or3(150));
    EXPECT_TRUE(f.checks.InRxRange0or3(523));
    EXPECT_FALSE(f.checks.InRxRange0or3(230));
    EXPECT_FALSE(f.checks.InRxRange0or3(399.995));
    // A value equal to an edge counts as inside.
    EXPECT_TRUE(InRange(5, 10, 5));
    EXPECT_FALSE(InRange(5, 4, 1));
}
