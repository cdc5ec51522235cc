#pragma once
// The special calls the composer builds: a data call carrying a short message, an ANI
// call (called ID, optional separator, own ID) and a PTT-ID call (the own ID), written
// either into a code-list entry or into one of the two PTT-ID codes.
//
// In a list entry the own ID is held by the marker "SelfID", which the next collection
// replaces by the own ID's digits; a PTT-ID code gets the digits at once.
#include <QString>
#include <cstdint>

namespace fivetone {

enum class SpecialCallKind { Data = 0, Ani = 1, PttId = 2 };
// Where the composer writes: a code-list entry, the PTT-ID begin or end code.
enum class SpecialCallTarget { ListEntry = 0, PttIdBegin = 1, PttIdEnd = 2 };

inline constexpr int kCalledIdLength = 5;
inline constexpr int kMessageLength = 16;
// A PTT-ID code holds at most 24 digits: the 8 of a data call's head and 8 message
// characters.
inline constexpr int kPttIdMessageLength = 8;

struct SpecialCallRequest {
    SpecialCallKind kind = SpecialCallKind::Data;
    SpecialCallTarget target = SpecialCallTarget::ListEntry;
    QString calledId;      // 5 characters
    QString separator{};   // "A" to "F", or empty for none
    QString message;       // digits and upper-case letters
    QString ownId;         // the own-ID box's text
    QString messageLabel{};  // the label before a data call's message in the grid
};

struct SpecialCall {
    QString code;      // the stored form
    int length = 0;    // the code length the entry records
    QString gridText;  // column 2 of a list entry's row
};

// The most message characters the target takes.
int MessageLimit(SpecialCallTarget target);

SpecialCall ComposeSpecialCall(const SpecialCallRequest& request);

// The separator stored for a choice of the separator list: 0 for none, 10 to 15 for "A"
// to "F".
int16_t SeparatorValue(const QString& separator);
// The separator list's text for a stored value: "A" to "F", or empty for none and for a
// value without an item.
QString SeparatorText(int16_t value);

}  // namespace fivetone
