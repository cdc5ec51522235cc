#pragma once
// A text field of fixed width as the records and files hold it: n raw bytes in the
// system's 8-bit code page, kept exactly as read so a record written back is
// byte-identical. Turning the bytes into display text is the text codec's job.
#include <QByteArray>
#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <cstddef>

namespace config {

// How a value shorter than its field is finished.
enum class TextFill {
    NulTerminated,  // one NUL after the value, then spaces
    SpaceFilled,    // spaces directly after the value
};

template <std::size_t N>
struct FixedText {
    static constexpr std::size_t Width = N;

    std::array<char, N> bytes{};

    // Stores `value` left-aligned; a longer value is cut at the field width, a value of
    // exactly N bytes carries no NUL.
    void assign(QByteArrayView value, TextFill fill = TextFill::NulTerminated) {
        const std::size_t n = std::min<std::size_t>(N, static_cast<std::size_t>(value.size()));
        std::copy_n(value.data(), n, bytes.begin());
        std::size_t i = n;
        if (i < N && fill == TextFill::NulTerminated)
            bytes[i++] = '\0';
        std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(), ' ');
    }

    // All N bytes as stored, NULs and padding included.
    QByteArray raw() const { return QByteArray(bytes.data(), static_cast<qsizetype>(N)); }

    bool operator==(const FixedText&) const = default;
};

}  // namespace config
