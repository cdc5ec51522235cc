#pragma once
// 2-tone and 5-tone selective-calling settings, the alert settings and the scan settings
// in the memory image.
//
// The encoders are steps of SetCommDataByAll: each returns false when it refused the
// configuration (its message shown, CommDataOK cleared).
#include "config/radio_config.h"
#include "link/codec_context.h"

namespace radiolink {

// Header at 0x0300 (own-signal tones and divisors low byte first, tones A to D high byte
// first), the 24 entries at 0x0B00 and their usage bits at 0x038D.
bool SetCommDataBy2Tone(CodecContext& ctx);
void GetCommDataBy2Tone(CodecContext& ctx);

// Settings and own ID at 0x0320, the user-defined standard, PTT-ID codes, info codes, the
// 100 code-list entries and their usage bits.
bool SetCommDataBy5Tone(CodecContext& ctx);
void GetCommDataBy5Tone(CodecContext& ctx);

// One 5-tone info code (32 bytes) or code record (32 bytes in the list, 16 for a PTT-ID
// code, which has room for 24 digits and no name) at `address`.
void SetCommDataByInfoCode(CodecContext& ctx, const config::InfoCode& code, int address);
void SetCommDataByToneCode(CodecContext& ctx, const config::ToneCode& code, int address, bool withName);
void GetCommDataByInfoCode(CodecContext& ctx, config::InfoCode& code, int address);
void GetCommDataByToneCode(CodecContext& ctx, config::ToneCode& code, int address, bool withName);

// Alert settings at 0x03A0 (while the alert switch is on) and scan settings at 0x03B0
// (while the scan switch is on). Every value of these records fits, so they never refuse.
void SetCommDataByAlert(CodecContext& ctx);
void GetCommDataByAlert(CodecContext& ctx);
void SetCommDataByScan(CodecContext& ctx);
void GetCommDataByScan(CodecContext& ctx);

}  // namespace radiolink
