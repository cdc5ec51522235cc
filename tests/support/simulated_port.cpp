/*
 * Stands in for the serial port: opening looks up a device attached by path, and writing logs the
 * bytes, hands them to the attached radio and schedules each returned chunk on the virtual clock.
 * A generation counter, bumped on every close, drops deliveries scheduled by an earlier opening.
 */
#include "support/simulated_port.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace testing_support {

bool SimulatedPort::open(const QString& devicePath, const QString& settings, int handshaking) {
    // Closing first bumps the generation, so traffic still scheduled for the previous device never
    // arrives.
    close();
    openings_.push_back({devicePath, settings, handshaking});
    platform::LineSettings line;
    const auto device = devices_.find(devicePath);
    if (device == devices_.end() || !platform::LineSettings::parse(settings, line)) {
        const auto refusal = refusals_.find(devicePath);
        // A path never attached or refused, or unparsable settings, fails with ENOENT unless
        // refuse() gave a specific error.
        const int cause = refusal != refusals_.end() ? refusal->second : ENOENT;
        error_ = QString::fromLocal8Bit(std::strerror(cause));
        setFailure({devicePath, cause, error_, QStringLiteral("dialout")});
        return false;
    }
    radio_ = device->second;
    handshaking_ = handshaking;
    stopBits_ = line.stopBits;
    open_ = true;
    resetReceiveState();
    return true;
}

void SimulatedPort::close() {
    open_ = false;
    radio_ = nullptr;
    ++generation_;
    resetReceiveState();
}

bool SimulatedPort::write(const QByteArray& bytes) {
    if (!open_ || failWrites) {
        error_ = QString::fromLocal8Bit(std::strerror(EIO));
        setFailure({openings_.empty() ? QString() : openings_.back().devicePath, EIO, error_, {}});
        return false;
    }
    written_.push_back(bytes);
    // An attached null radio is a silent line: the write succeeds and nothing comes back.
    if (!radio_)
        return true;
    // Captured per write so each delivery can check it still belongs to the current opening.
    const uint64_t generation = generation_;
    // 9600 baud at 10 bits a byte: 25 bytes take 26 ms.
    auto wireMs = [](qsizetype n) { return (n * 10 * 1000 + 9599) / 9600; };
    int64_t start = clock_.now();
    for (const LineChunk& chunk : radio_->receive(bytes, radio_->hears(handshaking_, stopBits_))) {
        int64_t at = start + chunk.delayMs;
        if (paced) {
            // lineFreeAt_ survives across writes, so a chunk waits for the line to free up and
            // then takes its wire time, rounded up: 12 bytes are 120000 / 9600 = 12.5 ms, so 13
            // ms.
            at = std::max(at, lineFreeAt_) + wireMs(chunk.bytes.size());
            lineFreeAt_ = at;
            start = at;  // an answer follows the echo of its frame
        }
        // Counted when scheduled, even if a later close drops the delivery.
        received_ += chunk.bytes.size();
        clock_.schedule(at - clock_.now(), [this, generation, b = chunk.bytes] {
            if (generation == generation_)
                bytesArrived(b);
        });
    }
    return true;
}

}  // namespace testing_support
