#pragma once
// The message of a file that could not be read or written: the built-in "file error."
// text followed by the file's path on a line of its own, so the user sees which file,
// and where the cause is known, a third line saying which file of the document failed
// and why.
#include <QFileDevice>
#include <QString>

namespace platform {
class Prompts;
}

namespace config {

struct UiLanguage;

// The two files of a document: the data file and the channel file beside it.
enum class DocumentFile { Data, Channel };

// Why a file of the document could not be read or written.
enum class FileFault {
    Missing,            // there is no such file
    NotAFile,           // a folder stands where the file should be
    NoReadPermission,   // the user may not read it
    Unreadable,         // the system could not read it
    TooShort,           // it ends before the records it must hold
    Damaged,            // its channel count is outside 0..758
    NoWritePermission,  // the file exists and the user may not change it
    FolderMissing,      // the folder to write into does not exist
    FolderReadOnly,     // the folder to write into may not be changed
    DiskFull,           // the disk has no room left
    Unwritable,         // the system could not write it
    NoChannelFileName,  // the data file's name leaves its channel file no name of its own
};

struct FileProblem {
    DocumentFile file;
    FileFault fault;
};

// Why reading `path` failed, told from what the file system shows now.
FileFault ReadFault(const QString& path);

// Why writing `path` failed: `error` is what the failed file operation reported (a
// write that ran out of room reports a resource error), the rest is told from what the
// file system shows now.
FileFault WriteFault(const QString& path, QFileDevice::FileError error);

// The line that names the file of the document and the cause, in the interface language.
QString FileFaultText(const UiLanguage& language, FileProblem problem);

QString FileErrorText(const UiLanguage& language, const QString& path);
// FileErrorText followed by FileFaultText on the next line.
QString FileErrorText(const UiLanguage& language, const QString& path, FileProblem problem);

// Show the matching FileErrorText with an OK button and the exclamation icon.
void ShowFileError(platform::Prompts& prompts, const UiLanguage& language, const QString& path);
void ShowFileError(platform::Prompts& prompts, const UiLanguage& language, const QString& path,
                   FileProblem problem);

}  // namespace config
