/*
 * Turns the 2-tone call entries into grid texts and writes the edited cells back. A row shows only
 * when EntryShown holds; a committed tone cell sets or clears tones and divisors through
 * ToneTenths and ToneDivisor from the header code, using factor 16. Removing the first tone
 * empties the whole entry, and the name keeps its original bytes when the text was not changed.
 */
#include "settings/two_tone_calls.h"

#include "config/code_text.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/two_tone_header.h"

#include <algorithm>

namespace settings {
namespace {

QString ToneText(uint16_t tenths) {
    return platform::FormatNumber(tenths / 10.0, u"#0.0");
}

QString NameText(const config::TwoToneEntry& entry, const platform::TextCodec& codec) {
    return config::CutAtNul(codec.decode(entry.Name.raw()));
}

}  // namespace

bool EntryShown(const config::TwoToneEntry& entry) {
    // Flag 0 marks the entry as in use; a zero first divisor hides it even then.
    return entry.Flag == 0 && entry.Divisor1 != 0;
}

CallRowTexts ShownCallRow(const config::TwoToneEntry& entry, const platform::TextCodec& codec) {
    if (!EntryShown(entry))
        return {};
    // The second tone cell stays empty unless its divisor is set.
    return {ToneText(entry.Tone1), entry.Divisor2 != 0 ? ToneText(entry.Tone2) : QString(),
            NameText(entry, codec)};
}

ToneCellCommit CommitToneCell(config::TwoToneEntry& entry, int col, const QString& text) {
    if (!platform::IsNumeric(text)) {
        if (col == kTone1Col) {
            // Flag 1 with zero tones and a blank name leaves an entry that EntryShown hides.
            entry.Flag = 1;
            entry.Divisor1 = entry.Divisor2 = entry.Tone1 = entry.Tone2 = 0;
            entry.Name.assign("", config::TextFill::SpaceFilled);
            return {QString(), true};
        }
        entry.Divisor2 = entry.Tone2 = 0;
        return {};
    }
    const double hz = std::clamp(platform::ToDouble(text), kToneMinShown, kToneMax);
    const uint16_t tone = ToneTenths(hz);
    // Factor 16: 1000 Hz stores divisor 9600000 / 16000 = 600 and tone 10000.
    const uint16_t divisor = ToneDivisor(hz, 16);
    if (col == kTone1Col) {
        entry.Flag = 0;
        entry.Divisor1 = divisor;
        entry.Tone1 = tone;
    } else {
        entry.Divisor2 = divisor;
        entry.Tone2 = tone;
    }
    return {platform::FormatNumber(hz, u"#0.0"), false};
}

QString CommitNameCell(config::TwoToneEntry& entry, const QString& text,
                       const platform::TextCodec& codec) {
    const QString name = config::CutAtNul(text);
    // A name passed over unchanged keeps its bytes, also those the code page cannot show.
    const QByteArray stored = config::CutAtNul(entry.Name.raw());
    // Re-encoding only when the decoded text differs keeps bytes that would not survive a round
    // trip through the code page.
    const QByteArray bytes = codec.decode(stored) == name ? stored : codec.encode(name).bytes;
    entry.Name.assign(bytes, config::TextFill::SpaceFilled);
    return name;
}

}  // namespace settings
