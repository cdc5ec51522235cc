#pragma once
// The communication-book file: the 100 entries of a book one after another in their file
// form (14 bytes each: Number little-endian, call ID, name), 1400 bytes with no header.
// Files are read and written byte for byte, Number included.
#include "config/radio_config.h"

#include <QByteArray>
#include <QString>
#include <array>

namespace settings {

using CommBook = std::array<config::CommBookEntry, config::kCommBookEntries>;

inline constexpr int kCommBookFileSize = 1400;

QByteArray CommBookFileBytes(const CommBook& book);

// Reads the first 1400 bytes of the file into `book`. The file is opened read-only, so a
// missing name creates nothing. Returns false and leaves `book` as it was when the file
// cannot be opened or read or holds fewer than 1400 bytes.
bool ReadCommBookFile(const QString& path, CommBook& book);

// Writes the book over the first 1400 bytes of the file; the bytes of a longer file after
// them stay. The new content replaces the file only when complete, so a failed write
// leaves an existing file as it was. Returns false on failure.
bool WriteCommBookFile(const QString& path, const CommBook& book);

}  // namespace settings
