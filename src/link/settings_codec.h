#pragma once
// Function options, the two band-settings blocks, DTMF settings and codes, the
// communication book and the event records in the memory image.
//
// The encoders are steps of SetCommDataByAll: each returns false when it refused the
// configuration (its message shown, CommDataOK cleared). The decoders overwrite every
// field their areas carry and leave the rest of the configuration as it was.
#include "link/codec_context.h"

namespace radiolink {

// Options at 0x0280, the power-on password and text. Also carries the DTMF send time and
// pre-send delay.
bool SetCommDataByOption(CodecContext& ctx);
void GetCommDataByOption(CodecContext& ctx);

// Band block `which` (1 or 2). The event records' Newest travels only in the block whose
// which - 1 equals option item 3; the decoder needs the options decoded first.
bool SetCommDataByBand(CodecContext& ctx, int which);
void GetCommDataByBand(CodecContext& ctx, int which);

// DTMF settings and its packed codes. Normalises the own ID to three digits, in the
// configuration too.
bool SetCommDataByDTMF(CodecContext& ctx);
void GetCommDataByDTMF(CodecContext& ctx);

// Sorts and renumbers the communication book, then writes call IDs and names.
bool SetCommDataByDTMFCommuBook(CodecContext& ctx);
void GetCommDataByDTMFCommuBook(CodecContext& ctx);

// The 16 event records in the radio's character codes (every character has a code, so
// this step cannot refuse).
void SetCommDataByNote(CodecContext& ctx);
void GetCommDataByNote(CodecContext& ctx);

}  // namespace radiolink
