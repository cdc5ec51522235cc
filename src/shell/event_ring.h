#pragma once
// The event records as the event-record list shows them: newest first, empty records
// left out, and written back packed with the oldest remaining record at index 0.
#include "config/radio_config.h"

#include <QByteArray>
#include <QList>

namespace shell {

// The non-empty records, newest first, each cut at its first NUL. `Newest` is taken
// modulo 16, so any value (a radio may report up to 255) names a record.
QList<QByteArray> EventRingLines(const config::EventRecordRing& ring);

// Stores `lines` (newest first) back into the ring: the last line becomes record 0, the
// first line record n - 1 = `Newest`, and records n to 15 are emptied. Lines beyond 16
// are dropped.
void PackEventRing(config::EventRecordRing& ring, const QList<QByteArray>& lines);

}  // namespace shell
