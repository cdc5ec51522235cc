#pragma once
// Channels in the memory image: normal channels 1..758 and limit channels 1..10 with their
// usage nibbles, and the hyper channels 1..12 of both bands. Each channel is a 32-byte
// record: BCD receive frequency and transmit offset, packed flags, tones, name.
#include "config/channel_record.h"
#include "link/codec_context.h"

namespace radiolink {

// Memory slots: normal channel n is slot n - 1, limit channel k slot 757 + k; slots
// 768..791 are the hyper channels (band 0 1..6, band 1 1..6, band 0 7..12, band 1 7..12).
inline constexpr int kLimitSlotBase = 757;
inline constexpr int kHyperSlotBase = 768;
inline constexpr int kLastSlot = 791;

// Address of the record of `slot`, -1 outside 0..791.
int ChannelRecordAddress(int slot);

// The guarded channel step of a write: every channel of the current configuration into the
// image, which must hold its default fill. Writes the DCS high parts back into the
// encoded records. A refused channel shows "SetCommDataByFrequencyError" and clears
// CommDataOK. Returns false when refused.
bool SetCommDataByFrequency(CodecContext& ctx);

// Encodes one record at its slot and stores its DCS high parts. Throws EncodeError for a
// value the record cannot carry and for a slot whose usage nibble was already written
// since the default fill. A slot outside 0..791 writes nothing.
void SetCommDataByChannel(CodecContext& ctx, int slot, config::ChannelRecord& record);

// Rebuilds the channel table (sorted by number), the limit channels and the hyper channels
// from the image. A "V100" radio has no hyper channels 7..12: they get their defaults.
void GetCommDataByFrequency(CodecContext& ctx);

// Decodes one record: `set` 0 appends normal channel `number` to the table, 1 stores limit
// channel number - 758, 2 and 3 hyper channel `number` of band set - 2.
void GetCommDataByChannel(CodecContext& ctx, int number, int scanAdd, int set);

}  // namespace radiolink
