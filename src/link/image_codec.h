#pragma once
// The memory image as a whole: the encode order before a write, the decode order after a
// read, and the hand-over of the radio's band.
#include "link/codec_context.h"

namespace radiolink {

// Encodes the current configuration into the image, which must hold its default fill
// (InitCommData). Call with CommDataOK at -1: the steps run in the radio's order and the
// first refused step shows its one message, sets CommDataOK to 0 and ends the encoding.
// Changes the configuration only where the radio's form requires it: the channels' DCS
// high parts, the order and numbering of the communication book and the DTMF own ID.
void SetCommDataByAll(CodecContext& ctx);

// The settings steps of SetCommDataByAll: options, both band blocks, 5-tone, 2-tone,
// DTMF, communication book (sorted first). Each runs only while CommDataOK is -1.
void SetCommDataBySettings(CodecContext& ctx);

// Makes the radio's band (from the last identification) the data's band, with its band
// limits. Runs before GetCommDataByAll so that channels are checked against the radio's
// ranges.
void TakeRadioBand(CodecContext& ctx);

// Decodes the image into the current configuration, the channel table and the embedded
// information. Parts without an area in the image (the TV frequency list, the scan
// settings while the scan switch is off) stay as they were.
void GetCommDataByAll(CodecContext& ctx);

// The settings steps of GetCommDataByAll; the band blocks need the options first.
void GetCommDataBySettings(CodecContext& ctx);

}  // namespace radiolink
