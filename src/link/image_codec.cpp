#include "link/image_codec.h"

#include "config/band_limits.h"
#include "link/channel_codec.h"
#include "link/embedded_info.h"

namespace radiolink {

void SetCommDataByAll(CodecContext& ctx) {
    const auto going = [&] { return ctx.comm.CommDataOK == -1; };
    if (going())
        SetCommDataByFrequency(ctx);
}

void TakeRadioBand(CodecContext& ctx) {
    ctx.state.CurBand = ctx.comm.RadioBand;
    config::SetRangeDescriptions(ctx.state.Ranges, ctx.state.CurBand);
}

void GetCommDataByAll(CodecContext& ctx) {
    GetCommDataByFrequency(ctx);
    GetRadioInfoByCommData(ctx.comm.Info, ctx.image());
}

}  // namespace radiolink
