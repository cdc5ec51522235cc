#pragma once
// The interface language and the look-up of language texts by numeric key.
//
// Two language files sit in the "language" folder beside the program, "english.ini" and
// "chinese.ini", in the settings-file format with the sections "OTHER", "MSG" and
// "OPTION". Windows and messages name a text by its key; `Lang` reads section "OTHER".
// Each file is read once and its texts kept for the whole process, shared by every copy
// of UiLanguage; a look-up checks the file's status and reads it again when it changed,
// so a language file rewritten while the program runs is seen by the next look-up.
#include <QString>
#include <cstdint>
#include <functional>

namespace config {

inline constexpr int16_t kLangEnglish = 1;
inline constexpr int16_t kLangChinese = 2;

struct UiLanguage {
    // 1 English, 2 Chinese: the index into every bilingual table of the program.
    int16_t LangIndex = kLangEnglish;
    // The language file relative to the program folder.
    QString LangFilePath = QStringLiteral("/language/english.ini");
    // The folder of the executable; the language files, Init templates and settings
    // files are found relative to it.
    QString ProgramDir;
};

// Selects English (1) or Chinese (2); any other index selects English.
void SetLanguage(UiLanguage& language, int16_t langIndex);

// Full path of the current language file.
QString LangFile(const UiLanguage& language);

// Text of `key` in section "OTHER" of the current language file; the empty text when the
// file or the key is missing. Values may be of any length.
QString Lang(const UiLanguage& language, int key);

// Text of `key` in any section of the current language file ("MSG", "OPTION").
QString LangSection(const UiLanguage& language, const QString& section, const QString& key);

// A look-up bound to `language` for code that takes a plain key-to-text function.
std::function<QString(int key)> LangLookupOf(const UiLanguage& language);

}  // namespace config
