/*
 * Builds the items of the scan dialog's lists from language captions and decides which lists stay
 * enabled. The priority and revert texts combine the priority caption with "1" or "2" and the
 * talkback caption. PriorityModeUseOf maps a priority mode to the master revert positions it
 * allows and to the priority channels it uses. ScanEnabledStatesOf uses that mapping to enable the
 * lists.
 */
#include "channels/scan_lists.h"

#include "config/ui_language.h"
#include "platform/numbers.h"

#include <array>

namespace channels {
namespace {

constexpr int kPriorityKey = 2403;  // P: the priority-channel caption
constexpr int kTalkbackKey = 2433;
constexpr int kLastTenths = 50;
constexpr int kWaitTimeLastValue = 255;
constexpr int kWaitStepMs = 25;

// Master positions 2 and 6 name priority channel 1, and 3 and 7 name channel 2. Each mode lists
// exactly the positions of the channels it uses, and mode 0 keeps only 0, 1, 4 and 5.
constexpr std::array kRevertOfMode0{0, 1, 4, 5};
constexpr std::array kRevertOfMode1{0, 1, 2, 4, 5, 6};
constexpr std::array kRevertOfMode2{0, 1, 3, 4, 5, 7};
constexpr std::array kRevertOfMode3{0, 1, 2, 3, 4, 5, 6, 7};

}  // namespace

QStringList ScanModeTexts(const config::UiLanguage& language) {
    return {config::Lang(language, 2430), config::Lang(language, 2431)};
}

QStringList PriorityModeTexts(const config::UiLanguage& language) {
    const QString p = config::Lang(language, kPriorityKey);
    // The fourth item joins both channels, as in "P1 + P2" when the caption is "P".
    return {config::Lang(language, 2430), p + u'1', p + u'2',
            p + QStringLiteral("1 + ") + p + u'2'};
}

QStringList RevertMasterTexts(const config::UiLanguage& language) {
    const QString p = config::Lang(language, kPriorityKey);
    const QString selected = config::Lang(language, 2432);
    const QString talkback = QStringLiteral(" + ") + config::Lang(language, kTalkbackKey);
    return {selected,
            selected + talkback,
            p + u'1',
            p + u'2',
            config::Lang(language, 2434),
            config::Lang(language, 2435),
            p + u'1' + talkback,
            p + u'2' + talkback};
}

QStringList ScanTypeTexts(const config::UiLanguage& language) {
    return {config::Lang(language, 2436), config::Lang(language, 2437),
            config::Lang(language, 2438), config::Lang(language, 2439)};
}

QStringList TenthSecondTexts(int firstTenths) {
    QStringList texts;
    // For example firstTenths 5 gives "0.5" to "5.0", which is 46 items.
    for (int n = firstTenths; n <= kLastTenths; ++n)
        texts << platform::FormatNumber(n / 10.0, u"0.0");
    return texts;
}

QStringList WaitTimeTexts() {
    QStringList texts;
    // Stored value n is shown as n * 25 ms, so list item i stands for stored value i + 2; 2 gives
    // "50" and 255 gives "6375".
    for (int n = kWaitTimeFirstValue; n <= kWaitTimeLastValue; ++n)
        texts << QString::number(n * kWaitStepMs);
    return texts;
}

PriorityModeUse PriorityModeUseOf(int priorityMode) {
    switch (priorityMode) {
    case 0: return {kRevertOfMode0, false, false};
    case 1: return {kRevertOfMode1, true, false};
    case 2: return {kRevertOfMode2, false, true};
    case 3: return {kRevertOfMode3, true, true};
    // An empty span with both flags false: no revert choice and no priority lists.
    default: return {};
    }
}

std::optional<ScanEnabledStates> ScanEnabledStatesOf(int scanModeIndex, int priorityModeIndex) {
    // -1 means no scan mode is selected, and the caller keeps the current states; scan mode 0
    // (off) disables every list.
    if (scanModeIndex < 0)
        return std::nullopt;
    if (scanModeIndex == 0)
        return ScanEnabledStates{};
    // Scan on: everything, less the priority-channel lists the priority mode leaves unused;
    // without a priority mode selected none is left out.
    const bool unselected = priorityModeIndex < 0;
    const PriorityModeUse use = PriorityModeUseOf(priorityModeIndex);
    return ScanEnabledStates{true, unselected || use.priority1, unselected || use.priority2};
}

}  // namespace channels
