// One full read and one full write through the real serial port class and progress
// window, over a pseudo-terminal; the reply timer waits for the line to settle, so a
// loaded machine cannot make the radio's answer late.
#include "link/FrmProgress.h"
#include "support/event_wait.h"
#include "support/link_fixture.h"
#include "support/pty_radio.h"
#include "support/settled_line.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

struct PtyLink {
    LinkFixture f;
    PtyRadio line{f.radio};
    SettledLine settled{line};
    std::unique_ptr<radiolink::CommEngine> engine;

    PtyLink() {
        f.ports.list = {{4, line.devicePath()}};
        f.session.Port = {4, 0, 1};
        engine = std::make_unique<radiolink::CommEngine>(
            *f.state, *f.comm, f.session,
            radiolink::LinkServices{settled.port, f.ports, settled.timer, f.prompts, f.facts, f.text, f.password,
                                    f.exchangeEnded(f.prompts)});
        f.prompts.runWindow([this](QDialog& w) {
            EXPECT_TRUE(WaitFor([this] { return f.session.CommMode == radiolink::ModeIdle; }));
            return w.result();
        });
    }
    void run(int32_t mode) {
        f.session.CommMode = mode;
        ASSERT_TRUE(engine->OpenCommPort());
        if (mode == radiolink::ModeRead)
            engine->PrepareRead();
        else
            ASSERT_TRUE(engine->PrepareWrite());
        radiolink::FrmProgress::ShowModal(*engine, f.state->Language, f.prompts);
    }
};

TEST(LinkOverPty, FullRead) {
    PtyLink link;
    link.line.withRadio([](SimulatedRadio& r) {
        for (int i = 0x0400; i < 0x0500; ++i)
            r.memory[i] = static_cast<uint8_t>(i);
    });
    link.run(radiolink::ModeRead);
    EXPECT_EQ(link.f.messages(), std::vector<QString>{link.f.lang(2004)});
    EXPECT_EQ(link.f.state->SavedConfig, link.f.state->CurConfig);
    EXPECT_EQ(link.f.comm->Image.at(0x0401), 0x01);
    link.line.withRadio([](SimulatedRadio& r) { EXPECT_EQ(r.count(FrameKind::Read), 1 + 56 + 230); });
    EXPECT_FALSE(link.settled.port.isOpen());
}

TEST(LinkOverPty, FullWrite) {
    PtyLink link;
    link.run(radiolink::ModeWrite);
    EXPECT_EQ(link.f.messages(), std::vector<QString>{link.f.lang(2005)});
    int writes = 0;
    link.line.withRadio([&](SimulatedRadio& r) {
        writes = r.count(FrameKind::Write);
        for (int a = 0x0100; a < 0x2000; ++a)
            ASSERT_EQ(r.memory[a], link.f.comm->Image.at(a)) << a;
    });
    EXPECT_EQ(writes, link.f.session.Plan.CommTotalBlocks);
}

}  // namespace
