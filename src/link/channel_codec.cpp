/*
 * Moves channels between the configuration and the radio memory image. SetCommDataByFrequency
 * encodes the channel table, the limit channels and both bands' hyper channels under one guarded
 * step, so the first refused value ends the step with a message. encodeRecord also sets the usage
 * nibble of each normal or limit slot, and refuses a slot whose nibble has left its default.
 * GetCommDataByFrequency reads those nibbles to choose the normal and limit slots to decode, then
 * decodes the hyper slots and takes a non-decimal receive frequency as not in use. Frequencies are
 * stored as eight BCD digits, and the 10 Hz digit is rebuilt on reading.
 */
#include "link/channel_codec.h"

#include "config/channel_ops.h"
#include "config/code_text.h"
#include "config/defaults.h"
#include "config/frequency_text.h"
#include "config/hyper_channels.h"
#include "link/codec_support.h"
#include "link/memory_map.h"
#include "link/refusal_places.h"
#include "platform/numbers.h"

#include <span>

namespace radiolink {
namespace {

using config::ChannelRecord;

// Hyper channels per half of a band's table: numbers 1..6 and 7..12 go to separate runs of slots.
constexpr int kHyperPerHalf = 6;

// Bytes 8 to 22 of a channel record, except the DCS low bytes (14, 15) and the receive
// range index (17), which is written only.
constexpr FieldAt<ChannelRecord, int16_t> kRecordFields[] = {
    {&ChannelRecord::Step, 8, &place::Step},
    {&ChannelRecord::TxInhibit, 9, &place::TxInhibit, 0, 1},
    {&ChannelRecord::Reverse, 9, &place::Reverse, 1, 1},
    {&ChannelRecord::Bandwidth, 9, &place::Bandwidth, 2, 2},
    {&ChannelRecord::TxDcsInvert, 9, &place::TxDcsInvert, 4, 1},
    {&ChannelRecord::RxDcsInvert, 9, &place::RxDcsInvert, 5, 1},
    {&ChannelRecord::TxDcsHigh, 9, &place::TxDcs, 6, 1},
    {&ChannelRecord::RxDcsHigh, 9, &place::RxDcs, 7, 1},
    {&ChannelRecord::ShiftDir, 10, &place::ShiftDir, 0, 2},
    {&ChannelRecord::TxPower, 10, &place::TxPower, 2, 2},
    {&ChannelRecord::Am, 10, &place::Am, 4, 1},
    {&ChannelRecord::AmAuto, 10, &place::AmAuto, 5, 1},
    {&ChannelRecord::Compander, 10, &place::Compander, 6, 1},
    {&ChannelRecord::Talkaround, 10, &place::Talkaround, 7, 1},
    {&ChannelRecord::TxToneType, 11, &place::TxToneType, 0, 2},
    {&ChannelRecord::RxToneType, 11, &place::RxToneType, 2, 2},
    {&ChannelRecord::DtmfId, 11, &place::DtmfId, 4, 4},
    {&ChannelRecord::TxCtcss, 12, &place::TxCtcss},
    {&ChannelRecord::RxCtcss, 13, &place::RxCtcss},
    {&ChannelRecord::BusyLock, 16, &place::BusyLock, 0, 4},
    {&ChannelRecord::PttIdMode, 16, &place::PttId, 4, 4},
    {&ChannelRecord::Squelch, 18, &place::Squelch},
    {&ChannelRecord::OptSignal, 19, &place::OptSignal},
    {&ChannelRecord::TwoToneId, 20, &place::TwoToneId},
    {&ChannelRecord::FiveToneId, 21, &place::FiveToneId},
    {&ChannelRecord::Scrambler, 22, &place::Scrambler},
};

// True only for a non-empty run of the digits 0 to 9; the hex digits A to F read from an erased
// record make it false.
bool isDecimal(const QByteArray& text) {
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return !text.isEmpty();
}

// The eight BCD digits of a 9-digit frequency text (the 10 Hz digit is not stored).
// `empty` stands for the empty text; the receive frequency's empty marker is all F.
QByteArray frequencyDigits(const QByteArray& stored, const char* empty, bool allowEmptyMarker) {
    QByteArray t = config::CutAtNul(stored);
    if (t.isEmpty())
        return empty;
    // The literal "FFFFFFFF" passes here only when allowEmptyMarker is set; as a transmit offset
    // it fails isDecimal and is refused.
    if (allowEmptyMarker && (t == config::kEmptyFreqText || t == "FFFFFFFF"))
        return "FFFFFFFF";
    if (!isDecimal(t))
        Refuse(EncodeFault::NotAFrequency);
    // A shorter text is padded on the right with zeros and a longer one is cut to eight digits:
    // "14652" gives "14652000", and the nine-digit "146520000" also gives "14652000".
    while (t.size() < 8)
        t.append('0');
    return t.left(8);
}

// The 10 Hz digit a radio frequency implies, from its 100 Hz digit.
char tenHertzDigit(char hundredHertz) {
    // Digits other than 2, 3, 6 and 7 give 0; a read receive frequency of "14500012" therefore
    // becomes the nine-digit "145000125".
    switch (hundredHertz) {
    case '2': return '5';
    case '3': return '3';
    case '6': return '6';
    case '7': return '5';
    default: return '0';
    }
}

// A nibble above 9 anywhere in the four bytes, as in an erased record, yields the fallback; the
// receive side then reads as empty and an offset as zero.
QByteArray bcdOrEmpty(const RadioImage& image, int address, const char* fallback) {
    const QByteArray digits = TakePackedDigits(image, address, 4);
    return isDecimal(digits) ? digits : QByteArray(fallback);
}

config::FrequencyChecks checksOf(CodecContext& ctx) {
    return config::FrequencyChecks(ctx.state.Ranges, ctx.state.Hyper, ctx.prompts,
                                   config::LangLookupOf(ctx.state.Language));
}

void encodeRecord(CodecContext& ctx, const config::FrequencyChecks& checks, int slot,
                  ChannelRecord& r) {
    const int a = ChannelRecordAddress(slot);
    if (a < 0)
        return;
    RadioImage& image = ctx.image();

    // An empty receive frequency becomes the all-F marker, and an empty offset becomes all zeros.
    const QByteArray rx =
        InField(place::RxFreq, [&] { return frequencyDigits(r.RxFreq.raw(), "FFFFFFFF", true); });
    const QByteArray offset = InField(
        place::TxOffset, [&] { return frequencyDigits(r.TxOffset.raw(), "00000000", false); });
    const bool hasRx = rx != "FFFFFFFF";
    const QString shownRx = hasRx ? checks.Freq9ToText(r.RxFreq) : QString();

    // Only normal and limit slots have a usage nibble; a hyper slot is marked in use by its
    // receive frequency alone.
    if (slot < kHyperSlotBase) {
        // A nibble that is no longer 0x0F was written by an earlier record of this step, such as a
        // second channel with the same number.
        if (image.nibbleAt(map::kChannelUsage, slot) != 0x0F)
            Refuse(EncodeFault::UsedTwice, place::ChannelNumber);
        const bool txCapable = hasRx && config::IsTxCapable(platform::ToDouble(shownRx));
        const int inUse = InField(place::InUse, [&] { return BitOf(r.InUse); });
        const int scanAdd = InField(place::ScanAdd, [&] { return PackBits({{r.ScanAdd, 0, 2}}); });
        // Cleared bits carry the meaning: bit 3 clear marks a transmit-capable frequency, bit 2
        // clear a channel in use, and the low two bits hold the scan setting. Capable, in use and
        // scan 3 gives 15 - 8 - 4 - 0 = 3.
        const int nibble = 0x0F - (txCapable ? 8 : 0) - 4 * inUse - (3 - scanAdd);
        image.setNibble(map::kChannelUsage, slot, static_cast<uint8_t>(nibble));
    }

    PutPackedDigits(image, a, rx);
    PutPackedDigits(image, a + 4, offset);
    if (r.TxDcs < 0 || r.TxDcs > 511)
        Refuse(EncodeFault::OutOfRange, place::TxDcs);
    if (r.RxDcs < 0 || r.RxDcs > 511)
        Refuse(EncodeFault::OutOfRange, place::RxDcs);
    // The high parts must be set before PutFields, which writes them to bits 6 and 7 of byte 9. A
    // DCS of 300 gives high part 1 there and low byte 44 at offset 14 or 15.
    r.RxDcsHigh = static_cast<int16_t>(r.RxDcs / 256);
    r.TxDcsHigh = static_cast<int16_t>(r.TxDcs / 256);
    PutFields(image, a, r, kRecordFields);
    image.set(a + 14, static_cast<uint8_t>(r.TxDcs % 256));
    image.set(a + 15, static_cast<uint8_t>(r.RxDcs % 256));
    image.set(a + 17, static_cast<uint8_t>(checks.RxRangeIndex(shownRx)));
    PutFixedText(ctx, a + 23, 7, ' ', r.Name, place::ChannelName);
    image.setWord(a + 30, static_cast<uint16_t>(r.CustomCtcss));
}

// Encodes the records in use of one collection, shown on `page`; their own Number, which
// must lie in first..last, chooses the slot `slotBase` + Number.
void encodeNumbered(CodecContext& ctx, const config::FrequencyChecks& checks,
                    std::span<ChannelRecord> records, int first, int last, int slotBase,
                    const config::BilingualText& page) {
    for (ChannelRecord& r : records) {
        // Records not in use are skipped, so their numbers are not range-checked and their slots'
        // usage nibbles keep the default.
        if (r.InUse != 1)
            continue;
        InRecord(page, r.Number, [&] {
            // A number outside its collection would land on another channel's memory.
            if (r.Number < first || r.Number > last)
                Refuse(EncodeFault::OutOfRange, place::ChannelNumber);
            encodeRecord(ctx, checks, slotBase + r.Number, r);
        });
    }
}

// Hyper channels 1..6 (`which` 0) or 7..12 (`which` 1) of a band record.
std::span<ChannelRecord> hyperHalf(config::BandRecord& band, int which) {
    return std::span<ChannelRecord>(band.Hyper).subspan(
        static_cast<std::size_t>(which * kHyperPerHalf), kHyperPerHalf);
}

}  // namespace

int ChannelRecordAddress(int slot) {
    // Slots 0..767 lie in one run from map::kChannels, so the limit slots 758..767 follow the
    // normal ones. Slot 770 maps to map::kHyper plus two record sizes.
    if (slot >= 0 && slot < kHyperSlotBase)
        return map::kChannels + map::kChannelRecordSize * slot;
    if (slot >= kHyperSlotBase && slot <= kLastSlot)
        return map::kHyper + map::kChannelRecordSize * (slot - kHyperSlotBase);
    return -1;
}

void SetCommDataByChannel(CodecContext& ctx, int slot, ChannelRecord& record) {
    encodeRecord(ctx, checksOf(ctx), slot, record);
}

bool SetCommDataByFrequency(CodecContext& ctx) {
    // The first refused record ends the whole step, shows the step message and clears CommDataOK;
    // the records already encoded stay in the image.
    return RunEncodingStep(ctx, QStringLiteral("SetCommDataByFrequencyError"), [&] {
        const config::FrequencyChecks checks = checksOf(ctx);
        config::RadioConfig& config = ctx.config();
        const int count = config::ValidSlotCount(config.ChannelCount);
        for (int i = 0; i < count; ++i) {
            ChannelRecord& r = ctx.state.ChannelTable[static_cast<std::size_t>(i)];
            // Entries numbered outside 1..kMaxChannels are skipped without a refusal; two entries
            // with one number are refused by the usage nibble check.
            if (r.Number >= 1 && r.Number <= config::kMaxChannels)
                InRecord(place::NormalChannel, r.Number,
                         [&] { encodeRecord(ctx, checks, r.Number - 1, r); });
        }
        // Limit channel k goes to slot 757 + k, so limit channels 1..10 fill slots 758..767.
        encodeNumbered(ctx, checks, config.LimitChannel, 1, config::kLimitChannels,
                       kLimitSlotBase, place::LimitChannel);
        // A hyper channel not in use is sent with the empty frequency mark, so that it reads
        // back as not in use rather than as a channel at 0 Hz.
        for (int band = 0; band < config::kBands; ++band)
            for (int h = 1; h <= config::kHyperChannels; ++h)
                if (!config::HyperInUse(config, h, band))
                    PutPackedDigits(ctx.image(), config::HyperRadioAddress(h, band), "FFFFFFFF");
        // Slots 768..791: band 0 1..6, band 1 1..6, band 0 7..12, band 1 7..12.
        for (int which = 0; which < 2; ++which)
            for (int band = 0; band < config::kBands; ++band)
                encodeNumbered(ctx, checks,
                               hyperHalf(config.BandRec[static_cast<std::size_t>(band)], which),
                               which * kHyperPerHalf + 1, (which + 1) * kHyperPerHalf,
                               kHyperSlotBase - 1 + kHyperPerHalf * (band + which),
                               place::HyperChannel[static_cast<std::size_t>(band)]);
    });
}

void GetCommDataByChannel(CodecContext& ctx, int number, int scanAdd, int set) {
    config::RadioConfig& config = ctx.config();
    if (set == config::ChannelSet::Limit)
        number -= config::kMaxChannels;
    ChannelRecord* const place = config::PlaceForNewChannel(ctx.state, set, number);
    // With no place returned, the record is not read and ChannelCount stays unchanged.
    if (!place)
        return;
    // Fields are decoded into a copy and stored back in one assignment, so members the image does
    // not hold keep the place's earlier values.
    ChannelRecord w = *place;
    w.Number = static_cast<int16_t>(number);
    const int a = set == config::ChannelSet::Normal ? ChannelRecordAddress(number - 1)
                  : set == config::ChannelSet::Limit
                      ? ChannelRecordAddress(kLimitSlotBase + number)
                      : config::HyperRadioAddress(number, set - config::ChannelSet::Hyper1);
    const auto store = [&] { *place = w; };

    const RadioImage& image = ctx.image();
    const QByteArray rx = bcdOrEmpty(image, a, "FFFFFFFF");
    // An empty receive frequency stores the channel as not in use with its other fields unchanged,
    // and does not count it.
    if (rx == "FFFFFFFF") {
        w.InUse = 0;
        store();
        return;
    }
    w.ScanAdd = static_cast<int16_t>(scanAdd);
    w.InUse = 1;
    const QByteArray tx = bcdOrEmpty(image, a + 4, "00000000");
    // The eight stored digits get their 10 Hz digit back from the 100 Hz digit, which gives the
    // nine-digit text the encoder reads.
    w.RxFreq.assign(rx + tenHertzDigit(rx[7]));
    w.TxOffset.assign(tx + tenHertzDigit(tx[7]));
    TakeFields(image, a, w, kRecordFields);
    // This must follow TakeFields, which supplies the high bit; a high part of 1 with a low byte
    // of 44 gives 300.
    w.TxDcs = static_cast<int16_t>(w.TxDcsHigh * 256 + image.at(a + 14));
    w.RxDcs = static_cast<int16_t>(w.RxDcsHigh * 256 + image.at(a + 15));
    w.Name.assign(TakeText(image, a + 23, 7));
    w.CustomCtcss = static_cast<int16_t>(image.wordAt(a + 30));

    store();
    if (set == config::ChannelSet::Normal)
        ++config.ChannelCount;
}

void GetCommDataByFrequency(CodecContext& ctx) {
    config::RadioConfig& config = ctx.config();
    const RadioImage& image = ctx.image();
    // Counting restarts from zero, since each normal channel decoded as in use adds one.
    config.ChannelCount = 0;
    for (int n = 1; n <= config::kMaxChannels; ++n) {
        const uint8_t nibble = image.nibbleAt(map::kChannelUsage, n - 1);
        // Uses the encoder's layout: bit 2 set marks a slot not in use, which is not read at all,
        // and bits 0 and 1 give the scan setting. A nibble of 3 reads as in use with scan 3.
        if (!Bits(nibble, 2))
            GetCommDataByChannel(ctx, n, Bits(nibble, 0, 2), config::ChannelSet::Normal);
    }
    for (int k = 1; k <= config::kLimitChannels; ++k) {
        const uint8_t nibble = image.nibbleAt(map::kChannelUsage, kLimitSlotBase + k);
        if (Bits(nibble, 2))
            config.LimitChannel[static_cast<std::size_t>(k - 1)].InUse = 0;
        else
            GetCommDataByChannel(ctx, config::kMaxChannels + k, Bits(nibble, 0, 2),
                                 config::ChannelSet::Limit);
    }
    // Hyper channels have no usage nibble. Each one is read with scan setting 1, and a hyper
    // channel with an empty receive frequency comes out as not in use.
    const auto decodeHyper = [&](int first, int last) {
        for (int band = 0; band < config::kBands; ++band)
            for (int h = first; h <= last; ++h)
                GetCommDataByChannel(ctx, h, 1, config::ChannelSet::Hyper1 + band);
    };
    decodeHyper(1, 6);
    if (ctx.comm.RadioVersion == QLatin1String("V100"))
        config::InitHyperDefaults7to12(config);  // that radio has no second hyper table
    else
        decodeHyper(7, 12);
}

}  // namespace radiolink
