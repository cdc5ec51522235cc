#pragma once
// The versions this program can handle and the hand-over to an older program version.
//
// Program versions are installed side by side, each in a folder named after its version
// below one common folder. "Version.ini" in that common folder lists, per program
// version, the data versions (of data files and of radios) it handles. This program is
// program version "V200" and writes data version "V200".
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace platform {
class Prompts;
class Processes;
}  // namespace platform

namespace config {

struct AppState;
struct UiLanguage;

inline constexpr char kProgramVersion[] = "V200";
inline constexpr char kProgramModelCode[] = "319KEN";

struct VersionTable {
    QString CurrentVersion;
    int16_t SoftVersionCount = 0;
    QStringList SoftVersions;
    int16_t FirmVersionCount = 0;
    // Element 2j is the program version of pair j, element 2j + 1 the data version it handles.
    QStringList FirmPairs;
};

// The common folder of all program versions: the program folder cut before its last
// path separator (kept whole when that separator is its first character).
QString CommonFolderOf(const QString& programDir);

// Reads "Version.ini" from `path`. A missing file, or a count that is missing, not a
// number or outside 1..32767, gives the built-in table that accepts only ("V200", "V200")
// so that the program always starts.
VersionTable ReadVersionTable(const QString& path);

// Start-up: Version of the current data := "V200", then the table from "Version.ini" in
// the common folder of the program folder.
void LoadVersionInfo(AppState& state);

// The table of the built-in fallback.
VersionTable BuiltInVersionTable();

// True when some pair j lists (programVersion, dataVersion); exact comparison.
bool IsVersionPair(const VersionTable& table, const QString& programVersion,
                   const QString& dataVersion);

// The program version of the first pair that handles `dataVersion`; "" when none does.
QString OlderProgramVersion(const VersionTable& table, const QString& dataVersion);

// "V200" shown as "V2.00": the first two characters, ".", the last two.
QString VersionDisplayText(const QString& version);

// The question asked before handing over: the text of language key 9062, then the data
// version's line (CR LF, the label of key 9060 for a radio (kind 0) or of key 9064 for a
// data file (kind 1), a space, the version; any other kind gives the version alone), then
// CR LF, the label of key 9061, a space and this program's version.
QString VersionMessage(const UiLanguage& language, const QString& programVersion,
                       const QString& dataVersion, int kind);

// The executable name of this program without folder or extension ("ZT319KE").
QString OwnExecutableName();

// Where the older program for `olderVersion` lies: common folder / version / executable.
QString OlderProgramPath(const QString& programDir, const QString& olderVersion,
                         const QString& executableName = OwnExecutableName());

enum class HandOver {
    NoneListed,    // key 9063 was shown; the caller goes on as after No
    NotInstalled,  // there is no older program where it belongs; that was shown with the path
    StartFailed,   // the older program is there but could not be started; a file error was shown
    Started,       // the older program runs and this process has been ended
};

// Starts the older program that handles `dataVersion` and ends this program with exit
// code 0 (no shutdown steps). `closeCommPort` closes the serial port first when the
// caller holds it open. Returns only where the process double lets exitProcess return,
// or when nothing could be started.
HandOver RunOlderProgram(const VersionTable& table, const UiLanguage& language,
                         platform::Prompts& prompts, platform::Processes& processes,
                         const QString& dataVersion,
                         const std::function<void()>& closeCommPort = {});

// The display name of a model code: "ZT319KE" for "319KEN" (cut at its NUL, trailing
// spaces removed), otherwise the cut code itself.
QString ProgramNameOf(const QString& modelCode);

// "V" followed by three characters that read as a number, after cutting at the NUL and
// removing trailing spaces; exactly four characters.
bool IsVersionText(const QString& text);

}  // namespace config
