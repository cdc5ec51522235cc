#pragma once
// The tool's byte copy of the radio's information area, addresses 0x20 to 0xFF. It is all
// zero until an exchange fills it; only the blocks an exchange reads are replaced. Every
// access names a radio address; one outside the area is refused, so no caller can reach
// past the copy whatever a reply names.
#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

namespace cfgtool {

class SettingsImage {
public:
    static constexpr int kFirstAddress = 0x20;
    static constexpr int kLastAddress = 0xFF;
    static constexpr int kSize = kLastAddress - kFirstAddress + 1;  // 224

    static constexpr bool Holds(int address) {
        return address >= kFirstAddress && address <= kLastAddress;
    }

    // The byte at `address`; 0 outside the area.
    uint8_t at(int address) const;
    // False, and nothing changes, outside the area.
    bool set(int address, uint8_t value);
    // Copies `bytes` from `address` on; false, and nothing changes, when any of them would
    // fall outside the area.
    bool store(int address, QByteArrayView bytes);
    // `length` bytes from `address`, shortened to what lies inside the area.
    QByteArray bytes(int address, int length) const;

    bool operator==(const SettingsImage&) const = default;

private:
    std::array<uint8_t, kSize> bytes_{};
};

}  // namespace cfgtool
