#pragma once
// What the function settings dialog offers and stores, without its widgets: the items of
// its lists, which field each list and check box edits, the scrambler frequency
// conversions and the fixed-width texts it writes back.
#include "config/radio_config.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace config {
struct UiLanguage;
}

namespace settings {

inline constexpr int kOptionLists = 29;       // Combo1(0..28)
inline constexpr int kOptionChecks = 9;       // Check1(0..8); 8 is the external speaker
inline constexpr int kPowerOnBoxes = 14;      // Text1(0..13), one character each
inline constexpr int kShownPowerOnBoxes = 7;  // Text1(0..6); the rest stay hidden
inline constexpr int kScramblerBoxes = 2;     // Text4(0..1)

// Lists with a meaning of their own beyond "position = stored value".
inline constexpr int kDisplayModeList = 0;
inline constexpr int kLongPressList = 10;
inline constexpr int kArtsAlarmList = 12;
inline constexpr int kPaKeyList = 17;
inline constexpr int kDisplaySubModeList = 18;
inline constexpr int kBeepVolumeList = 28;
inline constexpr int kExternalSpeakerCheck = 8;
// The display mode whose sub-mode list is shown.
inline constexpr int kChannelDisplayMode = 1;

// The items of list `list` in order; the position of an item is the value it stores.
QStringList OptionListItems(int list, const config::UiLanguage& language);

// The field that list `list` stores its selected position into; nullptr for the long-press
// list (stored as a time) and the beep volume list (a field of the configuration).
int16_t* OptionListField(config::OptionSettings& option, int list);

// The position list `list` shows for the stored values: the field's value, the long-press
// time / 5 - 2, the beep volume; a position outside the list shows the first item.
int OptionListPosition(const config::OptionSettings& option, int16_t beepVolume, int list);

// Lists whose field the radio keeps in one bit: OK stores their shown position even when
// the user never picked an item, so a damaged value cannot survive the dialog.
bool IsOneBitList(int list);

// The long-press time stored for a list position: 1.0 s .. 2.5 s as 10 .. 25.
int16_t LongPressTimeOf(int position);

// The field of check box 0..7.
int16_t& OptionCheckField(config::OptionSettings& option, int box);

// The frequency in Hz a stored scrambler value stands for, rounded half to even.
int64_t ScramblerHz(int32_t raw);
// The value stored for a frequency text in Hz: 2 x Hz / 0.7324 rounded half to even,
// above 65535 cut to its low 16 bits. The empty text and any text that is not a number
// store 0.
int32_t ScramblerRaw(const QString& hzText);

// The stored password of a text of digits: up to 7 characters, a shorter one followed by
// a NUL and spaces.
config::FixedText<7> PasswordField(const QByteArray& digits);

// The 14 bytes the power-on text boxes show, one a box: the stored text cut at its NUL
// and filled with spaces.
QByteArray PowerOnTextBytes(const config::OptionSettings& option);

}  // namespace settings
