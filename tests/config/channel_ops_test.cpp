// Channel table operations: creating channels, storing grid columns, deleting, the
// one-record clipboard, tone look-ups and the reference repairs.
#include "config/channel_ops.h"
#include "config/channel_repairs.h"
#include "config/defaults.h"
#include "config/new_file_data.h"
#include "support/document_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace config;
using testing_support::DocumentFixture;

namespace {

// These return the raw digit texts of the frequency fields; 145 MHz is held as "014500000".
QByteArray Rx(const ChannelRecord& r) { return r.RxFreq.raw(); }
QByteArray Offset(const ChannelRecord& r) { return r.TxOffset.raw(); }

// Each test starts from a new file with the normal channel table emptied. OK boxes are
// acknowledged, so warnings can be counted afterwards.
class ChannelOps : public ::testing::Test, public DocumentFixture {
protected:
    ChannelOps() {
        state->NoInitTemplate = 1;
        NewFileData(*state);
        state->CurConfig.ChannelCount = 0;
        prompts.acknowledgeOkBoxes();
    }
    AppState& s() { return *state; }
    ChannelRecord& slot(int i) { return state->ChannelTable[i]; }
    // Returns the numbers of the used slots in slot order, so tests see both the contents and the
    // order.
    std::vector<int> numbers() const {
        std::vector<int> out;
        for (int i = 0; i < state->CurConfig.ChannelCount; ++i)
            out.push_back(state->ChannelTable[i].Number);
        return out;
    }
    // Channels at the given receive frequencies (MHz texts), numbered as given.
    void channelsAt(std::initializer_list<std::pair<int, const char*>> channels) {
        for (const auto& [number, mhz] : channels)
            AddChannel(s(), number, QString::fromLatin1(mhz), 0, 0);
    }
    // Counts the shown messages whose text is language text 2001.
    int warnings() const {
        int n = 0;
        for (const QString& text : prompts.messageTexts())
            n += text == Lang(state->Language, 2001);
        return n;
    }
};

// 120 MHz gets a 16 MHz offset upwards (ShiftDir 2), so it transmits at 136. 95 MHz is raised to
// 108 with one warning and a 28 MHz upward offset. On the limit page 500 MHz gets 10 MHz downwards
// (ShiftDir 1), and Hyper2 moves 100 to 220 with one warning.
TEST_F(ChannelOps, TypedReceiveFrequencyCreatesTheChannelWithItsOffset) {
    struct Case {
        int16_t set;
        int number;
        const char* typed;
        const char* rx;
        const char* offset;
        int16_t shiftDir;
        int warnings;
    };
    const Case cases[] = {
        {ChannelSet::Normal, 8, "120", "012000000", "001600000", 2, 0},  // TX moves up to 136
        {ChannelSet::Normal, 9, "230", "023000000", "000000000", 0, 0},  // no offset at 220-260
        {ChannelSet::Normal, 10, "145.5", "014550000", "000000000", 0, 0},
        {ChannelSet::Normal, 11, "95", "010800000", "002800000", 2, 1},  // RX to the band edge
        {ChannelSet::Limit, 3, "500", "050000000", "001000000", 1, 0},   // TX down to 490
        {ChannelSet::Hyper2, 2, "100", "022000000", "000000000", 0, 1},  // its own range 220-260
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Clearing the prompts on each pass makes warnings() count only this case's messages.
        prompts.clear();
        s().CurChannelSet = c.set;
        SetChannelRxFreq(s(), prompts, c.number, QString::fromLatin1(c.typed));
        ChannelRecord r;
        // A new normal channel lands in the last used slot. Limit and hyper channels sit in their
        // own arrays at number minus one, with Hyper2 in band record 1.
        if (c.set == ChannelSet::Normal)
            r = slot(s().CurConfig.ChannelCount - 1);
        else if (c.set == ChannelSet::Limit)
            r = s().CurConfig.LimitChannel[c.number - 1];
        else
            r = s().CurConfig.BandRec[1].Hyper[c.number - 1];
        EXPECT_EQ(r.Number, c.number);
        EXPECT_EQ(r.InUse, 1);
        EXPECT_EQ(Rx(r), QByteArray(c.rx));
        EXPECT_EQ(Offset(r), QByteArray(c.offset));
        EXPECT_EQ(r.ShiftDir, c.shiftDir);
        EXPECT_EQ(warnings(), c.warnings);
        EXPECT_TRUE(ChannelExists(s(), c.number));
    }
    // Only the normal cases entered the table, in the order they were typed.
    EXPECT_EQ(numbers(), (std::vector<int>{8, 9, 10, 11}));
}

// Normal numbers run from 1 to 758, limit numbers from 1 to 10 and hyper numbers from 1 to 12.
// Outside these ranges neither call changes the configuration or shows anything.
TEST_F(ChannelOps, NumbersOutsideThePageAndAFullTableAreRefused) {
    const std::pair<int16_t, int> refused[] = {
        {ChannelSet::Normal, 759}, {ChannelSet::Normal, 0}, {ChannelSet::Limit, 11},
        {ChannelSet::Hyper1, 13},  {ChannelSet::Hyper2, 0}};
    const RadioConfig before = s().CurConfig;
    for (const auto& [set, number] : refused) {
        s().CurChannelSet = set;
        SetChannelRxFreq(s(), prompts, number, QStringLiteral("145"));
        SetChannelColumn(s(), prompts, number, QStringLiteral("3"), GridColumn::Step);
        EXPECT_FALSE(ChannelExists(s(), number)) << set << ' ' << number;
    }
    EXPECT_TRUE(s().CurConfig == before);
    EXPECT_TRUE(prompts.shown().empty());

    s().CurChannelSet = ChannelSet::Normal;
    // Once all 758 slots are used, setting a receive frequency leaves the count and every slot as
    // they were.
    for (int n = 1; n <= 758; ++n)
        AddChannel(s(), n, QStringLiteral("145"), 0, 0);
    const ChannelArray full = s().ChannelTable;
    SetChannelRxFreq(s(), prompts, 5, QStringLiteral("150"));
    EXPECT_EQ(s().CurConfig.ChannelCount, 758);
    EXPECT_TRUE(s().ChannelTable == full);
}

TEST_F(ChannelOps, EachGridColumnStoresItsField) {
    channelsAt({{4, "145"}});
    s().ChannelTable[0].InUse = 0;  // storing any column puts a normal channel in use
    // Tone columns take a tone kind that picks which tone field receives the value; it defaults to
    // the tone type.
    const auto set = [&](int column, const char* value, int toneKind = ToneKind::Type) {
        SetChannelColumn(s(), prompts, 4, QString::fromLatin1(value), column, toneKind);
    };
    set(GridColumn::Step, "5");
    EXPECT_EQ(slot(0).InUse, 1);
    set(GridColumn::Bandwidth, "2");
    set(GridColumn::Unused6, "9");
    set(GridColumn::TxPower, "1");
    set(GridColumn::OptSignal, "3");
    set(GridColumn::RxTone, "1", ToneKind::Type);
    set(GridColumn::RxTone, "33", ToneKind::Ctcss);
    set(GridColumn::TxTone, "531", ToneKind::Dcs);
    set(GridColumn::RxTone, "abc", ToneKind::Ctcss);   // not a number: unchanged
    set(GridColumn::Step, "40000");                    // beyond 16 bits: unchanged
    set(GridColumn::TxTone, "7", 5);                   // unknown tone kind
    const ChannelRecord& r = slot(0);
    EXPECT_EQ(std::vector<int>({r.Step, r.Bandwidth, r.TxPower, r.OptSignal, r.RxToneType, r.RxCtcss}),
              std::vector<int>({5, 2, 1, 3, 1, 33}));
    // A DCS value of 531 is kept as TxDcs 19 with the invert flag set, and the look-up by En_CDCSS
    // turns the pair back into 531.
    EXPECT_EQ(r.TxDcs, 19);
    EXPECT_EQ(r.TxDcsInvert, 1);
    EXPECT_EQ(GetChannelTone(s(), 4, QStringLiteral("En_CDCSS")), 531);

    set(GridColumn::Name, "ABCDEFGHIJ");
    // Names are cut to seven characters, and shorter names are padded with spaces to seven.
    EXPECT_EQ(r.Name.raw(), QByteArray("ABCDEFG"));
    set(GridColumn::Name, "AB");
    EXPECT_EQ(r.Name.raw(), QByteArray("AB     "));

    // A new receive frequency keeps the offset and its direction; a transmit frequency
    // sets them.
    set(GridColumn::TxFreq, "140.5");
    // With the receive frequency at 145, a transmit frequency of 140.5 gives an offset of 4.5 MHz
    // downwards, so ShiftDir is 1.
    EXPECT_EQ(Offset(r), QByteArray("000450000"));
    EXPECT_EQ(r.ShiftDir, 1);
    set(GridColumn::RxFreq, "150");
    EXPECT_EQ(Rx(r), QByteArray("015000000"));
    EXPECT_EQ(Offset(r), QByteArray("000450000"));
    EXPECT_EQ(r.ShiftDir, 1);
    EXPECT_TRUE(prompts.shown().empty());

    // A normal number that has no channel.
    prompts.clear();
    set(GridColumn::Step, "1");
    // Number 4 exists, so storing to it shows nothing; number 5 has no channel, so the "No Find
    // Data!" message appears.
    SetChannelColumn(s(), prompts, 5, QStringLiteral("1"), GridColumn::Step);
    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{QStringLiteral("No Find Data!")});
}

// The limit page is current, yet the look-up reads normal channel 7. Keys match only in their
// exact case, and unknown keys or an absent channel give 0.
TEST_F(ChannelOps, ToneLookUpReadsTheNormalTableOnly) {
    channelsAt({{7, "145"}});
    ChannelRecord& r = slot(0);
    r.RxToneType = 2;
    r.RxCtcss = 12;
    r.RxDcs = 23;
    r.RxDcsInvert = 0;
    r.TxToneType = 1;
    r.TxCtcss = 40;
    s().CurChannelSet = ChannelSet::Limit;
    const std::pair<const char*, int> keys[] = {
        {"De_CTC_Type", 2}, {"De_CTCSS", 12}, {"De_CDCSS", 23}, {"En_CTC_Type", 1},
        {"En_CTCSS", 40},   {"En_CDCSS", 0},  {"en_ctcss", 0},  {"", 0}};
    for (const auto& [key, value] : keys)
        EXPECT_EQ(GetChannelTone(s(), 7, QString::fromLatin1(key)), value) << key;
    EXPECT_EQ(GetChannelTone(s(), 8, QStringLiteral("De_CTCSS")), 0);
}

// Deleting from the normal table closes the gap without reordering the rest, and deleting the same
// number again returns false.
TEST_F(ChannelOps, DeletingKeepsTheOrderAndNeverTouchesHyperChannels) {
    channelsAt({{1, "145"}, {5, "146"}, {3, "147"}, {9, "148"}});
    EXPECT_TRUE(DeleteChannel(s(), 5, ChannelSet::Normal));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 9}));
    EXPECT_FALSE(DeleteChannel(s(), 5, ChannelSet::Normal));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 9}));

    ChannelRecord& limit = s().CurConfig.LimitChannel[1];
    limit = DefaultChannelRecord(2, QStringLiteral("150"));
    // On the limit page the record is only marked unused; its frequency stays.
    EXPECT_TRUE(DeleteChannel(s(), 2, ChannelSet::Limit));
    EXPECT_EQ(limit.InUse, 0);
    EXPECT_EQ(Rx(limit), QByteArray("015000000"));

    const auto bands = s().CurConfig.BandRec;
    // Both hyper deletes return false, and the band records stay unchanged.
    EXPECT_FALSE(DeleteChannel(s(), 3, ChannelSet::Hyper1));
    EXPECT_FALSE(DeleteChannel(s(), 3, ChannelSet::Hyper2));
    EXPECT_TRUE(s().CurConfig.BandRec == bands);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 3, 9}));
}

TEST_F(ChannelOps, ClipboardSequences) {
    channelsAt({{1, "145"}, {2, "146"}, {3, "147"}});
    // Copy, then paste onto an existing number (in place) and onto a new one (appended).
    EXPECT_TRUE(CopyChannel(s(), 2));
    // Pasting onto an existing number replaces that slot in place, so slot 2 now holds channel 3
    // with channel 2's 146 MHz.
    PasteChannel(s(), 3);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Rx(slot(2)), QByteArray("014600000"));
    PasteChannel(s(), 20);
    PasteChannel(s(), 21);  // the clipboard keeps its channel
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 20, 21}));
    EXPECT_EQ(Rx(slot(4)), QByteArray("014600000"));
    // 759 is outside the normal page, so nothing is appended.
    PasteChannel(s(), 759);
    EXPECT_EQ(s().CurConfig.ChannelCount, 5);

    // Copying an empty row empties the clipboard; pasting then deletes the target.
    slot(0).InUse = 0;
    EXPECT_FALSE(CopyChannel(s(), 1));
    EXPECT_EQ(s().ChannelClipboard.InUse, 0);
    // The clipboard is now empty, so pasting onto 3 deletes channel 3. Copying an absent number
    // returns false.
    PasteChannel(s(), 3);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 20, 21}));
    EXPECT_FALSE(CopyChannel(s(), 99));

    // Cut moves a channel.
    EXPECT_TRUE(CutChannel(s(), 2));
    PasteChannel(s(), 40);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 20, 21, 40}));
}

// The clipboard receives normal channel 4 at 145 MHz, not the limit record's 150, while the limit
// record is marked unused.
TEST_F(ChannelOps, CutOnTheLimitPageCopiesTheNormalChannelAndClearsTheLimitOne) {
    channelsAt({{4, "145"}});
    ChannelRecord& limit = s().CurConfig.LimitChannel[3];
    limit = DefaultChannelRecord(4, QStringLiteral("150"));
    s().CurChannelSet = ChannelSet::Limit;
    EXPECT_TRUE(CutChannel(s(), 4));
    EXPECT_EQ(Rx(s().ChannelClipboard), QByteArray("014500000"));
    EXPECT_EQ(limit.InUse, 0);
    EXPECT_EQ(numbers(), std::vector<int>{4});  // the normal channel stays
}

TEST_F(ChannelOps, ChannelNOfEachPage) {
    channelsAt({{4, "145"}, {2, "146"}, {4, "147"}});  // a damaged table: number 4 twice
    s().CurConfig.LimitChannel[9].InUse = 0;
    s().CurConfig.BandRec[0].Hyper[11].InUse = 0;
    s().CurConfig.BandRec[1].Hyper[11].InUse = 1;
    struct Case {
        int16_t set;
        int number;
        const ChannelRecord* record;  // whether in use or not
        bool inUse;
    };
    // With number 4 in two slots, the first slot wins. PageChannel returns a record whether it is
    // in use or not, ChannelInUse returns only an in-use one, and page 4 or number 0 give null.
    const Case cases[] = {
        {ChannelSet::Normal, 4, &slot(0), true},  // the first slot carrying the number
        {ChannelSet::Normal, 2, &slot(1), true},
        {ChannelSet::Normal, 3, nullptr, false},
        {ChannelSet::Normal, 759, nullptr, false},
        {ChannelSet::Limit, 10, &s().CurConfig.LimitChannel[9], false},
        {ChannelSet::Limit, 11, nullptr, false},
        {ChannelSet::Hyper2, 12, &s().CurConfig.BandRec[1].Hyper[11], true},
        {ChannelSet::Hyper1, 12, &s().CurConfig.BandRec[0].Hyper[11], false},
        {ChannelSet::Hyper1, 0, nullptr, false},
        {4, 1, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set << ' ' << c.number);
        s().CurChannelSet = c.set;
        EXPECT_EQ(PageChannel(s(), c.set, c.number), c.record);
        EXPECT_EQ(ChannelInUse(s(), c.number), c.inUse ? c.record : nullptr);
        EXPECT_EQ(ChannelExists(s(), c.number), c.inUse);
    }

    // A new channel of the normal page goes into the next free slot, on the others into
    // its own record.
    EXPECT_EQ(PlaceForNewChannel(s(), ChannelSet::Normal, 9), &slot(3));
    EXPECT_EQ(PlaceForNewChannel(s(), ChannelSet::Normal, 759), nullptr);
    EXPECT_EQ(PlaceForNewChannel(s(), ChannelSet::Limit, 3), &s().CurConfig.LimitChannel[2]);
    s().CurConfig.ChannelCount = kMaxChannels;
    EXPECT_EQ(PlaceForNewChannel(s(), ChannelSet::Normal, 9), nullptr);
}

// References hold the channel number minus one, so 8 means channel 9.
TEST_F(ChannelOps, ChannelReferencesFollowTheTable) {
    auto& bands = s().CurConfig.BandRec;
    auto& signal = s().CurConfig.Signal;
    const auto setAll = [&](int16_t reference) {
        for (auto& band : bands)
            band.BandSettings[3] = band.BandSettings[4] = reference;
        signal.Alert.EmergencyChannel = signal.Scan.Priority1 = signal.Scan.Priority2 = reference;
    };
    const auto all = [&] {
        return std::vector<int>{bands[0].BandSettings[3], bands[0].BandSettings[4],
                                bands[1].BandSettings[3], bands[1].BandSettings[4],
                                signal.Alert.EmergencyChannel, signal.Scan.Priority1,
                                signal.Scan.Priority2};
    };

    setAll(8);  // channel 9
    // With an empty table every reference becomes 0.
    RepairChannelRefs(s());
    EXPECT_EQ(all(), std::vector<int>(7, 0));  // an empty table

    channelsAt({{1, "145"}, {5, "440"}, {3, "147"}});
    setAll(8);
    // Channel 9 is absent, so every reference falls to 2, which is channel 3 in the last slot.
    RepairChannelRefs(s());
    EXPECT_EQ(all(), std::vector<int>(7, 2));  // the last slot holds channel 3

    setAll(4);  // channel 5 exists and is kept
    RepairChannelRefs(s());
    EXPECT_EQ(all(), std::vector<int>(7, 4));

    // Band setting 4 needs a channel that can transmit: 230 MHz cannot.
    channelsAt({{6, "230"}});
    setAll(5);
    RepairChannelRefs(s());
    // Channel 6 at 230 MHz cannot transmit, so band setting 4 falls back to 2 while every other
    // reference keeps 5.
    EXPECT_EQ(all(), (std::vector<int>{5, 2, 5, 2, 5, 5, 5}));
}

// Two-tone entries 6 and 9 and five-tone entries 4 and 7 get Flag 0, the used state, while
// two-tone entry 0 gets 1.
TEST_F(ChannelOps, ToneReferencesFallBackToTheFirstUsedEntry) {
    channelsAt({{1, "145"}, {2, "146"}, {3, "147"}, {4, "148"}, {5, "149"}});
    auto& twoTone = s().CurConfig.Signal.TwoTone.Entry;
    auto& list = s().CurConfig.Signal.FiveTone.List;
    twoTone[0].Flag = 1;
    twoTone[6].Flag = 0;
    twoTone[9].Flag = 0;
    list[4].Flag = 0;
    list[7].Flag = 0;

    // OptSignal 2 selects the two-tone ID, and any other value selects the five-tone ID.
    const auto use = [&](int slotIndex, int16_t signal, int16_t id) {
        slot(slotIndex).OptSignal = signal;
        (signal == 2 ? slot(slotIndex).TwoToneId : slot(slotIndex).FiveToneId) = id;
    };
    use(0, 2, 9);    // used: kept
    use(1, 2, 3);    // cleared entry: first used (6)
    use(2, 2, 300);  // outside the list: first used
    use(3, 3, 7);    // used: kept
    use(4, 3, -2);   // outside: first used (4)
    slot(4).TwoToneId = 11;  // not the signalling in use: untouched

    RepairToneRefs(s(), hooks);
    EXPECT_EQ(std::vector<int>({slot(0).TwoToneId, slot(1).TwoToneId, slot(2).TwoToneId,
                                slot(3).FiveToneId, slot(4).FiveToneId, slot(4).TwoToneId}),
              std::vector<int>({9, 6, 6, 7, 4, 11}));
    // Each repair calls the re-show hook once, which hooks counts.
    EXPECT_EQ(hooks.reShowListByData, 1);

    // With nothing in use every reference falls back to entry 0.
    for (auto& e : twoTone)
        e.Flag = 1;
    RepairToneRefs(s(), hooks);
    EXPECT_EQ(slot(0).TwoToneId, 0);
    EXPECT_EQ(hooks.reShowListByData, 2);

    auto& alert = s().CurConfig.Signal.Alert;
    const std::tuple<uint8_t, uint8_t, uint8_t> alerts[] = {
        {2, 7, 7}, {2, 5, 4}, {2, 200, 4}, {1, 200, 200}};
    // With code type 2 the code is checked against the five-tone list: 7 is used and kept, while 5
    // and 200 fall to 4. With type 1 the code 200 is left alone.
    for (const auto& [type, code, expected] : alerts) {
        alert.CodeType = type;
        alert.Code = code;
        RepairAlertToneRef(s());
        EXPECT_EQ(alert.Code, expected) << int(type) << ' ' << int(code);
    }
}

}  // namespace
