#pragma once
// Where each part of the configuration lives in the radio's memory image. The byte layout
// inside an area is kept by the codec that owns it; every address a codec forms comes from
// here. Areas not listed are not used by this program and keep their default fill.
namespace radiolink::map {

// ---- Transfers ---------------------------------------------------------------------------
// The default fill before a transfer leaves 0x0000-0x000F alone.
inline constexpr int kFillFirst = 0x0010;
// A read starts at the information area and always takes the header up to the alert
// settings; from there on it leaves out the entries the usage marks show empty.
inline constexpr int kReadFirst = 0x0020;
inline constexpr int kHeaderEnd = 0x03A0;
// A write starts after the information area, which belongs to the radio.
inline constexpr int kWriteFirst = 0x0100;
inline constexpr int kLastBlock = 0x7FF0;  // the image's last 16-byte block

// ---- Information area, read but never written -----------------------------------------
inline constexpr int kInfoFirst = 0x0020;
inline constexpr int kInfoBand = 0x002D;
inline constexpr int kSerialNumber = 0x0040;    // 16
inline constexpr int kProductionDate = 0x0050;  // 16
inline constexpr int kManufactureCode = 0x0060; // 8
inline constexpr int kUserCode = 0x0068;        // 4
inline constexpr int kPassword = 0x006C;        // 4, read by the password step
inline constexpr int kMaintenanceDate = 0x0070; // 16
inline constexpr int kDealerCode = 0x0080;      // 16
inline constexpr int kStockDate = 0x0090;       // 16
inline constexpr int kSellDate = 0x00A0;        // 16
inline constexpr int kSeller = 0x00B0;          // 16
inline constexpr int kMaintenanceDescription = 0x00C0;  // 32
inline constexpr int kInfoLast = 0x00FF;

// ---- Usage marks (1 = entry not in use) -----------------------------------------------
inline constexpr int kChannelUsage = 0x0100;     // nibbles of slots 0..767
inline constexpr int kChannelUsageEnd = 0x027F;
inline constexpr int kFiveToneUsage = 0x0380;    // bits of code-list entries 0..99
inline constexpr int kTwoToneUsage = 0x038D;     // bits of 2-tone entries 1..24
inline constexpr int kToneUsageLast = 0x039F;

// ---- Settings --------------------------------------------------------------------------
inline constexpr int kOptions = 0x0280;          // 32
inline constexpr int kBandSettings1 = 0x02B0;    // 15, band 1 (BandRec(0))
inline constexpr int kBandSettings2 = 0x02C0;    // 15, band 2 (BandRec(1))
inline constexpr int kPowerOnPassword = 0x02D0;  // 7
inline constexpr int kDtmf = 0x02E0;             // 16
inline constexpr int kDtmfKill = 0x02F0;         // 7 digit bytes + length
inline constexpr int kDtmfStun = 0x02F8;         // 7 digit bytes + length
inline constexpr int kTwoToneHeader = 0x0300;    // 24
inline constexpr int kFiveTone = 0x0320;         // 22
inline constexpr int kDtmfPttIdBegin = 0x0340;   // 12 digit bytes + length
inline constexpr int kDtmfPttIdEnd = 0x0350;     // 12 digit bytes + length
inline constexpr int kFiveTonePttIdBegin = 0x0360;  // 16
inline constexpr int kFiveTonePttIdEnd = 0x0370;    // 16
inline constexpr int kSettingsLast = 0x037F;
inline constexpr int kAlert = 0x03A0;            // 13
inline constexpr int kScan = 0x03B0;             // 14
inline constexpr int kUserToneStandard = 0x03C0; // 16 x 16-bit
inline constexpr int kPowerOnText = 0x03E0;      // 14
inline constexpr int kDtmfCodes = 0x0400;        // 16 x 16
inline constexpr int kHyper = 0x0540;            // 4 x 6 hyper channels, 32 each
inline constexpr int kInfoCodes = 0x0900;        // 16 x 32
inline constexpr int kInfoCodeSize = 32;
inline constexpr int kTwoToneEntries = 0x0B00;   // 24 x 16
inline constexpr int kTwoToneEntrySize = 16;
inline constexpr int kEventRecords = 0x0C80;     // 16 x 8
inline constexpr int kFiveToneList = 0x0D00;     // 100 x 32
inline constexpr int kFiveToneEntrySize = 32;
inline constexpr int kBookCallIds = 0x1980;      // 100 x 8
inline constexpr int kBookNames = 0x1CA0;        // 100 x 8

// ---- Channels ---------------------------------------------------------------------------
inline constexpr int kChannels = 0x2000;         // normal channels 1..758, 32 each
inline constexpr int kLimitChannels = 0x7EC0;    // limit channels 1..10, 32 each
inline constexpr int kChannelRecordSize = 32;

}  // namespace radiolink::map
