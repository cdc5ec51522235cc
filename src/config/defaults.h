#pragma once
// Built-in defaults of every block of the configuration and the channel records the
// program builds for new channels.
#include "config/radio_config.h"

#include <QString>
#include <QStringList>

namespace config {

struct AppState;

// The blocks' defaults in the order DTMF, 2-tone header, 5-tone (with the 2-tone entries
// and the 5-tone decode time), options, scan, alert, communication book, limit channels,
// band records, event records. Names of the 2-tone entries and 5-tone list codes, the
// info-code texts, the 5-tone PTT-ID codes and everything of the limit channels but their
// number and in-use flag keep what the configuration held. Version, Band, ChannelCount
// and the TV frequency list are not touched.
void SetConfigDefaults(RadioConfig& config);

// TV frequency list: entry i numbered i + 1, flag 0, "00000000"; the last entry holds
// 108.0000 MHz with flag 1.
void SetFreqListDefaults(RadioConfig& config);

// Hyper channels 7..12 of both bands as the defaults make them (also used for a radio
// that has no second hyper table).
void InitHyperDefaults7to12(RadioConfig& config);

// The record of a default channel: in use, scan add, receive frequency `rxText` (a number
// in MHz, taken to 100 Hz), no offset, CTCSS index 20 both ways, custom CTCSS 151.1 Hz.
ChannelRecord DefaultChannelRecord(int number, const QString& rxText);

// Builds DefaultChannelRecord and stores it: mode 0 appends it to the channel table (not
// when the table is full), mode 1 makes it hyper channel `number` of `band`, any other
// mode drops it. Returns false when nothing was stored.
bool AddChannel(AppState& state, int number, const QString& rxText, int mode, int band);

// Channel 1 at 430.0000 MHz appended to the channel table.
void AddDefaultChannel1(AppState& state);

// The record for a channel typed into an empty row of the current page (CurChannelSet):
// in use, not in scan, the middle of receive range 0, CTCSS index 0, custom CTCSS 151.1 Hz.
// Stored at slot ChannelCount (which grows by one), in limit slot number - 1 or as hyper
// channel `number`. Returns false and stores nothing for a full table or a number outside
// the page (1..758, 1..10, 1..12).
bool NewChannelForSet(AppState& state, int number);

// The single-channel editor's start record for a number that has no channel: not in use,
// in scan, "FFFFFFFFF", CTCSS index 20 both ways, every other field 0.
ChannelRecord NewEmptyChannel(int number);

// The custom CTCSS text normalised: a number from 62.5 to 254.1 with one decimal,
// "151.1" for anything else.
QString CheckCtcssText(const QString& text);

// items[index] when index is a valid item, else items[defaultIndex] (empty when that is
// not valid either).
QString ComboItemOrDefault(int index, const QStringList& items, int defaultIndex);

}  // namespace config
