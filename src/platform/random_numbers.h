#pragma once
// Pseudo-random numbers (the batch editor's random tones). The application object owns the
// clock-seeded source; tests hand windows a scripted one.
#include <random>

namespace platform {

class RandomNumbers {
public:
    virtual ~RandomNumbers() = default;
    // Starts a new sequence.
    virtual void Reseed() = 0;
    // The next number of the sequence, 0 <= x < 1.
    virtual double Next() = 0;
};

// Seeded from the clock at construction and at every Reseed.
class ClockRandomNumbers final : public RandomNumbers {
public:
    ClockRandomNumbers();
    void Reseed() override;
    double Next() override;

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
