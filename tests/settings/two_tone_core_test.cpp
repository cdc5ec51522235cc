// The 2-tone header and call-list logic without a window: what the controls show of a
// stored header, what OK stores back, the clamps of the tone boxes and the cell commits.
#include "config/defaults.h"
#include "config/radio_config.h"
#include "config/record_io.h"
#include "platform/text_codec.h"
#include "settings/two_tone_calls.h"
#include "settings/two_tone_header.h"

#include <gtest/gtest.h>

namespace {

using namespace settings;

// A defaulted RadioConfig is built on the heap and a copy of its 2-tone part is returned; the rest
// is freed at return.
config::TwoToneSettings NewTwoTone() {
    auto config = std::make_unique<config::RadioConfig>();
    config::SetConfigDefaults(*config);
    return config->Signal.TwoTone;
}

// Shows `tone`, lets OK store what is shown, and gives the header's file bytes.
QByteArray StoreShown(config::TwoToneSettings tone, const TwoToneHeaderShown& shown) {
    // Each tone text goes through ClampToneText as OK does before StoreHeader; the first 24 file
    // bytes are the header.
    TwoToneHeaderShown stored = shown;
    for (QString& text : stored.tones)
        text = ClampToneText(text);
    StoreHeader(stored, tone);
    return config::ToFileBytes(tone).left(24);
}

QByteArray Hex(const char* spaced) {
    return QByteArray::fromHex(QByteArray(spaced).replace(' ', ""));
}

TEST(TwoToneHeader, NewDataStoredUntouchedGivesTheKnownHeader) {
    config::TwoToneSettings tone = NewTwoTone();
    const TwoToneHeaderShown shown = ShowHeader(tone);
    // New data shown and stored untouched must reproduce these 24 header bytes.
    EXPECT_EQ(StoreShown(tone, shown),
              Hex("0C 91 24 41 00 3A 48 14 33 00 00 00 91 0C 41 24 79 18 D6 4F 05 05 0A 00"));
}

TEST(TwoToneHeader, FormatDecidesWhichTonesAreDecoded) {
    struct Case {
        int format;
        const char* bytes0to8;
        std::array<bool, 4> enabled;
    };
    // The format decides which of boxes A to D are enabled and what bytes 0 to 8 hold. Format 20
    // is outside the list, so all its boxes are disabled and no bytes are checked.
    const Case cases[] = {
        {0, "0C 91 24 41 00 3A 48 14 33", {true, true, false, false}},
        {13, "24 41 00 00 0D 14 33 00 00", {false, true, false, false}},  // Long B
        {6, "18 79 0C 91 06 1D ED 3A 48", {true, false, true, false}},    // C-A
        {20, "", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(EnabledBoxes(c.format), c.enabled);
        // An empty byte string marks a case with nothing to store.
        if (!*c.bytes0to8)
            continue;
        config::TwoToneSettings tone = NewTwoTone();
        TwoToneHeaderShown shown = ShowHeader(tone);
        // Only the format changes; the default tones stay in place.
        shown.format = c.format;
        EXPECT_EQ(StoreShown(tone, shown).left(9), Hex(c.bytes0to8));
    }
}

TEST(TwoToneHeader, FormatOutsideTheListShowsAbAndStoresZero) {
    config::TwoToneSettings tone = NewTwoTone();
    // 20 is not a listed format, so it shows as "A-B" and OK stores 0. The decode tones become
    // 3217 and 9281, the default A and B tones in tenths of a hertz.
    tone.DecodeFormat = 20;
    const TwoToneHeaderShown shown = ShowHeader(tone);
    EXPECT_EQ(DecodeFormatItems()[shown.format], "A-B");
    StoreHeader(shown, tone);
    EXPECT_EQ(tone.DecodeFormat, 0);
    EXPECT_EQ(tone.DecodeTone1, 3217);
    EXPECT_EQ(tone.DecodeTone2, 9281);
}

TEST(TwoToneHeader, ZeroTonesShowTheirDefaultsAndAreStored) {
    config::TwoToneSettings tone = NewTwoTone();
    // Zero tones and D's 0xFF10 are both treated as unset. They show the defaults 321.7, 928.1,
    // 626.5 and 2043.8 Hz.
    tone.ToneA = tone.ToneB = tone.ToneC = 0;
    tone.ToneD = 0xFF10;  // erased
    const TwoToneHeaderShown shown = ShowHeader(tone);
    EXPECT_EQ(shown.tones, (std::array<QString, 4>{"321.7", "928.1", "626.5", "2043.8"}));
    // ShowHeader writes its repair into the settings it was given, so ToneA is already 3217 before
    // StoreHeader runs.
    EXPECT_EQ(tone.ToneA, 3217);  // the repair is made in the working copy
    StoreHeader(shown, tone);
    EXPECT_EQ((std::array<int, 4>{tone.ToneA, tone.ToneB, tone.ToneC, tone.ToneD}),
              (std::array<int, 4>{3217, 9281, 6265, 20438}));
}

TEST(TwoToneHeader, ToneTextsRoundHalvesToEvenAndKeepTheirDigits) {
    config::TwoToneSettings tone = NewTwoTone();
    TwoToneHeaderShown shown = ShowHeader(tone);
    // Tones round to tenths with halves going to the even digit, so 321.25 becomes 3212 and 321.75
    // becomes 3218. The box keeps both decimals. Format 0 enables only A and B, yet C's 250.0 is
    // still raised to 2800.
    shown.tones = {"321.25", "321.75", "250.0", "2043.8"};
    shown.format = 0;
    for (QString& text : shown.tones)
        text = ClampToneText(text);
    EXPECT_EQ(shown.tones[0], "321.25");
    StoreHeader(shown, tone);
    EXPECT_EQ(tone.ToneA, 3212);
    EXPECT_EQ(tone.ToneB, 3218);
    EXPECT_EQ(tone.ToneC, 2800);  // a disabled box is held at 280 Hz too
    EXPECT_EQ(config::ToFileBytes(tone).mid(16, 2), Hex("F0 0A"));
}

TEST(TwoToneHeader, ToneBoxClamps) {
    struct Case {
        const char* typed;
        const char* left;  // after leaving the box
        const char* ok;    // after OK's clamp
    };
    // Leaving a box raises low, empty or malformed text to 288. OK's clamp raises low text to 280
    // and turns empty or malformed text into 2000. Both cap high text at 3116. "285" passes OK
    // unchanged but becomes 288 on leaving.
    const Case cases[] = {
        {"5000", "3116", "3116"}, {"100", "288", "280"},   {"", "288", "2000"},
        {"1..2", "288", "2000"},  {".", "288", "2000"},    {"321.70", "321.7", "321.7"},
        {"285", "288", "285"},    {"321.75", "321.75", "321.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(LeftToneText(c.typed), c.left);
        EXPECT_EQ(ClampToneText(c.typed), c.ok);
    }
}

TEST(TwoToneHeader, ListValuesOutsideTheirListsShowTheDefaultItem) {
    struct Case {
        int list;
        // A pointer to member lets one loop set and read any of the five encode-list bytes.
        uint8_t config::TwoToneSettings::*field;
        uint8_t stored;
        const char* shownItem;
        uint8_t storedByOk;
    };
    // Each list falls back to its own default item: list 2 at 0 shows "1.0" and OK stores 10. List
    // 3 keeps 20 but not 25, and list 4 keeps 250 while 251 falls to "0.0".
    const Case cases[] = {
        {0, &config::TwoToneSettings::EncodeList0, 0, "0.5", 5},
        {1, &config::TwoToneSettings::EncodeList1, 101, "0.5", 5},
        {2, &config::TwoToneSettings::EncodeList2, 0, "1.0", 10},
        {2, &config::TwoToneSettings::EncodeList2, 100, "10.0", 100},
        {3, &config::TwoToneSettings::EncodeList3, 25, "1000", 10},
        {3, &config::TwoToneSettings::EncodeList3, 20, "2000", 20},
        {4, &config::TwoToneSettings::EncodeList4, 251, "0.0", 0},
        {4, &config::TwoToneSettings::EncodeList4, 250, "25.0", 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list << " " << int(c.stored));
        config::TwoToneSettings tone = NewTwoTone();
        tone.*c.field = c.stored;
        const TwoToneHeaderShown shown = ShowHeader(tone);
        // Unlike the tones and side tone, showing leaves out-of-list values as they were; only
        // StoreHeader replaces them.
        EXPECT_EQ(tone.*c.field, c.stored);  // showing changes no list value
        // shown.encode holds item indices, which are turned back into text through
        // EncodeListItems.
        EXPECT_EQ(EncodeListItems(c.list)[shown.encode[c.list]], c.shownItem);
        StoreHeader(shown, tone);
        EXPECT_EQ(tone.*c.field, c.storedByOk);
    }
}

TEST(TwoToneHeader, SideToneAboveOneShowsClearedAndIsStoredAsZero) {
    config::TwoToneSettings tone = NewTwoTone();
    // A side tone above 1 shows unchecked and is reset to 0 by showing alone.
    tone.Sidetone = 2;
    const TwoToneHeaderShown shown = ShowHeader(tone);
    EXPECT_FALSE(shown.sidetone);
    EXPECT_EQ(tone.Sidetone, 0);
}

TEST(TwoToneCalls, ToneCommits) {
    // CommitToneCell edits the entry in place and returns the cell text and whether the row was
    // cleared. Tone 1 "5000" is held at 31160 (3116.0 Hz) with divisor 192. Tone 2 "1000" gives
    // 10000 with divisor 600. An empty or point-only tone 1 clears the row, while an empty tone 2
    // zeros only its own divisor and tone.
    struct Case {
        int col;
        const char* text;
        const char* cell;
        bool rowCleared;
        int flag, divisor1, divisor2, tone1, tone2;
    };
    // Every case starts from an entry in use with both tones and a name.
    const Case cases[] = {
        {kTone1Col, "5000", "3116.0", false, 0, 192, 1000, 31160, 6000},
        {kTone1Col, "100", "288.0", false, 0, 2083, 1000, 2880, 6000},
        {kTone2Col, "1000", "1000.0", false, 0, 500, 600, 5000, 10000},
        {kTone1Col, "", "", true, 1, 0, 0, 0, 0},
        {kTone1Col, ".", "", true, 1, 0, 0, 0, 0},
        {kTone2Col, "", "", false, 0, 500, 0, 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.col << " '" << c.text << "'");
        config::TwoToneEntry entry{0, 500, 1000, 5000, 6000, {}};
        entry.Name.assign("AB");
        const ToneCellCommit commit = CommitToneCell(entry, c.col, c.text);
        EXPECT_EQ(commit.cellText, c.cell);
        EXPECT_EQ(commit.rowCleared, c.rowCleared);
        EXPECT_EQ((std::array<int, 5>{entry.Flag, entry.Divisor1, entry.Divisor2, entry.Tone1, entry.Tone2}),
                  (std::array<int, 5>{c.flag, c.divisor1, c.divisor2, c.tone1, c.tone2}));
        // A kept name is untouched byte for byte, including the zero after "AB"; a cleared row's
        // name becomes seven spaces.
        EXPECT_EQ(entry.Name.raw(), c.rowCleared ? QByteArray(7, ' ') : QByteArray("AB\0    ", 7));
    }
}

TEST(TwoToneCalls, NamesAreStoredPaddedAndShownTrimmed) {
    const platform::TextCodec codec;
    config::TwoToneEntry entry{0, 500, 0, 5000, 0, {}};
    // The name is stored padded with spaces to 7 bytes, and the trimmed text is returned for the
    // cell.
    EXPECT_EQ(CommitNameCell(entry, "AB  ", codec), "AB");
    EXPECT_EQ(entry.Name.raw(), QByteArray("AB     "));
    EXPECT_EQ(ShownCallRow(entry, codec).name, "AB");

    // A name passed over unchanged keeps bytes the code page cannot show.
    entry.Name.assign(QByteArray("\x81Z"));
    const QString shown = ShownCallRow(entry, codec).name;
    // Committing the unchanged shown text must keep the original first byte rather than re-encode
    // it.
    CommitNameCell(entry, shown, codec);
    EXPECT_EQ(entry.Name.raw(), QByteArray("\x81Z     "));
}

TEST(TwoToneCalls, OnlyEntriesInUseWithAFirstToneShow) {
    const platform::TextCodec codec;
    config::TwoToneEntry entry{0, 500, 1000, 5000, 6000, {}};
    entry.Name.assign("CALL");
    const CallRowTexts shown = ShownCallRow(entry, codec);
    EXPECT_EQ(shown.tone1, "500.0");
    EXPECT_EQ(shown.tone2, "600.0");
    EXPECT_EQ(shown.name, "CALL");
    entry.Divisor2 = 0;
    // Tone2 still holds 6000, but a zero Divisor2 is enough to blank the second tone.
    EXPECT_EQ(ShownCallRow(entry, codec).tone2, "");

    config::TwoToneEntry cleared = entry;
    cleared.Flag = 1;
    config::TwoToneEntry noFirstTone = entry;
    noFirstTone.Divisor1 = 0;
    // A cleared row (flag 1) and a row with Divisor1 zero both show three empty texts, so the
    // divisor decides, not Tone1.
    for (const config::TwoToneEntry& e : {cleared, noFirstTone}) {
        const CallRowTexts empty = ShownCallRow(e, codec);
        EXPECT_TRUE(empty.tone1.isEmpty() && empty.tone2.isEmpty() && empty.name.isEmpty());
    }
    EXPECT_FALSE(EntryShown(noFirstTone));
}

}  // namespace
