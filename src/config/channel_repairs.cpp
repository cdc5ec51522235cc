/*
 * Keeps references into the channel table and the 2-tone and 5-tone lists pointing at something
 * that exists. A channel reference is stored as the channel number minus one. Repair adds one,
 * asks a finder for a channel, and stores the answer minus one, or 0 when the finder returns 0.
 * Both channel finders scan only the valid slots of the normal table, in slot order. The tone
 * helpers count an entry as used when its Flag is 0.
 */
#include "config/channel_repairs.h"

#include "config/app_state.h"
#include "config/code_text.h"
#include "config/frequency_text.h"
#include "config/main_window_hooks.h"
#include "platform/numbers.h"

#include <span>

namespace config {
namespace {

// ValidSlotCount clamps ChannelCount, so a damaged count can never make a scan run past
// ChannelTable.
std::span<const ChannelRecord> NormalChannels(const AppState& state) {
    return std::span(state.ChannelTable).first(static_cast<std::size_t>(
        ValidSlotCount(state.CurConfig.ChannelCount)));
}

// The receive frequency of a stored text can transmit; an empty or damaged text cannot.
// Read quietly: a repair must not stop to complain about a frequency.
bool CanTransmit(const ChannelRecord& r) {
    const QString stored = CutAtNul(QString::fromLatin1(r.RxFreq.raw()));
    if (stored.isEmpty() || stored == QLatin1StringView(kEmptyFreqText))
        return false;
    // The nine digits are 10 Hz units, so a point after the fourth digit gives MHz: "014550000"
    // becomes "0145.50000", which is 145.5 MHz.
    const QString mhz = stored.left(4) + u'.' + stored.mid(4);
    return platform::IsNumeric(mhz) && IsTxCapable(platform::ToDouble(mhz));
}

// One stored reference (a channel number - 1) through a finder.
template <class Finder>
void Repair(int16_t& reference, Finder find) {
    // Worked case: a reference of 4 asks for channel 5. If the finder answers 5, the reference
    // stays 4; if it answers 0, the reference becomes 0, meaning channel 1.
    const int found = find(reference + 1);
    reference = static_cast<int16_t>(found != 0 ? found - 1 : 0);
}

template <class Entries>
int FirstUsed(const Entries& entries, int fallback) {
    // Returns the position of the first entry with Flag 0, or `fallback` when no entry has it.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Flag == 0)
            return static_cast<int>(i);
    }
    return fallback;
}

// A stored index outside the list (a damaged file or radio) counts as an unused entry.
template <class Entries>
int KeepUsed(const Entries& entries, int index, int fallback) {
    // The bounds are checked before `entries` is indexed, so a negative or oversized index reads
    // nothing.
    const bool used = index >= 0 && index < static_cast<int>(entries.size()) &&
                      entries[static_cast<std::size_t>(index)].Flag == 0;
    return used ? index : fallback;
}

}  // namespace

int FindChannelOrLast(const AppState& state, int number) {
    const auto channels = NormalChannels(state);
    for (const ChannelRecord& r : channels) {
        if (r.Number == number)
            return number;
    }
    // Falls back to the number in the last valid slot, which is the channel added last and not the
    // highest number. Returns 0 when the table is empty or that slot's number is not positive.
    return !channels.empty() && channels.back().Number > 0 ? channels.back().Number : 0;
}

int FindTxCapableChannel(const AppState& state, int number) {
    int last = 0;
    bool numberFound = false;
    for (const ChannelRecord& r : NormalChannels(state)) {
        const bool capable = CanTransmit(r);
        // If the first slot with the number cannot transmit, the scan goes on. A later slot that
        // has the same number and can transmit may still become `last`.
        if (r.Number == number && !numberFound) {
            numberFound = true;  // the first slot with the number decides
            if (capable)
                return number;
        }
        // `last` ends as the number of the final capable slot in table order.
        if (capable)
            last = r.Number;
    }
    return last > 0 ? last : 0;
}

int FirstUsedTwoToneEntry(const AppState& state, int fallback) {
    return FirstUsed(state.CurConfig.Signal.TwoTone.Entry, fallback);
}

int KeepTwoToneEntry(const AppState& state, int index, int fallback) {
    return KeepUsed(state.CurConfig.Signal.TwoTone.Entry, index, fallback);
}

int FirstUsedFiveToneCode(const AppState& state, int fallback) {
    return FirstUsed(state.CurConfig.Signal.FiveTone.List, fallback);
}

int KeepFiveToneCode(const AppState& state, int index, int fallback) {
    return KeepUsed(state.CurConfig.Signal.FiveTone.List, index, fallback);
}

void RepairChannelRefs(AppState& state) {
    const auto orLast = [&state](int n) { return FindChannelOrLast(state, n); };
    const auto txCapable = [&state](int n) { return FindTxCapableChannel(state, n); };
    for (BandRecord& band : state.CurConfig.BandRec) {
        // These read the table as it stands, so they must run after any change to the channels.
        Repair(band.BandSettings[3], orLast);
        Repair(band.BandSettings[4], txCapable);
    }
    SignalRecord& signal = state.CurConfig.Signal;
    Repair(signal.Alert.EmergencyChannel, orLast);
    Repair(signal.Scan.Priority1, orLast);
    Repair(signal.Scan.Priority2, orLast);
}

void RepairToneRefs(AppState& state, MainWindowHooks& hooks) {
    // Both fallbacks are worked out once. The loop changes only channels, never the tone lists, so
    // the fallbacks stay valid.
    const int twoTone = FirstUsedTwoToneEntry(state, 0);
    const int fiveTone = FirstUsedFiveToneCode(state, 0);
    const int count = ValidSlotCount(state.CurConfig.ChannelCount);
    for (int i = 0; i < count; ++i) {
        ChannelRecord& r = state.ChannelTable[static_cast<std::size_t>(i)];
        // Only channels whose signalling is 2-tone or 5-tone have their id checked. The ids kept
        // by other channels are left as they are.
        if (r.OptSignal == 2)
            r.TwoToneId = static_cast<int16_t>(KeepTwoToneEntry(state, r.TwoToneId, twoTone));
        else if (r.OptSignal == 3)
            r.FiveToneId = static_cast<int16_t>(KeepFiveToneCode(state, r.FiveToneId, fiveTone));
    }
    hooks.ReShowListByData();
}

void RepairAlertToneRef(AppState& state) {
    AlertSettings& alert = state.CurConfig.Signal.Alert;
    // Only a CodeType of 2 is repaired. The result is stored back as a uint8_t.
    if (alert.CodeType == 2)
        alert.Code = static_cast<uint8_t>(KeepFiveToneCode(state, alert.Code, FirstUsedFiveToneCode(state, 0)));
}

}  // namespace config
