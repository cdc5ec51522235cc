/*
 * Builds the item lists of the function settings dialog from language keys and number ranges, and
 * maps each list and check box to the OptionSettings field it edits. OptionListField,
 * OptionListPosition and IsOneBitList all read kListField through FieldOf, so one table decides
 * where a list loads from and stores into. The long-press and beep volume lists have no entry in
 * that table: the long-press position is derived from LongPressTime and written back through
 * LongPressTimeOf, and the beep volume comes from the caller. The remaining functions convert
 * scrambler frequencies to and from stored values and lay out the password and power-on text as
 * fixed-width bytes.
 */
#include "settings/option_lists.h"

#include "config/code_text.h"
#include "config/ui_language.h"
#include "platform/numbers.h"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace settings {

namespace {

namespace Item = config::OptionItem;

// language keys OTHER: 1747-1756, 1758-1764, 1767-1774, 1781-1798, 1850-1852, 8100-8101
constexpr int kOffKey = 1755;
constexpr int kOnKey = 1756;
// Unit texts appended to the numbers of list 10 (seconds), list 7 and list 9.
constexpr int kSecondsKey = 1781;
constexpr int kTimeOutUnitKey = 1782;
constexpr int kPowerOffUnitKey = 1783;

// Fields of Combo1(i) by position in OptionSettings::Item; the two RF squelch lists edit
// fields of their own, the long-press and beep volume lists none directly.
constexpr int kNoItem = -1;
// Negative so they cannot collide with a position in Item or with kNoItem; FieldOf turns them into
// the RfSquelch1 and RfSquelch2 members.
constexpr int kRfSquelch1 = -2;
constexpr int kRfSquelch2 = -3;
// Indexed by list number, 29 entries; index 10 (long press) and index 28 (beep volume) are
// kNoItem, so both lists need the special cases in OptionListPosition.
constexpr int kListField[kOptionLists] = {
    Item::DisplayMode,    Item::SquelchLeft,    Item::SquelchRight,   Item::DisplayStyle,
    Item::ScanTime,       Item::ScanMode,       Item::ToneBurst,      Item::TotTime,
    Item::PttKeyLock,     Item::AutoPowerOff,   kNoItem,              Item::SubChannelMute,
    Item::ArtsAlarm,      Item::ClkShift,       Item::RightBandKey,   Item::SqlKeyFunction,
    Item::TailElimMode,   Item::PaKeyFunction,  Item::DisplaySubMode, Item::PbKeyFunction,
    Item::PcKeyFunction,  Item::PdKeyFunction,  kRfSquelch1,          kRfSquelch2,
    Item::KeyLightLevel,  Item::BackColorRed,   Item::BackColorGreen, Item::BackColorBlue,
    kNoItem,
};

// Eight entries for check boxes 0 to 7; kExternalSpeakerCheck (8) has no entry, so
// OptionCheckField must only get 0 to 7.
constexpr int kCheckField[kOptionChecks - 1] = {
    Item::KeyLock, Item::ClearMemoryLock, Item::MicLock, Item::SetupLock,
    Item::TxSpread, Item::AmMode, Item::BeepOn, Item::TailElimNoSignal,
};

// Position p stores (p + 2) x 5: position 0 is 10 (1.0 s) and position 3 is 25 (2.5 s).
constexpr int kFirstLongPress = 10;  // tenths of a second
constexpr int kLongPressStep = 5;
constexpr int kLongPressItems = 4;
constexpr double kScramblerFactor = 0.7324;  // Hz = raw x factor / 2

QStringList Keys(const config::UiLanguage& language, std::initializer_list<int> keys) {
    QStringList texts;
    for (int key : keys)
        texts << config::Lang(language, key);
    return texts;
}

QStringList KeyRange(const config::UiLanguage& language, int first, int last) {
    QStringList texts;
    for (int key = first; key <= last; ++key)
        texts << config::Lang(language, key);
    return texts;
}

QStringList Numbers(int first, int last) {
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

// "Off", then the given items.
QStringList OffThen(const config::UiLanguage& language, const QStringList& items) {
    return QStringList{config::Lang(language, kOffKey)} + items;
}

// The functions a programmable key can take; "Off" first.
QStringList KeyFunctions(const config::UiLanguage& language) {
    // Position 0 is "Off", 1 to 15 the keys 1784 to 1798, 16 to 18 the keys 1850 to 1852: 19 items
    // in all.
    return OffThen(language, KeyRange(language, 1784, 1798) + KeyRange(language, 1850, 1852));
}

// Tenths formatted "#0.0", each followed by the unit.
QStringList Tenths(int first, int last, int step, const QString& unit) {
    QStringList texts;
    for (int tenths = first; tenths <= last; tenths += step)
        texts << platform::FormatNumber(tenths * 0.1, u"#0.0") + unit;
    return texts;
}

// The field list `list` edits, const when the record is.
template <class Option>
auto* FieldOf(Option& option, int list) {
    using Field = std::conditional_t<std::is_const_v<Option>, const int16_t, int16_t>;
    // An out-of-range list yields nullptr instead of reading past kListField.
    if (list < 0 || list >= kOptionLists)
        return static_cast<Field*>(nullptr);
    switch (const int field = kListField[list]) {
    case kNoItem: return static_cast<Field*>(nullptr);
    case kRfSquelch1: return &option.RfSquelch1;
    case kRfSquelch2: return &option.RfSquelch2;
    // Any non-negative table entry is a position in Item.
    default: return &option.Item[static_cast<std::size_t>(field)];
    }
}

}  // namespace

QStringList OptionListItems(int list, const config::UiLanguage& language) {
    // Used only by lists 22 and 23, where "Off" comes first, so position 1 is "S-2".
    const QStringList rfLevels = {QStringLiteral("S-2"), QStringLiteral("S-5"),
                                  QStringLiteral("S-9"), QStringLiteral("FULL")};
    switch (list) {
    case 0: return KeyRange(language, 1750, 1752);
    case 1:
    // 21 items, "0" to "20", so the position equals the shown number.
    case 2: return Numbers(0, 20);
    case 3: return KeyRange(language, 1753, 1754);
    case 4: return KeyRange(language, 1747, 1749);
    case 5: return KeyRange(language, 1758, 1759);
    case 6:
        return OffThen(language, {QStringLiteral("1750Hz"), QStringLiteral("2100Hz"),
                                  QStringLiteral("1000Hz"), QStringLiteral("1450Hz")});
    case 7: {
        const QString unit = config::Lang(language, kTimeOutUnitKey);
        QStringList minutes;
        for (int n = 1; n <= 30; ++n)
            minutes << QString::number(n) + unit;
        // "Off" at position 0, so position n is the n-th number.
        return OffThen(language, minutes);
    }
    case 8: return OffThen(language, KeyRange(language, 1760, 1762));
    case 9: return OffThen(language, Tenths(5, 120, 5, config::Lang(language, kPowerOffUnitKey)));
    case kLongPressList:
        return Tenths(kFirstLongPress, kFirstLongPress + (kLongPressItems - 1) * kLongPressStep,
                      kLongPressStep, config::Lang(language, kSecondsKey));
    case 11:
        return OffThen(language, {QStringLiteral("TX"), QStringLiteral("RX"),
                                  QStringLiteral("RX&TX")});
    case kArtsAlarmList: return KeyRange(language, 1763, 1764);
    case 13: return Keys(language, {kOffKey, kOnKey});
    case 14: return KeyRange(language, 1767, 1768);
    case 15: return KeyRange(language, 1769, 1770);
    case 16: return OffThen(language, KeyRange(language, 1771, 1772));
    case kPaKeyList:
    case 19:
    case 20:
    case 21: return KeyFunctions(language);
    case kDisplaySubModeList: return KeyRange(language, 1773, 1774);
    case 22:
    case 23: return OffThen(language, rfLevels);
    case 24:
    case 25:
    case 26:
    // Position 0 shows "1", so the stored value is one less than the shown number.
    case 27: return Numbers(1, 32);
    case kBeepVolumeList: return KeyRange(language, 8100, 8101);
    // An unknown list has no items.
    default: return {};
    }
}

int16_t* OptionListField(config::OptionSettings& option, int list) {
    return FieldOf(option, list);
}

int OptionListPosition(const config::OptionSettings& option, int16_t beepVolume, int list) {
    if (list == kLongPressList)
        return option.Item[Item::LongPressTime] / kLongPressStep - 2;
    if (list == kBeepVolumeList)
        return beepVolume;
    const int16_t* field = FieldOf(option, list);
    // Only an out-of-range list gets here without a field; it shows position 0.
    return field ? *field : 0;
}

bool IsOneBitList(int list) {
    // A list outside 0 to 28 counts as kNoItem and is never one-bit.
    const int field = list >= 0 && list < kOptionLists ? kListField[list] : kNoItem;
    return field == Item::DisplaySubMode || field == Item::ArtsAlarm || field == Item::ClkShift ||
           field == Item::RightBandKey || field == Item::SqlKeyFunction;
}

int16_t LongPressTimeOf(int position) {
    // The inverse of the long-press case in OptionListPosition: position 2 stores 20.
    return static_cast<int16_t>((position + 2) * kLongPressStep);
}

int16_t& OptionCheckField(config::OptionSettings& option, int box) {
    // No range check: box indexes kCheckField directly.
    return option.Item[static_cast<std::size_t>(kCheckField[box])];
}

int64_t ScramblerHz(int32_t raw) {
    // Raw 1000 gives 1000 x 0.7324 / 2 = 366.2, which rounds to 366 Hz.
    return platform::RoundHalfEven(raw * kScramblerFactor / 2);
}

int32_t ScramblerRaw(const QString& hzText) {
    if (!platform::IsNumeric(hzText))
        return 0;
    constexpr int64_t kLow = std::numeric_limits<int32_t>::min();
    constexpr int64_t kHigh = std::numeric_limits<int32_t>::max();
    // "1000" gives 2000 / 0.7324 ≈ 2730.75, which rounds to 2731; clamping to the int32 range
    // first keeps the later narrowing in range.
    const int64_t r = std::clamp<int64_t>(
        platform::RoundHalfEven(2 * platform::ToDouble(hzText) / kScramblerFactor), kLow, kHigh);
    // The radio takes 16 bits: a larger value keeps its low 16; a negative one stays whole.
    const int64_t low = r % 256;
    int64_t high = r / 256;
    if (high > 255)
        high %= 256;
    return static_cast<int32_t>(high * 256 + low);
}

config::FixedText<7> PasswordField(const QByteArray& digits) {
    config::FixedText<7> field;
    field.assign(digits, config::TextFill::NulTerminated);
    return field;
}

QByteArray PowerOnTextBytes(const config::OptionSettings& option) {
    // With truncate set, leftJustified always returns exactly kPowerOnBoxes bytes: "HELLO" gets 9
    // spaces, and a longer text loses its tail.
    return config::CutAtNul(option.PowerOnText.raw()).leftJustified(kPowerOnBoxes, ' ', true);
}

}  // namespace settings
