#pragma once
// The DTMF block of a new configuration.
#include "config/defaults.h"
#include "config/radio_config.h"

namespace dtmf_testing {

inline config::DtmfSettings NewDtmf() {
    config::RadioConfig config;
    config::SetConfigDefaults(config);
    return config.Signal.Dtmf;
}

}  // namespace dtmf_testing
