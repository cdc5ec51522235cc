#pragma once
// The state of the radio link: the exchange under way (mode, step, addresses, tries),
// the port settings, the block plan, what the last identification said, the password
// typed last and the port search. Program-lifetime, owned by the application object.
#include "link/transfer_skip_list.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace radiolink {

// CommMode.
enum OperationMode : int32_t {
    ModeIdle = 0,
    ModeRead = 1,
    ModeWrite = 2,
    ModeInfo = 3,    // embedded-information read
    ModeSearch = 9,  // port search, while a read or write waits
};

// CommState: the frame outstanding.
enum CommStep : int16_t {
    StepIdle = 0,
    StepOpening = 1,   // "PROGRAM" sent
    StepIdent = 2,     // identification request sent
    StepPassWord = 3,  // password block request sent
    StepBlocks = 4,    // block read request or write frame sent
    StepRestart = 45,  // "END" sent, the exchange starts again
    StepFinish = 69,   // "END" sent, the operation is complete
};

inline constexpr int kReplyTimeoutMs = 300;
inline constexpr int16_t kTries = 3;

// The serial settings, from `mysetup.ini` at start-up.
struct PortSettings {
    int16_t CommPortNo = 1;  // COM<n>; 0 none
    int16_t CommHandshaking = 0;
    int16_t CommStopBits = 1;
};

// What the identification records told, beyond the band and version kept with the image.
// What identification records teach beyond the model text, the version and the killed and
// stunned state (those live with the data: New and the templates read them).
struct RadioIdentity {
    // 5-tone, 2-tone, DTMF, scrambler: set by a record, never cleared by one.
    std::array<int16_t, 4> FeatureFlags{};
};

struct PortSearch {
    int32_t SearchSavedMode = 0;
    QString savedCaption;
    std::vector<int16_t> ports;
    int position = 0;
    int16_t port = 0;
    int16_t handshaking = 0;
    int16_t stopBits = 1;
    int16_t SearchFound = 0;  // -1 once a setting answered with another model text
    int16_t foundPort = 0;
    int16_t foundHandshaking = 0;
    int16_t foundStopBits = 1;
};

struct LinkSession {
    int32_t CommMode = ModeIdle;
    int16_t CommState = StepIdle;
    int32_t CommReplyOffset = 0;
    int32_t CommBlockAddress = 0;
    int32_t CommStartAddress = 0;
    int32_t CommEndAddress = 0;
    int32_t CommReadBlockLen = 16;
    int32_t CommWriteBlockLen = 16;
    int16_t CommTriesOpening = kTries;
    int16_t CommTriesIdent = kTries;
    int16_t CommTriesPassWord = kTries;
    std::vector<int16_t> CommBlockTries;  // by (block - CommStartAddress) / block length
    int16_t CommCancel = 0;               // -1: end at the next answer or tick
    int16_t CommLastPercent = 0;
    // 0A answers to the block being written; every third counts as a failed try.
    int16_t CommResends = 0;
    // After Retry at an unanswered block: the next block step sends that block again.
    bool CommResumeBlock = false;
    // A question or prompt is open; whatever arrives meanwhile is dropped.
    bool CommModalOpen = false;

    TransferPlan Plan;
    PortSettings Port;
    RadioIdentity Ident;
    QString LastPassWord;        // stays in force until the program ends
    int16_t PassWordEntered = 0; // -1 after OK in the password prompt
    PortSearch Search;

    // From the opening of the port to the end of the exchange.
    bool ExchangeRunning() const { return CommMode != ModeIdle; }
};

}  // namespace radiolink
