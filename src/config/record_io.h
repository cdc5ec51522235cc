#pragma once
// The file form of the configuration records: every field written one after another in
// record order, integers little-endian (the 2-tone values of the record's big-endian
// parts excepted), texts as their raw bytes, nothing between fields.
#include "config/radio_config.h"

#include <QByteArray>
#include <QByteArrayView>

namespace config {

// Bytes each record takes in a file.
template <class Record> inline constexpr int kFileSize = 0;
template <> inline constexpr int kFileSize<RadioConfig> = 13111;
template <> inline constexpr int kFileSize<SignalRecord> = 6906;
template <> inline constexpr int kFileSize<DtmfSettings> = 527;
template <> inline constexpr int kFileSize<TwoToneSettings> = 432;
template <> inline constexpr int kFileSize<TwoToneEntry> = 17;
template <> inline constexpr int kFileSize<FiveToneSettings> = 5817;
template <> inline constexpr int kFileSize<InfoCode> = 22;
template <> inline constexpr int kFileSize<ToneCode> = 53;
template <> inline constexpr int kFileSize<OptionSettings> = 103;
template <> inline constexpr int kFileSize<ScanSettings> = 14;
template <> inline constexpr int kFileSize<AlertSettings> = 13;
template <> inline constexpr int kFileSize<CommBookEntry> = 14;
template <> inline constexpr int kFileSize<ChannelRecord> = 89;
template <> inline constexpr int kFileSize<BandRecord> = 1110;
template <> inline constexpr int kFileSize<FreqListEntry> = 12;
template <> inline constexpr int kFileSize<EventRecordRing> = 130;

// The record's file form, exactly kFileSize<Record> bytes. Defined for every record
// type that has a kFileSize.
template <class Record>
QByteArray ToFileBytes(const Record& record);

// Fills `record` from the first kFileSize<Record> bytes of `bytes`. Returns false and
// leaves `record` untouched when fewer bytes are given.
template <class Record>
bool FromFileBytes(QByteArrayView bytes, Record& record);

}  // namespace config
