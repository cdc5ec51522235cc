#pragma once
// Input filters of the program's text boxes.
//
// A filter decides character by character what reaches its box, whichever way the text
// comes: typed keys, paste from the context menu or the keyboard, middle-click paste of
// the selection, and text committed by an input method. Drops are refused. The maximum
// length is enforced here, for what the user adds; text the program sets with `setText`
// is never cut, so a stored value longer than the box's typing limit still shows whole.
//
// Besides the characters, every filtered box
//   - swallows Ctrl+C, Ctrl+V and Ctrl+X (and the other copy, cut and paste keys); its
//     context menu still copies, cuts and pastes, the paste through the filter,
//   - turns Enter into a move of the focus to the next control, as Tab does,
//   - selects its whole text when it gets the focus, also when its window opens with the
//     focus in it (not when its window is reactivated or a pop-up closes).
//
// Usage:
//   InstallInputFilter(TextFreRx, {.accept = FrequencyChar, .maxLength = 10});
//   InstallInputFilter(Text2, {.accept = HexChar, .maxLength = 40,
//                              .onEnter = [this] { Text2_Enter(); }});
#include <QChar>
#include <functional>

class QLineEdit;

namespace platform::controls {

// The character that a typed or pasted character becomes, or a null QChar to refuse it.
using CharRule = std::function<QChar(QChar)>;

// The character sets of the program's boxes. Every set refuses characters above 127.
QChar DigitChar(QChar c);      // 0-9
QChar FrequencyChar(QChar c);  // 0-9 and "."; "," becomes "." (numbers always use ".")
QChar AlphanumericChar(QChar c);  // a-z, A-Z, 0-9
QChar NameChar(QChar c);       // printable ASCII except "\" and "~"
QChar DtmfChar(QChar c);       // 0-9, A-D, "*", "#"; a-d become A-D
QChar HexChar(QChar c);        // 0-9, A-F; a-f become A-F
QChar PrintableChar(QChar c);  // printable ASCII (32 to 126)

struct InputRules {
    CharRule accept = PrintableChar;
    // Characters the user may bring the text up to; 0 for no limit.
    int maxLength = 0;
    // When set, whether the box may hold a text: what would make the box's text fail it is
    // cut off, as a text beyond maxLength is (a limit in bytes of a code page, say).
    std::function<bool(const QString&)> fits = {};
    // True lets the copy and cut keys through and makes the paste keys paste through the
    // filter; false swallows them.
    bool clipboardKeys = false;
    // Runs on Enter instead of moving the focus on. The key is swallowed either way.
    std::function<void()> onEnter = {};
    // Moves the focus on after each typed character that passes (boxes that are filled
    // one character each, left to right).
    bool moveOnAfterChar = false;
};

// Installs the filter on `box`; a second call replaces the rules.
void InstallInputFilter(QLineEdit* box, InputRules rules);

}  // namespace platform::controls
