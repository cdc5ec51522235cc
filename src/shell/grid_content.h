#pragma once
// What the channel grid shows: the item lists whose order is the stored data (the step,
// bandwidth, power, tone and signalling lists), and the texts of one channel row.
// No widgets here: the grid and its editors are filled from these.
#include "config/channel_record.h"
#include "config/frequency_text.h"
#include "platform/text_codec.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

namespace shell {

inline constexpr int kCtcssTones = 51;    // indexes 0..50; 51 is the user-defined tone
inline constexpr int kDcsCodes = 512;     // codes 0..511, three octal digits

struct GridVocabulary {
    QStringList Steps;          // Combo1 / ComboStep: "2.5K" .. "50K", Step 0..9
    QStringList Bandwidths;     // ComboWN: "25KHz", "20KHz", "12.5KHz"
    QStringList Powers;         // ComboPower: the four transmit power levels
    QStringList ToneTypes;      // ComboDe_CTC_Type / ComboEn_CTC_Type: off, CTCSS, DCS
    QStringList Ctcss;          // ComboCTCSS and the CTCSS editors: 51 tones + user tone
    QStringList Dcs;            // ComboDCS: "000N" .. "777N"
    QStringList DcsEditor;      // the DCS editors: "D000N" .. "D777N", "D000I" .. "D777I"
    QStringList OptSignals;     // ComboOptSig: off, "DTMF", "2Tone", "5Tone"
    QString Off;                // key 1206
    std::array<QString, 12> Headers;  // row 0, columns 0..11
};

using LangLookup = std::function<QString(int key)>;

// Every list and header in the language `lang` speaks.
GridVocabulary BuildVocabulary(const LangLookup& lang);

// The CTCSS tone texts "62.5" .. "254.1" (indexes 0..50).
const QStringList& CtcssToneTexts();

// Texts of columns 1..10 of one row; column 6 stays empty. A column holding no value
// (a negative transmit power) leaves the cell as it was.
struct RowTexts {
    std::array<std::optional<QString>, 11> Cell;  // index = column
};

// The row of `channel` as ShowCHInfoByList writes it. Out-of-range list values are shown
// by the grid's rules (bandwidth above 2 as "20K", power above 3 as the first level, tone
// indexes beyond their list as the first item).
RowTexts ChannelRowTexts(const config::ChannelRecord& channel, const GridVocabulary& words,
                         const config::FrequencyChecks& checks, const platform::TextCodec& codec);

// The item a list editor of column 4, 5, 7 or 10 opens on: the item whose text the cell
// shows for the stored value (item 0 for a value the cell shows no item for).
int ListItemOf(const config::ChannelRecord& channel, int col);

// The stored tone values the tone editors of column 8 (receive) or 9 (transmit) open on:
// the type, the CTCSS index and the DCS list index (inversion x 512 + code).
struct ToneValues {
    int16_t Type;
    int16_t Ctcss;
    int16_t DcsItem;
};
ToneValues ToneValuesOf(const config::ChannelRecord& channel, int col);

}  // namespace shell
