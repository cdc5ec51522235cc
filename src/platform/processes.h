#pragma once
// Starting another program and ending this one.
#include <QString>
#include <QStringList>

namespace platform {

class Processes {
public:
    virtual ~Processes() = default;
    // Starts the program detached from this one; false when it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments = {}) = 0;
    // Ends this process at once, without the normal shutdown (a test double only records it).
    virtual void exitProcess(int exitCode) = 0;
};

class HostProcesses : public Processes {
public:
    bool startDetached(const QString& program, const QStringList& arguments = {}) override;
    [[noreturn]] void exitProcess(int exitCode) override;
};

}  // namespace platform
