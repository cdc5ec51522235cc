#pragma once
// The message of a file that could not be read or written: the built-in "file error."
// text followed by the file's path on a line of its own, so the user sees which file.
#include <QString>

namespace platform {
class Prompts;
}

namespace config {

struct UiLanguage;

QString FileErrorText(const UiLanguage& language, const QString& path);

// Shows FileErrorText with an OK button and the exclamation icon.
void ShowFileError(platform::Prompts& prompts, const UiLanguage& language, const QString& path);

}  // namespace config
