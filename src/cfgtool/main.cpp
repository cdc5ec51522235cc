// ZT319KECfg entry point: the dealer settings tool lives in its one window.
#include "cfgtool/FrmMain.h"
#include "cfgtool/settings_tool.h"
#include "link/reply_timer.h"
#include "platform/port_catalogue.h"
#include "platform/prompts.h"
#include "platform/qt_translations.h"
#include "platform/serial_port.h"
#include "platform/system_facts.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);

    platform::HostSystemFacts facts;
    platform::QtPrompts prompts;
    // Both programs number the ports alike.
    platform::HostPortCatalogue ports(platform::DefaultPortBindingsFile());
    platform::HostSerialPort MSComm1;
    radiolink::QtReplyTimer WaitTimer;
    cfgtool::SettingsTool tool(QCoreApplication::applicationDirPath(),
                               {facts, prompts, ports, MSComm1, WaitTimer});
    prompts.setLanguageSource([&tool] { return int{tool.LangIndex}; });

    cfgtool::FrmMain window(tool);  // takes the language from the system locale
    platform::UseQtTranslations(tool.LangIndex);
    window.show();
    return application.exec();
}
