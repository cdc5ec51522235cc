#pragma once
// The channel vocabulary: the value lists whose item order is the stored data (step,
// bandwidth, power, tone type, CTCSS, DCS, optional signalling), the grid's column headers
// and the texts a channel shows in its grid row. The channel grid and its editors, the
// channel editors and the printout all take their lists and texts from here.
#include "config/channel_record.h"
#include "config/frequency_text.h"
#include "config/grid_columns.h"
#include "config/radio_config.h"
#include "platform/text_codec.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace config {

inline constexpr int kCtcssTones = 51;  // indexes 0..50; 51 is the user-defined tone
inline constexpr int kDcsCodes = 512;   // codes 0..511, three octal digits

// The CTCSS tone texts "62.5" .. "254.1" (indexes 0..50).
const QStringList& CtcssToneTexts();
// The DCS codes "000" .. "777": item i is code i in three octal digits.
const QStringList& DcsCodeTexts();
// The DCS list of the tone editors: "D000N" .. "D777N", then "D000I" .. "D777I".
const QStringList& DcsEditorTexts();
// "2.5K" .. "50K": Step 0..9.
const QStringList& StepTexts();
// "25KHz", "20KHz", "12.5KHz": Bandwidth 0..2.
const QStringList& BandwidthTexts();
// The four transmit power levels (TxPower 0..3), high to low.
QStringList PowerTexts(const LangLookup& lang);
// Off, "CTCSS", "DCS" (tone type 0..2).
QStringList ToneTypeTexts(const LangLookup& lang);
// Off, "DTMF", "2Tone", "5Tone" (OptSignal 0..3).
QStringList OptSignalTexts(const LangLookup& lang);

// The IDs a channel's optional signalling can call, in order: "M1" .. "M16" for the DTMF
// memories that hold digits; the numbers, from 0, of the 2-tone entries and of the 5-tone
// list codes in use.
QStringList DtmfIdTexts(const DtmfSettings& dtmf);
QStringList TwoToneIdTexts(const TwoToneSettings& twoTone);
QStringList FiveToneIdTexts(const FiveToneSettings& fiveTone);

inline constexpr int kSquelchModes = 5;  // Squelch 0..4
// The squelch modes m0..m4 (Squelch 0..4).
QStringList SquelchTexts(const LangLookup& lang);
// The squelch modes a channel offers, in list order: m0 always; with a tone (`toneType`
// not 0) m1, with optional signalling m2, with both m1..m4.
std::vector<int> OfferedSquelchModes(int toneType, bool signalling);

// The lists and headers of the channel grid in one language.
struct GridVocabulary {
    QStringList Steps;          // Combo1 / ComboStep
    QStringList Bandwidths;     // ComboWN
    QStringList Powers;         // ComboPower
    QStringList ToneTypes;      // ComboDe_CTC_Type / ComboEn_CTC_Type
    QStringList Ctcss;          // ComboCTCSS and the CTCSS editors: 51 tones + user tone
    QStringList Dcs;            // ComboDCS: "000N" .. "777N"
    QStringList DcsEditor;      // the DCS editors: "D000N" .. "D777N", "D000I" .. "D777I"
    QStringList OptSignals;     // ComboOptSig
    QString Off;                // key 1206
    std::array<QString, GridColumn::Filler> Headers;  // row 0; the filler has none
};

// Every list and header in the language `lang` speaks.
GridVocabulary BuildVocabulary(const LangLookup& lang);

// A tone as the grid shows it: the CTCSS item (the first tone for an index outside the
// list, the user-defined tone's text for 51), "D" with the DCS code and N or I (code 000
// for one outside 0..511), or the off text for any other type.
QString ToneText(int16_t type, int16_t ctcss, int16_t dcs, int16_t dcsInvert,
                 const GridVocabulary& words);
// The optional signalling as the grid shows it: "DTMF M<n>" (DtmfId + 1), "2tone <n>",
// "5tone <n>", or the off text.
QString OptSignalText(const ChannelRecord& channel, const GridVocabulary& words);

// The 10 Hz units of a stored frequency text of nine plain digits, read straight from the
// digits; nothing for any other text (empty, damaged), which FrequencyChecks reads.
std::optional<int64_t> StoredFreqUnits(const FixedText<9>& stored);

// The transmit frequency in whole 10 Hz units: the receive frequency less the offset for
// ShiftDir 1, plus the offset for 2, the receive frequency itself for any other direction.
int64_t TxUnits(int64_t rxUnits, int64_t offsetUnits, int16_t shiftDir);

// The transmit frequency that column TxFreq shows ("#.00000") beside the shown receive
// text: empty when the receive text is no number of receive range 0 or 3.
QString TxCellText(const QString& rxText, const ChannelRecord& channel,
                   const FrequencyChecks& checks);

// Texts of columns RxFreq..OptSignal of one row; Unused6 stays empty. A column holding
// no value (a negative transmit power) leaves the cell as it was.
struct RowTexts {
    std::array<std::optional<QString>, GridColumn::LastField + 1> Cell;  // index = column
};

// The row of `channel` as the grid shows it. Out-of-range list values are shown by the
// grid's rules (bandwidth above 2 as "20K", power above 3 as the first level, tone
// indexes beyond their list as the first item).
RowTexts ChannelRowTexts(const ChannelRecord& channel, const GridVocabulary& words,
                         const FrequencyChecks& checks, const platform::TextCodec& codec);

// The item a list editor of column Step, Bandwidth, TxPower or OptSignal opens on: the
// item whose text the cell shows for the stored value (item 0 for a value the cell shows
// no item for).
int ListItemOf(const ChannelRecord& channel, int col);

// The stored tone values the tone editors of column RxTone or TxTone open on: the type,
// the CTCSS index and the DCS list index (inversion × 512 + code).
struct ToneValues {
    int16_t Type;
    int16_t Ctcss;
    int16_t DcsItem;
};
ToneValues ToneValuesOf(const ChannelRecord& channel, int col);

}  // namespace config
