#pragma once
// What the alert settings dialog offers, without its widgets: the items of its lists and
// the emergency ID code list, whose items depend on the code type and on the codes the
// DTMF and 5-tone settings define.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace config {
struct DtmfSettings;
struct FiveToneSettings;
struct UiLanguage;
}

namespace settings {

// The emergency ID code types, as stored and as positions in the code type list.
inline constexpr int kAlertCodeNone = 0;
inline constexpr int kAlertCodeDtmf = 1;
inline constexpr int kAlertCodeFiveTone = 2;

QStringList AlarmModeTexts(const config::UiLanguage& language);
// None, "DTMF", "5Tone".
QStringList AlertCodeTypeTexts(const config::UiLanguage& language);
QStringList ChannelSelectTexts(const config::UiLanguage& language);
// The endless cycle, then "1" .. "255".
QStringList CycleTexts(const config::UiLanguage& language);

// The decimal texts of first .. last.
QStringList NumberTexts(int first, int last);

// The code list of a code type: "M1" .. "M16" for the DTMF codes that hold digits; the
// numbers 0 .. 99 of the 5-tone list codes in use, or the single "0" when none is; nothing
// for any other type.
QStringList AlertCodeItems(int codeType, const config::DtmfSettings& dtmf,
                           const config::FiveToneSettings& fiveTone);

// The item that stands for a stored code of a code type ("M5" for DTMF code 4, "42" for
// 5-tone code 42); the empty text for any other type.
QString AlertCodeItemText(int codeType, int code);

// The stored code of an item of the code type's list; 0 for the empty text (no code to
// choose) and for any other type.
uint8_t AlertCodeOfItem(int codeType, const QString& item);

}  // namespace settings
