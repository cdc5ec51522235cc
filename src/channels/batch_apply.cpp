/*
 * Applies the batch editor's selected items to a range of normal channels. ApplyBatch reseeds the
 * random source when a tone item is selected, works out the range, optionally deletes channels
 * outside it, and then builds one BatchRun. BatchRun converts the numeric boxes once in its
 * constructor and is then called for each channel number with k, the count of steps from the typed
 * lower end. The order inside apply matters: the receive item comes first because it alone creates
 * channels, transmit measures from the receive frequency just stored, encode may copy decode, and
 * squelch checks the tones, signalling and reverse already written. Channel references are
 * repaired only after every channel is done.
 */
#include "channels/batch_apply.h"

#include "channels/channel_store.h"
#include "config/app_state.h"
#include "config/channel_repairs.h"
#include "config/channel_vocabulary.h"
#include "config/code_text.h"
#include "config/defaults.h"
#include "config/frequency_text.h"
#include "config/main_window_hooks.h"
#include "config/ui_language.h"
#include "platform/numbers.h"
#include "platform/random_numbers.h"

#include <algorithm>
#include <limits>

namespace channels {
namespace {

using config::ChannelRecord;

// Frequencies are counted in 10 Hz units, for example 145.5 MHz as 14550000.
constexpr double kUnitsPerMHz = 100000.0;
// Width of a channel name in characters; the prefix and the numeric ID share it.
constexpr int kNameWidth = 7;
// Language key of the text that the custom entry of the tone lists shows.
constexpr int kCustomToneKey = 4030;

// Whole-number value of a normalised box; 0 for anything else.
int64_t WholeValue(const QString& text) { return config::ValOrDefault(text, 0); }

// Converts MHz to whole 10 Hz units, for example 0.6 MHz to 60000.
int64_t ToUnits(double mhz) { return platform::RoundHalfEven(mhz * kUnitsPerMHz); }

// The value stepped k times: start + k * step, or start - k * step.
double Stepped(double start, double step, int64_t k, Stepping direction) {
    // Example: start 145.0, step 0.0125 and k 3 give 145.0375 going up and 144.9625 going down;
    // None ignores k.
    switch (direction) {
    case Stepping::Up:
        return start + step * static_cast<double>(k);
    case Stepping::Down:
        return start - step * static_cast<double>(k);
    case Stepping::None:
        break;
    }
    return start;
}

// The stepped whole number taken round a cycle of `size` values, as adding or subtracting
// `size` until it lies in 0 .. size - 1 would.
int64_t SteppedInCycle(int64_t start, int64_t step, int64_t k, Stepping direction, int64_t size) {
    const int64_t v = direction == Stepping::Up     ? start + step * k
                      : direction == Stepping::Down ? start - step * k
                                                    : start;
    // C++ % keeps the sign of a negative left side, so size is added once more: start 1, step 3, k
    // 2 down in a cycle of 10 gives -5, then -5 + 10 = 5. size must be above 0.
    return (v % size + size) % size;
}

// The channel range Apply works on, lower end first, as typed.
struct ChannelRange {
    int64_t first = 1;
    // The default range covers every channel number the normal table can hold.
    int64_t last = config::kMaxChannels;
};

ChannelRange RangeOf(const BatchValues& v) {
    if (v.AllChannels)
        return {};
    // A box that holds no whole number counts as 0. A range typed as 20 to 5 is swapped to 5 to
    // 20, so k counts from 5. The range is clamped to the table only in ApplyBatch.
    ChannelRange range{WholeValue(v.First), WholeValue(v.Last)};
    if (range.first > range.last)
        std::swap(range.first, range.last);
    return range;
}

// Deletes every normal channel numbered outside the range, keeping the order of the rest:
// what deleting them one by one from the first record does, in one pass over the table.
void ClearOutside(config::AppState& state, const ChannelRange& range) {
    auto begin = state.ChannelTable.begin();
    auto end = begin + config::ValidSlotCount(state.CurConfig.ChannelCount);
    // remove_if moves the kept records forward in their order; the records left past the new count
    // are dropped only by lowering ChannelCount.
    const auto kept = std::remove_if(begin, end, [&range](const ChannelRecord& r) {
        return r.Number < range.first || r.Number > range.last;
    });
    state.CurConfig.ChannelCount = static_cast<int16_t>(kept - begin);
}

// One Apply: the values read once, then written channel by channel.
class BatchRun {
public:
    // The step boxes hold kHz and are scaled to MHz, so "12.5" becomes 0.0125. The offset is kept
    // in 10 Hz units so that it can be added to the stored receive frequency exactly.
    BatchRun(config::AppState& state, const BatchItemFlags& items, const BatchValues& values,
             const config::FrequencyChecks& checks, platform::RandomNumbers& random)
        : state_(state), items_(items), v_(values), checks_(checks), random_(random),
          customToneText_(config::Lang(state.Language, kCustomToneKey)),
          rxStart_(platform::ToDouble(values.RxStart)),
          rxStep_(platform::ToDouble(values.RxStep) * 0.001),
          txOffset_(ToUnits(platform::ToDouble(values.TxOffset))),
          txStart_(platform::ToDouble(values.TxStart)),
          txStep_(platform::ToDouble(values.TxStep) * 0.001),
          customCtcss_(CustomCtcssOf(values.CustomCtcss)) {
        prepareName();
    }

    void apply(int n, int64_t k) {
        const int16_t number = static_cast<int16_t>(n);
        const int index = config::FindChannelIndexByNumber(state_.ChannelTable,
                                                           state_.CurConfig.ChannelCount, number);
        // A negative index means no channel has this number yet.
        ChannelRecord* r = index >= 0 ? &state_.ChannelTable[static_cast<size_t>(index)] : nullptr;
        if (selected(ItemByte::RxFreq))
            r = receive(r, number, k);
        if (!r)
            return;  // only the receive item makes a channel
        if (selected(ItemByte::TxFreq))
            transmit(*r, k);
        if (selected(ItemByte::DecodeTone))
            tone(v_.Decode, k, r->RxToneType, r->RxCtcss, r->RxDcs, r->RxDcsInvert);
        if (selected(ItemByte::EncodeTone)) {
            // This copies whatever the receive tone fields hold at this point, which is the new
            // decode tone only when the decode item is also selected.
            if (v_.EncodeEqualsDecode) {
                r->TxToneType = r->RxToneType;
                r->TxCtcss = r->RxCtcss;
                r->TxDcs = r->RxDcs;
                r->TxDcsInvert = r->RxDcsInvert;
            } else {
                tone(v_.Encode, k, r->TxToneType, r->TxCtcss, r->TxDcs, r->TxDcsInvert);
            }
        }
        if (selected(ItemByte::Name))
            name(*r, k);
        set(ItemByte::Step, r->Step, v_.Step);
        set(ItemByte::Spacing, r->Bandwidth, v_.Spacing);
        set(ItemByte::Power, r->TxPower, v_.Power);
        if (selected(ItemByte::OptSignal)) {
            r->OptSignal = v_.OptSignal;
            // "M3" loses its M, gives 3 and is stored as 2; an empty or non-numeric text falls
            // back to 1 and is stored as 0.
            r->DtmfId = static_cast<int16_t>(StripToInt(v_.DtmfId, 1, QStringLiteral("M")) - 1);
            r->TwoToneId = StripToInt(v_.TwoToneId, 0, {});
            r->FiveToneId = StripToInt(v_.FiveToneId, 0, {});
        }
        if (selected(ItemByte::Reverse)) {
            r->Reverse = v_.Reverse;
            // Turning reverse on clears talkaround; turning reverse off leaves talkaround as it
            // is.
            if (r->Reverse > 0 && r->Talkaround > 0)
                r->Talkaround = 0;
        }
        if (selected(ItemByte::Squelch))
            r->Squelch = squelch(*r);
        set(ItemByte::PttId, r->PttIdMode, v_.PttId);
        set(ItemByte::Am, r->Am, v_.Am);
        set(ItemByte::Scrambler, r->Scrambler, v_.Scrambler);
        set(ItemByte::BusyLock, r->BusyLock, v_.BusyLock);
        set(ItemByte::TxInhibit, r->TxInhibit, v_.TxInhibit);
        set(ItemByte::Compander, r->Compander, v_.Compander);
        set(ItemByte::ScanSkip, r->ScanAdd, v_.ScanSkip);
        set(ItemByte::CustomCtcss, r->CustomCtcss, customCtcss_);
    }

private:
    // Any nonzero byte counts as selected, matching FlagSet.
    bool selected(int item) const { return items_[static_cast<size_t>(item)] != 0; }

    void set(int item, int16_t& field, int16_t value) const {
        if (selected(item))
            field = value;
    }

    // The receive item: the stepped frequency, checked silently; a missing channel is
    // made, unless the table is full.
    ChannelRecord* receive(ChannelRecord* r, int16_t number, int64_t k) {
        const double f = Stepped(rxStart_, rxStep_, k, v_.RxDirection);
        const QString rx = checks_.CheckRxText(platform::NumberText(f), false,
                                               config::ChannelSet::Normal, 0);
        if (!r) {
            // When the table is full AddChannel fails, and this number is passed over entirely.
            if (!config::AddChannel(state_, number, rx, 0, 0))
                return nullptr;
            // The new record is taken to be the last slot, at ChannelCount - 1.
            r = &state_.ChannelTable[static_cast<size_t>(state_.CurConfig.ChannelCount - 1)];
        }
        // All five decimals, also for a channel just made (which holds four).
        r->RxFreq.assign(config::FreqTo9Digit(rx).toLatin1());
        return r;
    }

    // The transmit item: a candidate from the receive frequency or the own start, checked
    // silently, turned into offset and direction.
    void transmit(ChannelRecord& r, int64_t k) const {
        const std::optional<int64_t> stored = config::StoredFreqUnits(r.RxFreq);
        if (!stored)
            return;  // no receive frequency to measure from (a damaged file)
        const int64_t rx = *stored;
        const double rxMHz = static_cast<double>(rx) / kUnitsPerMHz;
        double candidate = 0;
        // Mode 0 repeats the receive frequency, 1 applies the offset, 2 steps from the transmit
        // start; -1 leaves the transmit fields unchanged.
        switch (v_.TxMode) {
        case 0:
            candidate = rxMHz;
            break;
        case 1: {
            // Example: receive 14550000 with an offset of 60000 going down gives 14490000, that is
            // 144.9 MHz.
            const int64_t tx = v_.OffsetDirection == Stepping::Up     ? rx + txOffset_
                               : v_.OffsetDirection == Stepping::Down ? rx - txOffset_
                                                                      : rx;
            candidate = static_cast<double>(tx) / kUnitsPerMHz;
            break;
        }
        case 2:
            candidate = Stepped(txStart_, txStep_, k, v_.TxDirection);
            break;
        default:
            return;
        }
        const QString tx = checks_.CheckFreqText(platform::NumberText(candidate), false, false);
        // The checked candidate is compared with the stored receive frequency. For example, 144.9
        // against 145.5 gives d = -60000, so direction 1 and an offset text of "0.60000"; equal
        // frequencies give direction 0.
        const int64_t d = ToUnits(platform::ToDouble(tx)) - rx;
        int16_t direction = d > 0 ? 2 : d < 0 ? 1 : 0;
        const QString offset = checks_.CalcTxAndOffset(
            platform::FormatNumber(static_cast<double>(d < 0 ? -d : d) / kUnitsPerMHz, u"#0.00000"),
            platform::FormatNumber(rxMHz, u"000.00000"), direction, false,
            config::ChannelSet::Normal, 0);
        r.TxOffset.assign(config::FreqTo9Digit(offset).toLatin1());
        r.ShiftDir = direction;
    }

    void tone(const BatchTone& t, int64_t k, int16_t& type, int16_t& ctcss, int16_t& dcs,
              int16_t& invert) {
        const int64_t size = v_.ToneItems.size();
        // An empty tone list leaves all four tone fields as they are.
        if (size == 0)
            return;
        int64_t p = 0;
        if (t.Random) {
            // The scaled draw is clamped so that it always indexes the list.
            p = std::clamp<int64_t>(static_cast<int64_t>(static_cast<double>(size) * random_.Next()),
                                    0, size - 1);
        } else {
            // Example: position 3, interval 2 and k 5 going up in a list of 10 gives 13, which
            // wraps to 3.
            p = SteppedInCycle(t.Position, WholeValue(t.Interval), k, t.Direction, size);
        }
        // The list position, not the entry text alone, decides "no tone": position 0 always clears
        // the type.
        ParseToneText(v_.ToneItems[static_cast<qsizetype>(p)], static_cast<int>(p),
                      customToneText_, type, ctcss, dcs, invert);
    }

    // The fixed part of a numbered name: the prefix cut to leave room for the ID.
    void prepareName() {
        // The ID is as wide as the start box's text, at most 7 characters.
        idWidth_ = std::min<int>(static_cast<int>(v_.IdStart.size()), kNameWidth);
        prefix_ = v_.NamePrefix;
        if (v_.NameMode == 1)
            prefix_ = idWidth_ == kNameWidth ? QString() : prefix_.left(kNameWidth - idWidth_);
        // idCycle_ is 10 to the power of the width, so a 3-digit ID wraps at 1000.
        idCycle_ = 1;
        for (int i = 0; i < idWidth_; ++i)
            idCycle_ *= 10;
    }

    void name(ChannelRecord& r, int64_t k) const {
        QString text;
        switch (v_.NameMode) {
        case 0:
            text = prefix_;
            break;
        case 1:
            text = prefix_;
            // With no direction chosen, mode 1 writes only the cut prefix.
            if (v_.IdDirection != Stepping::None) {
                const int64_t id = SteppedInCycle(WholeValue(v_.IdStart), WholeValue(v_.IdStep),
                                                  k, v_.IdDirection, idCycle_);
                // Example: start "998", step 1 and k 2 going up give 1000, which wraps to 0 and is
                // written as "000".
                text += QString::number(id).rightJustified(idWidth_, u'0');
            }
            break;
        // Name mode -1 leaves the name unchanged.
        default:
            return;
        }
        r.Name.assign(text.toLatin1(), config::TextFill::SpaceFilled);
    }

    // Squelch position 1 needs a tone (the encode tone on a reversed channel), 2 optional
    // signalling, 3 and 4 both; a mode the channel cannot use becomes 0.
    int16_t squelch(const ChannelRecord& r) const {
        const int16_t tone = r.Reverse > 0 ? r.TxToneType : r.RxToneType;
        const int16_t s = v_.Squelch;
        // Example: squelch 3 on a channel with a tone but no optional signalling becomes 0.
        const bool usable = (s != 1 || tone != 0) && (s != 2 || r.OptSignal != 0) &&
                            ((s != 3 && s != 4) || (tone != 0 && r.OptSignal != 0));
        return usable ? s : 0;
    }

    config::AppState& state_;
    const BatchItemFlags& items_;
    const BatchValues& v_;
    const config::FrequencyChecks& checks_;
    platform::RandomNumbers& random_;
    const QString customToneText_;
    const double rxStart_;
    const double rxStep_;   // MHz per channel
    const int64_t txOffset_;  // 10 Hz units
    const double txStart_;
    const double txStep_;   // MHz per channel
    const int16_t customCtcss_;
    QString prefix_;
    int idWidth_ = 0;
    int64_t idCycle_ = 1;
};

}  // namespace

// Receive reads boxes 0 and 1, transmit mode 1 box 2 and mode 2 boxes 3 and 4, while mode 0 reads
// none. The tones read their interval boxes 5 and 6, and the name reads box 7 or boxes 7 to 9.
std::vector<int> BoxesApplyReads(const BatchItemFlags& items, int txMode, int nameMode) {
    const auto selected = [&items](int item) { return items[static_cast<size_t>(item)] != 0; };
    std::vector<int> boxes;
    if (selected(ItemByte::RxFreq))
        boxes.insert(boxes.end(), {0, 1});
    if (selected(ItemByte::TxFreq)) {
        if (txMode == 1)
            boxes.push_back(2);
        else if (txMode == 2)
            boxes.insert(boxes.end(), {3, 4});
    }
    if (selected(ItemByte::DecodeTone))
        boxes.push_back(5);
    if (selected(ItemByte::EncodeTone))
        boxes.push_back(6);
    if (selected(ItemByte::Name)) {
        if (nameMode == 0)
            boxes.push_back(7);
        else if (nameMode == 1)
            boxes.insert(boxes.end(), {7, 8, 9});
    }
    return boxes;
}

void ParseToneText(const QString& text, int position, const QString& customText,
                   int16_t& toneType, int16_t& ctcss, int16_t& dcs, int16_t& dcsInvert) {
    // Position 0 sets only the type; the CTCSS, DCS and invert fields keep their values.
    if (position == 0) {
        toneType = 0;
        return;
    }
    // The custom entry is compared up to any NUL; position 1 gives CTCSS index 0.
    if (platform::IsNumeric(text) || config::CutAtNul(text) == customText) {
        toneType = 1;
        ctcss = static_cast<int16_t>(position - 1);
        return;
    }
    const QStringView digits = QStringView(text).mid(1, 3);
    if (text.size() == 5 && text[0] == u'D' && platform::IsNumeric(digits) &&
        (text[4] == u'N' || text[4] == u'I')) {
        int16_t code = 0;
        // Example: "D023N" gives 0, 2 and 3 as octal digits, so code 19; in "D018N" the 8 stops
        // the loop and leaves code 1.
        for (const QChar c : digits) {  // octal digits, up to the first other character
            if (c < u'0' || c > u'7')
                break;
            code = static_cast<int16_t>(code * 8 + (c.unicode() - u'0'));
        }
        dcsInvert = text[4] == u'I' ? 1 : 0;
        toneType = 2;
        dcs = code;
        return;
    }
    // Unrecognised text clears the type only.
    toneType = 0;
}

int16_t StripToInt(const QString& text, int16_t defaultValue, const QString& strip) {
    if (text.isEmpty())
        return defaultValue;
    QString rest = text;
    // Example: "M3" with strip "M" leaves "3".
    for (const QChar c : strip)
        rest.remove(c, Qt::CaseSensitive);
    if (!platform::IsNumeric(rest))
        return defaultValue;
    // The fallback is the smallest 32-bit value, so a failed conversion is caught by the range
    // test below and yields defaultValue, as does a value such as 40000.
    const int32_t value = config::ValOrDefault(rest, std::numeric_limits<int32_t>::min());
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return defaultValue;
    return static_cast<int16_t>(value);
}

void ApplyBatch(config::AppState& state, const BatchItemFlags& items, const BatchValues& values,
                const config::FrequencyChecks& checks, platform::RandomNumbers& random,
                config::MainWindowHooks& hooks) {
    // Reseeding happens only when a tone item may draw random positions.
    if (items[ItemByte::DecodeTone] != 0 || items[ItemByte::EncodeTone] != 0)
        random.Reseed();
    const ChannelRange range = RangeOf(values);
    // Deleting comes before the run, so channels outside the range are removed even when no item
    // is selected.
    if (values.ClearOutside)
        ClearOutside(state, range);

    BatchRun run(state, items, values, checks, random);
    // The normal table holds channels 1 to 758; a range typed from 0 keeps its steps.
    const int64_t from = std::max<int64_t>(range.first, 1);
    const int64_t to = std::min<int64_t>(range.last, config::kMaxChannels);
    for (int64_t n = from; n <= to; ++n)
        run.apply(static_cast<int>(n), n - range.first);

    // References are repaired after the loop, because channels may have been deleted or created.
    config::RepairChannelRefs(state);
    hooks.ReShowListByData();
}

}  // namespace channels
