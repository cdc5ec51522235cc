/*
 * Serves a SimulatedRadio over the master side of a PtyPair on a thread of its own. The thread
 * starts only when the pair opened, and it polls for the program's bytes. It feeds them to the
 * radio under mutex_, together with whether the line's current settings let the radio hear. The
 * LineChunks that come back are written out at their delays. lineMutex_ is held from each read
 * until its answer is written, which is what settled() tests for.
 */
#include "support/pty_radio.h"

#include <poll.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;
// Ten bits at 9600 baud give 10^10 / 9600 ns, truncated to 1,041,666 ns, or about 1.04 ms per
// byte.
constexpr auto kByteTime = std::chrono::nanoseconds(1'000'000'000LL * 10 / 9600);

}  // namespace

PtyRadio::PtyRadio(SimulatedRadio& radio, bool paced) : radio_(radio), paced_(paced) {
    if (pty_.ok())
        thread_ = std::thread([this] { serve(); });
}

PtyRadio::~PtyRadio() {
    // The poll timeout of 20 ms bounds how long the thread takes to see the flag before the join
    // returns.
    stop_ = true;
    if (thread_.joinable())
        thread_.join();
}

void PtyRadio::withRadio(const std::function<void(SimulatedRadio&)>& f) {
    std::lock_guard lock(mutex_);
    f(radio_);
}

bool PtyRadio::settled(int64_t sent, int64_t received) {
    // The line is busy while the radio answers.
    std::unique_lock line(lineMutex_, std::try_to_lock);
    return line.owns_lock() && fromProgram_ == sent && toProgram_ == received;
}

int64_t PtyRadio::answerBytes() {
    std::lock_guard lock(mutex_);
    return radio_.answerBytes();
}

std::chrono::duration<double> PtyRadio::wireTime() {
    // Echo bytes are not counted, because only the program's bytes and the radio's answer bytes
    // are summed.
    return std::chrono::duration<double>(kByteTime * (bytesFromProgram() + answerBytes()));
}

void PtyRadio::send(const QByteArray& bytes, Clock::time_point due) {
    const int fd = pty_.masterFd();
    if (!paced_) {
        // When unpaced, the chunk waits until its due time and then goes out as fast as the
        // terminal takes it. The thread retries every 100 µs on EAGAIN and drops the rest of the
        // chunk on any other error.
        std::this_thread::sleep_until(due);
        for (qsizetype done = 0; done < bytes.size() && !stop_;) {
            const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
            if (n > 0) {
                done += n;
                toProgram_ += n;
            } else if (errno == EAGAIN)
                std::this_thread::sleep_for(std::chrono::microseconds(100));
            else
                return;
        }
        return;
    }
    // A byte arrives one byte time after the line was free for it; bytes already due
    // go out together.
    lineFree_ = std::max(lineFree_, due);
    qsizetype done = 0;
    while (done < bytes.size() && !stop_) {
        const Clock::time_point arrives = lineFree_ + kByteTime;
        std::this_thread::sleep_until(arrives);
        const auto late = Clock::now() - arrives;
        // After a late wake-up, the bytes already due go out together. For example, a wake-up 2.5
        // byte times late sends 1 + 2 = 3 bytes, capped by what is left.
        const qsizetype batch = std::min<qsizetype>(bytes.size() - done, 1 + late / kByteTime);
        const ssize_t n = ::write(fd, bytes.constData() + done, batch);
        if (n <= 0 && errno != EAGAIN)
            return;
        if (n > 0) {
            done += n;
            toProgram_ += n;
            // On EAGAIN lineFree_ does not advance, so the next sleep returns at once and the same
            // bytes are tried again.
            lineFree_ += kByteTime * n;
        }
    }
}

void PtyRadio::serve() {
    const int fd = pty_.masterFd();
    char buffer[512];
    while (!stop_) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0 || !(p.revents & POLLIN))
            continue;
        // Held through the read and every send below, so settled() stays false until the whole
        // answer is written.
        std::lock_guard line(lineMutex_);
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        const Clock::time_point arrived = Clock::now();
        fromProgram_ += n;
        std::vector<LineChunk> chunks;
        {
            std::lock_guard lock(mutex_);
            // Whether the radio hears is judged from the device side's stop bits and handshaking
            // at the moment the bytes are read.
            const bool heard = radio_.hears(pty_.handshaking(), pty_.stopBits());
            chunks = radio_.receive(QByteArray(buffer, static_cast<int>(n)), heard);
        }
        for (const LineChunk& chunk : chunks)
            send(chunk.bytes, arrived + std::chrono::milliseconds(chunk.delayMs));
    }
}

}  // namespace testing_support
