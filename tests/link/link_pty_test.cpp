// One full read and one full write through the real serial port class and progress
// window, over a pseudo-terminal, with every stored handshaking mode; the reply timer waits
// for the line to settle, so a loaded machine cannot make the radio's answer late.
#include "link/FrmProgress.h"
#include "support/event_wait.h"
#include "support/link_fixture.h"
#include "support/pty_radio.h"
#include "support/settled_line.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;

struct PtyLink {
    LinkFixture f;
    PtyRadio line{f.radio};
    SettledLine settled{line};
    std::unique_ptr<radiolink::CommEngine> engine;

    explicit PtyLink(int handshaking) {
        f.ports.list = {{4, line.devicePath()}};
        f.session.Port = {4, static_cast<int16_t>(handshaking), 1};
        engine = std::make_unique<radiolink::CommEngine>(
            *f.state, *f.comm, f.session,
            radiolink::LinkServices{settled.port, f.ports, settled.timer, f.prompts, f.facts, f.text, f.password,
                                    f.exchangeEnded(f.prompts)});
        f.prompts.runWindow([this](QDialog& w) {
            EXPECT_TRUE(WaitFor([this] { return f.session.CommMode == radiolink::ModeIdle; }));
            return w.result();
        });
    }
    // `prepared` may change the image the exchange starts from.
    void run(int32_t mode, const std::function<void()>& prepared = {}) {
        f.session.CommMode = mode;
        ASSERT_TRUE(engine->OpenCommPort());
        if (mode == radiolink::ModeRead)
            engine->PrepareRead();
        else
            ASSERT_TRUE(engine->PrepareWrite());
        if (prepared)
            prepared();
        radiolink::FrmProgress::ShowModal(*engine, f.state->Language, f.prompts);
    }
};

// The handshaking mode as stored (0 none, 1 XON/XOFF, 2 RTS/CTS, 3 both). Every byte value
// crosses the line whatever it is, XON (0x11) and XOFF (0x13) among them.
class LinkOverPty : public testing::TestWithParam<int> {};

TEST_P(LinkOverPty, FullRead) {
    PtyLink link(GetParam());
    link.line.withRadio([](SimulatedRadio& r) {
        for (int i = 0x0400; i < 0x0500; ++i)
            r.memory[i] = static_cast<uint8_t>(i);  // 0x0411 holds XON, 0x0413 XOFF
    });
    link.run(radiolink::ModeRead);
    EXPECT_EQ(link.f.messages(), std::vector<QString>{link.f.lang(2004)});
    EXPECT_EQ(link.f.state->SavedConfig, link.f.state->CurConfig);
    EXPECT_EQ(link.f.comm->Image.at(0x0401), 0x01);
    EXPECT_EQ(link.f.comm->Image.at(0x0411), 0x11);
    EXPECT_EQ(link.f.comm->Image.at(0x0413), 0x13);
    link.line.withRadio([](SimulatedRadio& r) { EXPECT_EQ(r.count(FrameKind::Read), 1 + 56 + 230); });
    EXPECT_FALSE(link.settled.port.isOpen());
}

TEST_P(LinkOverPty, FullWrite) {
    PtyLink link(GetParam());
    link.run(radiolink::ModeWrite, [&link] {
        link.f.comm->Image.set(0x0108, 0x11);
        link.f.comm->Image.set(0x0109, 0x13);
    });
    EXPECT_EQ(link.f.messages(), std::vector<QString>{link.f.lang(2005)});
    int writes = 0;
    link.line.withRadio([&](SimulatedRadio& r) {
        writes = r.count(FrameKind::Write);
        for (int a = 0x0100; a < 0x2000; ++a)
            ASSERT_EQ(r.memory[a], link.f.comm->Image.at(a)) << a;
    });
    EXPECT_EQ(writes, link.f.session.Plan.CommTotalBlocks);
}

INSTANTIATE_TEST_SUITE_P(EveryHandshaking, LinkOverPty, testing::Values(0, 1, 2, 3));

}  // namespace
