/*
 * Maps the list and check-box controls of a band panel onto stored band fields, with no widgets
 * involved. Two constant tables sit at the centre: each list number i maps to a Kind and a
 * BandSettings index, and each check box to a BandSettings index. The Store functions write a
 * choice through those tables, and BandComboItem and BandCheckTicked read it back to select the
 * matching item. A band outside 0..kBands-1 or a number outside the table is ignored on storing
 * and yields item 0, -1 or false on reading. ChannelNumberLists provides the items of the
 * channel-number lists.
 */
#include "shell/grid_band_fields.h"

#include "config/channel_vocabulary.h"
#include "platform/numbers.h"

#include <algorithm>
#include <array>

namespace shell {
namespace {

using Kind = BandComboField::Kind;

// Entry i describes list i; the setting numbers are indices into BandSettings and do not follow
// the list order.
constexpr std::array<BandComboField, kBandCombos> kCombos = {{
    {Kind::Index, 1, true},           // 0 mode, left
    {Kind::Index, 2, true},           // 1 mode, right
    {Kind::ChannelNumber, 3, true},   // 2 normal ID, left
    {Kind::ChannelNumber, 4, true},   // 3 normal ID, right (transmit-capable channels)
    {Kind::Index, 5, false},          // 4 home return, left
    {Kind::Index, 6, false},          // 5 home return, right
    {Kind::Index, 7, true},           // 6 VFO, left: hyper ranges 1..4
    {Kind::IndexPlus4, 8, true},      // 7 VFO, right: hyper ranges 5 and 6
    {Kind::Index, 0, false},          // 8 display mode
    {Kind::Index, 9, true},           // 9 sub display
    {Kind::Index, 14, true},          // 10 main
    {Kind::Index, 20, false},         // 11 VFO / CH
    {Kind::None, -1, false},          // 12 relay
    {Kind::PerBand, -1, true},        // 13 handset microphone and main speaker
}};

struct CheckField {
    int setting;
    bool shown;
};
// Entry i is check box i, given as its BandSettings index and whether it is shown.
constexpr std::array<CheckField, kBandChecks> kChecks = {{
    {15, true}, {13, true}, {12, true}, {11, true}, {18, false},
    {17, false}, {16, false}, {10, true}, {19, false},
}};

bool ValidBand(int band) {
    return band >= 0 && band < config::kBands;
}

}  // namespace

BandComboField Combo2Field(int i) {
    // A number outside the table acts as Kind::None, so it is stored nowhere and reads as item 0.
    return i >= 0 && i < kBandCombos ? kCombos[static_cast<std::size_t>(i)]
                                     : BandComboField{Kind::None, -1, false};
}

int Check1Setting(int i) {
    return i >= 0 && i < kBandChecks ? kChecks[static_cast<std::size_t>(i)].setting : -1;
}

bool Check1Shown(int i) {
    return i >= 0 && i < kBandChecks && kChecks[static_cast<std::size_t>(i)].shown;
}

BandChannelLists ChannelNumberLists(const config::ChannelArray& table, int count,
                                    const config::FrequencyChecks& checks) {
    std::vector<int> all;
    std::vector<int> tx;
    // Only the first ValidSlotCount(count) entries of the table are listed.
    for (int s = 0; s < config::ValidSlotCount(count); ++s) {
        const config::ChannelRecord& channel = table[static_cast<std::size_t>(s)];
        all.push_back(channel.Number);
        const std::optional<int64_t> units = config::StoredFreqUnits(channel.RxFreq);
        // A stored frequency is counted in units of 10 Hz, so 14550000 becomes 145.5 MHz;
        // otherwise the MHz value is parsed from its text.
        const double mhz = units ? static_cast<double>(*units) / 100000.0
                                 : platform::ToDouble(checks.Freq9ToText(channel.RxFreq));
        if (config::IsTxCapable(mhz))
            tx.push_back(channel.Number);
    }
    // The sorting happens on the numbers before they become text, so 9 comes before 10.
    std::sort(all.begin(), all.end());
    std::sort(tx.begin(), tx.end());
    BandChannelLists lists;
    for (int n : all)
        lists.All << QString::number(n);
    for (int n : tx)
        lists.TxCapable << QString::number(n);
    return lists;
}

void StoreBandCombo(config::RadioConfig& config, int band, int i, int index, const QString& text) {
    if (!ValidBand(band))
        return;
    const BandComboField field = Combo2Field(i);
    auto& settings = config.BandRec[static_cast<std::size_t>(band)].BandSettings;
    switch (field.kind) {
    case Kind::Index:
        settings[static_cast<std::size_t>(field.setting)] = static_cast<int16_t>(index);
        break;
    case Kind::IndexPlus4:
        // Item 0 of this list stands for stored value 4, so choosing item 1 stores 5.
        settings[static_cast<std::size_t>(field.setting)] = static_cast<int16_t>(index + 4);
        break;
    case Kind::ChannelNumber:
        // With no selection the field keeps its value.
        if (index >= 0)
            settings[static_cast<std::size_t>(field.setting)] =
                static_cast<int16_t>(text.toInt() - 1);
        break;
    case Kind::PerBand:
        config.PerBand[static_cast<std::size_t>(band)] = static_cast<int16_t>(index);
        break;
    case Kind::None:
        break;
    }
}

void StoreBandCheck(config::RadioConfig& config, int band, int i, bool ticked) {
    const int setting = Check1Setting(i);
    if (!ValidBand(band) || setting < 0)
        return;
    config.BandRec[static_cast<std::size_t>(band)].BandSettings[static_cast<std::size_t>(setting)] =
        ticked ? 1 : 0;
}

int BandComboItem(const config::RadioConfig& config, int band, int i, const QStringList& items) {
    if (items.isEmpty() || !ValidBand(band))
        return -1;
    const BandComboField field = Combo2Field(i);
    const auto& settings = config.BandRec[static_cast<std::size_t>(band)].BandSettings;
    int index = 0;
    switch (field.kind) {
    case Kind::Index:
        index = settings[static_cast<std::size_t>(field.setting)];
        break;
    case Kind::IndexPlus4:
        // This reverses the +4 from StoreBandCombo: stored 5 shows item 1.
        index = settings[static_cast<std::size_t>(field.setting)] - 4;
        break;
    case Kind::ChannelNumber:
        // This searches by text, so stored 11 selects the item "12". A number missing from the
        // list gives -1, which falls back to item 0 below.
        index = static_cast<int>(items.indexOf(
            QString::number(settings[static_cast<std::size_t>(field.setting)] + 1)));
        break;
    case Kind::PerBand:
        index = config.PerBand[static_cast<std::size_t>(band)];
        break;
    case Kind::None:
        break;
    }
    // Both a stored value outside the list and Kind::None, which keeps index 0, select the first
    // item.
    return index >= 0 && index < items.size() ? index : 0;
}

bool BandCheckTicked(const config::RadioConfig& config, int band, int i) {
    const int setting = Check1Setting(i);
    if (!ValidBand(band) || setting < 0)
        return false;
    // Any non-zero stored value reads as ticked.
    return config.BandRec[static_cast<std::size_t>(band)]
               .BandSettings[static_cast<std::size_t>(setting)] != 0;
}

}  // namespace shell
