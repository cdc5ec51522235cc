#pragma once
// What the link needs of the windows around it, so that the exchange itself stays free
// of widgets: the progress window while it is shown and the password prompt.
#include <QString>
#include <cstdint>

namespace radiolink {

struct LinkSession;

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
