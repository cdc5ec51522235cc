// The band settings panel of the hyper pages: every control onto its field and back,
// the channel lists, and the two bands kept apart.
#include "grid_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>

using config::ChannelSet;

namespace {

// The user picks item `index` of list i.
void Choose(GridFixture& f, int i, int index) {
    // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice;
    // emitting it here makes the panel react as it would to a click.
    QComboBox* list = f.panel().Combo2(i);
    list->setCurrentIndex(index);
    emit list->activated(index);
}

QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int k = 0; k < list->count(); ++k)
        items << list->itemText(k);
    return items;
}

}  // namespace

// Each case gives list, item chosen, BandSettings index (-1 for PerBand) and value stored. Most
// store the item index; list 7 stores item plus 4, so item 1 gives 5, and channel lists 2 and 3
// store channel number minus one. The Hyper2 page writes band 1 only.
TEST(BandPanel, ListsStoreTheirFieldsAndShowThemBack) {
    GridFixture f;
    f.addChannels({GridFixture::Channel(1), GridFixture::Channel(2, "430")});
    f.showPage(ChannelSet::Hyper2);
    struct Case {
        int list;
        int item;
        int setting;  // -1: PerBand
        int stored;
    };
    const std::vector<Case> cases = {
        {0, 2, 1, 2},  {1, 1, 2, 1},  {2, 1, 3, 1},  {3, 1, 4, 1},  {4, 1, 5, 1},
        {5, 1, 6, 1},  {6, 3, 7, 3},  {7, 1, 8, 5},  {8, 2, 0, 2},  {9, 2, 9, 2},
        {10, 1, 14, 1}, {11, 1, 20, 1}, {13, 2, -1, 2},
    };
    auto field = [&](int band, int setting) {
        return setting < 0 ? f.state->CurConfig.PerBand[band]
                           : f.state->CurConfig.BandRec[band].BandSettings[setting];
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        Choose(f, c.list, c.item);
        EXPECT_EQ(field(1, c.setting), c.stored);
        EXPECT_EQ(field(0, c.setting), 0);  // the other band stays as it was
    }
    // And back: a refill shows each stored value at its item.
    for (const Case& c : cases)
        f.panel().Combo2(c.list)->setCurrentIndex(-1);
    // Every list was cleared first, so each index seen afterwards was set by the refill from the
    // stored values.
    f.grid->ReShowListByData();
    for (const Case& c : cases)
        EXPECT_EQ(f.panel().Combo2(c.list)->currentIndex(), c.item) << c.list;
}

// On Hyper1, box i sets BandSettings[settings[i]] of band 0 and band 1 stays all zero. After
// setting 13 is cleared in the data, the refill unchecks box 1 while box 7, setting 10, stays
// checked.
TEST(BandPanel, CheckBoxesStoreTheirFieldsAndShowThemBack) {
    GridFixture f;
    f.showPage(ChannelSet::Hyper1);
    const int settings[9] = {15, 13, 12, 11, 18, 17, 16, 10, 19};
    for (int i = 0; i < 9; ++i) {
        f.panel().Check1(i)->click();
        EXPECT_EQ(f.state->CurConfig.BandRec[0].BandSettings[settings[i]], 1) << i;
    }
    EXPECT_EQ(f.state->CurConfig.BandRec[1].BandSettings, decltype(config::BandRecord::BandSettings){});

    f.state->CurConfig.BandRec[0].BandSettings[13] = 0;
    f.grid->ReShowListByData();
    EXPECT_FALSE(f.panel().Check1(1)->isChecked());
    EXPECT_TRUE(f.panel().Check1(7)->isChecked());
    // Only the check boxes of the design are shown.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(!f.panel().Check1(i)->isHidden(), i <= 3 || i == 7) << i;
}

// On Hyper2 the same box writes setting 10 of band 1; showing Hyper1 then reads band 0's zero, so
// the box shows unchecked.
TEST(BandPanel, VfoTrackOnHyper2TouchesBand1Only) {
    GridFixture f;
    f.showPage(ChannelSet::Hyper2);
    f.panel().Check1(7)->click();
    EXPECT_EQ(f.state->CurConfig.BandRec[1].BandSettings[10], 1);
    EXPECT_EQ(f.state->CurConfig.BandRec[0].BandSettings[10], 0);
    f.showPage(ChannelSet::Hyper1);
    EXPECT_FALSE(f.panel().Check1(7)->isChecked());
}

// List 2 holds every channel ordered by number, while list 3 leaves out channel 3 at 230 MHz.
// Stored 39 shows channel 40 and 11 shows channel 12; choosing item 1 of list 2, channel 12,
// stores 11.
TEST(BandPanel, ChannelListsAreSortedAndTheTransmitListHoldsTransmitChannelsOnly) {
    GridFixture f;
    f.addChannels({GridFixture::Channel(12), GridFixture::Channel(3, "230"),
                   GridFixture::Channel(40, "430")});
    f.state->CurConfig.BandRec[0].BandSettings[3] = 39;
    f.state->CurConfig.BandRec[0].BandSettings[4] = 11;
    f.showPage(ChannelSet::Hyper1);
    EXPECT_EQ(Items(f.panel().Combo2(2)), (QStringList{"3", "12", "40"}));
    EXPECT_EQ(Items(f.panel().Combo2(3)), (QStringList{"12", "40"}));
    EXPECT_EQ(f.panel().Combo2(2)->currentText(), QStringLiteral("40"));
    EXPECT_EQ(f.panel().Combo2(3)->currentText(), QStringLiteral("12"));
    Choose(f, 2, 1);
    EXPECT_EQ(f.state->CurConfig.BandRec[0].BandSettings[3], 11);
}

// A value with no matching item makes the list show item 0 and store its value: PerBand 7 becomes
// 0, the missing channel 9 becomes channel 2 (stored 1) and -3 becomes 0; setting 8 stays 4
// because 4 already is item 0's value. Band 0 is not touched.
TEST(BandPanel, ValuesWithoutItemShowTheFirstItemAndStoreIt) {
    GridFixture f;
    f.addChannels({GridFixture::Channel(5), GridFixture::Channel(2)});
    config::BandRecord& band = f.state->CurConfig.BandRec[1];
    f.state->CurConfig.PerBand[1] = 7;
    band.BandSettings[8] = 4;   // the first right VFO range
    band.BandSettings[3] = 8;   // channel 9 does not exist
    band.BandSettings[1] = -3;
    f.showPage(ChannelSet::Hyper2);
    EXPECT_EQ(f.panel().Combo2(13)->currentIndex(), 0);
    EXPECT_EQ(f.state->CurConfig.PerBand[1], 0);
    EXPECT_EQ(f.panel().Combo2(7)->currentIndex(), 0);
    EXPECT_EQ(band.BandSettings[8], 4);
    EXPECT_EQ(f.panel().Combo2(2)->currentText(), QStringLiteral("2"));
    EXPECT_EQ(band.BandSettings[3], 1);
    EXPECT_EQ(band.BandSettings[1], 0);
    EXPECT_EQ(f.state->CurConfig.PerBand[0], 0);
}

// With no channels the channel lists select nothing and the stored 17 and 18 are kept, unlike the
// fall back to item 0 when items exist.
TEST(BandPanel, EmptyChannelListsShowNothingAndKeepTheirFields) {
    GridFixture f;
    f.state->CurConfig.BandRec[0].BandSettings[3] = 17;
    f.state->CurConfig.BandRec[0].BandSettings[4] = 18;
    f.showPage(ChannelSet::Hyper1);
    EXPECT_EQ(f.panel().Combo2(2)->currentIndex(), -1);
    EXPECT_EQ(f.state->CurConfig.BandRec[0].BandSettings[3], 17);
    EXPECT_EQ(f.state->CurConfig.BandRec[0].BandSettings[4], 18);
}

// The relay list stores nothing on a hyper page, and on the Normal page neither a list nor a box
// writes the configuration.
TEST(BandPanel, RelayListAndOtherPagesStoreNothing) {
    GridFixture f;
    f.showPage(ChannelSet::Hyper1);
    const config::RadioConfig before = f.state->CurConfig;
    Choose(f, 12, 2);
    EXPECT_TRUE(f.state->CurConfig == before);
    f.state->CurChannelSet = ChannelSet::Normal;
    Choose(f, 0, 1);
    f.panel().Check1(0)->click();
    EXPECT_TRUE(f.state->CurConfig == before);
}
