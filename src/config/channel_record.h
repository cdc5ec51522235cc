#pragma once
// One memory channel. The same record serves the normal channel table, the ten limit
// channels, the hyper channels of each band, the single-channel editor's record and the
// one-record channel clipboard.
#include "config/fixed_text.h"

#include <cstdint>

namespace config {

// Capacities of the channel collections.
inline constexpr int kMaxChannels = 758;
inline constexpr int kLimitChannels = 10;
inline constexpr int kHyperChannels = 12;

// Receive frequency text of a record that holds no frequency.
inline constexpr char kEmptyFreqText[] = "FFFFFFFFF";

// Which collection the grid and the editors address (`CurChannelSet`).
struct ChannelSet {
    static constexpr int16_t Normal = 0;  // the channel table
    static constexpr int16_t Limit = 1;   // LimitChannel of CurConfig
    static constexpr int16_t Hyper1 = 2;  // hyper channels of band 0
    static constexpr int16_t Hyper2 = 3;  // hyper channels of band 1
};

struct ChannelRecord {
    int16_t Number = 0;  // 1..758 normal, 1..10 limit, 1..12 hyper
    int16_t InUse = 0;   // 1 = the channel exists
    int16_t ScanAdd = 0;
    FixedText<9> RxFreq;    // 9 digits in 10 Hz units, "FFFFFFFFF" when empty
    FixedText<9> TxOffset;  // distance TX - RX, 9 digits in 10 Hz units; sign in ShiftDir
    FixedText<7> Name;
    int16_t Step = 0;
    int16_t TxInhibit = 0;
    int16_t Reverse = 0;
    int16_t Bandwidth = 0;  // 0 25 kHz, 1 20 kHz, 2 12.5 kHz
    int16_t TxDcsInvert = 0;
    int16_t RxDcsInvert = 0;
    int16_t TxDcsHigh = 0;  // TxDcs / 256, kept up to date by the radio image encoder
    int16_t RxDcsHigh = 0;
    int16_t ShiftDir = 0;  // 0 TX = RX, 1 TX = RX - offset, 2 TX = RX + offset
    int16_t TxPower = 0;
    int16_t Am = 0;
    int16_t AmAuto = 0;
    int16_t Compander = 0;
    int16_t Talkaround = 0;
    int16_t TxToneType = 0;  // 0 off, 1 CTCSS, 2 DCS
    int16_t RxToneType = 0;
    int16_t DtmfId = 0;
    int16_t TxCtcss = 0;  // CTCSS list index; 51 selects CustomCtcss
    int16_t RxCtcss = 0;
    int16_t TxDcs = 0;  // 0..511, the value of three octal digits
    int16_t RxDcs = 0;
    int16_t BusyLock = 0;
    int16_t PttIdMode = 0;
    int16_t Squelch = 0;
    int16_t OptSignal = 0;  // 0 off, 1 DTMF, 2 2-tone, 3 5-tone
    int16_t TwoToneId = 0;
    int16_t FiveToneId = 0;
    int16_t Scrambler = 0;
    int16_t CustomCtcss = 0;  // 0.1 Hz (1511 = 151.1 Hz)

    bool operator==(const ChannelRecord&) const = default;
};

}  // namespace config
