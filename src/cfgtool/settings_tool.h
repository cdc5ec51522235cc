#pragma once
// The dealer settings tool's state for one run, and the services it works through.
// Production passes the host's services; tests pass doubles and a temporary folder.
#include "cfgtool/protect_state.h"
#include "cfgtool/settings_data.h"
#include "cfgtool/settings_image.h"
#include "cfgtool/settings_link.h"
#include "platform/text_codec.h"

#include <QString>
#include <cstdint>

namespace platform {
class PortCatalogue;
class Prompts;
class SerialPort;
class SystemFacts;
}
namespace radiolink {
class ReplyTimer;
}

namespace cfgtool {

struct ToolServices {
    const platform::SystemFacts& facts;
    platform::Prompts& prompts;
    const platform::PortCatalogue& ports;
    platform::SerialPort& MSComm1;
    radiolink::ReplyTimer& WaitTimer;  // the exchange's reply time-out
};

struct SettingsTool {
    // The codec follows the system's default locale, as the main program's does.
    SettingsTool(QString programDir, ToolServices services);

    QString ProgramDir;  // the program's folder, where mysetup.ini lies
    ToolServices Services;
    platform::TextCodec Codec;

    SettingsImage Image;
    SettingsData Data;
    ProtectState Protect;
    SettingsLink Link;

    int16_t LangIndex = 1;    // 1 English, 2 Chinese
    int16_t PortNumber = 0;   // n of the chosen port "COM<n>"; 0 none
    int16_t IsWindows60 = 0;  // 1 on Windows 6.0: fixed port list, no re-scan
};

}  // namespace cfgtool
