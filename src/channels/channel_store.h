#pragma once
// Storing what the channel editor shows: the record built from the editor's values, and OK
// as a whole (store, add or delete the channel, redraw its row, repair the references to
// channels). No widgets: the editor hands over its values and learns the outcome.
#include "config/channel_record.h"
#include "config/frequency_text.h"

#include <QString>
#include <QStringList>
#include <array>

namespace config {
struct AppState;
class MainWindowHooks;
}  // namespace config

namespace platform {
class Prompts;
class TextCodec;
}  // namespace platform

namespace channels {

inline constexpr int kNameBoxes = 7;

// The editor's values when OK is pressed: box texts as typed, list fields as item indexes
// (the 2-tone and 5-tone IDs as the numbers their items show), check boxes as ticked or not.
struct EditedChannel {
    QString Rx;                                 // Text1(0)
    QString Tx;                                 // Text1(10)
    std::array<QString, kNameBoxes> NameBoxes;  // Text1(2..8), one character each
    QString CustomCtcss;                        // Text3
    int16_t ShiftDir = 0;                       // Combo2
    int16_t Step = 0;
    int16_t Bandwidth = 0;
    int16_t TxPower = 0;
    int16_t RxToneType = 0;
    int16_t TxToneType = 0;
    int16_t Scrambler = 0;
    int16_t PttIdMode = 0;
    int16_t Squelch = 0;
    int16_t BusyLock = 0;
    int16_t ScanAdd = 0;
    int16_t Am = 0;
    int16_t OptSignal = 0;
    int16_t RxCtcss = 0;
    int16_t TxCtcss = 0;
    int16_t RxDcs = 0;
    int16_t TxDcs = 0;
    int16_t DtmfId = 0;
    int16_t TwoToneId = 0;
    int16_t FiveToneId = 0;
    bool TxInhibit = false;
    bool RxDcsInvert = false;
    bool TxDcsInvert = false;
    bool Reverse = false;
    bool Talkaround = false;
    bool Compander = false;
    bool AmAuto = false;
};

// The custom CTCSS tone in 0.1 Hz of the box text, as CheckCtcssText normalises it
// (".0", "300" and any other text outside 62.5..254.1 give 1511).
int16_t CustomCtcssOf(const QString& text);

// Channel `number` of page `set` as the editor's values make it, starting from `start`
// (the stored channel, or a record of zeros numbered `number` for a new one): in use, the
// receive frequency checked against its ranges and the transmit frequency turned into
// offset and direction, each with the out-of-range warning; the name in the code page.
config::ChannelRecord BuildChannel(const config::ChannelRecord& start, const EditedChannel& edit,
                                   const config::FrequencyChecks& checks, int set, int number,
                                   const platform::TextCodec& codec);

enum class OkOutcome {
    Stored,       // changed, added, or deleted by an empty receive box
    BadNumber,    // "Channel ID Error!": the number lies outside its page
    RxNotNumber,  // the receive box holds no number: nothing stored, the user corrects it
};

// OK of the editor for channel CurChannelNo of page CurChannelSet. On Stored the main
// window redraws the channel's row, the references to channels are repaired and the window
// closes; on the other outcomes nothing changes and it stays open. An append to a full
// normal table (which the editor never asks for) stores nothing.
OkOutcome StoreEditedChannel(config::AppState& state, platform::Prompts& prompts,
                             config::MainWindowHooks& hooks, const platform::TextCodec& codec,
                             const EditedChannel& edit);

}  // namespace channels
