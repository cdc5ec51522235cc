#pragma once
// Building blocks shared by the image codecs: refusal of values the radio cannot hold,
// the place a refusal names, the guarded encoding step, range-checked bytes, bit packing,
// texts and digit strings.
//
// An encoder never cuts or wraps a value to make it fit: it refuses it, the step shows
// its message, the write go-ahead is cleared and nothing is sent to the radio.
#include "config/fixed_text.h"
#include "config/message_tables.h"
#include "link/codec_context.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>

namespace radiolink {

// Why an encoding step refused the configuration.
enum class EncodeFault {
    NotAFrequency,  // a frequency text that is not eight decimal digits
    NoSingleByte,   // a text character the radio cannot store in one byte
    OutOfRange,     // a value the radio's field cannot hold
    NotADigit,      // a code or ID character that is not a valid digit
    TooLong,        // a code longer than its record holds
    UsedTwice,      // two channels for one memory slot
    BadCallId,      // a communication-book call ID that cannot be sorted
};

// Where a refused value sits, as the user finds it: the record ("Normal Channels, channel
// 12", "DTMF code M5", "Function settings") and its field ("receive frequency").
struct EncodePlace {
    const config::BilingualText* record = nullptr;
    int number = 0;  // replaces "%1" of the record's text
    const config::BilingualText* field = nullptr;
};

struct EncodeError {
    EncodeFault fault;
    EncodePlace place;
};

[[noreturn]] void Refuse(EncodeFault fault);
[[noreturn]] void Refuse(EncodeFault fault, const config::BilingualText& field);

// The encoders name the place of a refusal while it passes through the scopes that know
// a part of it. The innermost name wins, so a value kept among the records of another
// window (the DTMF delays among the options) names its own record.
namespace detail {
template <class Work, class Name>
decltype(auto) Naming(Work&& work, Name&& name) {
    try {
        return work();
    } catch (EncodeError& error) {
        name(error.place);
        throw;
    }
}
}  // namespace detail

// Runs `work`; a refusal from it names `record` with `number` unless an inner scope did.
template <class Work>
decltype(auto) InRecord(const config::BilingualText& record, int number, Work&& work) {
    return detail::Naming(work, [&](EncodePlace& place) {
        if (!place.record) {
            place.record = &record;
            place.number = number;
        }
    });
}

template <class Work>
decltype(auto) InRecord(const config::BilingualText& record, Work&& work) {
    return InRecord(record, 0, work);
}

// Runs `work`; a refusal from it names `field` unless an inner scope did. A null field
// names nothing.
template <class Work>
decltype(auto) InField(const config::BilingualText* field, Work&& work) {
    return detail::Naming(work, [&](EncodePlace& place) {
        if (!place.field)
            place.field = field;
    });
}

template <class Work>
decltype(auto) InField(const config::BilingualText& field, Work&& work) {
    return InField(&field, work);
}

// Runs one encoding step. A refusal shows `message` (the step's name, e.g.
// "SetCommDataByFrequencyError") as its first line, then the place with what is wrong
// there and what to do, and sets CommDataOK to 0. Returns false when the step was refused.
bool RunEncodingStep(CodecContext& ctx, const QString& message, const std::function<void()>& step);

// The line of a refusal's message that says where and what: "Normal Channels, channel 12,
// receive frequency: not a valid frequency." in English (`langIndex` 1) or Chinese (2).
QString RefusalText(const EncodeError& error, int16_t langIndex);

// The byte of `value`; refuses values outside 0..255, naming `field` when given.
uint8_t ByteOf(int value);
uint8_t ByteOf(int value, const config::BilingualText& field);

// A flag 0 or 1; refuses anything else.
uint8_t BitOf(int value);

// Sum of fields times their bit weights; each value must fit its width.
struct BitField {
    int value;
    int shift;
    int width;
};
uint8_t PackBits(std::initializer_list<BitField> fields);

// Field `shift`/`width` of `byte`.
inline int Bits(uint8_t byte, int shift, int width = 1) {
    return (byte >> shift) & ((1 << width) - 1);
}

// A field of a record kept at byte `offset` of its area: the whole byte, or `width` bits
// from bit `shift` of a byte it shares with other fields. The same table drives the
// encoder and the decoder, so the two cannot disagree. `name` is the field a refusal
// names; a field whose every value fits needs none.
template <class Record, class T>
struct FieldAt {
    T Record::*field;
    int offset;
    const config::BilingualText* name = nullptr;
    int shift = 0;
    int width = 8;
};

// Writes the fields into the area at `base`; fields sharing a byte are summed. Refuses a
// value that does not fit its bits.
template <class Record, class T, std::size_t N>
void PutFields(RadioImage& image, int base, const Record& record, const FieldAt<Record, T> (&fields)[N]) {
    for (const auto& f : fields)
        if (f.width < 8)
            image.set(base + f.offset, 0);
    for (const auto& f : fields) {
        InField(f.name, [&] {
            const int value = static_cast<int>(record.*f.field);
            const int a = base + f.offset;
            if (f.width < 8)
                image.set(a, static_cast<uint8_t>(image.at(a) | PackBits({{value, f.shift, f.width}})));
            else
                image.set(a, ByteOf(value));
        });
    }
}

template <class Record, class T, std::size_t N>
void TakeFields(const RadioImage& image, int base, Record& record, const FieldAt<Record, T> (&fields)[N]) {
    for (const auto& f : fields)
        record.*f.field = static_cast<T>(Bits(image.at(base + f.offset), f.shift, f.width));
}

// The bytes of a fixed text up to its NUL, without trailing spaces, after checking that
// each character has a single-byte code in the text codec. Refuses otherwise.
QByteArray EncodableText(const QByteArray& raw, const platform::TextCodec& text);
template <std::size_t N>
QByteArray EncodableText(const config::FixedText<N>& field, const platform::TextCodec& text) {
    return EncodableText(field.raw(), text);
}

// Writes `bytes` at `address` and `pad` after them up to `width` bytes; an empty text
// writes `width` bytes of 0x00 whatever `pad` is. Refuses a text longer than `width`.
void PutText(RadioImage& image, int address, int width, const QByteArray& bytes, uint8_t pad);

// A fixed text written as PutText writes its EncodableText bytes; a refusal names `field`.
template <std::size_t N>
void PutFixedText(CodecContext& ctx, int address, int width, uint8_t pad,
                  const config::FixedText<N>& text, const config::BilingualText& field) {
    InField(field, [&] { PutText(ctx.image(), address, width, EncodableText(text, ctx.text), pad); });
}

// Bytes from `address`, at most `width`, ending before the first 0x00 (and 0xFF when
// `stopAtFF`).
QByteArray TakeText(const RadioImage& image, int address, int width, bool stopAtFF = true);

// Value 0..15 of a hexadecimal digit character; refuses other characters.
int HexDigitValue(char c);

// Packs hexadecimal digits two a byte, first digit in the high nibble, from `address`.
// `digits` has an even length.
void PutPackedDigits(RadioImage& image, int address, const QByteArray& digits);

// The upper-case hexadecimal text of `count` bytes from `address`, two digits a byte.
QByteArray TakePackedDigits(const RadioImage& image, int address, int count);

}  // namespace radiolink
