/*
 * Starts programs detached in their own folder, and ends this process at once after flushing C
 * output streams.
 */
#include "platform/processes.h"

#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <cstdlib>

namespace platform {

bool HostProcesses::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments, QFileInfo(program).absolutePath());
}

void HostProcesses::exitProcess(int exitCode) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

}  // namespace platform
