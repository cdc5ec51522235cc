/*
 * Tests characters and texts against the codec's code page. A character counts only when it
 * encodes to some bytes, none of them 0x00 or 0xFF; a text fits by its encoded byte count.
 */
#include "cfgtool/text_rules.h"

#include "platform/text_codec.h"

namespace cfgtool {

std::optional<QByteArray> CodeOfChar(const platform::TextCodec& codec, const QString& character) {
    const platform::TextCodec::Encoded encoded = codec.encode(character);
    if (!encoded.ok() || encoded.bytes.isEmpty() || encoded.bytes.contains('\0') ||
        encoded.bytes.contains('\xFF'))
        return std::nullopt;
    return encoded.bytes;
}

bool IsStorableChar(const platform::TextCodec& codec, QChar character) {
    return character.isPrint() && CodeOfChar(codec, QString(character)).has_value();
}

bool FitsBytes(const platform::TextCodec& codec, const QString& text, int width) {
    return codec.encode(text).bytes.size() <= width;
}

}  // namespace cfgtool
