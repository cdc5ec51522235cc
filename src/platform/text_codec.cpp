/*
 * Converts between QString and GBK or Windows-1252, chosen by locale id, with iconv through
 * UTF-16LE. Iconv::convert stops at the first unit it cannot convert. decode and encode then deal
 * with that unit themselves and restart after it, so one bad unit never loses the rest of the
 * text.
 */
#include "platform/text_codec.h"

#include "platform/system_facts.h"

#include <cerrno>
#include <iconv.h>

namespace platform {
namespace {

const char* iconvName(CodePage page) { return page == CodePage::Gbk ? "GBK" : "CP1252"; }

// One iconv conversion; `onInvalid` decides what an unconvertible input unit becomes.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // Converts `in` completely; returns false with `consumed` = offset of the first unit it
    // could not convert.
    bool convert(const char* in, size_t inLen, QByteArray& out, size_t& consumed) {
        consumed = 0;
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            return false;
        char buffer[256];
        char* inPtr = const_cast<char*>(in);
        size_t inLeft = inLen;
        while (inLeft > 0) {
            char* outPtr = buffer;
            size_t outLeft = sizeof buffer;
            const size_t rc = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
            consumed = inLen - inLeft;
            // E2BIG only means the 256-byte buffer is full, and the loop empties it and goes on.
            // Any other error stops at the bad unit and resets iconv's state so the next call
            // starts clean.
            if (rc == static_cast<size_t>(-1) && errno != E2BIG) {
                iconv(cd_, nullptr, nullptr, nullptr, nullptr);
                return false;
            }
        }
        return true;
    }

private:
    iconv_t cd_;
};

}  // namespace

// All five Chinese ids use GBK; every other id uses Windows-1252.
CodePage CodePageForLcid(uint32_t id) {
    switch (id) {
    case lcid::ChineseSimplified:
    case lcid::ChineseTaiwan:
    case lcid::ChineseHongKong:
    case lcid::ChineseSingapore:
    case lcid::ChineseMacao:
        return CodePage::Gbk;
    default:
        return CodePage::Cp1252;
    }
}

QString TextCodec::decode(const QByteArray& bytes) const {
    Iconv conv("UTF-16LE", iconvName(page_));
    QByteArray utf16;
    QString result;
    size_t pos = 0;
    const size_t size = static_cast<size_t>(bytes.size());
    // For example, with five bytes whose third cannot convert, the first pass gives the text of
    // bytes one and two with consumed 2. One character stands in for byte three, and the next pass
    // restarts at byte four.
    while (pos < size) {
        size_t consumed = 0;
        utf16.clear();
        const bool ok = conv.convert(bytes.constData() + pos, size - pos, utf16, consumed);
        result += QString(reinterpret_cast<const QChar*>(utf16.constData()), utf16.size() / 2);
        pos += consumed;
        if (ok)
            break;
        const auto byte = static_cast<unsigned char>(bytes[static_cast<qsizetype>(pos)]);
        // Windows-1252 keeps an unconvertible byte as the character of the same value; GBK gives
        // U+FFFD instead.
        result += (page_ == CodePage::Cp1252) ? QChar(byte) : QChar(QChar::ReplacementCharacter);
        ++pos;
    }
    return result;
}

TextCodec::Encoded TextCodec::encode(const QString& text) const {
    Encoded result;
    Iconv conv(iconvName(page_), "UTF-16LE");
    const auto* data = reinterpret_cast<const char*>(text.utf16());
    const size_t size = static_cast<size_t>(text.size()) * 2;
    size_t pos = 0;
    while (pos < size) {
        size_t consumed = 0;
        const bool ok = conv.convert(data + pos, size - pos, result.bytes, consumed);
        pos += consumed;
        if (ok)
            break;
        // consumed counts UTF-16 bytes, two per unit, so halving it gives the QString index of the
        // failing character.
        const qsizetype charIndex = static_cast<qsizetype>(pos / 2);
        if (result.firstUnencodable < 0)
            result.firstUnencodable = charIndex;
        // A high surrogate with a unit after it is skipped together with that unit, as one
        // character.
        const bool surrogatePair = text.at(charIndex).isHighSurrogate() && charIndex + 1 < text.size();
        pos += surrogatePair ? 4 : 2;
    }
    return result;
}

}  // namespace platform
