// The scan settings dialog: what it shows for a record, the revert choices and enabled
// lists each mode allows, the corrections loading writes back even on Cancel, and what
// OK stores.
#include "config/data_file.h"
#include "config/defaults.h"
#include "config/modified.h"
#include "scan_dialog_fixture.h"

namespace {

using scan_testing::ScanDialogTest;

// The lists of the dialog the enabled-state rules govern, besides the priority channels.
constexpr int kSettingLists[] = {1, 6, 7, 8, 9, 10, 11, 12};

// Channels 12 and 3 are added out of order, so the priority lists, which sort by value, start with
// channel 3. After OK the record goes through the normal save path and is compared in its file
// bytes as a whole.
TEST_F(ScanDialogTest, AllZeroRecordOpensWithScanOffAndOkStoresWaitTwoAndTheLowestChannel) {
    addChannels({12, 3});
    scan() = config::ScanSettings{};
    auto dialog = open();

    // With scan off, the scan-mode list and the priority-mode list both show the same language
    // text for the zero value.
    EXPECT_EQ(shown(*dialog, 0), config::Lang(state->Language, 2430));
    EXPECT_EQ(shown(*dialog, 1), config::Lang(state->Language, 2430));
    // While scan is off only the scan-mode list stays enabled; every setting list and the check
    // box are greyed out.
    EXPECT_TRUE(list(*dialog, 0)->isEnabled());
    for (int i : {1, 2, 4, 6, 7, 8, 9, 10, 11, 12})
        EXPECT_FALSE(list(*dialog, i)->isEnabled()) << i;
    EXPECT_FALSE(check(*dialog)->isEnabled());
    // Priority mode 0 limits the revert list to masters 0, 1, 4 and 5.
    EXPECT_EQ(items(list(*dialog, 6)), masters({0, 1, 4, 5}));
    EXPECT_EQ(shown(*dialog, 6), master(0));
    // Zero stored values show each list's first item: lists 7 and 8 start at 0.5 seconds, lists 9
    // and 10 at 0.1, and the wait list at 50.
    EXPECT_EQ(shown(*dialog, 7), "0.5");
    EXPECT_EQ(shown(*dialog, 8), "0.5");
    EXPECT_EQ(shown(*dialog, 9), "0.1");
    EXPECT_EQ(shown(*dialog, 10), "0.1");
    EXPECT_EQ(shown(*dialog, 12), "50");
    EXPECT_FALSE(check(*dialog)->isChecked());

    click(*dialog, "CommandOK");
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // The record is written through SaveFile to a file named by path(), and the bytes OK produced
    // are then read back from it.
    state->CurFileName = path("scan.dat");
    ASSERT_TRUE(config::SaveFile(*state, prompts));
    EXPECT_EQ(fileBytes(path("scan.dat")).mid(6885, 14),
              QByteArray::fromHex("0000000000000000000202000200"));
}

// The defaults show 1.0 in both look-back lists, which is item 5 of a list that starts at 0.5 and
// steps by 0.1.
TEST_F(ScanDialogTest, NewConfigurationLooksBackOneSecond) {
    config::SetConfigDefaults(state->CurConfig);
    auto dialog = open();
    EXPECT_EQ(shown(*dialog, 7), "1.0");
    EXPECT_EQ(shown(*dialog, 8), "1.0");
}

// Bit 0 of the priority mode enables the first priority-channel list (list 2) and bit 1 enables
// the second (list 4). Mode 3 enables both and mode 0 neither.
TEST_F(ScanDialogTest, PriorityModeEnablesItsPriorityChannelListsWhileScanIsOn) {
    addChannels({1, 2});
    struct Case {
        int mode;
        bool priority1;
        bool priority2;
    };
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, false, true},
                         Case{3, true, true}}) {
        SCOPED_TRACE(c.mode);
        // This is set on every pass so that each new dialog opens with scan on, whatever the
        // previous dialog showed.
        scan().ScanMode = 1;
        scan().PriorityMode = static_cast<uint8_t>(c.mode);
        auto dialog = open();
        EXPECT_EQ(list(*dialog, 2)->isEnabled(), c.priority1);
        EXPECT_EQ(list(*dialog, 4)->isEnabled(), c.priority2);
        for (int i : kSettingLists)
            EXPECT_TRUE(list(*dialog, i)->isEnabled()) << i;
        EXPECT_TRUE(check(*dialog)->isEnabled());

        // The user's choice of the same mode from another one gives the same states.
        choose(*dialog, 1, (c.mode + 1) % channels::kPriorityModeCount);
        // Choosing another mode first makes this choice a real change: mode 1, for example, goes
        // to 2 and then back to 1.
        choose(*dialog, 1, c.mode);
        EXPECT_EQ(list(*dialog, 2)->isEnabled(), c.priority1);
        EXPECT_EQ(list(*dialog, 4)->isEnabled(), c.priority2);

        // Scan off greys out everything but the scan mode itself.
        choose(*dialog, 0, 0);
        for (int i : {1, 2, 4, 6, 7, 8, 9, 10, 11, 12})
            EXPECT_FALSE(list(*dialog, i)->isEnabled()) << i;
        EXPECT_FALSE(check(*dialog)->isEnabled());
        EXPECT_TRUE(list(*dialog, 0)->isEnabled());
    }
}

// Mode 1 adds masters 2 and 6 to mode 0's four, mode 2 adds masters 3 and 7, and mode 3 offers all
// eight.
TEST_F(ScanDialogTest, EachPriorityModeOffersItsRevertChoicesAndFallsBackToTheFirst) {
    struct Case {
        int mode;
        QList<int> allowed;
    };
    const Case cases[] = {{0, {0, 1, 4, 5}},
                          {1, {0, 1, 2, 4, 5, 6}},
                          {2, {0, 1, 3, 4, 5, 7}},
                          {3, {0, 1, 2, 3, 4, 5, 6, 7}},
                          {7, {0, 1, 4, 5}}};  // out of range: shown as mode 0
    for (const Case& c : cases) {
        // Stored values 0 to 8 cover every master plus one value past them, which no mode allows.
        for (int stored = 0; stored <= 8; ++stored) {
            SCOPED_TRACE(testing::Message() << "mode " << c.mode << " revert " << stored);
            scan().PriorityMode = static_cast<uint8_t>(c.mode);
            scan().Revert = static_cast<uint8_t>(stored);
            auto dialog = open();
            QStringList offered;
            for (int m : c.allowed)
                offered << master(m);
            EXPECT_EQ(items(list(*dialog, 6)), offered);
            // A stored revert that the mode does not offer falls back to master 0. For mode 2, a
            // stored 6 shows master 0 and the record's Revert becomes 0.
            const int expected = c.allowed.contains(stored) ? stored : 0;
            EXPECT_EQ(shown(*dialog, 6), master(expected));
            EXPECT_EQ(scan().Revert, expected);  // written back at once
        }
    }
}

TEST_F(ScanDialogTest, RevertChoiceSurvivesOnlyModesThatAllowItAndItsFallbackIsPermanent) {
    scan().ScanMode = 1;
    scan().PriorityMode = 1;
    scan().Revert = 6;
    auto dialog = open();
    // Master 6's text is built from two language texts around "1 + ". It is checked once directly
    // and once through the shared list.
    const QString p = config::Lang(state->Language, 2403);
    EXPECT_EQ(shown(*dialog, 6), p + "1 + " + config::Lang(state->Language, 2433));
    EXPECT_EQ(shown(*dialog, 6), master(6));

    choose(*dialog, 1, 3);  // both priority channels: item 6 stays
    EXPECT_EQ(shown(*dialog, 6), master(6));
    // Mode 2 does not offer master 6, so the list falls back to master 0.
    choose(*dialog, 1, 2);
    EXPECT_EQ(shown(*dialog, 6), master(0));
    // Returning to mode 1 does not bring master 6 back, because the fallback replaced the choice.
    // OK therefore stores Revert 0.
    choose(*dialog, 1, 1);
    EXPECT_EQ(shown(*dialog, 6), master(0));
    click(*dialog, "CommandOK");
    EXPECT_EQ(scan().PriorityMode, 1);
    EXPECT_EQ(scan().Revert, 0);
}

TEST_F(ScanDialogTest, UsersRevertChoiceIsKeptAcrossModesAndStored) {
    scan().ScanMode = 1;
    scan().PriorityMode = 3;
    auto dialog = open();
    // Mode 3 offers every master, so item 7 is master 7.
    choose(*dialog, 6, 7);  // master 7
    ASSERT_EQ(shown(*dialog, 6), master(7));
    // A mode that does not offer the choice and one that does, by the keyboard.
    QTest::keyClick(list(*dialog, 1), Qt::Key_Up);
    // One Key_Up moves the priority mode from 3 to 2. Mode 2 still offers master 7, so the user's
    // choice stays and OK stores both values.
    EXPECT_EQ(list(*dialog, 1)->currentIndex(), 2);
    EXPECT_EQ(shown(*dialog, 6), master(7));
    click(*dialog, "CommandOK");
    EXPECT_EQ(scan().PriorityMode, 2);
    EXPECT_EQ(scan().Revert, 7);
}

// Mode 2 does not offer revert 2, and a start tone of 2 is out of range, so loading sets both to 0
// at once.
TEST_F(ScanDialogTest, LoadingWritesItsCorrectionsBackEvenWhenCancelled) {
    addChannels({5});
    scan().PriorityMode = 2;
    scan().Revert = 2;
    scan().StartTone = 2;
    // The snapshot marks the record as saved, so any modification seen afterwards can only come
    // from loading's corrections.
    config::SnapshotToSaved(*state);
    auto dialog = open();
    EXPECT_FALSE(check(*dialog)->isChecked());
    EXPECT_EQ(scan().Revert, 0);
    EXPECT_EQ(scan().StartTone, 0);
    EXPECT_TRUE(config::IsModified(*state));

    // Changes made in the dialog are dropped on Cancel: ScanMode stays 0 and the check box is not
    // stored, while loading's corrections remain.
    choose(*dialog, 0, 1);
    check(*dialog)->setChecked(true);
    click(*dialog, "CommandCancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(scan().ScanMode, 0);
    EXPECT_EQ(scan().Revert, 0);
    EXPECT_EQ(scan().StartTone, 0);
}

// HangA 45 is item 45 of the 0.5-based list (0.5 + 4.5 = 5.0), and RxResume 49 gives 0.1 + 4.9 =
// 5.0. The wait list starts at 50 and steps by 25, so WaitCount 3 shows 75 and 255 shows 6375.
// HangA 46, RxResume 50 and WaitCount 0 fall outside their lists and show the first item.
TEST_F(ScanDialogTest, StoredValuesShowTheirItemsAndOutOfRangeOnesTheFirst) {
    struct Case {
        const char* what;
        void (*store)(config::ScanSettings&);
        int list;
        const char* shown;
    };
    const Case cases[] = {
        {"HangA 45", [](config::ScanSettings& s) { s.HangA = 45; }, 7, "5.0"},
        {"HangA 46", [](config::ScanSettings& s) { s.HangA = 46; }, 7, "0.5"},
        {"HangB 0", [](config::ScanSettings& s) { s.HangB = 0; }, 8, "0.5"},
        {"RxResume 49", [](config::ScanSettings& s) { s.RxResume = 49; }, 9, "5.0"},
        {"RxResume 50", [](config::ScanSettings& s) { s.RxResume = 50; }, 9, "0.1"},
        {"TxResume 9", [](config::ScanSettings& s) { s.TxResume = 9; }, 10, "1.0"},
        {"WaitCount 255", [](config::ScanSettings& s) { s.WaitCount = 255; }, 12, "6375"},
        {"WaitCount 3", [](config::ScanSettings& s) { s.WaitCount = 3; }, 12, "75"},
        {"WaitCount 0", [](config::ScanSettings& s) { s.WaitCount = 0; }, 12, "50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scan() = config::ScanSettings{};
        c.store(scan());
        auto dialog = open();
        EXPECT_EQ(shown(*dialog, c.list), c.shown);
    }
    // Each dialog made by open() here lasts only until the end of its statement. The lists hold 46
    // look-back times, 50 resume times and 254 wait times, the last for WaitCount 2 to 255.
    EXPECT_EQ(items(list(*open(), 7)).size(), 46);
    EXPECT_EQ(items(list(*open(), 9)).size(), 50);
    EXPECT_EQ(items(list(*open(), 12)).size(), 254);

    scan() = config::ScanSettings{};
    auto dialog = open();
    click(*dialog, "CommandOK");
    // WaitCount 0 showed the first item, so OK stores that item's value, 2.
    EXPECT_EQ(scan().WaitCount, 2);
}

// Priority values are channel numbers minus one: 11 shows channel 12 and 39 shows channel 40.
TEST_F(ScanDialogTest, OkAfterNoChangeStoresWhatLoadingShowed) {
    addChannels({40, 7, 12, 3});
    config::ScanSettings inRange;
    inRange.ScanMode = 1;
    inRange.PriorityMode = 3;
    inRange.Revert = 7;
    inRange.HangA = 10;
    inRange.HangB = 45;
    inRange.RxResume = 30;
    inRange.TxResume = 49;
    inRange.ScanType = 3;
    inRange.StartTone = 1;
    inRange.WaitCount = 100;
    inRange.Priority1 = 11;  // channel 12
    inRange.Priority2 = 39;  // channel 40
    scan() = inRange;
    {
        auto dialog = open();
        // Every field is in range, so loading changes nothing and OK stores the same record.
        EXPECT_EQ(scan(), inRange);
        EXPECT_EQ(shown(*dialog, 2), "12");
        EXPECT_EQ(shown(*dialog, 4), "40");
        click(*dialog, "CommandOK");
        EXPECT_EQ(scan(), inRange);
    }

    // Out of range: each list shows its first item and OK stores that item's value.
    config::ScanSettings damaged;
    damaged.ScanMode = 4;
    damaged.PriorityMode = 9;
    damaged.Revert = 200;
    damaged.HangA = 46;
    damaged.ScanType = 4;
    damaged.StartTone = 7;
    damaged.WaitCount = 1;
    damaged.Priority1 = 32767;  // names no channel, even one past the 16-bit range
    damaged.Priority2 = -1;
    scan() = damaged;
    auto dialog = open();
    // Both priority lists fall back to their first item, the lowest channel 3, which OK stores as
    // 2.
    EXPECT_EQ(shown(*dialog, 2), "3");
    EXPECT_EQ(shown(*dialog, 4), "3");
    click(*dialog, "CommandOK");
    // Apart from WaitCount and the two priorities, every damaged field falls back to a first item
    // whose value matches a default-constructed record.
    config::ScanSettings expected;
    expected.WaitCount = 2;
    expected.Priority1 = 2;
    expected.Priority2 = 2;
    EXPECT_EQ(scan(), expected);
}

// Ordering by value puts 10 after 2 and before 33 and 758; ordering by text would put "10" before
// "2".
TEST_F(ScanDialogTest, PriorityChannelListsHoldEachNumberOnceByValue) {
    addChannels({10, 2, 758, 33});
    auto dialog = open();
    const QStringList numbers{"2", "10", "33", "758"};
    EXPECT_EQ(items(list(*dialog, 2)), numbers);
    EXPECT_EQ(items(list(*dialog, 4)), numbers);
}

// With no channels, both priority lists are empty and have no current item, and OK stores 0 for
// each.
TEST_F(ScanDialogTest, WithoutChannelsThePriorityListsAreEmptyAndStoreZero) {
    scan().ScanMode = 1;
    scan().PriorityMode = 3;
    scan().Priority1 = 7;
    scan().Priority2 = 9;
    auto dialog = open();
    EXPECT_EQ(list(*dialog, 2)->count(), 0);
    EXPECT_EQ(list(*dialog, 2)->currentIndex(), -1);
    EXPECT_EQ(list(*dialog, 4)->currentIndex(), -1);
    EXPECT_EQ(scan().Priority1, 7);  // loading leaves them
    click(*dialog, "CommandOK");
    EXPECT_EQ(scan().Priority1, 0);
    EXPECT_EQ(scan().Priority2, 0);
}

// With scan off all lists are disabled and lists 11 and 12 are also hidden, yet OK reads every one
// of them.
TEST_F(ScanDialogTest, DisabledAndHiddenListsAreStoredLikeTheOthers) {
    addChannels({4, 9});
    auto dialog = open();  // scan off: everything disabled
    ASSERT_FALSE(list(*dialog, 7)->isEnabled());
    EXPECT_TRUE(list(*dialog, 11)->isHidden());
    EXPECT_TRUE(list(*dialog, 12)->isHidden());
    EXPECT_TRUE(dialog->findChild<QComboBox*>("Combo2")->isHidden());
    EXPECT_EQ(dialog->findChild<QComboBox*>("Combo1_3"), nullptr);
    // Item 1 of list 4 is channel 9, stored as 8. Item 45 of list 7 stores HangA 45, item 253 of
    // the wait list stores 253 + 2 = 255, and the check box stores StartTone 1.
    list(*dialog, 4)->setCurrentIndex(1);
    list(*dialog, 7)->setCurrentIndex(45);
    list(*dialog, 11)->setCurrentIndex(2);
    list(*dialog, 12)->setCurrentIndex(253);
    check(*dialog)->setChecked(true);
    click(*dialog, "CommandOK");
    EXPECT_EQ(scan().Priority2, 8);
    EXPECT_EQ(scan().HangA, 45);
    EXPECT_EQ(scan().ScanType, 2);
    EXPECT_EQ(scan().WaitCount, 255);
    EXPECT_EQ(scan().StartTone, 1);
}

}  // namespace
