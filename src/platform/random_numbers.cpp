#include "platform/random_numbers.h"

#include <chrono>
#include <cmath>

namespace platform {

ClockRandomNumbers::ClockRandomNumbers() { Reseed(); }

void ClockRandomNumbers::Reseed() {
    engine_.seed(static_cast<std::mt19937_64::result_type>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

double ClockRandomNumbers::Next() {
    // generate_canonical may round up to 1.0 in some library versions; keep below 1.
    const double x = std::generate_canonical<double, 53>(engine_);
    return x < 1.0 ? x : std::nextafter(1.0, 0.0);
}

}  // namespace platform
