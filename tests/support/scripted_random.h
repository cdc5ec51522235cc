#pragma once
// Test double of the pseudo-random numbers: hands out the scripted values in turn (the
// last one again when they run out) and counts the reseeds.
#include "platform/random_numbers.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace testing_support {

class ScriptedRandomNumbers : public platform::RandomNumbers {
public:
    explicit ScriptedRandomNumbers(std::vector<double> values = {0.0}) : values_(std::move(values)) {}
    void Reseed() override { ++reseeds; }
    double Next() override {
        const double v = values_[std::min(next_, values_.size() - 1)];
        ++next_;
        return v;
    }
    int reseeds = 0;

private:
    std::vector<double> values_;
    std::size_t next_ = 0;
};

}  // namespace testing_support
