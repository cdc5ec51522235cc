/*
 * Runs the program's start-up in a fixed order and fills the shared application state from the
 * version table, the system language, the model code and band 0. It then reads the settings file
 * and checks the language files, and reports a failure in the language already chosen. On failure
 * it returns false before the settings file is touched or the port is saved. After both checks it
 * copies and adjusts the serial-port settings, writes them back, sets every data block and
 * built-in text to its defaults, and loads the batch and feature flags. ShutDown writes the
 * feature flags back.
 */
#include "shell/startup.h"

#include "config/app_title.h"
#include "config/band_limits.h"
#include "config/message_tables.h"
#include "config/new_file_data.h"
#include "config/version_table.h"
#include "link/comm_settings.h"
#include "link/embedded_info.h"
#include "platform/port_catalogue.h"
#include "platform/profile_file.h"
#include "platform/prompts.h"
#include "platform/system_facts.h"
#include "shell/settings_files.h"
#include "shell/shell_app.h"

#include <clocale>

namespace shell {
namespace {

// %1 is the settings file's path; this text is used when the error names no key.
constexpr config::BilingualText kMySetupMissing{
    u"The settings file \"%1\" is missing or cannot be read.\r\n"
    u"Restore the file from the program's installation, then start the program again.",
    u"设置文件“%1”不存在或无法读取。\r\n请从程序的安装文件中恢复该文件，然后重新启动程序。"};
// %1 is the path and %2 the offending key; this text is used when the error carries a key.
constexpr config::BilingualText kMySetupBadKey{
    u"The settings file \"%1\" has no usable value for \"%2\": a whole number from "
    u"-32768 to 32767 is needed.\r\nCorrect the file, then start the program again.",
    u"设置文件“%1”中“%2”的值无效：需要 -32768 到 32767 之间的整数。\r\n"
    u"请修改该文件，然后重新启动程序。"};
// Built in: the language files are what is missing.
constexpr config::BilingualText kLanguageFileMissing{
    u"The language file \"%1\" is missing or cannot be read.\r\n"
    u"Restore the file from the program's installation, then start the program again.",
    u"语言文件“%1”不存在或无法读取。\r\n请从程序的安装文件中恢复该文件，然后重新启动程序。"};

// Tells why the program cannot start.
void ReportStartupError(ShellApp& app, const QString& text) {
    app.Services.prompts.messageBox(text, config::kAppTitle.toString(), platform::Buttons::Ok,
                                    platform::Icon::Exclamation);
}

// An empty key means the file itself could not be used, so the missing-file text is chosen. The
// language index comes from the state, so this needs SetLanguage to have run in StartUp first.
void ReportMySetupError(ShellApp& app, const QString& path, const MySetupError& error) {
    const int16_t lang = app.State->Language.LangIndex;
    ReportStartupError(app, error.key.isEmpty() ? kMySetupMissing.text(lang).arg(path)
                                                : kMySetupBadKey.text(lang).arg(path, error.key));
}

}  // namespace

// Only the LC_NUMERIC category is reset, so dates, collation and character classes keep the
// environment's locale. The call affects the whole process.
void UseDotDecimalSeparator() {
    // Qt sets the whole C locale from the environment; numbers stay in the C form.
    std::setlocale(LC_NUMERIC, "C");
}

bool StartUp(ShellApp& app) {
    config::AppState& state = *app.State;
    config::LoadVersionInfo(state);
    state.NoInitTemplate = 0;
    state.FactoryInitFlag = 0;
    // This runs before any file is read, so every number read or written afterwards uses the C
    // form.
    UseDotDecimalSeparator();

    const uint32_t systemLcid = app.Services.facts.systemDefaultLcid();
    // Only Simplified Chinese selects Chinese; every other system LCID gives English. The codec
    // still follows the system LCID's code page, whichever language was chosen.
    const bool chinese = systemLcid == platform::lcid::ChineseSimplified;
    config::SetLanguage(state.Language, chinese ? config::kLangChinese : config::kLangEnglish);
    app.Codec = platform::TextCodec(platform::CodePageForLcid(systemLcid));

    state.ModelCode = QLatin1String(config::kProgramModelCode);
    state.ModelDisplayName = config::ProgramNameOf(state.ModelCode);
    state.CurChannelSet = config::ChannelSet::Normal;
    state.CurBand = 0;
    // The range texts describe band 0, which matches CurBand set just above.
    config::SetRangeDescriptions(state.Ranges, state.CurBand);

    const QString setupPath = radiolink::MySetupFile(app.programDir());
    // The result holds either a MySetup or a MySetupError, and the error is handled first.
    const auto read = ReadMySetup(setupPath);
    if (const auto* error = std::get_if<MySetupError>(&read)) {
        ReportMySetupError(app, setupPath, *error);
        return false;
    }
    // This check comes before any write, so a missing language file also leaves the settings file
    // and the saved port untouched.
    if (const QString language = UnreadableLanguageFile(state.Language); !language.isEmpty()) {
        ReportStartupError(app, kLanguageFileMissing.text(state.Language.LangIndex).arg(language));
        return false;
    }
    // Cannot throw: the error alternative has already returned.
    const MySetup& setup = std::get<MySetup>(read);
    radiolink::PortSettings& port = app.Link.Port;
    // This is a first copy only; the port number is replaced below by the OS-dependent rule.
    port.CommPortNo = setup.comPort;
    port.CommHandshaking = setup.Handshaking;
    port.CommStopBits = setup.StopBit;
    state.FactoryFresFlag = setup.FactoryFres;

    // The rule is picked by OS version and checks the saved port number against the ports that
    // exist, returning the one to start with.
    port.CommPortNo = platform::ComPortRule(app.Services.facts.osVersion())
                          .startUpPort(port.CommPortNo, app.Services.ports);
    const QString section = QStringLiteral("language");
    // The first-run marker is cleared by writing "0" under the "language" section of the same
    // settings file, so the next start sees IsFirstRun false.
    if (setup.IsFirstRun)
        platform::WriteProfileString(setupPath, section, QStringLiteral("IsFirstRun"), QStringLiteral("0"));
    // The saved port is the adjusted one, not the value read from the file.
    radiolink::SaveCommPort(app.programDir(), port.CommPortNo);

    config::InitHyperRanges(state.Hyper);
    config::NewFileData(state);
    // The date values come from the system facts, and the codec is the one chosen from the system
    // LCID above.
    radiolink::InitEmbeddedInfo(app.Comm->Info, app.Services.facts.today(),
                                app.Services.facts.shortDate(), app.Codec);
    print::InitPrintText(app.PrintTexts);
    config::InitViewFlags(state.Views);

    channels::LoadBatchFlags(app.BatchItemFlags, app.programDir());
    // ShutDown saves these flags back to the same program directory.
    app.Link.Ident.FeatureFlags = LoadFeatureFlags(app.programDir());
    return true;
}

// Feature flags are the only state this writes.
void ShutDown(ShellApp& app) {
    SaveFeatureFlags(app.Link.Ident.FeatureFlags, app.programDir());
}

}  // namespace shell
