#pragma once
// The header of the 2-tone block as the 2-tone editor shows and stores it: the lists of
// the encode and decode settings, the decode format with the tone boxes it uses, the
// tones A to D and the decode tones and divisors that OK derives from them.
#include "config/radio_config.h"

#include <QString>
#include <QStringList>
#include <array>

namespace settings {

inline constexpr int kToneBoxCount = 4;  // tones A to D
inline constexpr int kEncodeListCount = 5;
inline constexpr int kFormatCount = 15;

// Tones A to D shown in place of a stored tone whose high byte is 0 or 255 (Hz x 10).
inline constexpr std::array<uint16_t, kToneBoxCount> kDefaultTones = {3217, 9281, 6265, 20438};

// Range of a tone in Hz: leaving a box and the call list use 288, OK 280.
inline constexpr double kToneMax = 3116;
inline constexpr double kToneMinShown = 288;
inline constexpr double kToneMinStored = 280;

// The items of Combo1(i) (0.5 to 10.0 for lists 0 to 2, 0 to 2000 for list 3, 0.0 to
// 25.0 for list 4) and of the decode format list.
QStringList EncodeListItems(int list);
QStringList DecodeFormatItems();

// The boxes whose tones a decode format takes, first and second (-1: none). A "Long"
// format has no second box; a format outside the list has neither.
struct FormatBoxes {
    int first = -1;
    int second = -1;
};
FormatBoxes BoxesOfFormat(int format);
// Which of the four boxes the format enables.
std::array<bool, kToneBoxCount> EnabledBoxes(int format);

// What the header controls show. List positions index the items above.
struct TwoToneHeaderShown {
    int format = 0;        // Combo2(0)
    int response = 0;      // Combo2(1)
    std::array<int, kEncodeListCount> encode{};  // Combo1(0..4)
    bool sidetone = false;  // Check1
    std::array<QString, kToneBoxCount> tones;  // Text2(0..3)
};

// The header of `work` as shown. Writes the repairs showing makes into `work`: a side
// tone above 1 becomes 0, and a tone A to D with high byte 0 or 255 its default. A list
// value outside its list shows the list's default item and is left as it is.
TwoToneHeaderShown ShowHeader(config::TwoToneSettings& work);

// A tone box's text after the user leaves it: within 288 to 3116 Hz, shortest form. An
// empty text, and one that is no number, gives 288.
QString LeftToneText(const QString& text);
// A tone box's text as OK fixes it before storing: within 280 to 3116 Hz; a text that is
// no number gives "2000".
QString ClampToneText(const QString& text);

// Stores the shown header into `work`: the list values, the side tone, tones A to D and
// the decode tones and divisors of the format. The tone texts must have passed
// ClampToneText.
void StoreHeader(const TwoToneHeaderShown& shown, config::TwoToneSettings& work);

// Hz x 10, halves to the even neighbour.
uint16_t ToneTenths(double hz);
// The radio's divisor of a tone: 9,600,000 / (factor x Hz), integer part; the header's
// decode tones use factor 2, the call list 16.
uint16_t ToneDivisor(double hz, int factor);

}  // namespace settings
