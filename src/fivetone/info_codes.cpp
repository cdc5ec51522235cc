/*
 * Decides how each decode function shapes the editor's response list and name box, and checks the
 * kill, stun and waken info codes against each other and the own ID.
 */
#include "fivetone/info_codes.h"

#include "config/code_text.h"

namespace fivetone {
namespace {

bool IsRemoteControl(int function) {
    return function == FunctionKill || function == FunctionStun || function == FunctionWaken;
}

}  // namespace

// Function 1 keeps two responses and selects the first. Functions 2 and 7 lock the first response.
// Kill, stun and waken lock the third. Function 6 also disables the name. Any other value,
// including none, keeps all three responses but disables the name.
FunctionRule RuleOf(int function) {
    switch (function) {
    case 1:
        return {.responseItems = 2, .response = 0};
    case 2:
    case 7:
        return {.response = 0, .responseEnabled = false};
    case FunctionKill:
    case FunctionStun:
    case FunctionWaken:
        return {.response = 2, .responseEnabled = false};
    case FunctionNoName:
        return {.response = 0, .responseEnabled = false, .nameEnabled = false};
    default:
        return {.nameEnabled = false};
    }
}

QString InfoCodeText(const config::InfoCode& info) {
    return QString::fromLatin1(info.Code.raw().left(info.Length));
}

QStringList KillStunWakenProblems(const config::FiveToneSettings& fiveTone) {
    const QString own = QString::fromLatin1(config::CutAtNul(fiveTone.OwnId.raw()));
    bool killOrStun = false;
    bool waken = false;
    bool conflict = false;
    for (const config::InfoCode& info : fiveTone.Info) {
        if (!IsRemoteControl(info.Function))
            continue;
        killOrStun = killOrStun || info.Function != FunctionWaken;
        waken = waken || info.Function == FunctionWaken;
        const QString code = InfoCodeText(info);
        // A remote-control code equal to the own ID ends the scan at once, so that message comes
        // alone.
        if (code == own)
            return {QStringLiteral("60350")};
        for (const config::InfoCode& other : fiveTone.Info)
            conflict = conflict || (other.Function != info.Function && InfoCodeText(other) == code);
    }
    QStringList problems;
    if (killOrStun && !waken)
        problems << QStringLiteral("60300");
    if (conflict)
        problems << QStringLiteral("60301");
    return problems;
}

}  // namespace fivetone
