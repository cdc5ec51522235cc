#pragma once
// The sixteen info codes of the 5-tone block: what each decode function allows in the
// editor's frame, and the check OK runs on the kill, stun and waken codes.
#include "config/radio_config.h"

#include <QString>
#include <QStringList>

namespace fivetone {

inline constexpr int kInfoCodeCount = 16;
inline constexpr int kDecodeFunctionCount = 8;
inline constexpr int kResponseCount = 3;

enum DecodeFunction : int {
    FunctionNone = 0,
    FunctionKill = 3,
    FunctionStun = 4,
    FunctionWaken = 5,
    FunctionNoName = 6,
};

// How a decode function shapes the response list and the name box.
struct FunctionRule {
    int responseItems = kResponseCount;  // items the response list holds
    int response = -1;                   // item it selects; -1 keeps the selection
    bool responseEnabled = true;
    bool nameEnabled = true;  // false: the name box is disabled and emptied
};
FunctionRule RuleOf(int function);

// The code text of an info code: its first Length characters (none for 0).
QString InfoCodeText(const config::InfoCode& info);

// The message keys (section OPTION) of what is wrong with the kill, stun and waken codes,
// in the order they are shown (language keys OPTION: 60300, 60301, 60350); empty when they fit together and fit the own ID. A code
// equal to the own ID gives that message alone.
QStringList KillStunWakenProblems(const config::FiveToneSettings& fiveTone);

}  // namespace fivetone
