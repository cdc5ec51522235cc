/*
 * Reads the table of program and data versions from an ini file in the folder above the program
 * folder. When the file cannot give a usable table, a built-in one pairs this program's version
 * with itself. Look-ups walk the pairs two elements at a time and answer which program version
 * handles a data version. RunOlderProgram uses the first such version to build the older program's
 * path as common folder, version folder and this executable's name. It closes the serial port
 * through the caller's callback, starts that program detached and ends this process; a failure is
 * reported through the prompts and leaves this program running.
 */
#include "config/version_table.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/code_text.h"
#include "config/file_error.h"
#include "config/message_tables.h"
#include "config/ui_language.h"
#include "platform/numbers.h"
#include "platform/processes.h"
#include "platform/profile_file.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <limits>

namespace config {
namespace {

// A value as the program reads it: trimmed, cut at a NUL, at most 511 characters (the
// reading buffer holds 512 with its terminator).
QString ReadValue(const QString& path, const QString& section, const QString& key) {
    // CutAtNul runs before left(511), so a value holding a NUL keeps only what precedes it, even
    // when that is far shorter than the limit.
    return CutAtNul(platform::GetProfileString(path, section, key)).left(511);
}

// A count of 1 or more that fits 16 bits, or 0 for anything else.
int16_t ReadCount(const QString& path, const QString& key) {
    const QString text = ReadValue(path, QStringLiteral("Version"), key);
    // A text that does not read as a number, such as the empty value of a missing file or key,
    // gives 0, which ReadVersionTable takes as the signal to fall back.
    if (!platform::IsNumeric(text))
        return 0;
    const double value = platform::ToDouble(text);
    // The range is checked on the double before rounding: 0.6 is refused although it would round
    // to 1, 32767.4 is refused, and 2.5 passes and rounds half to even to 2.
    if (value < 1 || value > std::numeric_limits<int16_t>::max())
        return 0;
    return static_cast<int16_t>(platform::RoundHalfEven(value));
}

}  // namespace

QString CommonFolderOf(const QString& programDir) {
    // The later of the last '/' and the last '\' is taken, so mixed separators work; with neither,
    // both give -1 and the folder comes back whole. Example: "C:/Prog/Bin" gives "C:/Prog".
    const qsizetype slash = std::max(programDir.lastIndexOf(u'/'), programDir.lastIndexOf(u'\\'));
    return slash > 0 ? programDir.left(slash) : programDir;
}

VersionTable BuiltInVersionTable() {
    const QString v = QString::fromLatin1(kProgramVersion);
    VersionTable table;
    table.CurrentVersion = v;
    table.SoftVersionCount = 1;
    table.SoftVersions = {v};
    table.FirmVersionCount = 1;
    // One pair takes two elements, the program version first and the data version second, matching
    // the stride of 2 in the look-ups below.
    table.FirmPairs = {v, v};
    return table;
}

VersionTable ReadVersionTable(const QString& path) {
    VersionTable table;
    table.CurrentVersion = ReadValue(path, QStringLiteral("Version"), QStringLiteral("CurrentVersion"));
    table.SoftVersionCount = ReadCount(path, QStringLiteral("SoftVersionCount"));
    table.FirmVersionCount = ReadCount(path, QStringLiteral("FirmVersionCount"));
    // Either count being unusable discards the whole file, including the CurrentVersion already
    // read, in favour of the built-in table.
    if (table.SoftVersionCount < 1 || table.FirmVersionCount < 1)
        return BuiltInVersionTable();
    // Keys are numbered from 0: a count of 3 reads Version0, Version1 and Version2 of section
    // Soft. Each index appends one entry whatever was read, so the list always holds the counted
    // number.
    for (int i = 0; i < table.SoftVersionCount; ++i)
        table.SoftVersions.append(ReadValue(path, QStringLiteral("Soft"), QStringLiteral("Version%1").arg(i)));
    for (int j = 0; j < table.FirmVersionCount; ++j) {
        // The first and the last four characters; a shorter value gives overlapping parts.
        const QString pair = ReadValue(path, QStringLiteral("Firm"), QStringLiteral("Firm%1").arg(j));
        // Example: "V110V120" gives the pair ("V110", "V120"); a value of exactly four characters,
        // such as "V110", gives ("V110", "V110").
        table.FirmPairs.append(pair.left(4));
        table.FirmPairs.append(pair.right(4));
    }
    return table;
}

void LoadVersionInfo(AppState& state) {
    // The data version is set before the table is read, so it holds the program's own version even
    // when the ini file is missing.
    state.CurConfig.Version.assign(kProgramVersion);
    state.Versions = ReadVersionTable(CommonFolderOf(state.Language.ProgramDir) +
                                      QStringLiteral("/Version.ini"));
}

bool IsVersionPair(const VersionTable& table, const QString& programVersion,
                   const QString& dataVersion) {
    // j + 1 < size stops before an unpaired last element, so a list of odd length is never read
    // past its end.
    for (qsizetype j = 0; j + 1 < table.FirmPairs.size(); j += 2) {
        if (table.FirmPairs[j] == programVersion && table.FirmPairs[j + 1] == dataVersion)
            return true;
    }
    return false;
}

QString OlderProgramVersion(const VersionTable& table, const QString& dataVersion) {
    for (qsizetype j = 0; j + 1 < table.FirmPairs.size(); j += 2) {
        // Only the data half of each pair is compared, and the walk stops at the first match, so
        // file order decides between program versions that handle the same data version.
        if (table.FirmPairs[j + 1] == dataVersion)
            return table.FirmPairs[j];
    }
    return QString();
}

QString VersionDisplayText(const QString& version) {
    // A text shorter than four characters repeats characters: "V2" gives "V2.V2".
    return version.left(2) + u'.' + version.right(2);
}

QString VersionMessage(const UiLanguage& language, const QString& programVersion,
                       const QString& dataVersion, int kind) {
    const QString data = VersionDisplayText(dataVersion);
    QString dataLine;
    // kind only chooses the label of the data line; for any kind other than 0 and 1, the version
    // follows the 9062 text directly, with no line break before it.
    if (kind == 0)
        dataLine = QStringLiteral("\r\n") + Lang(language, 9060) + u' ' + data;
    else if (kind == 1)
        dataLine = QStringLiteral("\r\n") + Lang(language, 9064) + u' ' + data;
    else
        dataLine = data;
    const QString programLine =
        QStringLiteral("\r\n") + Lang(language, 9061) + u' ' + VersionDisplayText(programVersion);
    return Lang(language, 9062) + dataLine + programLine;
}

QString OwnExecutableName() {
    const QString path = QCoreApplication::applicationFilePath();
    // completeBaseName drops only the last extension, so "a.b.exe" gives "a.b"; an empty
    // application path gives the fixed name.
    return path.isEmpty() ? QStringLiteral("ZT319KE") : QFileInfo(path).completeBaseName();
}

QString OlderProgramPath(const QString& programDir, const QString& olderVersion,
                         const QString& executableName) {
    return CommonFolderOf(programDir) + u'/' + olderVersion + u'/' + executableName;
}

HandOver RunOlderProgram(const VersionTable& table, const UiLanguage& language,
                         platform::Prompts& prompts, platform::Processes& processes,
                         const QString& dataVersion, const std::function<void()>& closeCommPort) {
    const QString older = OlderProgramVersion(table, dataVersion);
    // An empty result means that no pair lists this data version; nothing is closed or started in
    // that case.
    if (older.isEmpty()) {
        prompts.messageBox(Lang(language, 9063), kAppTitle.toString(), platform::Buttons::Ok,
                           platform::Icon::None);
        return HandOver::NoneListed;
    }
    // The executable name defaults to this program's own, so the older program is looked for under
    // the same name in its version folder.
    const QString path = OlderProgramPath(language.ProgramDir, older);
    // The port is closed before the start is tried and stays closed when the start fails.
    if (closeCommPort)
        closeCommPort();
    if (!processes.startDetached(path)) {
        // This program goes on: the user still has the document that was open.
        if (!QFileInfo::exists(path)) {
            prompts.messageBox(MsgOlderProgramMissing.text(language.LangIndex)
                                   .arg(VersionDisplayText(dataVersion),
                                        QDir::toNativeSeparators(path)),
                               kAppTitle.toString(), platform::Buttons::Ok,
                               platform::Icon::Exclamation);
            return HandOver::NotInstalled;
        }
        ShowFileError(prompts, language, path);
        return HandOver::StartFailed;
    }
    processes.exitProcess(0);
    return HandOver::Started;
}

QString ProgramNameOf(const QString& modelCode) {
    const QString code = CutAtNul(modelCode);
    // Only an exact match of the cut code with kProgramModelCode is renamed; any other code, the
    // empty one included, is returned as cut.
    return code == QLatin1StringView(kProgramModelCode) ? QStringLiteral("ZT319KE") : code;
}

bool IsVersionText(const QString& text) {
    const QString t = CutAtNul(text);
    // Example: "V120" passes; "V12" and "V1200" fail on the size, and "VABC" fails IsNumeric.
    return t.size() == 4 && t.front() == u'V' && platform::IsNumeric(t.mid(1));
}

}  // namespace config
