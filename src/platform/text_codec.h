#pragma once
// Records and the radio hold texts as 8-bit code-page bytes. This codec turns them
// into display text and back: GBK for a Chinese locale, Windows-1252 otherwise.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace platform {

enum class CodePage { Gbk, Cp1252 };

// The code page the program uses on a system whose default locale is `lcid`.
CodePage CodePageForLcid(uint32_t lcid);

class TextCodec {
public:
    explicit TextCodec(CodePage page = CodePage::Cp1252) : page_(page) {}

    CodePage codePage() const { return page_; }

    // Bytes that are no valid character of the code page show as U+FFFD
    // (Windows-1252's five unassigned bytes map to the control characters of their value).
    QString decode(const QByteArray& bytes) const;

    struct Encoded {
        QByteArray bytes;
        // Index of the first character of the text that has no code in the code page
        // (it is left out of `bytes`), or -1 when every character was encoded.
        qsizetype firstUnencodable = -1;
        bool ok() const { return firstUnencodable < 0; }
    };
    Encoded encode(const QString& text) const;

private:
    CodePage page_;
};

}  // namespace platform
