/*
 * Implements the radio image's byte, word, nibble, bit and block access, with every address
 * passing through index(), and the default fill used before a transfer.
 */
#include "link/radio_image.h"

#include "link/memory_map.h"

#include <algorithm>
#include <cassert>

namespace radiolink {

std::size_t RadioImage::index(int address) {
    // Every address the codecs form is fixed by the memory map; an address outside the
    // image is a programming error, not a radio fault.
    assert(address >= 0 && address < kImageSize);
    // Without assertions, an address outside the image wraps, since the size is a power of two:
    // 0x8005 & 0x7FFF gives 0x0005.
    return static_cast<std::size_t>(address) & (kImageSize - 1);
}

void RadioImage::fill(int first, int last, uint8_t value) {
    // Both ends are included: fill(0x0100, 0x027F, ...) sets 0x180 bytes.
    std::fill(bytes_.begin() + static_cast<std::ptrdiff_t>(index(first)),
              bytes_.begin() + static_cast<std::ptrdiff_t>(index(last)) + 1, value);
}

uint16_t RadioImage::wordAt(int address) const {
    // Bytes 0x34 at address and 0x12 at address + 1 read as 0x1234.
    return static_cast<uint16_t>(at(address) | (at(address + 1) << 8));
}

void RadioImage::setWord(int address, uint16_t value) {
    set(address, static_cast<uint8_t>(value & 0xFF));
    set(address + 1, static_cast<uint8_t>(value >> 8));
}

uint8_t RadioImage::nibbleAt(int base, int slot) const {
    // Slot 5 is the high nibble of byte base + 2.
    const uint8_t byte = at(base + slot / 2);
    return static_cast<uint8_t>(slot % 2 == 0 ? byte & 0x0F : byte >> 4);
}

void RadioImage::setNibble(int base, int slot, uint8_t value) {
    const int address = base + slot / 2;
    const uint8_t byte = at(address);
    // Masking keeps a value above 15 from spilling into the other nibble of the byte.
    value &= 0x0F;
    set(address, static_cast<uint8_t>(slot % 2 == 0 ? (byte & 0xF0) | value
                                                     : (byte & 0x0F) | (value << 4)));
}

bool RadioImage::bitAt(int base, int entry) const {
    // Entry 10 is bit 2 of byte base + 1.
    return (at(base + entry / 8) >> (entry % 8)) & 1;
}

void RadioImage::setBit(int base, int entry, bool value) {
    const int address = base + entry / 8;
    const auto mask = static_cast<uint8_t>(1u << (entry % 8));
    set(address, static_cast<uint8_t>(value ? at(address) | mask : at(address) & ~mask));
}

bool RadioImage::IsBlockAddress(int address) {
    // The highest block starts at 0x8000 - 16 = 0x7FF0.
    return address >= 0 && address <= kImageSize - kBlockSize && address % kBlockSize == 0;
}

QByteArray RadioImage::block(int address) const {
    assert(IsBlockAddress(address));
    return QByteArray(reinterpret_cast<const char*>(bytes_.data() + index(address)), kBlockSize);
}

void RadioImage::storeBlock(int address, QByteArrayView data) {
    assert(IsBlockAddress(address) && data.size() >= kBlockSize);
    std::copy_n(reinterpret_cast<const uint8_t*>(data.data()), kBlockSize,
                bytes_.begin() + static_cast<std::ptrdiff_t>(index(address)));
}

void InitCommData(RadioImage& image) {
    image.fill(map::kFillFirst, map::kInfoLast, 0x00);
    image.fill(map::kChannelUsage, map::kChannelUsageEnd, 0xFF);
    image.fill(map::kOptions, map::kSettingsLast, 0x00);
    image.fill(map::kFiveToneUsage, map::kToneUsageLast, 0xFF);
    image.fill(map::kAlert, kImageSize - 1, 0x00);
}

}  // namespace radiolink
