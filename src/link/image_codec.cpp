/*
 * Runs the per-part codecs in a fixed order over one CodecContext. Encoding checks CommDataOK
 * before each step, so once a step moves it off -1 the remaining steps are skipped. Decoding has
 * no such gate and runs every step. Scan and alert parts are encoded or decoded only while their
 * view switches are on.
 */
#include "link/image_codec.h"

#include "config/band_limits.h"
#include "link/channel_codec.h"
#include "link/embedded_info.h"
#include "link/settings_codec.h"
#include "link/tone_codec.h"

namespace radiolink {
namespace {

// True only while CommDataOK is exactly -1; a step that sets any other value stops every later
// step.
bool going(const CodecContext& ctx) {
    return ctx.comm.CommDataOK == -1;
}

}  // namespace

void SetCommDataByAll(CodecContext& ctx) {
    const config::ViewFlags& views = ctx.state.Views;
    if (going(ctx) && views.ScanViewFlag)
        SetCommDataByScan(ctx);
    if (going(ctx) && views.AlertViewFlag)
        SetCommDataByAlert(ctx);
    if (going(ctx))
        SetCommDataByFrequency(ctx);
    if (going(ctx))
        SetCommDataBySettings(ctx);
    // A refused step ends the encoding: the write will not start, and one message is enough.
    if (going(ctx))
        SetCommDataByNote(ctx);
}

void SetCommDataBySettings(CodecContext& ctx) {
    // The gate is repeated here, so calling this function alone also stops at the first refused
    // step.
    if (going(ctx))
        SetCommDataByOption(ctx);
    if (going(ctx))
        SetCommDataByBand(ctx, 1);
    if (going(ctx))
        SetCommDataByBand(ctx, 2);
    if (going(ctx))
        SetCommDataBy5Tone(ctx);
    if (going(ctx))
        SetCommDataBy2Tone(ctx);
    if (going(ctx))
        SetCommDataByDTMF(ctx);
    if (going(ctx))
        SetCommDataByDTMFCommuBook(ctx);
}

void TakeRadioBand(CodecContext& ctx) {
    // The band comes from the last identification, and the range descriptions are rebuilt for it.
    ctx.state.CurBand = ctx.comm.RadioBand;
    config::SetRangeDescriptions(ctx.state.Ranges, ctx.state.CurBand);
}

void GetCommDataByAll(CodecContext& ctx) {
    // Frequencies are decoded first; the embedded information is decoded from the same image
    // between the alert and the settings steps.
    GetCommDataByFrequency(ctx);
    if (ctx.state.Views.ScanViewFlag)
        GetCommDataByScan(ctx);
    if (ctx.state.Views.AlertViewFlag)
        GetCommDataByAlert(ctx);
    GetRadioInfoByCommData(ctx.comm.Info, ctx.image());
    GetCommDataBySettings(ctx);
    GetCommDataByNote(ctx);
}

void GetCommDataBySettings(CodecContext& ctx) {
    GetCommDataByOption(ctx);
    GetCommDataByBand(ctx, 1);
    GetCommDataByBand(ctx, 2);
    GetCommDataBy5Tone(ctx);
    GetCommDataBy2Tone(ctx);
    GetCommDataByDTMF(ctx);
    GetCommDataByDTMFCommuBook(ctx);
}

}  // namespace radiolink
