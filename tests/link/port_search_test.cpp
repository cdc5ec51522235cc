// The search for working port settings when the radio does not answer the opening word.
#include "link/comm_settings.h"
#include "platform/profile_file.h"
#include "support/event_wait.h"
#include "support/link_fixture.h"
#include "support/pty_radio.h"
#include "support/settled_line.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;
using radiolink::ModeIdle;

QString setting(const LinkFixture& f, const char* key) {
    return platform::GetProfileString(f.mysetup(), "language", key);
}

std::vector<std::tuple<QString, int, QString>> tried(const LinkFixture& f) {
    std::vector<std::tuple<QString, int, QString>> result;
    for (const auto& o : f.port.openings())
        result.emplace_back(o.devicePath, o.handshaking, o.settings);
    return result;
}

TEST(PortSearch, RadioOnTheFourthSettingIsFoundAndTheReadGoesOn) {
    LinkFixture f;
    f.radio.model = QByteArray("319KEN\0", 7);
    f.radio.hearsOnlyAt = std::pair{3, 1};
    ASSERT_TRUE(f.read());
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2004)});
    const auto t = tried(f);
    ASSERT_EQ(t.size(), 5u);  // the saved setting, then handshaking 0 to 3 with 1 stop bit
    for (int hs = 0; hs <= 3; ++hs)
        EXPECT_EQ(t[hs + 1], std::make_tuple(QString("/dev/sim-radio"), hs, QString("9600,N,8,1")));
    EXPECT_EQ(setting(f, "comPort"), "1");
    EXPECT_EQ(setting(f, "Handshaking"), "3");
    EXPECT_EQ(setting(f, "StopBit"), "1");
    EXPECT_EQ(f.session.Port.CommHandshaking, 3);
    // The radio took the opening word during the search: the read goes on with the
    // identification, not with a second opening.
    EXPECT_EQ(f.radio.count(FrameKind::Opening), 1);
    EXPECT_EQ(f.radio.count(FrameKind::Ident), 2);
    // Three opening words at the saved setting and at each of the three silent ones.
    EXPECT_EQ(f.clock.now(), 4 * 3 * 300);
    // The window showed the search with its Cancel button and has its caption back.
    ASSERT_FALSE(f.progress.titles.empty());
    EXPECT_EQ(f.progress.titles.front(), "Search for communication setting,please wait for a few minutes...");
    EXPECT_EQ(f.progress.title, "Read data from radio");
    EXPECT_FALSE(f.progress.cancelVisible);
}

TEST(PortSearch, ProgramModelIsTakenAtOnceOtherModelOnlyAfterTheSweep) {
    for (const QByteArray& model : {QByteArray("319KEN\0", 7), QByteArray("WM319KE")}) {
        SCOPED_TRACE(model.constData());
        LinkFixture f;
        SimulatedRadio second;
        f.port.attach("/dev/sim-second", &second);
        f.ports.list.push_back({2, "/dev/sim-second"});
        f.radio.model = model;
        f.radio.hearsOnlyAt = std::pair{1, 1};
        ASSERT_TRUE(f.write());
        EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2005)});
        EXPECT_EQ(setting(f, "comPort"), "1");
        EXPECT_EQ(setting(f, "Handshaking"), "1");
        EXPECT_EQ(setting(f, "StopBit"), "1");
        if (model.startsWith("319KEN")) {
            EXPECT_EQ(f.port.openings().size(), 3u);  // saved, then 0 and 1
            EXPECT_EQ(second.count(FrameKind::Opening), 0);
        } else {
            // Every setting of both ports, then the remembered one again from the opening word.
            EXPECT_EQ(f.port.openings().size(), 1u + 16u + 1u);
            EXPECT_EQ(std::get<1>(tried(f).back()), 1);
            EXPECT_EQ(second.count(FrameKind::Ident), 8);  // it answered, but is not the first
            EXPECT_EQ(f.radio.count(FrameKind::Opening), 2);
        }
    }
}

TEST(PortSearch, CancelEndsTheOperationAsFailed) {
    LinkFixture f;
    f.port.attach("/dev/sim-radio", nullptr);  // nobody answers
    f.clock.schedule(2000, [&] {
        EXPECT_TRUE(f.progress.cancelVisible);
        f.engine->Cancel();
    });
    ASSERT_TRUE(f.read());
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2006)});
    EXPECT_EQ(f.clock.now(), 2100);  // at the next tick
    EXPECT_EQ(f.session.CommMode, ModeIdle);
    EXPECT_EQ(f.progress.unloads, 1);
    EXPECT_EQ(setting(f, "Handshaking"), "0");
}

TEST(PortSearch, NothingAnsweringAnywhereFailsWithTheOperationsMessage) {
    LinkFixture f;
    f.port.attach("/dev/sim-radio", nullptr);
    f.port.attach("/dev/sim-broken-absent", nullptr);
    f.ports.list.push_back({3, "/dev/unopenable"});  // listed, cannot be opened
    ASSERT_TRUE(f.write());
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2007)});
    EXPECT_EQ(f.port.openings().size(), 1u + 8u + 1u);  // the unopenable port once only
}

// A catalogue whose ports are gone after the first look.
class UnpluggedCatalogue : public platform::PortCatalogue {
public:
    std::vector<platform::SerialPortInfo> list;
    mutable int looks = 0;
    std::vector<platform::SerialPortInfo> ports() const override {
        return looks++ == 0 ? list : std::vector<platform::SerialPortInfo>{};
    }
};

TEST(PortSearch, EmptyPortListFailsInsteadOfHanging) {
    LinkFixture f;
    UnpluggedCatalogue ports;
    ports.list = {{1, "/dev/sim-radio"}};
    f.port.attach("/dev/sim-radio", nullptr);
    radiolink::CommEngine engine(*f.state, *f.comm, f.session,
                                 {f.port, ports, f.timer, f.prompts, f.facts, f.text, f.password,
                                  f.exchangeEnded(f.prompts)});
    f.session.CommMode = radiolink::ModeRead;
    ASSERT_TRUE(engine.OpenCommPort());
    engine.PrepareRead();
    engine.attachProgress(&f.progress);
    engine.StartProgramSession();
    f.finish();
    EXPECT_EQ(f.session.CommMode, ModeIdle);
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2006)});
    EXPECT_EQ(f.progress.unloads, 1);
}

TEST(PortSearch, Windows60TriesCom1To16ListedOrNot) {
    LinkFixture f;
    f.facts.os = {true, 6, 0};
    f.ports.list = {{9, "/dev/sim-radio"}, {20, "/dev/sim-radio"}};
    f.session.Port = {9, 2, 1};
    f.radio.model = QByteArray("319KEN\0", 7);
    f.radio.hearsOnlyAt = std::pair{0, 1};
    ASSERT_TRUE(f.read());
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2004)});
    EXPECT_EQ(setting(f, "comPort"), "9");
    EXPECT_EQ(setting(f, "Handshaking"), "0");
    EXPECT_EQ(f.port.openings().size(), 2u);  // ports 1-8 have no device and are passed over
}

TEST(PortSearch, OverPseudoTerminalsBoundToComNumbers) {
    LinkFixture f;
    SimulatedRadio radio;  // identifies as "WM319KE": used after the whole sweep
    // Heard only over a line with RTS/CTS and one stop bit: handshaking 2 is the first
    // setting to give it (the line runs no XON/XOFF, so 3 gives the same line).
    radio.hearsOnlyAt = std::pair{2, 1};
    PtyRadio line(radio);
    PtyPair silent;
    QTemporaryDir dir;
    const QString notATty = dir.filePath("not-a-port");
    QFile(notATty).open(QIODevice::WriteOnly);
    f.ports.list = {{2, silent.devicePath()}, {3, notATty}, {5, line.devicePath()}};
    f.session.Port = {3, 0, 1};  // the saved port cannot be opened...
    // The silent line's silence passes at once, the radio's once it has answered all it will.
    SettledLine settled(line);
    radiolink::CommEngine engine(*f.state, *f.comm, f.session,
                                 {settled.port, f.ports, settled.timer, f.prompts, f.facts,
                                  f.text, f.password, f.exchangeEnded(f.prompts)});
    f.session.CommMode = radiolink::ModeRead;
    EXPECT_FALSE(engine.OpenCommPort());
    ASSERT_EQ(f.messages().size(), 1u);
    const QString portError = f.messages()[0];
    // The device and the system's reason follow the message's own line.
    EXPECT_TRUE(portError.startsWith(f.lang(2002) + "\r\nDevice " + notATty + ": "))
        << portError.toStdString();
    f.session.Port = {2, 0, 1};  // ...so the user picks the silent one
    ASSERT_TRUE(engine.OpenCommPort());
    engine.PrepareRead();
    engine.attachProgress(&f.progress);
    engine.StartProgramSession();
    ASSERT_TRUE(WaitFor([&] { return f.session.CommMode == ModeIdle; }));
    EXPECT_EQ(f.messages(), (std::vector<QString>{portError, f.lang(2004)}));
    EXPECT_EQ(setting(f, "comPort"), "5");
    EXPECT_EQ(setting(f, "Handshaking"), "2");
    EXPECT_EQ(setting(f, "StopBit"), "1");
    int reads = 0;
    line.withRadio([&](SimulatedRadio& r) { reads = r.count(FrameKind::Read); });
    EXPECT_EQ(reads, 1 + 56 + 230);
}

}  // namespace
