/*
 * Converts the fixed-size event record ring into a newest-first list of texts and packs such a
 * list back into the ring.
 */
#include "shell/event_ring.h"

#include "config/code_text.h"

namespace shell {

QList<QByteArray> EventRingLines(const config::EventRecordRing& ring) {
    // A damaged data file can hold a negative index; keep it inside the ring.
    const int newest = ((ring.Newest % config::kEventRecords) + config::kEventRecords) %
                       config::kEventRecords;
    QList<QByteArray> lines;
    for (int k = 0; k < config::kEventRecords; ++k) {
        // Walks backwards from the newest and wraps around: with 16 records and newest 1 the
        // indices are 1, 0, 15, 14 and so on.
        const int index = (newest - k + config::kEventRecords) % config::kEventRecords;
        const QByteArray text = config::CutAtNul(ring.Record[index].raw());
        if (!text.isEmpty())
            lines.append(text);
    }
    return lines;
}

void PackEventRing(config::EventRecordRing& ring, const QList<QByteArray>& lines) {
    const int n = static_cast<int>(std::min<qsizetype>(lines.size(), config::kEventRecords));
    // With no lines, Newest is 0 and every record is emptied.
    ring.Newest = static_cast<int16_t>(n > 0 ? n - 1 : 0);
    for (int p = 0; p < n; ++p)
        ring.Record[n - 1 - p].assign(lines[p]);
    for (int r = n; r < config::kEventRecords; ++r)
        ring.Record[r].assign(QByteArray());
}

}  // namespace shell
