#pragma once
// A simulated radio on the far side of a pseudo-terminal, served by a thread of its
// own so the program's side runs its real event loop. It can pace the line at
// 9600 baud: the echo of a frame comes back one byte time per byte and the answer
// follows it on the wire.
#include "support/pty_pair.h"
#include "support/simulated_radio.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

namespace testing_support {

class PtyRadio {
public:
    explicit PtyRadio(SimulatedRadio& radio, bool paced = false);
    ~PtyRadio();

    bool ok() const { return pty_.ok(); }
    QString devicePath() const { return pty_.devicePath(); }
    // Runs `f` on the radio while the serving thread keeps off it.
    void withRadio(const std::function<void(SimulatedRadio&)>& f);
    // Bytes the program sent and bytes the radio answered (echo not counted).
    int64_t bytesFromProgram() const { return fromProgram_; }
    // True when the radio has taken exactly `sent` bytes from the program, has finished
    // with them, and everything it wrote back, echo included, adds up to `received`: then
    // nothing more is on the way until the program sends again.
    bool settled(int64_t sent, int64_t received);
    int64_t answerBytes();
    // Time on the wire of those bytes at 9600 baud, 10 bits a byte.
    std::chrono::duration<double> wireTime();

private:
    void serve();
    void send(const QByteArray& bytes, std::chrono::steady_clock::time_point due);

    SimulatedRadio& radio_;
    PtyPair pty_;
    bool paced_;
    std::mutex mutex_;      // the radio
    std::mutex lineMutex_;  // held from taking the program's bytes until the answer is out
    std::atomic<bool> stop_{false};
    std::atomic<int64_t> fromProgram_{0};
    int64_t toProgram_ = 0;
    std::chrono::steady_clock::time_point lineFree_{};
    std::thread thread_;
};

}  // namespace testing_support
