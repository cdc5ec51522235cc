#pragma once
// The link's program-lifetime state that outlives one exchange: the memory image, the
// write go-ahead flag, what the last identification said about the radio, and the
// radio's embedded information.
#include "link/embedded_info.h"
#include "link/radio_image.h"

#include <QString>
#include <cstdint>

namespace radiolink {

struct CommData {
    RadioImage Image;
    // Write go-ahead: the write command sets -1 before the image is built and starts the
    // exchange only while it stays -1; a refused encoding step sets 0.
    int16_t CommDataOK = 0;
    // From the last identification record: band variant and version text ("V100" radios
    // have no hyper channels 7 to 12).
    int16_t RadioBand = 0;
    QString RadioVersion;
    EmbeddedInfo Info;
};

}  // namespace radiolink
