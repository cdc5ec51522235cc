// The link's receive dispatcher fed arbitrary chunks in every mode and state.
//
// A read, a write or an information read runs against the simulated radio on a virtual
// clock, and the input plays the line: it injects chunks of any bytes at any moment,
// lets the radio answer and the reply timer tick, spoils the radio's next answers, and
// presses Cancel. Then the radio is left to itself and every question is answered with
// Cancel or No.
// Input: one byte for the operation and the radio (bits 0-1 mode: read, write,
// information read; bit 2 band 1; bit 3 killed; bit 4 stunned; bit 5 a "V100" radio;
// bit 6 password "AB"), one for the answers (bits 0-1 how many Retry answers, bit 2 Yes
// to the older-version question, bit 3 the password typed is "AB", else "X"), then
// steps until the input ends.
// Properties: the exchange always ends, with the port closed and its outcome reported
// exactly once; a read never sends a write frame and changes nothing in the radio; a
// write never touches the radio's memory below 0x0100.
#include "config/app_state.h"
#include "fuzz_line.h"
#include "fuzz_support.h"
#include "link/comm_data.h"
#include "link/comm_engine.h"
#include "link/link_ports.h"
#include "link/link_session.h"
#include "platform/text_codec.h"
#include "support/fake_platform.h"
#include "support/fake_ports.h"
#include "support/simulated_port.h"
#include "support/simulated_radio.h"
#include "support/virtual_clock.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <memory>
#include <vector>

namespace {

using namespace testing_support;
using platform::Answer;
using platform::Buttons;

// Retry as often as the input says, then Cancel; Yes or No as it says; OK to the rest.
class LinePrompts : public fuzz::SilentPrompts {
public:
    int retries = 0;
    bool yes = false;
    Answer messageBox(const QString&, const QString&, Buttons buttons, platform::Icon) override {
        switch (buttons) {
        case Buttons::RetryCancel:
            return retries-- > 0 ? Answer::Retry : Answer::Cancel;
        case Buttons::YesNo:
        case Buttons::YesNoCancel:
            return yes ? Answer::Yes : Answer::No;
        case Buttons::OkCancel:
            return Answer::Cancel;
        case Buttons::Ok:
            break;
        }
        return Answer::Ok;
    }
};

class TypedPassWord : public radiolink::PassWordPrompt {
public:
    QString typed;  // empty: Cancel
    void ask(radiolink::LinkSession& session) override {
        session.PassWordEntered = typed.isEmpty() ? 0 : -1;
        if (!typed.isEmpty())
            session.LastPassWord = typed;
    }
};

class NoProgress : public radiolink::ProgressView {
public:
    void SetProgressValue(int32_t) override {}
    QString caption() const override { return {}; }
    void setCaption(const QString&) override {}
    void setCancelVisible(bool) override {}
    void unload() override {}
};

constexpr FrameKind kKinds[] = {FrameKind::Opening, FrameKind::Ident, FrameKind::Read,
                                FrameKind::Write, FrameKind::End};

struct Line {
    VirtualClock clock;
    SimulatedRadio radio;
    SimulatedPort port{clock};
    FakePortCatalogue ports;
    VirtualReplyTimer timer{clock};
    LinePrompts prompts;
    FakeSystemFacts facts;
    platform::TextCodec text;
    TypedPassWord password;
    NoProgress progress;
    std::vector<radiolink::ExchangeReport> reports;
    std::unique_ptr<config::AppState> state = std::make_unique<config::AppState>(fuzz::StartedState());
    std::unique_ptr<radiolink::CommData> comm = std::make_unique<radiolink::CommData>();
    radiolink::LinkSession session;
    std::unique_ptr<radiolink::CommEngine> engine;

    Line() {
        comm->RadioVersion = QStringLiteral("V200");
        port.attach(QStringLiteral("/dev/sim-radio"), &radio);
        ports.list = {{1, QStringLiteral("/dev/sim-radio")}};
        session.Port = {1, 0, 1};
        engine = std::make_unique<radiolink::CommEngine>(
            *state, *comm, session,
            radiolink::LinkServices{port, ports, timer, prompts, facts, text, password,
                                    [this](const radiolink::ExchangeReport& report) {
                                        reports.push_back(report);
                                    }});
    }

    // The command of the main window up to the start of the exchange; false when it
    // did not start.
    bool start(int32_t mode) {
        session.CommMode = mode;
        if (!engine->OpenCommPort()) {
            session.CommMode = radiolink::ModeIdle;
            return false;
        }
        if (mode == radiolink::ModeRead) {
            engine->PrepareRead();
        } else if (mode == radiolink::ModeWrite) {
            if (!engine->PrepareWrite()) {
                engine->AbandonExchange();
                return false;
            }
        } else {
            radiolink::InitCommData(comm->Image);
        }
        if (mode != radiolink::ModeInfo)
            engine->attachProgress(&progress);
        engine->StartProgramSession();
        return true;
    }

    bool idle() const { return session.CommMode == radiolink::ModeIdle; }
};

// One step of the line, taken from the input.
void Step(Line& line, FuzzedDataProvider& input) {
    const int move = input.ConsumeIntegralInRange(0, fuzz::kLineMoves);
    if (move == fuzz::kLineMoves) {
        line.engine->Cancel();
        return;
    }
    fuzz::PlayLineMove(move, input,
                       {line.port, line.clock, line.radio, kKinds, /*longestChunk=*/48,
                        /*longestDelayMs=*/400});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2)
        return 0;
    FuzzedDataProvider input(data + 2, size - 2);
    const uint8_t radioBits = data[0];
    const uint8_t answerBits = data[1];

    Line line;
    const int32_t modes[] = {radiolink::ModeRead, radiolink::ModeWrite, radiolink::ModeInfo,
                             radiolink::ModeRead};
    const int32_t mode = modes[radioBits & 3];
    line.radio.band = (radioBits >> 2) & 1;
    line.radio.status = (radioBits >> 3) & 3;
    if (radioBits & 0x20)
        line.radio.version = "V100";
    if (radioBits & 0x40)
        line.radio.setPassword("AB");
    line.prompts.retries = answerBits & 3;
    line.prompts.yes = answerBits & 4;
    line.password.typed = (answerBits & 8) ? QStringLiteral("AB") : QStringLiteral("X");
    const std::vector<uint8_t> memoryBefore = line.radio.memory;

    if (!line.start(mode))
        return 0;
    for (int steps = 0; steps < 400 && input.remaining_bytes() > 0 && !line.idle(); ++steps)
        Step(line, input);

    // Left to itself, the exchange ends: completed, or given up at a question.
    line.prompts.retries = 0;
    line.prompts.yes = false;
    line.password.typed.clear();
    line.clock.runUntil([&] { return line.idle(); }, 3'600'000);
    FUZZ_CHECK(line.idle());
    FUZZ_CHECK(!line.port.isOpen());
    FUZZ_CHECK(line.reports.size() == 1 && line.reports[0].mode == mode);

    if (mode == radiolink::ModeWrite) {
        FUZZ_CHECK(std::equal(memoryBefore.begin(), memoryBefore.begin() + 0x100,
                              line.radio.memory.begin()));
    } else {
        FUZZ_CHECK(line.radio.count(FrameKind::Write) == 0);
        FUZZ_CHECK(line.radio.memory == memoryBefore);
    }
    return 0;
}
