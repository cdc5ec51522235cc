/*
 * Converts a communication book to and from its file form, the entries' file encodings back to
 * back with no header. Reading parses every entry into a copy and hands it over only after all
 * 1400 bytes arrived. Writing goes through a replacement file that is committed only after the
 * write succeeds.
 */
#include "settings/comm_book_file.h"

#include "config/file_replacement.h"
#include "config/record_io.h"

#include <QFile>

namespace settings {
namespace {

constexpr int kEntrySize = config::kFileSize<config::CommBookEntry>;
// Ties the entry count and the per-entry file size to the 1400-byte file, so slicing at i ×
// kEntrySize stays inside the buffer.
static_assert(kEntrySize * config::kCommBookEntries == kCommBookFileSize);

}  // namespace

QByteArray CommBookFileBytes(const CommBook& book) {
    QByteArray bytes;
    bytes.reserve(kCommBookFileSize);
    for (const config::CommBookEntry& entry : book)
        bytes += config::ToFileBytes(entry);
    return bytes;
}

bool ReadCommBookFile(const QString& path, CommBook& book) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(kCommBookFileSize);
    if (file.error() != QFileDevice::NoError || bytes.size() < kCommBookFileSize)
        return false;
    CommBook read = book;
    for (std::size_t i = 0; i < read.size(); ++i)
        config::FromFileBytes(QByteArrayView(bytes).sliced(static_cast<qsizetype>(i) * kEntrySize),
                              read[i]);
    book = read;
    return true;
}

bool WriteCommBookFile(const QString& path, const CommBook& book) {
    config::FileReplacement file(path);
    return file.write(CommBookFileBytes(book)) && file.commit();
}

}  // namespace settings
