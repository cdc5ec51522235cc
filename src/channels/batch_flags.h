#pragma once
// The batch editor's item selection: one byte per batch item, 1 selected and 0 not,
// kept between runs in "BatchFun.ini" beside the program. Despite its name the file
// holds raw bytes: one 21-byte record at offset 0, no header.
#include <QString>
#include <array>
#include <cstdint>

namespace channels {

inline constexpr int kBatchItemCount = 21;
using BatchItemFlags = std::array<uint8_t, kBatchItemCount>;

// Byte 20 belongs to an item the editor does not offer; it is cleared after every load.
inline constexpr int kClearedBatchItem = 20;

// Full path of the selection file in the program folder.
QString BatchFlagsPath(const QString& programDir);

// Bytes 0 to 19 selected, byte 20 not.
void DefaultBatchFlags(BatchItemFlags& flags);

// 1 when the byte counts as selected (any value but 0), else 0: the state of its check box.
inline int FlagSet(uint8_t flag) { return flag != 0 ? 1 : 0; }

// Loads the selection at start-up. An existing file gives its first 21 bytes (bytes the
// file lacks read as 0) and byte 20 is then cleared; a missing file is created with the
// defaults. Trouble with the file is not reported: an unreadable file leaves every byte 0,
// a file that cannot be created leaves the defaults.
void LoadBatchFlags(BatchItemFlags& flags, const QString& programDir);

// Writes the selection as record 1, creating the file when missing; anything the file
// holds past the record stays. False when the file could not be written.
bool SaveBatchFlags(const BatchItemFlags& flags, const QString& programDir);

}  // namespace channels
