/*
 * Builds the item texts for the alert settings dialog's lists and converts between emergency ID
 * codes and their list items. The fixed lists are language texts or numbers. The code list comes
 * from the DTMF codes that hold digits or the 5-tone list entries whose Flag is 0, so its
 * positions skip unused codes, and conversion goes through the item text, not the list position.
 */
#include "settings/alert_lists.h"

#include "config/code_text.h"
#include "config/radio_config.h"
#include "config/ui_language.h"

namespace settings {
namespace {

// The same language text serves as the None code type.
constexpr int kNoneKey = 2436;  // also the first scan type
constexpr int kCycleLast = 255;
constexpr QLatin1Char kDtmfPrefix('M');

}  // namespace

QStringList AlarmModeTexts(const config::UiLanguage& language) {
    return {config::Lang(language, 2630), config::Lang(language, 2631),
            config::Lang(language, 2632), config::Lang(language, 2633)};
}

QStringList AlertCodeTypeTexts(const config::UiLanguage& language) {
    return {config::Lang(language, kNoneKey), QStringLiteral("DTMF"), QStringLiteral("5Tone")};
}

QStringList ChannelSelectTexts(const config::UiLanguage& language) {
    return {config::Lang(language, 2634), config::Lang(language, 2635)};
}

QStringList CycleTexts(const config::UiLanguage& language) {
    // 256 items: the endless cycle at position 0, then "1" to "255" at positions 1 to 255.
    return QStringList{config::Lang(language, 2636)} + NumberTexts(1, kCycleLast);
}

QStringList NumberTexts(int first, int last) {
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

QStringList AlertCodeItems(int codeType, const config::DtmfSettings& dtmf,
                           const config::FiveToneSettings& fiveTone) {
    QStringList items;
    if (codeType == kAlertCodeDtmf) {
        for (std::size_t i = 0; i < dtmf.Code.size(); ++i)
            if (dtmf.Code[i].Len > 0)
                items << AlertCodeItemText(kAlertCodeDtmf, static_cast<int>(i));
    } else if (codeType == kAlertCodeFiveTone) {
        for (std::size_t i = 0; i < fiveTone.List.size(); ++i)
            if (fiveTone.List[i].Flag == 0)
                items << QString::number(i);
        // Without a list code in use the list still offers the first one.
        if (items.isEmpty())
            items << QStringLiteral("0");
    }
    return items;
}

QString AlertCodeItemText(int codeType, int code) {
    switch (codeType) {
    // The prefix plus the 1-based number: code 4 gives "M5".
    case kAlertCodeDtmf: return kDtmfPrefix + QString::number(code + 1);
    case kAlertCodeFiveTone: return QString::number(code);
    default: return QString();
    }
}

uint8_t AlertCodeOfItem(int codeType, const QString& item) {
    switch (codeType) {
    case kAlertCodeDtmf:
        // "M5" is code 4; an empty list gives no text and code 0.
        return static_cast<uint8_t>(config::ValOrDefault(item.mid(1), 1) - 1);
    // An item "42" gives 42; the empty text gives the default 0.
    case kAlertCodeFiveTone: return static_cast<uint8_t>(config::ValOrDefault(item, 0));
    default: return 0;
    }
}

}  // namespace settings
