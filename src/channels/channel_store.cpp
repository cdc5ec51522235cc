/*
 * Turns the channel editor's values into a stored channel. StoreEditedChannel first checks that
 * the number lies within its page, then classifies the receive text: empty deletes, a non-number
 * stops, a number stores. To store, BuildChannel starts from the stored record or zeros and turns
 * the transmit frequency into an offset and shift direction using whole 10 Hz units. WriteChannel
 * then places the record. The grid row is redrawn and channel references are repaired after both a
 * store and a delete.
 */
#include "channels/channel_store.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/channel_ops.h"
#include "config/channel_repairs.h"
#include "config/defaults.h"
#include "config/hyper_channels.h"
#include "config/main_window_hooks.h"
#include "platform/numbers.h"
#include "platform/prompts.h"

#include <cstdlib>

namespace channels {
namespace {

using config::ChannelRecord;
using config::ChannelSet;

// Frequencies are compared in 10 Hz units and CTCSS tones are stored in tenths of a hertz.
constexpr double kUnitsPerMHz = 100000.0;  // 10 Hz units
constexpr int kTenthsPerHz = 10;

// For example "145.5" gives 14550000.
int64_t UnitsOf(const QString& mhz) {
    return platform::RoundHalfEven(platform::ToDouble(mhz) * kUnitsPerMHz);
}

bool IsHyperSet(int set) { return set == ChannelSet::Hyper1 || set == ChannelSet::Hyper2; }

// The highest channel number of page `set`.
int PageSize(int set) {
    switch (set) {
    case ChannelSet::Normal:
        return config::kMaxChannels;
    case ChannelSet::Limit:
        return config::kLimitChannels;
    default:
        return config::kHyperChannels;
    }
}

void StoreFreq(config::FixedText<9>& field, const QString& shown) {
    field.assign(config::FreqTo9Digit(shown).toLatin1());
}

// Writes `record` over channel `number` of page `set`, or adds it as that channel.
void WriteChannel(config::AppState& state, int set, int number, const ChannelRecord& record,
                  bool exists) {
    // Hyper channels go to table 0 or 1, taken from set - Hyper1; the exists flag plays no part
    // for them.
    if (IsHyperSet(set)) {
        config::SetHyperChannelRecord(state.CurConfig, number, set - ChannelSet::Hyper1, record);
        return;
    }
    // A new normal channel takes the slot after the last valid one. The count grows only after the
    // record is written, so the slot stays outside the valid range until it is filled.
    ChannelRecord* target = exists ? config::PageChannel(state, set, number)
                                   : config::PlaceForNewChannel(state, set, number);
    if (!target)
        return;  // a full normal table
    *target = record;
    // Limit pages have fixed slots, so only a new normal channel raises ChannelCount.
    if (!exists && set == ChannelSet::Normal)
        ++state.CurConfig.ChannelCount;
}

// The record the editor's values go into: the stored channel, or zeros for a new one.
ChannelRecord StartRecord(const config::AppState& state, int set, int number, bool exists) {
    if (IsHyperSet(set))
        return exists ? config::GetHyperChannel(state.CurConfig, number, set - ChannelSet::Hyper1)
                      : ChannelRecord{};
    // A channel that is said to exist but has no stored record starts from zeros.
    if (exists)
        if (const ChannelRecord* stored = config::PageChannel(state, set, number))
            return *stored;
    return ChannelRecord{};
}

}  // namespace

int16_t CustomCtcssOf(const QString& text) {
    // For example "88.5" gives 885, provided CheckCtcssText keeps the text.
    return static_cast<int16_t>(platform::RoundHalfEven(
        platform::ToDouble(config::CheckCtcssText(text)) * kTenthsPerHz));
}

ChannelRecord BuildChannel(const ChannelRecord& start, const EditedChannel& edit,
                           const config::FrequencyChecks& checks, int set, int number,
                           const platform::TextCodec& codec) {
    // Starting from a copy keeps every field that the editor does not set.
    ChannelRecord r = start;
    r.Number = static_cast<int16_t>(number);
    r.InUse = 1;
    r.Step = edit.Step;

    const QString rx = checks.CheckRxText(edit.Rx, true, set, number);
    StoreFreq(r.RxFreq, rx);
    QString tx = edit.Tx;
    // The order decides the transmit text. A non-numeric receive text clears it. A receive
    // frequency outside InRxRange0or3 forces "145". An empty transmit box copies the receive
    // frequency, making the channel simplex.
    if (!platform::IsNumeric(rx))
        tx.clear();
    else if (!checks.InRxRange0or3(platform::ToDouble(rx)))
        tx = QStringLiteral("145");
    else if (tx.isEmpty())
        tx = rx;
    tx = checks.CheckTxText(tx, true, set, number);
    r.ShiftDir = edit.ShiftDir;
    QString offset;
    // Receive 145.000 and transmit 144.400 give 14440000 - 14500000 = -60000, so ShiftDir is 1 and
    // the offset is "0.60000". If either text is empty, the editor's ShiftDir stays and the offset
    // is empty.
    if (!rx.isEmpty() && !tx.isEmpty()) {
        const int64_t difference = UnitsOf(tx) - UnitsOf(rx);
        r.ShiftDir = difference < 0 ? 1 : difference > 0 ? 2 : 0;
        offset = platform::FormatNumber(static_cast<double>(std::llabs(difference)) / kUnitsPerMHz,
                                        u"0.00000");
    }
    StoreFreq(r.TxOffset, checks.CalcTxAndOffset(offset, rx, r.ShiftDir, true, set, number));

    QString name;
    // An empty box becomes a space so later characters keep their positions: "A", "", "B" gives "A
    // B".
    for (const QString& box : edit.NameBoxes)
        name += box.isEmpty() ? QStringLiteral(" ") : box;
    r.Name = config::ChannelNameField(name, codec);

    r.Bandwidth = edit.Bandwidth;
    r.TxPower = edit.TxPower;
    r.RxToneType = edit.RxToneType;
    r.TxToneType = edit.TxToneType;
    r.Scrambler = edit.Scrambler;
    r.PttIdMode = edit.PttIdMode;
    r.Squelch = edit.Squelch;
    r.BusyLock = edit.BusyLock;
    r.ScanAdd = edit.ScanAdd;
    r.Am = edit.Am;
    r.OptSignal = edit.OptSignal;
    r.RxCtcss = edit.RxCtcss;
    r.TxCtcss = edit.TxCtcss;
    r.RxDcs = edit.RxDcs;
    r.TxDcs = edit.TxDcs;
    r.DtmfId = edit.DtmfId;
    r.TwoToneId = edit.TwoToneId;
    r.FiveToneId = edit.FiveToneId;
    // Check boxes are stored as 0 or 1.
    r.TxInhibit = edit.TxInhibit ? 1 : 0;
    r.RxDcsInvert = edit.RxDcsInvert ? 1 : 0;
    r.TxDcsInvert = edit.TxDcsInvert ? 1 : 0;
    r.Reverse = edit.Reverse ? 1 : 0;
    r.Talkaround = edit.Talkaround ? 1 : 0;
    r.Compander = edit.Compander ? 1 : 0;
    r.AmAuto = edit.AmAuto ? 1 : 0;
    r.CustomCtcss = CustomCtcssOf(edit.CustomCtcss);
    return r;
}

OkOutcome StoreEditedChannel(config::AppState& state, platform::Prompts& prompts,
                             config::MainWindowHooks& hooks, const platform::TextCodec& codec,
                             const EditedChannel& edit) {
    const int set = state.CurChannelSet;
    const int16_t number = state.Edit.CurChannelNo;
    if (number < 1 || number > PageSize(set)) {
        prompts.messageBox(QStringLiteral("Channel ID Error!"), config::kAppTitle.toString(),
                           platform::Buttons::Ok, platform::Icon::None);
        return OkOutcome::BadNumber;
    }
    const bool exists = config::ChannelExists(state, number);
    // CheckRxEntry shows its own message before returning NotNumber, so nothing more is reported
    // here.
    switch (config::CheckRxEntry(state, prompts, edit.Rx)) {
    case config::RxEntry::NotNumber:
        return OkOutcome::RxNotNumber;
    case config::RxEntry::Delete:
        // Deleting a channel that does not exist changes nothing, but the row is still redrawn and
        // references repaired.
        if (exists)
            config::DeleteChannel(state, number, set);
        break;
    case config::RxEntry::Store: {
        // The checks are built at each store, so they use the ranges of the current band.
        const config::FrequencyChecks checks(state.Ranges, state.Hyper, prompts,
                                             config::LangLookupOf(state.Language));
        const ChannelRecord record =
            BuildChannel(StartRecord(state, set, number, exists), edit, checks, set, number, codec);
        WriteChannel(state, set, number, record, exists);
        break;
    }
    }
    hooks.ReShowGrid(0, number, 0);
    config::RepairChannelRefs(state);
    return OkOutcome::Stored;
}

}  // namespace channels
