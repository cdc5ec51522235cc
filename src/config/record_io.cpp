/*
 * Turns configuration records into their file bytes and back. Each record has one Fields template
 * that lists its members in file order. Writer and Reader offer the same calls (operator() for
 * each field kind, plus bigEndian and littleEndian), so one list drives both directions. Nested
 * records and arrays recurse until only bytes, 16- and 32-bit integers and texts remain.
 * ToFileBytes and FromFileBytes are instantiated explicitly at the end for each record type.
 */
#include "config/record_io.h"

#include <concepts>
#include <type_traits>

namespace config {
namespace {

// One field list per record serves both directions: `io` is a Writer or a Reader, `r`
// the record (const when writing).
template <class R, class Plain>
concept RecordOf = std::same_as<std::remove_const_t<R>, Plain>;

class Writer {
public:
    // The reserve is only a capacity hint; the output length comes from the fields actually
    // written.
    explicit Writer(int size) { out_.reserve(size); }

    void operator()(const uint8_t& v) { out_.append(static_cast<char>(v)); }
    // The cast to unsigned writes the two's-complement bytes, so -1 writes FF FF.
    void operator()(const int16_t& v) { le(static_cast<uint16_t>(v), 2); }
    void operator()(const int32_t& v) { le(static_cast<uint32_t>(v), 4); }
    template <std::size_t N>
    void operator()(const FixedText<N>& t) { out_.append(t.bytes.data(), static_cast<qsizetype>(N)); }
    template <class T, std::size_t N>
    void operator()(const std::array<T, N>& a) {
        for (const T& e : a)
            (*this)(e);
    }
    // The constraint keeps scalar fields out of this overload. Nested records go back into their
    // own Fields list, while std::array and FixedText take their more specialised overloads.
    template <class R>
        requires std::is_class_v<R>
    void operator()(const R& r) { Fields(*this, r); }

    // Most significant byte first: 0x1234 writes 12 then 34.
    void bigEndian(const uint16_t& v) {
        out_.append(static_cast<char>(v >> 8));
        out_.append(static_cast<char>(v & 0xFF));
    }
    void littleEndian(const uint16_t& v) { le(v, 2); }

    // Moves the buffer out, so call it once, after the whole record has been written.
    QByteArray take() { return std::move(out_); }

private:
    // Least significant byte first: 0x01020304 with 4 bytes writes 04 03 02 01.
    void le(uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out_.append(static_cast<char>((v >> (8 * i)) & 0xFF));
    }
    QByteArray out_;
};

// Reads from a buffer the caller has checked to be long enough.
class Reader {
public:
    explicit Reader(QByteArrayView in) : in_(in) {}

    void operator()(uint8_t& v) { v = next(); }
    void operator()(int16_t& v) { v = static_cast<int16_t>(le(2)); }
    void operator()(int32_t& v) { v = static_cast<int32_t>(le(4)); }
    template <std::size_t N>
    void operator()(FixedText<N>& t) {
        for (char& c : t.bytes)
            c = static_cast<char>(next());
    }
    template <class T, std::size_t N>
    void operator()(std::array<T, N>& a) {
        for (T& e : a)
            (*this)(e);
    }
    template <class R>
        requires std::is_class_v<R>
    void operator()(R& r) { Fields(*this, r); }

    void bigEndian(uint16_t& v) {
        // The high byte is read in its own statement to fix the order of the two next() calls. In
        // a single expression the order of those calls would be unspecified.
        const uint16_t high = next();
        v = static_cast<uint16_t>((high << 8) | next());
    }
    void littleEndian(uint16_t& v) { v = static_cast<uint16_t>(le(2)); }

private:
    // There is no bound check here; a short buffer is rejected only by the size test in
    // FromFileBytes.
    uint8_t next() { return static_cast<uint8_t>(in_[pos_++]); }
    // Rebuilds the value least significant byte first: bytes 34 12 give 0x1234.
    uint32_t le(int bytes) {
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<uint32_t>(next()) << (8 * i);
        return v;
    }
    QByteArrayView in_;
    qsizetype pos_ = 0;
};

// The call order is the file layout of a channel. Reordering, adding or removing a field changes
// every stored channel, and kFileSize<ChannelRecord> (89) must be changed to match.
template <class Io, RecordOf<ChannelRecord> R>
void Fields(Io& io, R& r) {
    io(r.Number); io(r.InUse); io(r.ScanAdd);
    io(r.RxFreq); io(r.TxOffset); io(r.Name);
    io(r.Step); io(r.TxInhibit); io(r.Reverse); io(r.Bandwidth);
    io(r.TxDcsInvert); io(r.RxDcsInvert); io(r.TxDcsHigh); io(r.RxDcsHigh);
    io(r.ShiftDir); io(r.TxPower); io(r.Am); io(r.AmAuto); io(r.Compander);
    io(r.Talkaround); io(r.TxToneType); io(r.RxToneType); io(r.DtmfId);
    io(r.TxCtcss); io(r.RxCtcss); io(r.TxDcs); io(r.RxDcs); io(r.BusyLock);
    io(r.PttIdMode); io(r.Squelch); io(r.OptSignal); io(r.TwoToneId);
    io(r.FiveToneId); io(r.Scrambler); io(r.CustomCtcss);
}

template <class Io, RecordOf<DtmfCode> R>
void Fields(Io& io, R& r) { io(r.Text); io(r.Len); }

template <class Io, RecordOf<DtmfShortCode> R>
void Fields(Io& io, R& r) { io(r.Text); io(r.Len); }

template <class Io, RecordOf<DtmfSettings> R>
void Fields(Io& io, R& r) {
    io(r.Code); io(r.PttIdBegin); io(r.PttIdEnd); io(r.Kill); io(r.Stun);
    io(r.Ani); io(r.SendTime); io(r.PttIdMode); io(r.OwnId);
    io(r.Separator); io(r.GroupChar); io(r.DecodeResponse); io(r.FirstDigitDelay);
    io(r.PreSendDelay); io(r.ResetTime); io(r.PostSendDelay); io(r.PauseTime);
    io(r.Sidetone);
}

// Flag is little-endian and the four divisor and tone values are big-endian: 2 + 8 + 7 name bytes
// = 17, matching kFileSize<TwoToneEntry>.
template <class Io, RecordOf<TwoToneEntry> R>
void Fields(Io& io, R& r) {
    io(r.Flag);
    io.bigEndian(r.Divisor1); io.bigEndian(r.Divisor2);
    io.bigEndian(r.Tone1); io.bigEndian(r.Tone2);
    io(r.Name);
}

// The header takes 4 + 1 + 4 + 3 + 8 + 4 = 24 bytes. The 24 entries of 17 bytes each bring the
// total to 432. ToneA to ToneD are the only little-endian 16-bit tones here.
template <class Io, RecordOf<TwoToneSettings> R>
void Fields(Io& io, R& r) {
    io.bigEndian(r.DecodeTone1); io.bigEndian(r.DecodeTone2);
    io(r.DecodeFormat);
    io.bigEndian(r.DecodeDivisor1); io.bigEndian(r.DecodeDivisor2);
    io(r.EncodeList4); io(r.DecodeResponse); io(r.Sidetone);
    io.littleEndian(r.ToneA); io.littleEndian(r.ToneB);
    io.littleEndian(r.ToneC); io.littleEndian(r.ToneD);
    io(r.EncodeList0); io(r.EncodeList1); io(r.EncodeList2); io(r.EncodeList3);
    io(r.Entry);
}

template <class Io, RecordOf<InfoCode> R>
void Fields(Io& io, R& r) { io(r.Function); io(r.Response); io(r.Length); io(r.Code); io(r.Text); }

template <class Io, RecordOf<ToneCode> R>
void Fields(Io& io, R& r) {
    io(r.Flag); io(r.Setting2); io(r.Standard); io(r.Length); io(r.ToneMs);
    io(r.Code); io(r.Name);
}

template <class Io, RecordOf<FiveToneSettings> R>
void Fields(Io& io, R& r) {
    io(r.Setting0); io(r.Setting1); io(r.OwnStandard); io(r.OwnIdLength); io(r.OwnToneMs);
    io(r.OwnId);
    io(r.Setting11); io(r.Setting12); io(r.Setting13); io(r.Setting14);
    io(r.Setting15); io(r.Setting17); io(r.Setting19); io(r.Setting21); io(r.Setting23);
    io(r.AniSeparator);
    io(r.Info); io(r.PttIdBegin); io(r.PttIdEnd); io(r.List); io(r.UserToneStandard);
}

template <class Io, RecordOf<OptionSettings> R>
void Fields(Io& io, R& r) {
    io(r.Item); io(r.PowerOnPassword); io(r.RfSquelch1); io(r.RfSquelch2);
    io(r.CustomScramble1); io(r.CustomScramble2); io(r.PowerOnText);
}

template <class Io, RecordOf<ScanSettings> R>
void Fields(Io& io, R& r) {
    io(r.ScanMode); io(r.PriorityMode); io(r.Revert); io(r.HangA); io(r.HangB);
    io(r.RxResume); io(r.TxResume); io(r.ScanType); io(r.StartTone); io(r.WaitCount);
    io(r.Priority1); io(r.Priority2);
}

template <class Io, RecordOf<AlertSettings> R>
void Fields(Io& io, R& r) {
    io(r.AlarmMode); io(r.CodeType); io(r.Code); io(r.AlarmTime); io(r.TxTime);
    io(r.RxTime); io(r.ChannelSelect); io(r.EmergencyChannel); io(r.Cycle);
    io(r.AutoDetect); io(r.PreAlertTime); io(r.LoneWorkTime);
}

template <class Io, RecordOf<SignalRecord> R>
void Fields(Io& io, R& r) {
    io(r.Dtmf); io(r.TwoTone); io(r.FiveTone); io(r.Option); io(r.Scan); io(r.Alert);
}

template <class Io, RecordOf<CommBookEntry> R>
void Fields(Io& io, R& r) { io(r.Number); io(r.CallId); io(r.Name); }

// The band settings sit between hyper channels 6 and 7 in the file, not after the array. 12 × 89 +
// 21 × 2 = 1110 bytes.
template <class Io, RecordOf<BandRecord> R>
void Fields(Io& io, R& r) {
    for (int n = 0; n < 6; ++n)
        io(r.Hyper[n]);
    io(r.BandSettings);
    for (int n = 6; n < kHyperChannels; ++n)
        io(r.Hyper[n]);
}

template <class Io, RecordOf<FreqListEntry> R>
void Fields(Io& io, R& r) { io(r.Number); io(r.Flag); io(r.Freq); }

template <class Io, RecordOf<EventRecordRing> R>
void Fields(Io& io, R& r) { io(r.Record); io(r.Newest); }

template <class Io, RecordOf<RadioConfig> R>
void Fields(Io& io, R& r) {
    io(r.Version); io(r.Band); io(r.Signal); io(r.ChannelCount); io(r.CommBook);
    io(r.FiveToneDecodeTime); io(r.LimitChannel); io(r.BandRec); io(r.FreqList);
    io(r.EventRing); io(r.PerBand); io(r.BeepVolume); io(r.ExternalSpeaker);
}

}  // namespace

// The result has kFileSize bytes only as long as the Fields lists and the kFileSize constants
// agree; nothing here checks that.
template <class Record>
QByteArray ToFileBytes(const Record& record) {
    Writer writer(kFileSize<Record>);
    writer(record);
    return writer.take();
}

// The size is checked before any read because Reader does not bound its reads. Bytes beyond
// kFileSize are ignored, so a longer buffer is accepted.
template <class Record>
bool FromFileBytes(QByteArrayView bytes, Record& record) {
    if (bytes.size() < kFileSize<Record>)
        return false;
    Reader reader(bytes);
    reader(record);
    return true;
}

// The templates are defined only in this file, so only the types listed below can be converted;
// using any other type elsewhere fails at link time.
#define ZT_RECORD_FILE_FORM(Record)                                  \
    template QByteArray ToFileBytes<Record>(const Record&);          \
    template bool FromFileBytes<Record>(QByteArrayView, Record&);

ZT_RECORD_FILE_FORM(RadioConfig)
ZT_RECORD_FILE_FORM(SignalRecord)
ZT_RECORD_FILE_FORM(DtmfSettings)
ZT_RECORD_FILE_FORM(TwoToneSettings)
ZT_RECORD_FILE_FORM(TwoToneEntry)
ZT_RECORD_FILE_FORM(FiveToneSettings)
ZT_RECORD_FILE_FORM(InfoCode)
ZT_RECORD_FILE_FORM(ToneCode)
ZT_RECORD_FILE_FORM(OptionSettings)
ZT_RECORD_FILE_FORM(ScanSettings)
ZT_RECORD_FILE_FORM(AlertSettings)
ZT_RECORD_FILE_FORM(CommBookEntry)
ZT_RECORD_FILE_FORM(ChannelRecord)
ZT_RECORD_FILE_FORM(BandRecord)
ZT_RECORD_FILE_FORM(FreqListEntry)
ZT_RECORD_FILE_FORM(EventRecordRing)

#undef ZT_RECORD_FILE_FORM

}  // namespace config
