/*
 * Works out why a file of the document could not be read or written, by looking at the file system
 * after the failure, and builds the message from bilingual text tables in the interface language.
 * ReadFault and WriteFault choose the cause. FileFaultText puts the kind of file into the fault
 * sentence. FileErrorText stacks the generic error line, the native path and optionally that fault
 * line, separated by CR LF. ShowFileError shows the result in an OK box titled with the program
 * title.
 */
#include "config/file_error.h"

#include "config/app_title.h"
#include "config/message_tables.h"
#include "config/ui_language.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFileInfo>

namespace config {
namespace {

const BilingualText& FaultSentence(FileFault fault) {
    switch (fault) {
    case FileFault::Missing: return MsgFileMissing;
    case FileFault::NotAFile: return MsgFileNotAFile;
    case FileFault::NoReadPermission: return MsgFileNoReadPermission;
    case FileFault::Unreadable: return MsgFileUnreadable;
    case FileFault::TooShort: return MsgFileTooShort;
    case FileFault::Damaged: return MsgFileDamaged;
    case FileFault::NoWritePermission: return MsgFileNoWritePermission;
    case FileFault::FolderMissing: return MsgFileFolderMissing;
    case FileFault::FolderReadOnly: return MsgFileFolderReadOnly;
    case FileFault::DiskFull: return MsgFileDiskFull;
    case FileFault::Unwritable: return MsgFileUnwritable;
    case FileFault::NoChannelFileName: return MsgFileNoChannelFileName;
    }
    // The switch names every enumerator; this return only serves a value outside the enum.
    return MsgFileUnreadable;
}

void Show(platform::Prompts& prompts, const QString& text) {
    prompts.messageBox(text, kAppTitle.toString(), platform::Buttons::Ok,
                       platform::Icon::Exclamation);
}

}  // namespace

FileFault ReadFault(const QString& path) {
    const QFileInfo file(path);
    // The checks go from the most basic outward, because a missing file also fails every later
    // test. When all of them pass, the failure is put down to the system and reported as
    // Unreadable.
    if (!file.exists())
        return FileFault::Missing;
    if (!file.isFile())
        return FileFault::NotAFile;
    if (!file.isReadable())
        return FileFault::NoReadPermission;
    return FileFault::Unreadable;
}

FileFault WriteFault(const QString& path, QFileDevice::FileError error) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // The folder is checked first, because without it every test of the file itself says nothing
    // useful.
    if (!folder.isDir())
        return FileFault::FolderMissing;
    if (file.exists() && !file.isFile())
        return FileFault::NotAFile;
    // Qt reports a write that found no room (ENOSPC) as a resource error.
    if (error == QFileDevice::ResourceError)
        return FileFault::DiskFull;
    // Rights are tested only after the disk-full case, so a full disk is reported even when
    // permissions also look wrong.
    if (file.exists() && !file.isWritable())
        return FileFault::NoWritePermission;
    // A save reads the file it replaces, to keep what lies past the records it writes.
    if (file.exists() && !file.isReadable())
        return FileFault::NoReadPermission;
    // The new content is written beside the file first, so the folder must take a file.
    if (!folder.isWritable())
        return FileFault::FolderReadOnly;
    return FileFault::Unwritable;
}

QString FileFaultText(const UiLanguage& language, FileProblem problem) {
    const int16_t lang = language.LangIndex;
    const BilingualText& file =
        problem.file == DocumentFile::Data ? MsgDataFileKind : MsgChannelFileKind;
    // The fault sentence takes the kind of file, data or channel, as its %1 argument.
    return FaultSentence(problem.fault).text(lang).arg(file.text(lang));
}

QString FileErrorText(const UiLanguage& language, const QString& path) {
    // toNativeSeparators shows the path the way the platform writes it, for example with
    // backslashes on Windows.
    return MsgFileError.text(language.LangIndex) + QStringLiteral("\r\n") +
           QDir::toNativeSeparators(path);
}

QString FileErrorText(const UiLanguage& language, const QString& path, FileProblem problem) {
    return FileErrorText(language, path) + QStringLiteral("\r\n") +
           FileFaultText(language, problem);
}

void ShowFileError(platform::Prompts& prompts, const UiLanguage& language, const QString& path) {
    Show(prompts, FileErrorText(language, path));
}

void ShowFileError(platform::Prompts& prompts, const UiLanguage& language, const QString& path,
                   FileProblem problem) {
    Show(prompts, FileErrorText(language, path, problem));
}

}  // namespace config
