/*
 * Makes the password-protection decisions, each working on one ProtectState: whether the radio's
 * answer is still unproven, keeping the entered pair in the tool's settings, whether a write must
 * ask for a new pair, and placing the password, question and answer into the image.
 */
#include "cfgtool/protect_state.h"

#include "cfgtool/settings_data.h"
#include "cfgtool/tool_settings.h"
#include "config/code_text.h"

namespace cfgtool {

bool IsAnswerUnproven(const ProtectState& protect) {
    const QString radio = config::CutAtNul(protect.RadioAnswer);
    // An empty radio answer leaves nothing to prove, so the result is false; both sides are cut at
    // their NUL, so padding after it does not count.
    return !radio.isEmpty() && config::CutAtNul(protect.EnteredAnswer) != radio;
}

void SaveEnteredAnswer(const QString& programDir, const ProtectState& protect) {
    WriteToolSetting(programDir, QString::fromUtf16(kQuestionKey),
                     config::CutAtNul(protect.EnteredQuestion));
    WriteToolSetting(programDir, QString::fromUtf16(kAnswerKey),
                     config::CutAtNul(protect.EnteredAnswer));
}

bool IsNewProtectNeeded(ProtectState& protect, SettingsData& data,
                        const std::function<bool()>& setProtectPassword) {
    // The checks run in order. An unchanged password never asks, and a radio without a password
    // always asks. With an answer, the proof runs and, on failure, the record's password falls
    // back to the radio's.
    if (!protect.PasswordChanged)
        return false;
    if (!protect.HasPassword)
        return true;
    if (protect.HasAnswer) {
        if (!setProtectPassword())
            data.ProgramPassword = protect.RadioPassword;
        return false;
    }
    // The radio has a password but no answer: ask only when a non-empty password is to be written.
    return !config::CutAtNul(data.ProgramPassword).isEmpty();
}

void SetImageByProtect(SettingsImage& image, const platform::TextCodec& codec,
                       const SettingsData& data, const ProtectState& protect) {
    PutTextToImage(image, codec, 0x6C, config::CutAtNul(data.ProgramPassword), 4);
    PutTextToImage(image, codec, 0xE0, config::CutAtNul(protect.RadioQuestion), 16);
    PutTextToImage(image, codec, 0xF0, config::CutAtNul(protect.RadioAnswer), 8);
}

}  // namespace cfgtool
