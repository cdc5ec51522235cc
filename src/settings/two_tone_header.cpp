/*
 * Shows and stores the 2-tone decode header: the decode format, the response, five encode lists,
 * the side-tone and four tone boxes A to D. ShowHeader turns the record into list positions and
 * tone texts, correcting a bad side-tone and bad tones in the record itself; StoreHeader writes
 * positions back and derives the decode tones and divisors from the boxes the format selects
 * through BoxesOfFormat. Tone texts are held in range by LeftToneText and ClampToneText, and
 * ToneTenths and ToneDivisor are shared with the call list.
 */
#include "settings/two_tone_header.h"

#include "config/defaults.h"
#include "platform/numbers.h"

#include <algorithm>

namespace settings {
namespace {

// The lists' first stored value and the position shown for a value outside the list.
struct EncodeList {
    uint8_t config::TwoToneSettings::*field;
    // For lists 0 to 2 the items are n / 10 for n = 5 to 100, so stored 20 is position 15, shown
    // as "2.0".
    int offset;  // stored value = position + offset
    int defaultPosition;
};
constexpr std::array<EncodeList, kEncodeListCount> kEncodeLists = {{
    {&config::TwoToneSettings::EncodeList0, 5, 0},
    {&config::TwoToneSettings::EncodeList1, 5, 0},
    {&config::TwoToneSettings::EncodeList2, 5, 5},
    {&config::TwoToneSettings::EncodeList3, 0, 10},
    {&config::TwoToneSettings::EncodeList4, 0, 0},
}};

constexpr std::array<uint16_t config::TwoToneSettings::*, kToneBoxCount> kTones = {
    &config::TwoToneSettings::ToneA, &config::TwoToneSettings::ToneB,
    &config::TwoToneSettings::ToneC, &config::TwoToneSettings::ToneD};

// Position `value` when it is an item of `items`, else the default position.
int ShownPosition(int value, const QStringList& items, int defaultPosition) {
    return static_cast<int>(items.indexOf(config::ComboItemOrDefault(value, items, defaultPosition)));
}

QString ClampedText(double value, double low) {
    // Holds the value between `low` and kToneMax.
    return platform::NumberText(std::clamp(value, low, kToneMax));
}

}  // namespace

QStringList EncodeListItems(int list) {
    QStringList items;
    switch (list) {
    case 0:
    case 1:
    case 2:
        for (int n = 5; n <= 100; ++n)
            items << platform::FormatNumber(n / 10.0, u"#0.0");
        break;
    case 3:
        for (int k = 0; k <= 20; ++k)
            items << QString::number(k * 100);
        break;
    case 4:
        for (int n = 0; n <= 250; ++n)
            items << platform::FormatNumber(n / 10.0, u"0.0");
        break;
    default:
        break;
    }
    return items;
}

QStringList DecodeFormatItems() {
    return {QStringLiteral("A-B"), QStringLiteral("A-C"), QStringLiteral("A-D"),
            QStringLiteral("B-A"), QStringLiteral("B-C"), QStringLiteral("B-D"),
            QStringLiteral("C-A"), QStringLiteral("C-B"), QStringLiteral("C-D"),
            QStringLiteral("D-A"), QStringLiteral("D-B"), QStringLiteral("D-C"),
            QStringLiteral("Long A"), QStringLiteral("Long B"), QStringLiteral("Long C")};
}

FormatBoxes BoxesOfFormat(int format) {
    if (format < 0 || format >= kFormatCount)
        return {};
    if (format >= 12)
        return {format - 12, -1};
    // Twelve pairs: each first box with the other three in order.
    const int first = format / 3;
    const int k = format % 3;
    // Format 4 ("B-C"): first 1, k 1, not below first, so second 2 (C). Format 3 ("B-A"): k 0
    // gives 0 (A). Formats 12 to 14 have a single box.
    return {first, k < first ? k : k + 1};
}

std::array<bool, kToneBoxCount> EnabledBoxes(int format) {
    std::array<bool, kToneBoxCount> enabled{};
    const FormatBoxes boxes = BoxesOfFormat(format);
    for (const int box : {boxes.first, boxes.second})
        if (box >= 0)
            enabled[box] = true;
    return enabled;
}

TwoToneHeaderShown ShowHeader(config::TwoToneSettings& work) {
    TwoToneHeaderShown shown;
    shown.format = ShownPosition(work.DecodeFormat, DecodeFormatItems(), 0);
    // A response above 2 shows item 0.
    shown.response = work.DecodeResponse <= 2 ? work.DecodeResponse : 0;
    for (int i = 0; i < kEncodeListCount; ++i) {
        const EncodeList& list = kEncodeLists[i];
        shown.encode[i] = ShownPosition(work.*list.field - list.offset, EncodeListItems(i),
                                        list.defaultPosition);
    }
    if (work.Sidetone > 1)
        work.Sidetone = 0;
    shown.sidetone = work.Sidetone == 1;
    for (int i = 0; i < kToneBoxCount; ++i) {
        uint16_t& tone = work.*kTones[i];
        const int high = tone >> 8;
        // A high byte of 0 or 255 counts as unset, and the default tone replaces it in `work`.
        if (high == 0 || high == 255)
            tone = kDefaultTones[i];
        shown.tones[i] = platform::FormatNumber(tone / 10.0, u"#0.0");
    }
    return shown;
}

QString LeftToneText(const QString& text) {
    // Non-numeric text becomes 0, which the clamp raises to kToneMinShown.
    const double value = platform::IsNumeric(text) ? platform::ToDouble(text) : 0;
    return ClampedText(value, kToneMinShown);
}

QString ClampToneText(const QString& text) {
    if (!platform::IsNumeric(text))
        return QStringLiteral("2000");
    return ClampedText(platform::ToDouble(text), kToneMinStored);
}

uint16_t ToneTenths(double hz) {
    // 1234.56 Hz becomes 12345.6, which rounds to 12346.
    return static_cast<uint16_t>(platform::RoundHalfEven(hz * 10));
}

uint16_t ToneDivisor(double hz, int factor) {
    // Truncated, not rounded: 1000 Hz with factor 2 gives 4800.
    return static_cast<uint16_t>(9600000.0 / (factor * hz));
}

void StoreHeader(const TwoToneHeaderShown& shown, config::TwoToneSettings& work) {
    // max(0, …) turns an unselected list (-1) into the first stored value.
    work.DecodeResponse = static_cast<uint8_t>(std::max(0, shown.response));
    for (int i = 0; i < kEncodeListCount; ++i)
        work.*kEncodeLists[i].field =
            static_cast<uint8_t>(std::max(0, shown.encode[i]) + kEncodeLists[i].offset);
    work.Sidetone = shown.sidetone ? 1 : 0;
    work.DecodeFormat = static_cast<uint8_t>(std::max(0, shown.format));

    std::array<double, kToneBoxCount> hz{};
    for (int i = 0; i < kToneBoxCount; ++i)
        hz[i] = platform::ToDouble(shown.tones[i]);
    const FormatBoxes boxes = BoxesOfFormat(work.DecodeFormat);
    const double first = hz[boxes.first];
    work.DecodeTone1 = ToneTenths(first);
    work.DecodeDivisor1 = ToneDivisor(first, 2);
    // A "Long" format has no second box and stores tone 0 and divisor 0; testing second > 0 also
    // keeps ToneDivisor from dividing by zero.
    const double second = boxes.second >= 0 ? hz[boxes.second] : 0;
    work.DecodeTone2 = second > 0 ? ToneTenths(second) : 0;
    work.DecodeDivisor2 = second > 0 ? ToneDivisor(second, 2) : 0;
    // All four boxes are stored, whatever the format.
    for (int i = 0; i < kToneBoxCount; ++i)
        work.*kTones[i] = ToneTenths(hz[i]);
}

}  // namespace settings
