#pragma once
// What the channel grid, its in-place editors and the channel editor do to the channel
// collections. A channel is addressed by its number within the page the grid shows
// (CurChannelSet): the normal table (1..758), the limit channels (1..10) or the hyper
// channels of band 0 or 1 (1..12). Numbers outside a page's range are ignored.
#include "config/channel_record.h"
#include "config/fixed_text.h"
#include "config/grid_columns.h"

#include <QString>
#include <cstdint>

namespace platform {
class Prompts;
class TextCodec;
}

namespace config {

struct AppState;

// Channel `number` of page `set` (a ChannelSet): the first valid slot of the normal table
// carrying that number, limit channel `number` or hyper channel `number` of the page's band;
// the record whether in use or not. nullptr when the page has no such channel.
ChannelRecord* PageChannel(AppState& state, int set, int number);
const ChannelRecord* PageChannel(const AppState& state, int set, int number);

// Channel `number` of the current page when it exists: a normal channel that has a slot, a
// limit or hyper channel that is in use. nullptr otherwise.
const ChannelRecord* ChannelInUse(const AppState& state, int number);

// Whether channel `number` exists on the current page (ChannelInUse finds it).
bool ChannelExists(const AppState& state, int number);

// Where channel `number` of page `set` goes when it is added: the next free slot of the
// normal table (nullptr when the table is full or the number lies outside 1..758), the
// channel's own record on the other pages (as PageChannel).
ChannelRecord* PlaceForNewChannel(AppState& state, int set, int number);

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

// The name field of a shown name: the text in the code page of `codec`, cut to seven bytes
// without splitting a character, blank-filled. Text after a NUL is dropped; a character
// the code page cannot hold becomes "?". A name read from a radio or a file in that code
// page therefore goes back byte for byte.
FixedText<7> ChannelNameField(const QString& shown, const platform::TextCodec& codec);

// Stores the name column's text into existing channel `number` of the current page as
// SetChannelColumn does, through ChannelNameField.
void SetChannelName(AppState& state, platform::Prompts& prompts, int number,
                    const QString& value, const platform::TextCodec& codec);

// What a typed receive frequency does to its channel: an empty text deletes it, a number
// is stored, and any other text ("145.5.5", ".") changes nothing after a message that
// asks the user to correct it (language key 1302).
enum class RxEntry { Store, Delete, NotNumber };
RxEntry CheckRxEntry(const AppState& state, platform::Prompts& prompts, const QString& text);

// Removes normal channel `number` (set 0; later slots move down, keeping their order) or
// takes limit channel `number` out of use (set 1; its record stays). Hyper channels are
// never deleted. Returns false when nothing was found.
bool DeleteChannel(AppState& state, int number, int set);

// The one-record clipboard of the channel grid. Copy, cut and paste always work on the
// normal table; only the delete of a cut or an empty paste follows the current page.

// Copies normal channel `number` (when in use) into the clipboard; otherwise empties it.
bool CopyChannel(AppState& state, int number);
// Copies, and when something was copied deletes the channel on the current page.
bool CutChannel(AppState& state, int number);
// Writes the clipboard's channel as normal channel `number`, over the existing one or
// appended; the clipboard keeps it. An empty clipboard deletes the channel instead.
void PasteChannel(AppState& state, int number);

}  // namespace config
