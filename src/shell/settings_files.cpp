/*
 * Reads and writes the two settings files of the program folder and checks that the language files
 * can be read. ReadMySetup reads section language of the ini file key by key, converting each
 * number with ToInt16 and stopping at the first bad key. LoadFeatureFlags and SaveFeatureFlags
 * exchange the first eight bytes of Setting.ini as four little-endian 16-bit values.
 */
#include "shell/settings_files.h"

#include "config/ui_language.h"
#include "platform/numbers.h"
#include "platform/profile_file.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <optional>

namespace shell {
namespace {

const QString kSection = QStringLiteral("language");
constexpr int kFeatureRecordSize = 8;

// A stored number as the program converts it to a 16-bit integer: rounded half to even,
// nothing when the text is no number or the value does not fit.
std::optional<int16_t> ToInt16(const QString& text) {
    if (!platform::IsNumeric(text))
        return std::nullopt;
    const double value = platform::ToDouble(text);
    // The wide check keeps the value in range for rounding: 32767.5 passes here, rounds half to
    // even to 32768 and is refused below, while 32766.5 rounds to 32766 and fits.
    if (value < -32768.5 || value > 32767.5)
        return std::nullopt;
    const int64_t rounded = platform::RoundHalfEven(value);
    if (rounded < -32768 || rounded > 32767)
        return std::nullopt;
    return static_cast<int16_t>(rounded);
}

}  // namespace

QString SettingFilePath(const QString& programDir) {
    return programDir + QStringLiteral("/Setting.ini");
}

QString UnreadableLanguageFile(const config::UiLanguage& language) {
    config::UiLanguage other = language;
    // The other language is Chinese unless this one is Chinese, in which case it is English.
    config::SetLanguage(other, language.LangIndex == config::kLangChinese ? config::kLangEnglish
                                                                          : config::kLangChinese);
    // The current language's file is tried first, so its path is the one returned when both fail.
    for (const QString& path : {config::LangFile(language), config::LangFile(other)}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return path;
    }
    return QString();
}

std::variant<MySetup, MySetupError> ReadMySetup(const QString& path) {
    if (!QFileInfo(path).isFile())
        return MySetupError{};
    auto read = [&path](const char* key) {
        return platform::GetProfileString(path, kSection, QLatin1String(key));
    };

    MySetup setup;
    struct NumericKey {
        const char* key;
        int16_t* target;
    };
    int16_t firstRun = 0;
    const NumericKey keys[] = {
        {"IsFirstRun", &firstRun},           {"comPort", &setup.comPort},
        {"Handshaking", &setup.Handshaking}, {"StopBit", &setup.StopBit},
        {"FactoryFres", &setup.FactoryFres},
    };
    setup.Skin = read("Skin");
    // Keys are read in array order after Skin, so the error names the first failing key;
    // IsFirstRun goes through a local int16_t because the field is a bool.
    for (const NumericKey& entry : keys) {
        const std::optional<int16_t> value = ToInt16(read(entry.key));
        if (!value)
            return MySetupError{QLatin1String(entry.key)};
        *entry.target = *value;
    }
    setup.IsFirstRun = firstRun != 0;
    return setup;
}

FeatureFlags LoadFeatureFlags(const QString& programDir) {
    QFile file(SettingFilePath(programDir));
    // ReadWrite creates the file when it is missing, as the record file always was.
    if (!file.open(QIODevice::ReadWrite))
        return kUnreadableFeatureFlags;
    QByteArray record = file.read(kFeatureRecordSize);
    if (file.error() != QFileDevice::NoError)
        return kUnreadableFeatureFlags;
    // A short or empty file is padded with zeros, so a freshly created file gives flags {0,0,0,0},
    // not the unreadable defaults.
    record.resize(kFeatureRecordSize, '\0');
    FeatureFlags flags{};
    for (int i = 0; i < 4; ++i)
        flags[i] = qFromLittleEndian<int16_t>(record.constData() + 2 * i);
    return flags;
}

bool SaveFeatureFlags(const FeatureFlags& flags, const QString& programDir) {
    QFile file(SettingFilePath(programDir));
    // ReadWrite does not truncate, so only the first eight bytes are overwritten and any further
    // bytes stay.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray record(kFeatureRecordSize, '\0');
    for (int i = 0; i < 4; ++i)
        qToLittleEndian<int16_t>(flags[i], record.data() + 2 * i);
    // Success requires that all eight bytes are written and that the flush also succeeds.
    return file.write(record) == kFeatureRecordSize && file.flush();
}

}  // namespace shell
