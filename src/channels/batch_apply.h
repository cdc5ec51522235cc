#pragma once
// Apply of the batch editor: writes the selected items into every normal channel of a
// range, creating the channels the receive item needs, stepping frequencies, tones and
// name IDs from channel to channel. It asks nothing and reports nothing; frequencies
// outside the bands are corrected silently. No widgets: the window hands over what its
// controls hold.
#include "channels/batch_flags.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace config {
struct AppState;
class FrequencyChecks;
class MainWindowHooks;
}  // namespace config

namespace platform {
class RandomNumbers;
}

namespace channels {

// The bytes of BatchItemFlags, one per item Apply writes.
namespace ItemByte {
enum : int {
    RxFreq = 0,
    TxFreq = 1,
    DecodeTone = 2,
    EncodeTone = 3,
    Name = 4,
    Step = 5,
    Spacing = 6,
    Power = 7,
    OptSignal = 8,
    Squelch = 9,
    PttId = 10,
    Scrambler = 11,
    BusyLock = 12,
    Am = 13,
    CustomCtcss = 14,
    TxInhibit = 15,
    Compander = 16,
    ScanSkip = 17,
    Reverse = 18,
};
}  // namespace ItemByte

// The direction buttons of a stepped value: button 0 increases, button 1 decreases; with
// neither selected the value is not stepped.
enum class Stepping { Up, Down, None };

// One tone item: the selected list position, the random switch, the interval box.
struct BatchTone {
    int Position = 0;
    bool Random = false;
    QString Interval;  // positions per channel
    Stepping Direction = Stepping::Up;
};

// What the value controls hold, boxes as their texts, lists as their positions.
struct BatchValues {
    bool AllChannels = true;  // Option1(0); otherwise the range boxes
    QString First;            // Text1(0)
    QString Last;             // Text1(1)
    bool ClearOutside = false;  // Check4

    QString RxStart;  // Text2(0), MHz
    QString RxStep;   // Text2(1), kHz
    Stepping RxDirection = Stepping::Up;

    int TxMode = 0;  // Option3: 0 transmit = receive, 1 offset, 2 own start; -1 none
    QString TxOffset;  // Text2(2), MHz
    Stepping OffsetDirection = Stepping::Up;  // Option4: up adds, down subtracts
    QString TxStart;  // Text2(3), MHz
    QString TxStep;   // Text2(4), kHz
    Stepping TxDirection = Stepping::Up;

    QStringList ToneItems;  // the entries of both tone lists
    BatchTone Decode;
    BatchTone Encode;
    bool EncodeEqualsDecode = true;  // Check3(2)

    int NameMode = 0;  // Option6: 0 fixed name, 1 prefix and numeric ID; -1 none
    QString NamePrefix;  // Text2(7)
    QString IdStart;     // Text2(8); its length is the width of the ID
    QString IdStep;      // Text2(9)
    Stepping IdDirection = Stepping::Up;

    // List positions.
    int16_t Step = 0;
    int16_t Spacing = 0;
    int16_t Power = 0;
    int16_t OptSignal = 0;
    int16_t Squelch = 0;
    int16_t PttId = 0;
    int16_t Am = 0;
    int16_t Scrambler = 0;
    int16_t BusyLock = 0;
    int16_t ScanSkip = 0;
    // Texts of the ID lists: "M3", "12", ... or empty.
    QString DtmfId;
    QString TwoToneId;
    QString FiveToneId;

    QString CustomCtcss;  // Text3, Hz
    bool TxInhibit = false;
    bool Compander = false;
    bool Reverse = false;
};

// The value boxes Text2(i) Apply reads for the selected items, in the order they are
// normalised before it runs; `txMode` and `nameMode` as in BatchValues.
std::vector<int> BoxesApplyReads(const BatchItemFlags& items, int txMode, int nameMode);

// Writes the fields of one direction of a channel from a tone-list entry at `position`:
// position 0 is no tone; a tone number or the custom entry (`customText`) a CTCSS index
// of position - 1; "DoooN" and "DoooI" a DCS code, normal or inverted. Any other text
// turns the tone off. Fields the entry does not set keep their values.
void ParseToneText(const QString& text, int position, const QString& customText,
                   int16_t& toneType, int16_t& ctcss, int16_t& dcs, int16_t& dcsInvert);

// The number in `text` once every character of `strip` is taken out, rounded; `defaultValue`
// for an empty text and one that is then no 16-bit number.
int16_t StripToInt(const QString& text, int16_t defaultValue, const QString& strip);

// Apply over the normal channel table, then the repair of the references to channels
// and the redraw of the main window's list. `values` holds the normalised boxes. Channels
// numbered below 1 are never made or changed; a number that needs a new channel while the
// table is full is passed over.
void ApplyBatch(config::AppState& state, const BatchItemFlags& items, const BatchValues& values,
                const config::FrequencyChecks& checks, platform::RandomNumbers& random,
                config::MainWindowHooks& hooks);

}  // namespace channels
