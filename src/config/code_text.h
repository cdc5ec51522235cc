#pragma once
// Small text conversions shared by the records, the memory-image codec and the editors:
// fixed-width fields, DTMF digits, 5-tone codes, hexadecimal and octal texts, the radio's
// character codes, number-or-default and the file name of a path. All are pure functions.
#include <QByteArray>
#include <QChar>
#include <QString>
#include <cstdint>

namespace config {

// A fixed-width field holds its value, a NUL when the value is shorter than the field,
// and spaces after it. Removes the trailing spaces, then cuts before the first NUL; leading
// spaces and spaces in front of the NUL stay ("AB\0  " → "AB", "AB \0" → "AB ").
QString CutAtNul(const QString& text);
QByteArray CutAtNul(const QByteArray& bytes);

// The part after the last "\" or "/"; the whole text when it holds neither.
QString FileNameOfPath(const QString& path);

// The number a text stands for, rounded half to even; `defaultValue` for the empty text,
// a text that is not a number, and a number outside the 32-bit range.
int32_t ValOrDefault(const QString& text, int32_t defaultValue);

// Two upper-case hexadecimal digits (0x07 → "07").
QString ByteToHex2(uint8_t value);

// Octal digits of the 16-bit value, "0"-padded in front to `width` (19, 3 → "023").
// A negative value shows its 16-bit two's complement; a longer text is not cut.
QString OctPadded(int16_t value, int width);

// DTMF digits are stored as hexadecimal digits; the stored "E" is shown as "*" and "F" as "#".
QString DtmfToDisplay(const QString& stored);
QString DtmfToStored(const QString& shown);

// 5-tone codes. In the stored form a digit equal to the one before it is written "E",
// the repeat tone; the shown form writes every digit out.

// `preceding` is the tone sent just before the code, or "X" when there is none.
// Codes starting with "E1" keep every character after the eighth as it is.
QString Encode5ToneRepeat(const QString& code, const QString& preceding);

// True when the code ends with the radio's own 5-digit ID (as typed or repeat-encoded)
// or with the marker "SelfID": 10 characters, or 11 / 12 with a sixth character A to F.
// A data call (starting with "E1") never is, whatever its message digits.
bool Is5ToneSelfIdCode(const QString& code, const QString& ownId);

// Stored form of an own-ID code: repeat encoding without the "E1" exception; in a code of
// 11 characters the sixth and seventh characters stay as they are.
QString InsertRepeatDigits(const QString& code);

// The stored form of any code, as the 5-tone editors keep it. Stable: a stored code
// comes back unchanged.
QString Format5ToneCode(const QString& code, const QString& ownId);

// The radio's character codes (event records): 0-9 are the digits, 10-35 "A" to "Z",
// 36 any other character.
constexpr int16_t kOtherCharCode = 36;
QChar CodeToChar(int code);            // codes outside 0..35 give the NUL character
int16_t CharToCode(QChar character);   // lower-case letters give 36 too

}  // namespace config
