/*
 * Keeps the batch item selection in a raw 21-byte file in the program folder. Load reads the file
 * when it exists and otherwise writes the defaults to it; save rewrites the first 21 bytes in
 * place.
 */
#include "channels/batch_flags.h"

#include <QFile>
#include <QFileInfo>

namespace channels {

QString BatchFlagsPath(const QString& programDir) {
    return programDir + QStringLiteral("/BatchFun.ini");
}

void DefaultBatchFlags(BatchItemFlags& flags) {
    flags.fill(1);
    // Every item is selected except byte 20.
    flags[kClearedBatchItem] = 0;
}

void LoadBatchFlags(BatchItemFlags& flags, const QString& programDir) {
    const QString path = BatchFlagsPath(programDir);
    if (QFileInfo::exists(path)) {
        // The selection is zeroed first, so a short or unreadable file leaves its missing bytes
        // unselected.
        flags.fill(0);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return;  // nothing selected until the user picks items
        const QByteArray record = file.read(kBatchItemCount);
        if (file.error() != QFileDevice::NoError)
            return;
        for (qsizetype i = 0; i < record.size(); ++i)
            flags[i] = static_cast<uint8_t>(record[i]);
        // Byte 20 is cleared even when the file sets it.
        flags[kClearedBatchItem] = 0;
        return;
    }
    DefaultBatchFlags(flags);
    // Whether the save succeeds is ignored; the defaults stay in memory either way.
    SaveBatchFlags(flags, programDir);
}

bool SaveBatchFlags(const BatchItemFlags& flags, const QString& programDir) {
    QFile file(BatchFlagsPath(programDir));
    // ReadWrite without Truncate: a longer file keeps what lies past the record.
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray record(reinterpret_cast<const char*>(flags.data()), kBatchItemCount);
    // Success needs all 21 bytes written and flushed.
    return file.write(record) == kBatchItemCount && file.flush();
}

}  // namespace channels
