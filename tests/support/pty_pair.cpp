/*
 * Opens a raw pseudo-terminal pair at 9600 baud with a non-blocking master side. It reads the
 * device side's termios back to report stop bits and flow control.
 */
#include "support/pty_pair.h"

#include <pty.h>
#include <termios.h>
#include <unistd.h>
#include <fcntl.h>

namespace testing_support {

PtyPair::PtyPair() {
    termios tio{};
    cfmakeraw(&tio);
    cfsetspeed(&tio, B9600);
    // A serial device's own control characters: with XON/XOFF on, these bytes would be
    // taken out of the data.
    tio.c_cc[VSTART] = 0x11;
    tio.c_cc[VSTOP] = 0x13;
    char name[256] = {};
    // On failure both handles become -1, so ok() is false and the destructor closes nothing.
    if (openpty(&master_, &slave_, name, &tio, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    // A write to the master fails with EAGAIN instead of blocking when the terminal is full.
    // PtyRadio::send depends on this.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    path_ = QString::fromLocal8Bit(name);
}

PtyPair::~PtyPair() {
    if (master_ >= 0)
        ::close(master_);
    if (slave_ >= 0)
        ::close(slave_);
}

int PtyPair::stopBits() const {
    termios tio{};
    // When the settings cannot be read, this reports 1 stop bit.
    return tcgetattr(slave_, &tio) == 0 && (tio.c_cflag & CSTOPB) ? 2 : 1;
}

int PtyPair::handshaking() const {
    termios tio{};
    if (tcgetattr(slave_, &tio) != 0)
        return 0;
    const bool hardware = tio.c_cflag & CRTSCTS;
    const bool software = tio.c_iflag & (IXON | IXOFF);
    // Hardware plus software flow control gives 3, hardware alone 2, software alone 1, and neither
    // 0.
    return hardware ? (software ? 3 : 2) : (software ? 1 : 0);
}

void PtyPair::setXonXoff() {
    termios tio{};
    if (tcgetattr(slave_, &tio) == 0) {
        tio.c_iflag |= IXON | IXOFF;
        tcsetattr(slave_, TCSANOW, &tio);
    }
}

}  // namespace testing_support
