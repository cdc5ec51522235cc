#pragma once
// The configuration of one radio except its normal channels: signalling and function
// settings, communication book, limit channels, the two band records with their hyper
// channels, the TV frequency list, the event records and a few single settings.
//
// Integers are 16-bit signed unless declared otherwise; texts are FixedText of their
// field width. The file form of every record is in record_io.h.
#include "config/channel_record.h"

#include <array>
#include <cstdint>

namespace config {

// ---- DTMF -----------------------------------------------------------------------------
// Digits are stored as 0-9, A-D, and E for "*", F for "#".

struct DtmfCode {
    FixedText<24> Text;  // space-filled
    int16_t Len = 0;     // valid characters 0..24
    bool operator==(const DtmfCode&) const = default;
};

struct DtmfShortCode {
    FixedText<14> Text;  // space-filled
    int16_t Len = 0;     // valid characters 0..14
    bool operator==(const DtmfShortCode&) const = default;
};

struct DtmfSettings {
    std::array<DtmfCode, 16> Code{};  // code memories M1..M16
    DtmfCode PttIdBegin;
    DtmfCode PttIdEnd;
    DtmfShortCode Kill;
    DtmfShortCode Stun;
    int16_t Ani = 0;
    int16_t SendTime = 0;
    int16_t PttIdMode = 0;
    FixedText<3> OwnId;
    int16_t Separator = 0;  // 10..15 (A, B, C, D, *, #)
    int16_t GroupChar = 0;  // 10..15, 255 = off
    int16_t DecodeResponse = 0;
    int16_t FirstDigitDelay = 0;
    int16_t PreSendDelay = 0;
    int16_t ResetTime = 0;
    int16_t PostSendDelay = 0;
    int16_t PauseTime = 0;
    int16_t Sidetone = 0;
    bool operator==(const DtmfSettings&) const = default;
};

// ---- 2-tone ---------------------------------------------------------------------------
// The file keeps two byte orders: the own-signal tones and divisors and every entry's
// divisors and tones most significant byte first, tones A to D least significant first.

struct TwoToneEntry {
    int16_t Flag = 0;        // 0 = entry in use, 1 = cleared
    uint16_t Divisor1 = 0;   // divisor of tone A
    uint16_t Divisor2 = 0;   // divisor of tone B
    uint16_t Tone1 = 0;      // tone A, Hz x 10
    uint16_t Tone2 = 0;      // tone B, Hz x 10
    FixedText<7> Name;
    bool operator==(const TwoToneEntry&) const = default;
};

// The 24-byte header (byte offsets in the comments), then 24 entries.
struct TwoToneSettings {
    uint16_t DecodeTone1 = 0;     // 0-1, Hz x 10
    uint16_t DecodeTone2 = 0;     // 2-3, Hz x 10, 0 for a long-tone format
    uint8_t DecodeFormat = 0;     // 4, 0..14
    uint16_t DecodeDivisor1 = 0;  // 5-6
    uint16_t DecodeDivisor2 = 0;  // 7-8
    uint8_t EncodeList4 = 0;      // 9
    uint8_t DecodeResponse = 0;   // 10
    uint8_t Sidetone = 0;         // 11
    uint16_t ToneA = 0;           // 12-13, Hz x 10
    uint16_t ToneB = 0;           // 14-15
    uint16_t ToneC = 0;           // 16-17
    uint16_t ToneD = 0;           // 18-19
    uint8_t EncodeList0 = 0;      // 20
    uint8_t EncodeList1 = 0;      // 21
    uint8_t EncodeList2 = 0;      // 22
    uint8_t EncodeList3 = 0;      // 23
    std::array<TwoToneEntry, 24> Entry{};  // entries 1..24
    bool operator==(const TwoToneSettings&) const = default;
};

// ---- 5-tone ---------------------------------------------------------------------------

struct InfoCode {
    uint8_t Function = 0;  // 0..7 (3 kill, 4 stun, 5 waken)
    uint8_t Response = 0;  // 0..2
    uint8_t Length = 0;    // 0..12
    FixedText<12> Code;
    FixedText<7> Text;
    bool operator==(const InfoCode&) const = default;
};

struct ToneCode {
    int16_t Flag = 0;  // 0 = in use, 1 = empty
    uint8_t Setting2 = 0;
    uint8_t Standard = 0;  // 0..15
    uint8_t Length = 0;    // 0..40
    uint8_t ToneMs = 0;
    FixedText<40> Code;
    FixedText<7> Name;
    bool operator==(const ToneCode&) const = default;
};

struct FiveToneSettings {
    uint8_t Setting0 = 0;
    uint8_t Setting1 = 0;
    uint8_t OwnStandard = 0;  // 0..15, 15 = the user-defined standard
    uint8_t OwnIdLength = 0;
    uint8_t OwnToneMs = 0;
    FixedText<6> OwnId;
    uint8_t Setting11 = 0;
    uint8_t Setting12 = 0;
    uint8_t Setting13 = 0;
    uint8_t Setting14 = 0;
    int16_t Setting15 = 0;
    int16_t Setting17 = 0;
    int16_t Setting19 = 0;
    int16_t Setting21 = 0;
    int16_t Setting23 = 0;
    int16_t AniSeparator = 0;
    std::array<InfoCode, 16> Info{};  // info codes 1..16
    ToneCode PttIdBegin;
    ToneCode PttIdEnd;
    std::array<ToneCode, 100> List{};  // code list entries 1..100
    std::array<int16_t, 16> UserToneStandard{};  // digit 0..F of the user standard, Hz x 10
    bool operator==(const FiveToneSettings&) const = default;
};

// ---- Function settings, scan, alert ---------------------------------------------------

// Positions in OptionSettings::Item.
namespace OptionItem {
enum : int {
    DisplayMode = 0, SquelchLeft, SquelchRight, DisplayStyle, ScanTime, ScanMode,
    BackColorRed, BackColorGreen, BackColorBlue, ToneBurst, TotTime, PttKeyLock,
    AutoPowerOff, KeyLightLevel, LongPressTime, SubChannelMute, DisplaySubMode, KeyLock,
    ClearMemoryLock, MicLock, SetupLock, TxSpread, ArtsAlarm, ClkShift, AmMode,
    RightBandKey, BeepOn, TailElimNoSignal, SqlKeyFunction, TailElimMode, PaKeyFunction,
    PbKeyFunction, PcKeyFunction, PdKeyFunction, PowerOnPasswordOn,
    Count
};
}  // namespace OptionItem

struct OptionSettings {
    std::array<int16_t, OptionItem::Count> Item{};
    FixedText<7> PowerOnPassword;
    int16_t RfSquelch1 = 0;
    int16_t RfSquelch2 = 0;
    int32_t CustomScramble1 = 0;  // 2 x Hz / 0.7324
    int32_t CustomScramble2 = 0;
    FixedText<14> PowerOnText;
    bool operator==(const OptionSettings&) const = default;
};

struct ScanSettings {
    uint8_t ScanMode = 0;
    uint8_t PriorityMode = 0;  // 0 off, 1 priority 1, 2 priority 2, 3 both
    uint8_t Revert = 0;
    uint8_t HangA = 0;
    uint8_t HangB = 0;
    uint8_t RxResume = 0;
    uint8_t TxResume = 0;
    uint8_t ScanType = 0;
    uint8_t StartTone = 0;
    uint8_t WaitCount = 0;   // 25 ms steps
    int16_t Priority1 = 0;   // channel number - 1
    int16_t Priority2 = 0;   // channel number - 1
    bool operator==(const ScanSettings&) const = default;
};

struct AlertSettings {
    uint8_t AlarmMode = 0;
    uint8_t CodeType = 0;  // 0 none, 1 DTMF, 2 5-tone
    uint8_t Code = 0;
    uint8_t AlarmTime = 0;
    uint8_t TxTime = 0;
    uint8_t RxTime = 0;
    uint8_t ChannelSelect = 0;
    int16_t EmergencyChannel = 0;  // channel number - 1
    uint8_t Cycle = 0;
    uint8_t AutoDetect = 0;
    uint8_t PreAlertTime = 0;
    uint8_t LoneWorkTime = 0;
    bool operator==(const AlertSettings&) const = default;
};

// ---- Signalling block -----------------------------------------------------------------

struct SignalRecord {
    DtmfSettings Dtmf;
    TwoToneSettings TwoTone;
    FiveToneSettings FiveTone;
    OptionSettings Option;
    ScanSettings Scan;
    AlertSettings Alert;
    bool operator==(const SignalRecord&) const = default;
};

// ---- Other parts of the configuration -------------------------------------------------

struct CommBookEntry {
    int16_t Number = 0;  // equals the entry index after sorting
    FixedText<5> CallId;
    FixedText<7> Name;
    bool operator==(const CommBookEntry&) const = default;
};

inline constexpr int kBandSettingsCount = 21;

// Per band: hyper channels 1..12 (index n - 1) and the band settings of the hyper pages.
// The file holds hyper channels 1..6, then the band settings, then hyper channels 7..12.
struct BandRecord {
    std::array<ChannelRecord, kHyperChannels> Hyper{};
    std::array<int16_t, kBandSettingsCount> BandSettings{};
    bool operator==(const BandRecord&) const = default;
};

struct FreqListEntry {
    int16_t Number = 0;  // entry index + 1
    int16_t Flag = 0;    // 1 = the entry holds a frequency
    FixedText<8> Freq;   // 8 digits in 100 Hz units
    bool operator==(const FreqListEntry&) const = default;
};

inline constexpr int kFreqListEntries = 129;  // the last one is the "TV VFO" row
inline constexpr int kEventRecords = 16;

struct EventRecordRing {
    std::array<FixedText<8>, kEventRecords> Record{};
    int16_t Newest = 0;  // index of the newest record
    bool operator==(const EventRecordRing&) const = default;
};

inline constexpr int kCommBookEntries = 100;
inline constexpr int kBands = 2;

struct RadioConfig {
    FixedText<4> Version;  // "V200" for everything this program writes
    int16_t Band = 0;      // band variant of the document as last saved
    SignalRecord Signal;
    int16_t ChannelCount = 0;  // valid slots of the matching channel table, 0..758
    std::array<CommBookEntry, kCommBookEntries> CommBook{};
    uint8_t FiveToneDecodeTime = 0;  // 0..200
    std::array<ChannelRecord, kLimitChannels> LimitChannel{};  // slot i holds number i + 1
    std::array<BandRecord, kBands> BandRec{};
    std::array<FreqListEntry, kFreqListEntries> FreqList{};
    EventRecordRing EventRing;
    std::array<int16_t, kBands> PerBand{};
    int16_t BeepVolume = 0;
    int16_t ExternalSpeaker = 0;
    bool operator==(const RadioConfig&) const = default;
};

}  // namespace config
