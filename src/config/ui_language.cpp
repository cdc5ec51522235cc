#include "config/ui_language.h"

#include "platform/profile_file.h"

namespace config {

void SetLanguage(UiLanguage& language, int16_t langIndex) {
    language.LangIndex = langIndex == kLangChinese ? kLangChinese : kLangEnglish;
    language.LangFilePath = language.LangIndex == kLangChinese
                                ? QStringLiteral("/language/chinese.ini")
                                : QStringLiteral("/language/english.ini");
}

QString LangFile(const UiLanguage& language) {
    return language.ProgramDir + language.LangFilePath;
}

QString Lang(const UiLanguage& language, int key) {
    return LangSection(language, QStringLiteral("OTHER"), QString::number(key));
}

QString LangSection(const UiLanguage& language, const QString& section, const QString& key) {
    return platform::GetProfileString(LangFile(language), section, key);
}

std::function<QString(int)> LangLookupOf(const UiLanguage& language) {
    return [&language](int key) { return Lang(language, key); };
}

}  // namespace config
