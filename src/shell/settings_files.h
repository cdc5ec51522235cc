#pragma once
// The start-up settings files of the program folder: "language/mysetup.ini" (text, section
// "language") and "Setting.ini" (one 8-byte record of four 16-bit feature flags), and the
// check that the language files are there.
#include <QString>
#include <array>
#include <cstdint>
#include <variant>

namespace config {
struct UiLanguage;
}

namespace shell {

QString SettingFilePath(const QString& programDir);

// The first language file, the one of `language` before the other, that is missing or
// cannot be opened for reading; empty when both can be read. Without them every menu
// and caption would be blank, the language dialog's included.
QString UnreadableLanguageFile(const config::UiLanguage& language);

// The values of mysetup.ini. "Skin" is read and not used.
struct MySetup {
    bool IsFirstRun = false;
    QString Skin;
    int16_t comPort = 0;
    int16_t Handshaking = 0;
    int16_t StopBit = 1;
    int16_t FactoryFres = 0;
};

// Why mysetup.ini could not be used: the file is missing, or `key` is missing, empty,
// not a number or outside the 16-bit range.
struct MySetupError {
    QString key;  // empty when the file itself is missing
};

// Reads the six keys in file order. Every key but "Skin" must hold a number that fits in
// 16 bits; "IsFirstRun" is true for any number but 0.
std::variant<MySetup, MySetupError> ReadMySetup(const QString& path);

using FeatureFlags = std::array<int16_t, 4>;

// Flags used when Setting.ini cannot be opened or read.
inline constexpr FeatureFlags kUnreadableFeatureFlags = {1, 1, 1, 0};

// Reads record 1 of Setting.ini, creating an empty file when there is none; bytes the
// file lacks read as 0.
FeatureFlags LoadFeatureFlags(const QString& programDir);

// Writes record 1 of Setting.ini; a longer file keeps its further bytes. False when the
// file could not be written.
bool SaveFeatureFlags(const FeatureFlags& flags, const QString& programDir);

}  // namespace shell
