/*
 * Reads and edits channels of AppState by page and number. PageChannel resolves a page and number
 * to a record. Normal channels are looked up by number among the first ChannelCount slots of
 * ChannelTable, and limit and hyper channels through their own helpers. Grid edits go through
 * ColumnTarget and StoreColumn, which check frequencies and derive offset and shift direction.
 * Delete, copy, cut and paste work on the normal table, whose valid slots stay packed from slot 0.
 */
#include "config/channel_ops.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/channel_vocabulary.h"
#include "config/code_text.h"
#include "config/defaults.h"
#include "config/frequency_text.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace config {
namespace {

// The name field is 7 bytes in the code page.
constexpr int kNameWidth = 7;

FrequencyChecks ChecksOf(const AppState& state, platform::Prompts& prompts) {
    return FrequencyChecks(state.Ranges, state.Hyper, prompts, LangLookupOf(state.Language));
}

bool IsHyperSet(int set) {
    return set == ChannelSet::Hyper1 || set == ChannelSet::Hyper2;
}

// A value of a numeric column: a number that rounds into the 16-bit range.
std::optional<int16_t> ColumnNumber(const QString& value) {
    if (!platform::IsNumeric(value))
        return std::nullopt;
    const double v = platform::ToDouble(value);
    // The value must lie strictly between -32768.5 and 32767.5 so its rounded value fits int16;
    // "40000" is rejected and the column keeps its old value.
    if (!(v > std::numeric_limits<int16_t>::min() - 0.5 && v < std::numeric_limits<int16_t>::max() + 0.5))
        return std::nullopt;
    return static_cast<int16_t>(platform::RoundHalfEven(v));
}

// |tx - rx| as "#0.00000".
QString OffsetText(const QString& rxText, const QString& txText) {
    // Receive "145.0" and transmit "144.4" give "0.60000".
    return platform::FormatNumber(
        std::abs(platform::ToDouble(txText) - platform::ToDouble(rxText)), u"#0.00000");
}

int16_t DirectionOf(const QString& rxText, const QString& txText) {
    const double rx = platform::ToDouble(rxText);
    const double tx = platform::ToDouble(txText);
    // 1 means transmit below receive, 2 above and 0 equal, the same coding BuildChannel uses.
    return rx > tx ? 1 : rx < tx ? 2 : 0;
}

void StoreFreq(FixedText<9>& field, const QString& shown) {
    field.assign(FreqTo9Digit(shown).toLatin1());
}

void StoreTone(int16_t& type, int16_t& ctcss, int16_t& dcs, int16_t& invert, int toneKind,
               int16_t value) {
    switch (toneKind) {
    case ToneKind::Type:
        type = value;
        break;
    case ToneKind::Ctcss:
        ctcss = value;
        break;
    case ToneKind::Dcs:
        // A DCS item carries the invert flag in its quotient: item kDcsCodes + 3 stores code 3
        // with invert 1.
        dcs = static_cast<int16_t>(value % kDcsCodes);
        invert = static_cast<int16_t>(value / kDcsCodes);
        break;
    default:
        break;
    }
}

void StoreColumn(ChannelRecord& r, const FrequencyChecks& checks, int set, int number,
                 QString value, int column, int toneKind) {
    switch (column) {
    case GridColumn::RxFreq: {
        // A new receive frequency keeps the stored offset and direction, and the transmit
        // frequency follows from them.
        StoreFreq(r.RxFreq, checks.CheckRxText(value, true, set, number));
        // The stored offset and direction carry over to the new receive frequency.
        StoreFreq(r.TxOffset, checks.CalcTxAndOffset(checks.Freq9ToShortText(r.TxOffset),
                                                      checks.Freq9ToText(r.RxFreq), r.ShiftDir,
                                                      false, set, number));
        return;
    }
    case GridColumn::TxFreq: {
        const QString rx = checks.Freq9ToText(r.RxFreq);
        const QString tx = checks.CheckTxText(value, true, set, number);
        // If either frequency is empty, the offset text is cleared and the stored direction is
        // passed on unchanged.
        if (!rx.isEmpty() && !tx.isEmpty()) {
            r.ShiftDir = DirectionOf(rx, tx);
            value = OffsetText(rx, tx);
        } else {
            value.clear();
        }
        StoreFreq(r.TxOffset, checks.CalcTxAndOffset(value, rx, r.ShiftDir, true, set, number));
        return;
    }
    case GridColumn::Name:
        // The name column encodes with a default-constructed codec, while SetChannelName takes the
        // caller's codec.
        r.Name = ChannelNameField(value, platform::TextCodec());
        return;
    default:
        break;
    }
    // All remaining columns need a number; a non-number leaves the record unchanged.
    const std::optional<int16_t> v = ColumnNumber(value);
    if (!v)
        return;
    switch (column) {
    case GridColumn::Step:
        r.Step = *v;
        break;
    case GridColumn::Bandwidth:
        r.Bandwidth = *v;
        break;
    case GridColumn::TxPower:
        r.TxPower = *v;
        break;
    case GridColumn::RxTone:
        StoreTone(r.RxToneType, r.RxCtcss, r.RxDcs, r.RxDcsInvert, toneKind, *v);
        break;
    case GridColumn::TxTone:
        StoreTone(r.TxToneType, r.TxCtcss, r.TxDcs, r.TxDcsInvert, toneKind, *v);
        break;
    case GridColumn::OptSignal:
        r.OptSignal = *v;
        break;
    default:
        break;
    }
}

}  // namespace

ChannelRecord* PageChannel(AppState& state, int set, int number) {
    switch (set) {
    case ChannelSet::Normal: {
        if (number < 1 || number > kMaxChannels)
            return nullptr;
        // The lookup covers only the valid slots, so a channel outside ChannelCount is not found.
        const int16_t slot = FindChannelIndexByNumber(
            state.ChannelTable, state.CurConfig.ChannelCount, static_cast<int16_t>(number));
        return slot < 0 ? nullptr : &state.ChannelTable[static_cast<std::size_t>(slot)];
    }
    case ChannelSet::Limit:
        return LimitChannelOf(state.CurConfig, number);
    case ChannelSet::Hyper1:
    case ChannelSet::Hyper2:
        return HyperChannelOf(state.CurConfig, number, set - ChannelSet::Hyper1);
    default:
        return nullptr;
    }
}

const ChannelRecord* PageChannel(const AppState& state, int set, int number) {
    // This overload reuses the non-const lookup and returns its result as read-only.
    return PageChannel(const_cast<AppState&>(state), set, number);
}

const ChannelRecord* ChannelInUse(const AppState& state, int number) {
    const int set = state.CurChannelSet;
    const ChannelRecord* r = PageChannel(state, set, number);
    // A normal channel is in use by having a slot.
    return r && (set == ChannelSet::Normal || r->InUse == 1) ? r : nullptr;
}

bool ChannelExists(const AppState& state, int number) {
    return ChannelInUse(state, number) != nullptr;
}

ChannelRecord* PlaceForNewChannel(AppState& state, int set, int number) {
    // Other pages have fixed slots, so the place for a new channel is its existing record.
    if (set != ChannelSet::Normal)
        return PageChannel(state, set, number);
    const int16_t count = state.CurConfig.ChannelCount;
    // This returns nullptr for a full table or a negative count. The caller must raise
    // ChannelCount after writing, as WriteChannel and PasteChannel do.
    if (number < 1 || number > kMaxChannels || count < 0 || count >= kMaxChannels)
        return nullptr;
    return &state.ChannelTable[static_cast<std::size_t>(count)];
}

int16_t GetChannelTone(const AppState& state, int number, const QString& key) {
    const ChannelRecord* r = PageChannel(state, ChannelSet::Normal, number);
    // "De_" reads the receive tone and "En_" the transmit tone of a normal channel. The rest of
    // the key chooses the field, and any other key gives 0.
    const bool rx = key.startsWith(u"De_");
    if (!r || !(rx || key.startsWith(u"En_")))
        return 0;
    const ToneValues tone = ToneValuesOf(*r, rx ? GridColumn::RxTone : GridColumn::TxTone);
    const QStringView field = QStringView(key).mid(3);
    if (field == u"CTC_Type")
        return tone.Type;
    if (field == u"CTCSS")
        return tone.Ctcss;
    if (field == u"CDCSS")
        return tone.DcsItem;
    return 0;
}

void SetChannelRxFreq(AppState& state, platform::Prompts& prompts, int number,
                      const QString& value) {
    const int set = state.CurChannelSet;
    if (!NewChannelForSet(state, number))
        return;  // a full table or a number outside the page
    ChannelRecord* r = PageChannel(state, set, number);
    const FrequencyChecks checks = ChecksOf(state, prompts);
    // Normal and limit channels share the band ranges; hyper channels have their own.
    const bool hyper = IsHyperSet(set);
    // Normal and limit checks get number 0, and only hyper checks receive the channel number.
    const QString rx = checks.CheckRxText(value, true, hyper ? ChannelSet::Hyper1 : ChannelSet::Normal,
                                          hyper ? number : 0);
    StoreFreq(r->RxFreq, rx);
    // The transmit check starts from the receive text, so when it returns that text unchanged the
    // direction is 0 and the offset "0.00000".
    const QString tx = checks.CheckTxText(rx, false, set, number);
    r->ShiftDir = DirectionOf(rx, tx);
    StoreFreq(r->TxOffset, checks.CalcTxAndOffset(OffsetText(rx, tx), rx, r->ShiftDir, true, set, number));
}

namespace {

// The existing channel a grid column stores into, taken into use; nullptr (after "No Find
// Data!" for a missing normal channel) when there is none.
ChannelRecord* ColumnTarget(AppState& state, platform::Prompts& prompts, int number) {
    const int set = state.CurChannelSet;
    ChannelRecord* r = PageChannel(state, set, number);
    // Only a missing normal channel with a valid number is reported; a missing limit or hyper
    // channel, or a number outside 1..kMaxChannels, gives nullptr silently.
    if (set == ChannelSet::Normal && number >= 1 && number <= kMaxChannels && !r) {
        prompts.messageBox(QStringLiteral("No Find Data!"), kAppTitle.toString(),
                           platform::Buttons::Ok, platform::Icon::None);
        return nullptr;
    }
    if (r && set == ChannelSet::Normal)
        r->InUse = 1;
    return r;
}

}  // namespace

FixedText<7> ChannelNameField(const QString& shown, const platform::TextCodec& codec) {
    const QString text = CutAtNul(shown);
    QByteArray bytes;
    // Characters are encoded one at a time, with a surrogate pair kept together. A character that
    // cannot be encoded becomes "?".
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        platform::TextCodec::Encoded one = codec.encode(text.mid(i, length));
        if (!one.ok() || one.bytes.isEmpty())
            one.bytes = QByteArrayLiteral("?");
        // A character whose bytes would pass 7 is dropped whole rather than split. Encoding stops
        // there, so "ABCDEFGHI" keeps "ABCDEFG" and "AB" is padded to "AB" plus five spaces.
        if (bytes.size() + one.bytes.size() > kNameWidth)
            break;
        bytes += one.bytes;
        i += length;
    }
    FixedText<7> field;
    field.assign(bytes.leftJustified(kNameWidth, ' '), TextFill::SpaceFilled);
    return field;
}

RxEntry CheckRxEntry(const AppState& state, platform::Prompts& prompts, const QString& text) {
    constexpr int kRxNotNumberKey = 1302;
    // An empty text means delete and a number means store; anything else shows message 1302 and
    // stops the store.
    if (text.isEmpty())
        return RxEntry::Delete;
    if (platform::IsNumeric(text))
        return RxEntry::Store;
    prompts.messageBox(Lang(state.Language, kRxNotNumberKey), kAppTitle.toString(),
                       platform::Buttons::Ok, platform::Icon::Exclamation);
    return RxEntry::NotNumber;
}

void SetChannelColumn(AppState& state, platform::Prompts& prompts, int number,
                      const QString& value, int column, int toneKind) {
    if (ChannelRecord* r = ColumnTarget(state, prompts, number))
        StoreColumn(*r, ChecksOf(state, prompts), state.CurChannelSet, number, value, column,
                    toneKind);
}

void SetChannelName(AppState& state, platform::Prompts& prompts, int number,
                    const QString& value, const platform::TextCodec& codec) {
    if (ChannelRecord* r = ColumnTarget(state, prompts, number))
        r->Name = ChannelNameField(value, codec);
}

bool DeleteChannel(AppState& state, int number, int set) {
    if (set == ChannelSet::Normal) {
        ChannelRecord* r = PageChannel(state, set, number);
        if (!r)
            return false;
        // Later slots move down one to keep the table packed. The old last slot keeps its bytes
        // but falls outside the new count.
        ChannelRecord* end = state.ChannelTable.data() + ValidSlotCount(state.CurConfig.ChannelCount);
        std::move(r + 1, end, r);
        --state.CurConfig.ChannelCount;
        return true;
    }
    if (set == ChannelSet::Limit) {
        ChannelRecord* limit = PageChannel(state, set, number);
        if (!limit)
            return false;
        // A limit channel keeps its slot and is only marked unused; hyper pages and other sets
        // return false.
        limit->InUse = 0;
        return true;
    }
    return false;
}

bool CopyChannel(AppState& state, int number) {
    const int count = ValidSlotCount(state.CurConfig.ChannelCount);
    const auto end = state.ChannelTable.begin() + count;
    // Copy searches only the normal table and needs InUse 1. When nothing is found the clipboard
    // is emptied, so a later paste deletes.
    const auto found = std::find_if(state.ChannelTable.begin(), end, [number](const ChannelRecord& r) {
        return r.Number == number && r.InUse == 1;
    });
    if (found == end) {
        state.ChannelClipboard.InUse = 0;
        return false;
    }
    state.ChannelClipboard = *found;
    return true;
}

bool CutChannel(AppState& state, int number) {
    if (!CopyChannel(state, number))
        return false;
    // Nothing is deleted when the copy finds no channel.
    DeleteChannel(state, number, state.CurChannelSet);
    return true;
}

void PasteChannel(AppState& state, int number) {
    // An empty clipboard turns paste into a delete of the target channel.
    if (state.ChannelClipboard.InUse != 1) {
        DeleteChannel(state, number, state.CurChannelSet);
        return;
    }
    if (number < 1 || number > kMaxChannels)
        return;
    // Paste overwrites an existing channel or appends one and raises the count, then renumbers the
    // copy to the target number.
    ChannelRecord* target = PageChannel(state, ChannelSet::Normal, number);
    if (!target) {
        target = PlaceForNewChannel(state, ChannelSet::Normal, number);
        if (!target)
            return;
        ++state.CurConfig.ChannelCount;
    }
    *target = state.ChannelClipboard;
    target->Number = static_cast<int16_t>(number);
}

}  // namespace config
