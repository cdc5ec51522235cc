#pragma once
// Language set-up shared by the shell's window tests: the shipped language files of the
// runtime tree the build lays out.
#include "config/ui_language.h"

namespace shell_test {

inline config::UiLanguage ShippedLanguage(int16_t langIndex = config::kLangEnglish) {
    config::UiLanguage language;
    language.ProgramDir = QStringLiteral(ZT_PROGRAM_DIR);
    config::SetLanguage(language, langIndex);
    return language;
}

}  // namespace shell_test
