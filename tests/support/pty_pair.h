#pragma once
// A pseudo-terminal pair for tests: the program opens the device path like any serial
// port, the test talks on the other side. The test keeps its own handle on the device
// side open, so the other side never sees a hang-up between the program's openings.
#include <QString>

namespace testing_support {

class PtyPair {
public:
    PtyPair();  // raw mode; check ok()
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    bool ok() const { return master_ >= 0; }
    int masterFd() const { return master_; }
    QString devicePath() const { return path_; }
    // The device side's line settings as the program set them (stop bits 1 or 2, and
    // the flow control the line applies as a handshaking mode 0-3: software when XON or
    // XOFF is on).
    int stopBits() const;
    int handshaking() const;
    // Turns XON/XOFF on, as another program may have left the device.
    void setXonXoff();

private:
    int master_ = -1;
    int slave_ = -1;
    QString path_;
};

}  // namespace testing_support
