#pragma once
// The transfer engine wired to the simulated radio on a virtual clock, with recording
// doubles for the windows around it, a program folder of its own (language files and
// mysetup.ini) and the radio on COM1. The end of each exchange is recorded and then
// committed as the program does it.
#include "config/app_state.h"
#include "config/main_window_hooks.h"
#include "link/comm_data.h"
#include "link/comm_engine.h"
#include "link/link_ports.h"
#include "link/link_session.h"
#include "platform/text_codec.h"
#include "support/fake_platform.h"
#include "support/fake_ports.h"
#include "support/scripted_prompts.h"
#include "support/simulated_port.h"
#include "support/virtual_clock.h"

#include <QTemporaryDir>
#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace testing_support {

// Answers the password prompt from a script: a text is typed and OK pressed,
// nothing means Cancel.
class ScriptedPassWord : public radiolink::PassWordPrompt {
public:
    std::deque<std::optional<QString>> answers;
    int asked = 0;
    void ask(radiolink::LinkSession& session) override;
};

class RecordingMainWindow : public config::MainWindowHooks {
public:
    int reshows = 0;
    std::function<void()> onReshow;
    void ReShowListByData() override {
        ++reshows;
        if (onReshow)
            onReshow();
    }
    std::vector<std::array<int16_t, 3>> reShowGrid;  // {rIndex, rRow, rCol} of each call
    void ReShowGrid(int16_t rIndex, int16_t rRow, int16_t rCol) override {
        reShowGrid.push_back({rIndex, rRow, rCol});
    }
};

class RecordingProgress : public radiolink::ProgressView {
public:
    std::vector<int32_t> values;
    std::function<void(int32_t)> onValue;  // e.g. to press Cancel part-way
    QString title = QStringLiteral("Read data from radio");
    std::vector<QString> titles;
    bool cancelVisible = false;
    int unloads = 0;
    void SetProgressValue(int32_t value) override {
        values.push_back(value);
        if (onValue)
            onValue(value);
    }
    QString caption() const override { return title; }
    void setCaption(const QString& caption) override {
        title = caption;
        titles.push_back(caption);
    }
    void setCancelVisible(bool visible) override { cancelVisible = visible; }
    void unload() override { ++unloads; }
};

class LinkFixture {
public:
    LinkFixture();
    ~LinkFixture();

    VirtualClock clock;
    SimulatedRadio radio;
    SimulatedPort port{clock};
    FakePortCatalogue ports;
    VirtualReplyTimer timer{clock};
    ScriptedPrompts prompts;
    FakeSystemFacts facts;
    platform::TextCodec text;
    RecordingProcesses processes;
    ScriptedPassWord password;
    RecordingMainWindow mainWindow;
    RecordingProgress progress;
    // Stands in for the information viewer at the end of an information read.
    std::function<void()> showEmbeddedInfo;
    // How each exchange ended, in order.
    std::vector<radiolink::ExchangeReport> reports;
    std::unique_ptr<config::AppState> state;
    std::unique_ptr<radiolink::CommData> comm;
    radiolink::LinkSession session;
    std::unique_ptr<radiolink::CommEngine> engine;

    // The engine's report handler for an engine built over these doubles: records the
    // report, then does the program's steps at the end of an exchange with `prompts`.
    std::function<void(const radiolink::ExchangeReport&)> exchangeEnded(platform::Prompts& prompts);

    QString programDir() const { return dir_.path(); }
    QString mysetup() const { return dir_.path() + QStringLiteral("/language/mysetup.ini"); }

    // The read, write and information commands as the main window runs them (without
    // their confirmation questions), the progress window's modal run played out on the
    // virtual clock. Each returns whether the exchange started; afterwards the link is idle.
    bool read();
    bool write();
    bool readInfo();
    // Runs the clock until the link is idle.
    void finish();

    // Texts of the language file, for expected messages.
    QString lang(int key) const;
    // The message texts shown, in order.
    std::vector<QString> messages() const { return prompts.messageTexts(); }

private:
    bool start(int32_t mode);
    QTemporaryDir dir_;
};

}  // namespace testing_support
