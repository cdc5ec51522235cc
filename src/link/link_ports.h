#pragma once
// What the link needs of the windows and tables around it, so that the exchange itself
// stays free of widgets: the progress window while it is shown, the password prompt,
// the version table, and what follows a finished information read.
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

// The version table of the installed program versions.
class VersionGate {
public:
    enum class HandOver {
        Started,      // the older program runs and this one has been ended
        NoneListed,   // no older program handles the version (its message was shown)
        StartFailed,  // the older program could not be started (nothing shown yet)
    };
    virtual ~VersionGate() = default;
    virtual bool IsVersionPair(const QString& program, const QString& data) const = 0;
    // The question before handing over; kind 0 names the version as the radio's.
    virtual QString VersionMessage(const QString& program, const QString& data, int kind) const = 0;
    virtual QString ProgramNameOf(const QString& modelCode) const = 0;
    virtual HandOver RunOlderProgram(const QString& dataVersion) = 0;
};

}  // namespace radiolink
