#pragma once
// What the channel grid, its in-place editors and the channel editor do to the channel
// collections. A channel is addressed by its number within the page the grid shows
// (CurChannelSet): the normal table (1..758), the limit channels (1..10) or the hyper
// channels of band 0 or 1 (1..12). Numbers outside a page's range are ignored.
#include "config/channel_record.h"

#include <QString>
#include <cstdint>

namespace platform {
class Prompts;
}

namespace config {

struct AppState;

// Whether channel `number` exists on the current page: a normal slot carries the number,
// or the limit or hyper channel is in use.
bool ChannelExists(const AppState& state, int number);

// A tone field of normal channel `number`, whatever the page: "De_CTC_Type",
// "De_CTCSS", "De_CDCSS", "En_CTC_Type", "En_CTCSS", "En_CDCSS" (the DCS keys give the
// list index inverted × 512 + code). 0 for an unknown key or channel.
int16_t GetChannelTone(const AppState& state, int number, const QString& key);

// Creates channel `number` on the current page from a typed receive frequency: the value
// is checked against the band (with a warning when moved), the transmit frequency is the
// receive one taken through the transmit check, silently. The caller has found the number
// absent; nothing happens on a full normal table.
void SetChannelRxFreq(AppState& state, platform::Prompts& prompts, int number,
                      const QString& value);

// Grid columns of the main window as SetChannelColumn numbers them.
namespace GridColumn {
enum : int {
    RxFreq = 1, TxFreq, Name, Step, Bandwidth, Unused6, TxPower, RxTone, TxTone, OptSignal,
};
}  // namespace GridColumn

// How columns RxTone and TxTone read their value.
namespace ToneKind {
enum : int { Type = 0, Ctcss = 1, Dcs = 2 };
}  // namespace ToneKind

// Stores the value of one grid column into existing channel `number` of the current
// page. Numeric columns take the value as a 16-bit integer (a value that is not one
// changes nothing); a DCS value is the list index, inverted × 512 + code. A normal
// channel that does not exist shows "No Find Data!".
void SetChannelColumn(AppState& state, platform::Prompts& prompts, int number,
                      const QString& value, int column, int toneKind = ToneKind::Type);

// Removes normal channel `number` (set 0; later slots move down, keeping their order) or
// takes limit channel `number` out of use (set 1; its record stays). Hyper channels are
// never deleted. Returns false when nothing was found.
bool DeleteChannel(AppState& state, int number, int set);

// The one-record clipboard. Only grid 0 (the channel grid) has one; copy, cut and paste
// always work on the normal table, only the delete of a cut or an empty paste follows
// the current page.

// Copies normal channel `number` (when in use) into the clipboard; otherwise empties it.
bool CopyChannel(AppState& state, int grid, int number);
// Copies, and when something was copied deletes the channel on the current page.
bool CutChannel(AppState& state, int grid, int number);
// Writes the clipboard's channel as normal channel `number`, over the existing one or
// appended; the clipboard keeps it. An empty clipboard deletes the channel instead.
void PasteChannel(AppState& state, int grid, int number);

}  // namespace config
