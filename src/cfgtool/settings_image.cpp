/*
 * Gives bounds-checked access to the 224-byte copy. Each method checks that a radio address lies
 * in 0x20 to 0xFF, then turns it into an index by subtracting 0x20. Reads outside the area give 0;
 * writes outside it are refused.
 */
#include "cfgtool/settings_image.h"

#include <algorithm>

namespace cfgtool {

uint8_t SettingsImage::at(int address) const {
    return Holds(address) ? bytes_[static_cast<std::size_t>(address - kFirstAddress)] : 0;
}

bool SettingsImage::set(int address, uint8_t value) {
    if (!Holds(address))
        return false;
    bytes_[static_cast<std::size_t>(address - kFirstAddress)] = value;
    return true;
}

bool SettingsImage::store(int address, QByteArrayView bytes) {
    // The whole run must fit: 16 bytes from 0xF0 end at 0xFF and pass, while 17 would be refused.
    if (!Holds(address) || bytes.size() > kLastAddress + 1 - address)
        return false;
    std::copy(bytes.begin(), bytes.end(),
              bytes_.begin() + static_cast<std::ptrdiff_t>(address - kFirstAddress));
    return true;
}

QByteArray SettingsImage::bytes(int address, int length) const {
    QByteArray out;
    // Starts no lower than 0x20 and stops after 0xFF, so a request partly outside returns only the
    // inside bytes; for example, 16 bytes from 0xF8 give 8.
    for (int a = std::max(address, kFirstAddress); a < address + length && a <= kLastAddress; ++a)
        out.append(static_cast<char>(at(a)));
    return out;
}

}  // namespace cfgtool
