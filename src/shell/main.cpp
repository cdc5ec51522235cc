// ZT319KE entry point.
#include "platform/host_printer.h"
#include "platform/port_catalogue.h"
#include "platform/processes.h"
#include "platform/prompts.h"
#include "platform/qt_translations.h"
#include "platform/system_facts.h"
#include "platform/user_settings.h"
#include "shell/command_wiring.h"
#include "shell/frmMain.h"
#include "shell/shell_app.h"
#include "shell/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    platform::HostSystemFacts facts;
    platform::QtPrompts prompts;
    platform::QtUserSettings userSettings;
    platform::HostProcesses processes;
    platform::HostPortCatalogue ports(platform::DefaultPortBindingsFile());
    platform::HostPrinter printer;
    // The services are locals of main declared before app, which holds them by reference, so they
    // outlive it.
    shell::ShellApp app(QCoreApplication::applicationDirPath(),
                        {facts, prompts, userSettings, processes, ports, printer});
    // The lambda reads the language index only when called, so prompts follow later changes to
    // app.State->Language.
    prompts.setLanguageSource([&app] { return int{app.State->Language.LangIndex}; });
    if (!shell::StartUp(app))
        return shell::kStartupFailedExitCode;
    // Qt's own translations are chosen after StartUp succeeds, from the language index that
    // StartUp leaves.
    platform::UseQtTranslations(app.State->Language.LangIndex);

    shell::frmMain window(app, app.Commands);
    // Commands are connected before Form_Load, so the handlers exist when the window loads.
    shell::ConnectCommands(app, window);
    window.Form_Load();
    window.show();
    return application.exec();
}
