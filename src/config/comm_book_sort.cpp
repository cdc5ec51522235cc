/*
 * Checks that every call ID yields a hexadecimal key. When all do, it sorts a copy of the book by
 * those keys, renumbers it and writes it back.
 */
#include "config/comm_book_sort.h"

#include <optional>
#include <utility>

namespace config {
namespace {

constexpr int kKeyLength = 5;

std::optional<int32_t> HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return std::nullopt;
}

std::optional<int32_t> SortKey(const FixedText<5>& callId) {
    int32_t value = 0;
    bool cut = false;
    // Five hexadecimal digits reach at most 0xFFFFF, well inside int32_t; "12" followed by a NUL
    // reads as "12BBB", that is 0x12BBB.
    for (int i = 0; i < kKeyLength; ++i) {
        char c = callId.bytes[static_cast<std::size_t>(i)];
        // Once a NUL is seen, every later byte counts as "B" whatever it holds.
        cut = cut || c == '\0';
        if (cut)
            c = 'B';  // the padding of a shorter call ID
        else if (c == ' ')
            c = 'A';
        const std::optional<int32_t> digit = HexDigit(c);
        if (!digit)
            return std::nullopt;
        value = value * 16 + *digit;
    }
    return value;
}

}  // namespace

int UnsortableCommBookEntry(const RadioConfig& config) {
    for (int i = 0; i < kCommBookEntries; ++i) {
        if (!SortKey(config.CommBook[static_cast<std::size_t>(i)].CallId))
            return i;
    }
    return -1;
}

bool SortCommBook(RadioConfig& config) {
    if (UnsortableCommBookEntry(config) >= 0)
        return false;
    // Works on a copy with the keys computed once, so `config` changes only at the final
    // assignment.
    auto book = config.CommBook;
    std::array<int32_t, kCommBookEntries> keys{};
    for (std::size_t i = 0; i < book.size(); ++i)
        keys[i] = *SortKey(book[i].CallId);
    for (std::size_t i = 0; i + 1 < book.size(); ++i) {
        for (std::size_t j = i + 1; j < book.size(); ++j) {
            if (keys[i] > keys[j]) {
                std::swap(keys[i], keys[j]);
                std::swap(book[i], book[j]);
            }
        }
    }
    for (int i = 0; i < kCommBookEntries; ++i)
        book[static_cast<std::size_t>(i)].Number = static_cast<int16_t>(i);
    config.CommBook = book;
    return true;
}

}  // namespace config
