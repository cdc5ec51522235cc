/*
 * Drives the serial exchange that reads or writes the radio's information area as a step machine
 * run by callbacks. A button calls start with mode 1 (read) or 2 (write), which opens the port and
 * sends the opening handshake. Each reply reaching MSComm1_OnComm is matched against the
 * outstanding request; when it fits, NextSettingsStep runs the mode's step switch, which sends the
 * next request. The step counters and block address live in the tool's SettingsLink, while the
 * awaited reply kind, the last frame and the resend count live here. end() resets that state and
 * closes the port.
 */
#include "cfgtool/settings_link.h"

#include "cfgtool/settings_tool.h"
#include "cfgtool/tool_texts.h"
#include "config/code_text.h"
#include "link/reply_timer.h"
#include "platform/port_catalogue.h"
#include "platform/prompts.h"
#include "platform/serial_port.h"

namespace cfgtool {
namespace {

// Bytes per read or write request; block addresses step by 0x10 to match.
constexpr int kBlock = 16;

// Steps shared by reads and writes.
constexpr int16_t kFinishStep = 69;
// Once the end word is acknowledged, this step makes the switch report a wrong model instead of
// finishing.
constexpr int16_t kModelError = 70;

// The raw bytes of an identification text: at most `width`, up to the first 00 or FF.
QByteArray idText(const SettingsImage& image, int address, int width) {
    QByteArray text;
    for (int i = 0; i < width; ++i) {
        // Reads through SettingsImage::at, so addresses past 0xFF read as 0 and end the text.
        const uint8_t b = image.at(address + i);
        if (b == 0x00 || b == 0xFF)
            break;
        text.append(static_cast<char>(b));
    }
    return text;
}

bool isPlainDigits(const QString& text) {
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The digits of `number` advanced by one, at least eight of them.
QString nextNumber(const QString& number) {
    // Examples: "00000123" gives "00000124"; "99999999" gives "100000000", which is longer than
    // eight.
    return QString::number(number.toULongLong() + 1).rightJustified(8, u'0');
}

}  // namespace

void CloseSettingsPort(platform::SerialPort& port) {
    if (port.isOpen())
        port.close();
}

bool CheckModelType(const SettingsImage& image, SettingsData& data) {
    // On a match it also sets the record's layout and version text, so later band reads use the
    // matching address.
    const auto pass = [&data](int16_t layout) {
        data.LayoutVersion = layout;
        data.VersionText = layout == 1 ? QStringLiteral("V1.00") : QStringLiteral("V2.00");
        return true;
    };
    // Layout 1 carries "WM319KE" from 0x21; layout 2 carries "319KEN" from 0x26.
    if (idText(image, 0x21, 7) == "WM319KE")
        return pass(1);
    const QByteArray code = idText(image, 0x26, 6);
    if (code == "319KEN")
        return pass(2);
    // The code may stop early at 0x29 (a band byte 00); its last two letters still tell.
    if (code.startsWith("319") && image.at(0x2A) == 'E' && image.at(0x2B) == 'N')
        return pass(2);
    // A failed check leaves the record's layout and version as they were.
    return false;
}

QString ModelTypeErrorMessage(const SettingsImage& image, int16_t langIndex) {
    QString text = ModelTypeErrorText.text(langIndex) + QStringLiteral("\r\n");
    // The sixteen bytes 0x20 to 0x2F are appended through ByteToHex2, so the message shows the
    // identification bytes that failed.
    for (int address = 0x20; address <= 0x2F; ++address)
        text += config::ByteToHex2(image.at(address));
    return text;
}

QString AdvancedSerialNumber(const QString& serial) {
    QString s = config::CutAtNul(serial);
    // Only a run of plain digits advances: past eight characters it is the part after the first
    // eight, otherwise the whole text. For example, "1234" becomes "00001235", and "AB1234567"
    // becomes "AB123456" + "00000008". Non-digit texts stay as they are, and the result is cut to
    // 16.
    if (s.size() > 8) {
        const QString rest = s.mid(8);
        if (isPlainDigits(rest))
            s = s.left(8) + nextNumber(rest);
    } else if (isPlainDigits(s)) {
        s = nextNumber(s);
    }
    return s.left(16);
}

SettingsExchange::SettingsExchange(SettingsTool& tool, SettingsHost& host)
    : tool_(tool), host_(host) {
    // Both handlers capture `this`; the destructor clears them again, so they do not outlive the
    // exchange.
    tool_.Services.MSComm1.setReceiveHandler([this](const QByteArray& chunk) { MSComm1_OnComm(chunk); });
    tool_.Services.WaitTimer.setTickHandler([this] { WaitTimer_Timer(); });
}

SettingsExchange::~SettingsExchange() {
    tool_.Services.MSComm1.setReceiveHandler({});
    tool_.Services.WaitTimer.setTickHandler({});
}

void SettingsExchange::tell(const QString& text, platform::Icon icon) {
    tool_.Services.prompts.messageBox(text, kToolTitle.toString(), platform::Buttons::Ok, icon);
}

void SettingsExchange::Stop() { end(); }

void SettingsExchange::Command1_Click() { start(1); }
void SettingsExchange::Command2_Click() { start(2); }

void SettingsExchange::start(int16_t mode) {
    SettingsLink& link = tool_.Link;
    // Port 0 means none is chosen: the list is refilled and its choice kept, but this press only
    // shows the message.
    if (tool_.PortNumber == 0) {
        tool_.PortNumber = host_.RefillComPortList();
        tell(kNoComPortText.toString());
        return;
    }
    // A press during an exchange starts over: the old request no longer counts.
    tool_.Services.WaitTimer.stop();
    awaiting_ = Awaiting::Nothing;
    resends_ = 0;
    link.SettingsMode = mode;
    // step() follows SettingsMode, so the mode must be set before this line zeroes that mode's
    // counter.
    step() = 0;
    if (!OpenSettingsPort()) {
        // Mode 0 makes later bytes and time-outs do nothing after this failed start.
        link.SettingsMode = 0;
        return;
    }
    // 0x10 sits one block before the area, so the first +0x10 in ReadNextSettingsBlock asks for
    // 0x20.
    link.BlockAddress = 0x10;
    SendFactoryHandshake();
    // Set after sending; the opening's answer then runs step 1 of the chosen mode.
    step() = 1;
}

bool SettingsExchange::OpenSettingsPort() {
    platform::SerialPort& port = tool_.Services.MSComm1;
    CloseSettingsPort(port);
    const std::optional<QString> path = platform::DevicePathOf(tool_.Services.ports, tool_.PortNumber);
    if (path && port.open(*path, QStringLiteral("9600,N,8,1"), platform::HandshakeNone)) {
        port.setReceiveThreshold(1);
        return true;
    }
    tell(kCannotOpenPortText.toString(), platform::Icon::Critical);
    return false;
}

void SettingsExchange::send(const radiolink::LinkFrame& frame) {
    SettingsLink& link = tool_.Link;
    platform::SerialPort& port = tool_.Services.MSComm1;
    // The frame is kept for resend(), and the buffer, overflow flag and port buffers are cleared
    // so the new reply is judged on its own.
    outstanding_ = frame;
    link.EchoLength = frame.echoLength();
    link.ReplyBuffer.clear();
    overflowed_ = false;
    port.clearBuffers();
    port.setReceiveThreshold(frame.threshold);
    port.write(frame.bytes);
    // Every request arms the reply timer; NextSettingsStep or resend stops it, and its expiry ends
    // the exchange with the communication error.
    tool_.Services.WaitTimer.start(kSettingsReplyMs);
}

void SettingsExchange::SendFactoryHandshake() {
    awaiting_ = Awaiting::Opening;
    // Its answer is collected byte by byte, so a refusal (echo and 0A) is seen as well.
    radiolink::LinkFrame frame = radiolink::FactoryOpeningFrame();
    frame.threshold = 1;
    send(frame);
}

void SettingsExchange::SendReadFrame(int address) {
    awaiting_ = Awaiting::Read;
    readAddress_ = address;
    send(radiolink::ReadRequestFrame(address, kBlock));
}

void SettingsExchange::SendWriteFrame(int address) {
    // The block goes out as the image holds it when sent, so the write steps put the record's
    // values into the image before the 0x20 and 0x60 writes.
    const QByteArray data = tool_.Image.bytes(address, kBlock);
    awaiting_ = Awaiting::Acknowledgement;
    send(radiolink::WriteFrame(
        address, std::span(reinterpret_cast<const uint8_t*>(data.constData()), data.size())));
}

void SettingsExchange::SendEndWord() {
    awaiting_ = Awaiting::Acknowledgement;
    send(radiolink::EndFrame());
}

void SettingsExchange::ReadNextSettingsBlock() {
    SettingsLink& link = tool_.Link;
    // Read order: 0x20, 0x30 and so on up to 0xF0. After 0xF0 the address becomes 0x100, which is
    // past the area, so step 69 and the end word follow.
    link.BlockAddress += 0x10;
    if (link.BlockAddress > 0xF0) {
        link.ReadStep = kFinishStep;
        SendEndWord();
    } else {
        SendReadFrame(link.BlockAddress);
    }
}

void SettingsExchange::WriteNextSettingsBlock() {
    SettingsLink& link = tool_.Link;
    int next = link.BlockAddress + 0x10;
    // Skips 0x30 to 0x50, 0x70, and 0xC0 to 0xD0: after 0x20 comes 0x60, then 0x80, 0x90, 0xA0,
    // 0xB0, 0xE0, 0xF0, then the end word.
    if (link.BlockAddress == 0x20)
        next = 0x60;
    else if (link.BlockAddress == 0x60)
        next = 0x80;
    else if (link.BlockAddress == 0xB0)
        next = 0xE0;
    link.BlockAddress = static_cast<int16_t>(next);
    if (next > 0xF0) {
        link.WriteStep = kFinishStep;
        SendEndWord();
    } else {
        SendWriteFrame(next);
    }
}

void SettingsExchange::MSComm1_OnComm(const QByteArray& chunk) {
    SettingsLink& link = tool_.Link;
    // Nothing outstanding (idle, or a step shows a window): the bytes answer nothing.
    if (link.SettingsMode == 0 || awaiting_ == Awaiting::Nothing || overflowed_)
        return;
    // Once overflowed, further bytes are dropped until the next send clears the flag or the timer
    // expires.
    if (link.ReplyBuffer.size() + chunk.size() > kReplyCapacity) {
        overflowed_ = true;  // no answer is this long: wait for the time-out
        return;
    }
    link.ReplyBuffer.append(chunk);

    const int echo = link.EchoLength;
    // The answers are tested on every byte since the request: the opening word's answer
    // comes byte by byte, the others at their threshold in one piece.
    const QByteArray& reply = link.ReplyBuffer;
    // Only the opening's answer is matched by its ending, "WM" and 0x06; the tests that follow use
    // the echo length.
    if (awaiting_ == Awaiting::Opening && reply.endsWith(QByteArrayLiteral("WM\x06"))) {
        NextSettingsStep();
    } else if (radiolink::IsAck(reply, echo)) {
        NextSettingsStep();
    } else if (radiolink::IsResendRequest(reply, echo)) {
        // A resend request repeats the same frame rather than moving on.
        resend();
    } else if (awaiting_ == Awaiting::Read &&
               radiolink::IsReadReply(reply, echo, readAddress_, kBlock)) {
        // Stored at the address this request named, readAddress_.
        StoreReplyAt(reply, readAddress_);
        NextSettingsStep();
    }
}

void SettingsExchange::resend() {
    tool_.Services.WaitTimer.stop();
    // Reaching kMaxResends is handled as a time-out: end() and the communication error.
    if (++resends_ >= kMaxResends) {
        WaitTimer_Timer();
        return;
    }
    // awaiting_ is kept across the resend so the repeated frame's reply is judged as the first
    // would have been.
    const Awaiting awaiting = awaiting_;
    send(outstanding_);
    awaiting_ = awaiting;
}

void SettingsExchange::StoreReplyAt(const QByteArray& chunk, int address) {
    const int echo = tool_.Link.EchoLength;
    // The block's 16 data bytes start after the echo and four more bytes; an echo of 4 puts them
    // at offset 8.
    tool_.Image.store(address, QByteArrayView(chunk).sliced(echo + 4, kBlock));
    // A read decodes the whole area at its end; a write's reads take what its steps need.
    if (tool_.Link.SettingsMode != 2)
        return;
    ProtectState& protect = tool_.Protect;
    const platform::TextCodec& codec = tool_.Codec;
    switch (address) {
    // The 0x20 block holds both band addresses, 0x29 and 0x2D.
    case 0x20:
        tool_.Data.Band = tool_.Image.at(BandAddress(tool_.Data));
        break;
    case 0x60:
        // The flags derived here from the radio's bytes feed IsNewProtectNeeded at write step 5.
        protect.RadioPassword = ReadImageText(tool_.Image, codec, 0x6C, 4);
        protect.HasPassword = !config::CutAtNul(protect.RadioPassword).isEmpty();
        break;
    case 0xE0:
        protect.RadioQuestion = ReadImageText(tool_.Image, codec, 0xE0, 16);
        break;
    case 0xF0:
        protect.RadioAnswer = ReadImageText(tool_.Image, codec, 0xF0, 8);
        protect.HasAnswer = !config::CutAtNul(protect.RadioAnswer).isEmpty();
        break;
    }
}

int16_t& SettingsExchange::step() {
    // Returns a reference, so assigning through it sets the current mode's counter; in mode 0 it
    // is ReadStep.
    return tool_.Link.SettingsMode == 2 ? tool_.Link.WriteStep : tool_.Link.ReadStep;
}

void SettingsExchange::NextSettingsStep() {
    tool_.Services.WaitTimer.stop();
    // Cleared before the step runs, so while a step shows a window no stray reply is acted on
    // until it sends again.
    awaiting_ = Awaiting::Nothing;
    resends_ = 0;
    SettingsLink& link = tool_.Link;
    if (link.SettingsMode == 1)
        runReadStep();
    else if (link.SettingsMode == 2)
        runWriteStep();
}

void SettingsExchange::runReadStep() {
    SettingsLink& link = tool_.Link;
    link.SavedStep = link.ReadStep;
    switch (link.ReadStep) {
    // Step 1 answers the opening and asks for 0x20, and step 2 asks for 0x30. The model is checked
    // at step 3, once both blocks are in the image.
    case 1:
    case 2:
        link.ReadStep = static_cast<int16_t>(link.ReadStep + 1);
        ReadNextSettingsBlock();
        break;
    case 3:
        if (CheckModelType(tool_.Image, tool_.Data)) {
            link.ReadStep = 4;
            ReadNextSettingsBlock();
        } else {
            link.ReadStep = kModelError;
            SendEndWord();
        }
        break;
    case 4:
        // Step 4 repeats for 0x40 up to 0xF0, after which ReadNextSettingsBlock moves to step 69
        // and the end word.
        ReadNextSettingsBlock();
        break;
    case kFinishStep:
        FinishReadData();
        break;
    case kModelError:
        ReportModelTypeError();
        break;
    }
}

void SettingsExchange::runWriteStep() {
    SettingsLink& link = tool_.Link;
    link.SavedStep = link.WriteStep;
    switch (link.WriteStep) {
    case 1:
        // The step numbers are labels, not a count; a write runs 1, 3, 41, 4, 91, 92, 5, 6, 7,
        // then 69.
        link.WriteStep = 3;
        SendReadFrame(0x20);
        break;
    case 3:
        if (CheckModelType(tool_.Image, tool_.Data)) {
            link.WriteStep = 41;
            SendReadFrame(0x30);
        } else {
            link.WriteStep = kModelError;
            SendEndWord();
        }
        break;
    case 41:
        link.WriteStep = 4;
        // The band is taken from the image at the address of the layout that CheckModelType just
        // set.
        tool_.Data.Band = tool_.Image.at(BandAddress(tool_.Data));
        // The window's values go into the image so the 0x20 block written next carries the band
        // and the 0x2E and 0x2F bits.
        host_.GetDataByShow();
        SetImageByData(tool_.Image, tool_.Codec, tool_.Data);
        SendWriteFrame(0x20);
        break;
    case 4:
        link.WriteStep = 91;
        // The password, question and answer blocks are read so StoreReplyAt fills the protection
        // state before step 5.
        SendReadFrame(0x60);
        break;
    case 91:
        link.WriteStep = 92;
        SendReadFrame(0xE0);
        break;
    case 92:
        link.WriteStep = 5;
        SendReadFrame(0xF0);
        break;
    case 5:
        link.WriteStep = 6;
        // The window is read again after the protection reads. SetImageByData then puts the
        // record's password and dealer texts back, and settleProtection sets the password,
        // question and answer last.
        host_.GetDataByShow();
        SetImageByData(tool_.Image, tool_.Codec, tool_.Data);
        settleProtection();
        SendWriteFrame(0x60);
        break;
    case 6:
    case 7:
        // Steps 6 and 7 each send the next block from WriteNextSettingsBlock until it moves to
        // step 69.
        link.WriteStep = 7;
        WriteNextSettingsBlock();
        break;
    case kFinishStep:
        FinishWriteData();
        break;
    case kModelError:
        ReportModelTypeError();
        break;
    }
}

void SettingsExchange::settleProtection() {
    ProtectState& protect = tool_.Protect;
    // The proof runs inside IsNewProtectNeeded only when the radio holds an answer.
    const bool askNew = IsNewProtectNeeded(protect, tool_.Data,
                                           [this] { return host_.SetProtectPassword(); });
    // Cancel keeps the radio's question and answer; the new password goes all the same.
    if (askNew && host_.NewProtectPassword()) {
        // Accepted new texts replace the radio's copies, which SetImageByProtect writes; after a
        // cancel, the texts read from the radio are written back.
        protect.RadioQuestion = protect.EnteredQuestion;
        protect.RadioAnswer = protect.EnteredAnswer;
    }
    // Runs on every path here, so the password and both protection texts are in the image before
    // block 0x60 is sent.
    SetImageByProtect(tool_.Image, tool_.Codec, tool_.Data, protect);
}

void SettingsExchange::end() {
    tool_.Services.WaitTimer.stop();
    awaiting_ = Awaiting::Nothing;
    resends_ = 0;
    // Mode 0 makes later bytes and ticks do nothing; the step counters are left as they are.
    tool_.Link.SettingsMode = 0;
    // Back to 0x10 so the next read's first block is 0x20.
    tool_.Link.BlockAddress = 0x10;
    CloseSettingsPort(tool_.Services.MSComm1);
}

void SettingsExchange::ReportModelTypeError() {
    // end() comes first, so the port is closed and the timer stopped while the message is shown.
    end();
    tell(ModelTypeErrorMessage(tool_.Image, tool_.LangIndex));
}

void SettingsExchange::FinishReadData() {
    end();
    // The whole image is decoded only now, after every block was stored.
    GetDataByImage(tool_.Image, tool_.Codec, tool_.Data, tool_.Protect);
    host_.ShowByData();
    tell(kReadCompleteText.toString());
}

void SettingsExchange::FinishWriteData() {
    end();
    // The shown serial number advances, for example "00000041" to "00000042", fixed back to 16
    // with its NUL; no block is sent after it here.
    tool_.Data.SerialNumber = FixedWidth(AdvancedSerialNumber(tool_.Data.SerialNumber), 16, true);
    host_.ShowByData();
    tell(kWriteCompleteText.toString());
}

void SettingsExchange::WaitTimer_Timer() {
    // Taken before end() clears the mode, so a tick after the exchange has ended shows nothing.
    const bool running = tool_.Link.SettingsMode != 0;
    end();
    if (running)
        tell(kCommunicationErrorText.toString());
}

}  // namespace cfgtool
