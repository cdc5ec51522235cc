#pragma once
// What a text of the tool may hold so that it reaches the radio whole. The radio's text
// fields count bytes of the system's code page and a reader stops at the first 0x00 or
// 0xFF, so a character counts only when the code page has a code for it that holds
// neither byte, and a text fits a field only when all its bytes do.
#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {
class TextCodec;
}

namespace cfgtool {

// The bytes of `character` (one QChar, or a surrogate pair) in the codec's code page;
// nothing when it has no code there, or one that a reader would stop at.
std::optional<QByteArray> CodeOfChar(const platform::TextCodec& codec, const QString& character);

// True for a printable character with a code (CodeOfChar): what the tool's boxes accept.
bool IsStorableChar(const platform::TextCodec& codec, QChar character);

// True when `text` takes at most `width` bytes of the codec's code page.
bool FitsBytes(const platform::TextCodec& codec, const QString& text, int width);

}  // namespace cfgtool
