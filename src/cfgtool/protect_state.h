#pragma once
// The password protection's state: the question and answer the radio holds and those the
// dealer last gave, and what a write learns of the radio's password. Texts are fixed to
// their widths (16 question, 8 answer, 4 password) as the record's are.
#include <QString>

namespace cfgtool {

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

}  // namespace cfgtool
