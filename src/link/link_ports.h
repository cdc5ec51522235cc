#pragma once
// What the link needs of the windows around it, so that the exchange itself stays free
// of widgets: the progress window while it is shown and the password prompt; and what it
// tells them when an exchange has ended.
#include "link/link_session.h"

#include <QString>
#include <cstdint>

namespace radiolink {

// How an exchange ended. The link reports it once, after it has closed the progress
// window and the port and gone idle; what the data and the user are told is the caller's.
enum class ExchangeOutcome {
    // Read: the image is decoded into the data (and the band is the radio's). Information
    // read: the information area is decoded into the radio information. Write: the radio
    // took every block.
    Done,
    Failed,      // the radio, the line or a check of the radio refused it
    Cancelled,   // the user stopped it: Cancel in the progress window or at a question
    HandedOver,  // the user chose the older program version for this radio
};

struct ExchangeReport {
    OperationMode mode;  // ModeRead, ModeWrite or ModeInfo
    ExchangeOutcome outcome;
    friend bool operator==(const ExchangeReport&, const ExchangeReport&) = default;
};

// The progress window as the exchange drives it.
class ProgressView {
public:
    virtual ~ProgressView() = default;
    virtual void SetProgressValue(int32_t value) = 0;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString& caption) = 0;
    virtual void setCancelVisible(bool visible) = 0;
    // Closes the window, which ends the modal run of the command that showed it.
    virtual void unload() = 0;
};

// Asks for the programming password; sets LastPassWord and PassWordEntered.
class PassWordPrompt {
public:
    virtual ~PassWordPrompt() = default;
    virtual void ask(LinkSession& session) = 0;
};

}  // namespace radiolink
