#pragma once
// The tool's exchange with the radio: a read fetches the information area 0x20-0xFF, a
// write reads the blocks it must keep, merges the window's values and writes eight blocks
// back. Only one exchange runs at a time; the port is open only while it does, and exactly
// one request is outstanding. An answer counts only for that request; anything else is
// dropped and the reply time-out ends the exchange.
#include "link/frames.h"
#include "platform/prompts.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {
class SerialPort;
}

namespace cfgtool {

struct SettingsTool;
struct SettingsData;
class SettingsImage;

struct SettingsLink {
    int16_t SettingsMode = 0;  // 0 idle, 1 read, 2 write
    int16_t ReadStep = 0;
    int16_t WriteStep = 0;
    int16_t SavedStep = 0;
    int16_t BlockAddress = 0x10;
    int EchoLength = 0;
    QByteArray ReplyBuffer;  // at most kReplyCapacity bytes since the last request
};

inline constexpr int kReplyCapacity = 101;
inline constexpr int kSettingsReplyMs = 500;
// A frame refused this often in a row ends the exchange as silence does.
inline constexpr int kMaxResends = 10;

// What the exchange reaches of the main window.
class SettingsHost {
public:
    virtual ~SettingsHost() = default;
    virtual void ShowByData() = 0;
    // The window's values into the record (may ask the band question).
    virtual void GetDataByShow() = 0;
    // Refills the port list; the number of its first port, 0 when there is none.
    virtual int16_t RefillComPortList() = 0;
    // The protection dialog: a new question and answer (true on OK), and the proof of
    // the radio's answer (true when proven or there is none).
    virtual bool NewProtectPassword() = 0;
    virtual bool SetProtectPassword() = 0;
};

class SettingsExchange {
public:
    SettingsExchange(SettingsTool& tool, SettingsHost& host);
    ~SettingsExchange();

    void Command1_Click();  // Read
    void Command2_Click();  // Write

    // Ends a running exchange without a word: the window is closing.
    void Stop();

private:
    void start(int16_t mode);
    bool OpenSettingsPort();
    void send(const radiolink::LinkFrame& frame);
    void SendFactoryHandshake();
    void SendReadFrame(int address);
    void SendWriteFrame(int address);
    void SendEndWord();
    void ReadNextSettingsBlock();
    void WriteNextSettingsBlock();
    void MSComm1_OnComm(const QByteArray& chunk);
    void NextSettingsStep();
    void runReadStep();
    void runWriteStep();
    void resend();
    void StoreReplyAt(const QByteArray& chunk, int address);
    void ReportModelTypeError();
    void FinishReadData();
    void FinishWriteData();
    void WaitTimer_Timer();
    void settleProtection();
    void end();
    // A message with only an OK button.
    void tell(const QString& text, platform::Icon icon = platform::Icon::None);
    int16_t& step();

    SettingsTool& tool_;
    SettingsHost& host_;
    enum class Awaiting { Nothing, Opening, Read, Acknowledgement };
    Awaiting awaiting_ = Awaiting::Nothing;
    radiolink::LinkFrame outstanding_;
    int readAddress_ = -1;
    int resends_ = 0;
    bool overflowed_ = false;
};

// Closes the port when it is open.
void CloseSettingsPort(platform::SerialPort& port);

// True when 0x20-0x2F hold a radio of this model; sets LayoutVersion and VersionText.
bool CheckModelType(const SettingsImage& image, SettingsData& data);
// "Model Type Error!" (or its Chinese), CR LF and the bytes 0x20-0x2F in hexadecimal.
QString ModelTypeErrorMessage(const SettingsImage& image, int16_t langIndex);
// The serial number after a write: its number part (all of a short one, the part after
// the first eight characters of a longer one) advanced by one when it is plain digits.
QString AdvancedSerialNumber(const QString& serial);

}  // namespace cfgtool
