#pragma once
// The serial line as a fuzz input plays it against the simulated radio on a virtual clock:
// chunks of any bytes injected at any moment, the radio and the reply timer let run, time
// passing, and the radio's next answers spoiled.
#include "support/simulated_port.h"
#include "support/simulated_radio.h"
#include "support/virtual_clock.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <span>
#include <string>

namespace fuzz {

struct PlayedLine {
    testing_support::SimulatedPort& port;
    testing_support::VirtualClock& clock;
    testing_support::SimulatedRadio& radio;
    std::span<const testing_support::FrameKind> kinds;  // the frames whose answers may be spoiled
    int longestChunk;                                   // bytes of one injected chunk at most
    int longestDelayMs;                                 // of a late answer
};

inline constexpr int kLineMoves = 5;

// Plays move 0..kLineMoves - 1, taking its details from the input.
inline void PlayLineMove(int move, FuzzedDataProvider& input, const PlayedLine& line) {
    using testing_support::Fault;
    static constexpr Fault kFaults[] = {Fault::NoAnswer,     Fault::Late,        Fault::WrongSum,
                                        Fault::WrongAddress, Fault::WrongLength, Fault::ExtraByte,
                                        Fault::MissingByte,  Fault::Garbage,     Fault::Resend};
    switch (move) {
    case 0: {
        const std::string bytes = input.ConsumeRandomLengthString(line.longestChunk);
        line.port.inject(QByteArray(bytes.data(), qsizetype(bytes.size())));
        break;
    }
    case 1:
        line.clock.runNext();
        break;
    case 2:
        for (int n = input.ConsumeIntegralInRange(1, 40); n > 0 && line.clock.runNext(); --n) {
        }
        break;
    case 3:
        line.clock.advance(input.ConsumeIntegralInRange(0, 700));
        break;
    case 4:
        line.radio.addFault({line.kinds[input.ConsumeIntegralInRange<std::size_t>(0, line.kinds.size() - 1)],
                             input.PickValueInArray(kFaults), -1, input.ConsumeIntegralInRange(1, 4),
                             input.ConsumeIntegralInRange(0, line.longestDelayMs)});
        break;
    }
}

}  // namespace fuzz
