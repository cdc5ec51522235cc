#pragma once
// The band settings of the hyper pages: which field of BandSettings or PerBand each list
// (Combo2) and check box (Check1) of the panel edits, how a choice is stored, which item
// shows a stored value, and the channel-number lists. No widgets here.
#include "config/channel_table.h"
#include "config/frequency_text.h"
#include "config/radio_config.h"

#include <QStringList>

namespace shell {

inline constexpr int kBandCombos = 14;
inline constexpr int kBandChecks = 9;

struct BandComboField {
    enum class Kind {
        Index,          // BandSettings(setting) = item index
        IndexPlus4,     // BandSettings(setting) = item index + 4
        ChannelNumber,  // BandSettings(setting) = the item's channel number - 1
        PerBand,        // PerBand(band) = item index
        None,           // choosing stores nothing
    };
    Kind kind;
    int setting;  // index into BandSettings, -1 for PerBand and None
    bool shown;   // hidden lists are filled and carry their field all the same
};

BandComboField Combo2Field(int i);

// BandSettings index of check box i, and whether the box is shown.
int Check1Setting(int i);
bool Check1Shown(int i);

// The numbers of the normal channels, ascending, and those of them whose receive
// frequency can transmit (136-174 or 400-490 MHz).
struct BandChannelLists {
    QStringList All;
    QStringList TxCapable;
};
BandChannelLists ChannelNumberLists(const config::ChannelArray& table, int count,
                                    const config::FrequencyChecks& checks);

// Stores the choice of list i (its selected index, -1 for none, and that item's text)
// into band `band`.
void StoreBandCombo(config::RadioConfig& config, int band, int i, int index, const QString& text);
void StoreBandCheck(config::RadioConfig& config, int band, int i, bool ticked);

// The item of list i that shows the stored value of band `band`: the item at the stored
// index, item 0 when there is no such item, -1 when the list is empty.
int BandComboItem(const config::RadioConfig& config, int band, int i, const QStringList& items);
bool BandCheckTicked(const config::RadioConfig& config, int band, int i);

}  // namespace shell
