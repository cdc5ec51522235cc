#include "config/file_error.h"

#include "config/app_title.h"
#include "config/message_tables.h"
#include "config/ui_language.h"
#include "platform/prompts.h"

#include <QDir>

namespace config {

QString FileErrorText(const UiLanguage& language, const QString& path) {
    return MsgFileError.text(language.LangIndex) + QStringLiteral("\r\n") +
           QDir::toNativeSeparators(path);
}

void ShowFileError(platform::Prompts& prompts, const UiLanguage& language, const QString& path) {
    prompts.messageBox(FileErrorText(language, path), kAppTitle.toString(), platform::Buttons::Ok,
                       platform::Icon::Exclamation);
}

}  // namespace config
