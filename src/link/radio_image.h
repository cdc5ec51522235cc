#pragma once
// The program's copy of the radio's 32 KB memory. Encoders fill it before a write, the
// link stores read blocks into it, decoders turn it back into the configuration. It keeps
// its contents only between one transfer and the next reset.
#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

namespace radiolink {

inline constexpr int kImageSize = 0x8000;
inline constexpr int kBlockSize = 16;

class RadioImage {
public:
    uint8_t at(int address) const { return bytes_[index(address)]; }
    void set(int address, uint8_t value) { bytes_[index(address)] = value; }
    void fill(int first, int last, uint8_t value);

    // 16-bit values, low byte at the lower address, by their bit pattern.
    uint16_t wordAt(int address) const;
    void setWord(int address, uint16_t value);

    // The four bits of usage slot `slot` in the nibble table starting at `base`: slot s
    // is the low nibble (s even) or high nibble (s odd) of byte base + s / 2.
    uint8_t nibbleAt(int base, int slot) const;
    void setNibble(int base, int slot, uint8_t value);

    // Bit `entry` mod 8 of byte base + entry / 8.
    bool bitAt(int base, int entry) const;
    void setBit(int base, int entry, bool value);

    // Block access for the link. `address` is a multiple of 16 in 0x0000..0x7FF0;
    // storeBlock takes the first 16 bytes of `data` (which must hold at least 16).
    QByteArray block(int address) const;
    void storeBlock(int address, QByteArrayView data);
    static bool IsBlockAddress(int address);

    const std::array<uint8_t, kImageSize>& bytes() const { return bytes_; }

private:
    static std::size_t index(int address);

    std::array<uint8_t, kImageSize> bytes_{};
};

// The default fill before every transfer: 0x00 everywhere from 0x0010 except the usage
// tables of channels (0x0100-0x027F) and of the 5-tone and 2-tone entries (0x0380-0x039F),
// which become 0xFF ("not in use"). 0x0000-0x000F keep what they hold.
void InitCommData(RadioImage& image);

}  // namespace radiolink
