// The sixteen tone standards: names, default lengths and the reference tables.
#include "fivetone/tone_standards.h"
#include "fivetone/user_standard.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace fivetone;

// `StandardTable` appends "(Hz)" and "(ms)" to the first two captions, as the ZVEI1 table shows.
const TableCaptions kCaptions{"Freq", "Len", "GroupA", "RepeatE"};

// User frequencies in tenths of a hertz: 24000 shows as "2400.0" and 9300 as "930.0".
const std::array<int16_t, 16> kNewUserStandard = {24000, 10600, 11600, 12700, 14000, 15300,
                                                  16700, 18300, 20000, 22000, 28000, 8100,
                                                  9700,  8850,  26000, 9300};

// Splits a table on CRLF and drops the empty piece after the final CRLF. The result is name,
// caption, 16 digit lines at index 2 + digit, then length, group and repeat: 21 lines.
QStringList Lines(const QString& name, const std::array<int16_t, 16>& user = kNewUserStandard) {
    const QString table = StandardTable(name, user, kCaptions);
    EXPECT_TRUE(table.endsWith("\r\n"));
    QStringList lines = table.split("\r\n");
    lines.removeLast();
    return lines;
}

TEST(ToneStandards, Zvei1ShowsItsWholeTable) {
    EXPECT_EQ(StandardTable("ZVEI1", kNewUserStandard, kCaptions),
              "ZVEI1\r\nFreq(Hz)\r\n0 2400\r\n1 1060\r\n2 1160\r\n3 1270\r\n4 1400\r\n5 1530\r\n"
              "6 1670\r\n7 1830\r\n8 2000\r\n9 2200\r\nA 2800\r\nB 810\r\nC 970\r\nD 885\r\n"
              "E 2600\r\nF 680\r\nLen(ms) 70\r\nGroupA A\r\nRepeatE E\r\n");
}

TEST(ToneStandards, TableLinesKeepTheirTextsAndEmptyCells) {
    struct Case {
        const char* name;
        int line;  // 2 + digit
        const char* text;
    };
    // A cell with no frequency keeps its digit and a trailing space, as in "B ".
    for (const Case& c : {Case{"DZVEI", 12, "A 825/885"}, Case{"ZVEI3", 13, "B "},
                          Case{"CCITT", 17, "F 0.0"}, Case{"PDZVEI", 15, "D 856"},
                          Case{"EURO SIGNAL", 16, "E 1062.9"}, Case{"MODAT", 12, "A "},
                          Case{"EIA", 18, "Len(ms) 33"}}) {
        const QStringList lines = Lines(c.name);
        ASSERT_EQ(lines.size(), 21) << c.name;
        EXPECT_EQ(lines[c.line], c.text) << c.name;
    }
}

// A name outside the built-in list takes the user frequencies, printed with one decimal and no
// leading zero.
TEST(ToneStandards, AnyOtherNameShowsTheUserFrequencies) {
    QStringList lines = Lines("User Defined");
    EXPECT_EQ(lines[0], "User Defined");
    EXPECT_EQ(lines[2], "0 2400.0");
    EXPECT_EQ(lines[16], "E 2600.0");
    EXPECT_EQ(lines[17], "F 930.0");
    EXPECT_EQ(lines[18], "Len(ms) 70");

    std::array<int16_t, 16> user = kNewUserStandard;
    user[0] = 0;
    user[1] = 2885;
    user[2] = -5;
    // 0 prints ".0", 2885 prints "288.5" and -5 prints "-.5".
    lines = Lines("zvei1", user);  // names compare case-sensitively
    EXPECT_EQ(lines[2], "0 .0");
    EXPECT_EQ(lines[3], "1 288.5");
    EXPECT_EQ(lines[4], "2 -.5");
}

TEST(ToneStandards, DefaultToneLengths) {
    // The argument becomes the last name. Every other name defaults to 70 ms unless listed below.
    const QStringList names = StandardNames("User");
    ASSERT_EQ(names.size(), kToneStandardCount);
    EXPECT_EQ(names[10], "EURO SIGNAL");
    EXPECT_EQ(names[15], "User");
    const std::map<QString, int> lengths = {{"EIA", 33},   {"EEA", 40},         {"MODAT", 40},
                                            {"CCIR1", 100}, {"PCCIR", 100},     {"EURO SIGNAL", 100}};
    for (const QString& name : names)
        EXPECT_EQ(DefaultToneLength(name), lengths.contains(name) ? lengths.at(name) : 70) << name.toStdString();
}

TEST(UserStandard, LeavingABoxKeepsItsTextInTheRange) {
    // Empty or unreadable text, or anything below 288.5, becomes "288.5". Anything above 3106
    // becomes "3106.0". Text in range is kept as typed, so "1000" stays "1000".
    const std::pair<const char*, const char*> cases[] = {
        {"100", "288.5"}, {"5000", "3106.0"}, {"", "288.5"},     {"1.2.3", "288.5"},
        {"1000", "1000"}, {"288.5", "288.5"}, {"3106", "3106"},  {"3106.05", "3106.0"}};
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(CorrectedUserFrequency(typed), kept) << typed;
}

// The value is scaled by ten, with halves rounded to even: 300.25 gives 3002.5 and so 3002, while
// 300.75 gives 3007.5 and so 3008. "99999" gives 999990, which does not fit.
TEST(UserStandard, StoredValuesRoundHalvesToEven) {
    EXPECT_EQ(StoredUserFrequency("1000"), 10000);
    EXPECT_EQ(StoredUserFrequency("300.25"), 3002);
    EXPECT_EQ(StoredUserFrequency("300.75"), 3008);
    EXPECT_EQ(StoredUserFrequency("-.5"), -5);
    EXPECT_EQ(StoredUserFrequency("1.2.3"), std::nullopt);
    EXPECT_EQ(StoredUserFrequency("99999"), std::nullopt);  // outside the 16-bit element
}

}  // namespace
