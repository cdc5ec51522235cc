// The look-up of language texts on an arbitrary language file.
//
// Input: the language index, a key and then the file. Properties: a look-up never
// fails and never returns a text that runs over a line break; a look-up by number in
// "OTHER" is the same as the look-up of that section and key by name, and as the text
// the whole section read at once gives for the key.
#include "config/ui_language.h"
#include "fuzz_support.h"
#include "platform/profile_file.h"

#include <fuzzer/FuzzedDataProvider.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    config::UiLanguage language;
    language.ProgramDir = fuzz::ScratchDir();
    config::SetLanguage(language, input.ConsumeIntegral<int16_t>());
    const int key = input.ConsumeIntegral<int>();
    const std::string file = input.ConsumeRemainingBytesAsString();
    fuzz::WriteFile(config::LangFile(language), QByteArray(file.data(), qsizetype(file.size())));

    const QString text = config::Lang(language, key);
    FUZZ_CHECK(!text.contains(QLatin1Char('\n')));
    FUZZ_CHECK(text == config::LangSection(language, QStringLiteral("OTHER"), QString::number(key)));
    // Windows take their captions from the section read at once.
    FUZZ_CHECK(text == platform::GetProfileSection(config::LangFile(language), QStringLiteral("OTHER"))
                           .value(QString::number(key)));
    for (const char* section : {"MSG", "OPTION"})
        FUZZ_CHECK(!config::LangSection(language, QLatin1String(section), QString::number(key))
                        .contains(QLatin1Char('\n')));
    return 0;
}
