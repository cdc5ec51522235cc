#pragma once
// The password protection's state: the question and answer the radio holds and those the
// dealer last gave, and what a write learns of the radio's password. Texts are fixed to
// their widths (16 question, 8 answer, 4 password) as the record's are. The decisions
// live here; the dialogs that ask the dealer are the window's.
#include <QString>
#include <functional>

namespace platform {
class TextCodec;
}

namespace cfgtool {

struct SettingsData;
class SettingsImage;

struct ProtectState {
    QString RadioQuestion;
    QString EnteredQuestion;
    QString RadioAnswer;
    QString EnteredAnswer;
    QString RadioPassword;
    bool PasswordChanged = false;
    bool HasPassword = false;  // the radio holds a programming password (a write's read)
    bool HasAnswer = false;    // the radio holds a protection answer (a write's read)
};

// True while the radio holds an answer that the dealer has not given: the password stays
// hidden and the Protect button is offered.
bool IsAnswerUnproven(const ProtectState& protect);

// Keeps the entered question and answer in the tool's settings file, the question first.
void SaveEnteredAnswer(const QString& programDir, const ProtectState& protect);

// At a write, after the radio's password, question and answer were read and the window's
// values taken: whether a new question and answer must be asked. Where the radio holds an
// answer it runs `setProtectPassword` (the proof) instead, and when that fails the radio
// keeps its password.
bool IsNewProtectNeeded(ProtectState& protect, SettingsData& data,
                        const std::function<bool()>& setProtectPassword);

// The password, question and answer into the image before the block 0x60 is written.
void SetImageByProtect(SettingsImage& image, const platform::TextCodec& codec,
                       const SettingsData& data, const ProtectState& protect);

}  // namespace cfgtool
