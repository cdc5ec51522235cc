// Identification checks, the programming password and the faults around questions.
#include "config/message_tables.h"
#include "link/identification.h"
#include "support/link_fixture.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;
using platform::Answer;
using radiolink::ModeIdle;

// The text in language 1, used to build the expected model-mismatch message.
const QString kModelWrong = config::MsgModelWrong.text(1);

TEST(LinkIdentification, TableOfRadiosAndOperations) {
    struct Row {
        const char* name;
        QByteArray model;
        QByteArray version;
        uint8_t band;
        uint8_t status;
        bool write;
        std::vector<Answer> answers;  // to the questions asked
        bool completes;
        std::vector<QString> messages;  // "%older" stands for the version question
        bool handedOver;
    };
    config::UiLanguage english;
    // ProgramDir points at the test data so VersionMessage can build the question for going back
    // from V200 to V100.
    english.ProgramDir = ZT_SOURCE_DIR "/data";
    const QString older = config::VersionMessage(english, "V200", "V100", 0);
    // A model that differs only in a leading prefix or a trailing NUL counts as the same radio. A
    // different band, a kill or a stun lets a read through but stops a write, and status 3 is
    // reported as killed.
    const Row rows[] = {
        {"this radio, read", "WM319KE", "V200", 0, 0, false, {}, true, {"2004"}, false},
        {"this radio by its program code", QByteArray("319KEN\0", 7), "V200", 0, 0, true, {}, true, {"2005"}, false},
        {"other model", "XX100AB", "V200", 0, 0, false, {}, false,
         {kModelWrong + "\r\nPC is ZT319KE\r\nRadio is XX100AB", "2006"}, false},
        {"older version refused", "WM319KE", "V100", 0, 0, false, {Answer::No}, false, {older, "2006"}, false},
        {"older version handed over", "WM319KE", "V100", 0, 0, true, {Answer::Yes}, false, {older}, true},
        {"other band, read", "WM319KE", "V200", 1, 0, false, {}, true, {"2004"}, false},
        {"other band, write", "WM319KE", "V200", 1, 0, true, {}, false, {config::MsgBandWrong.text(1), "2007"}, false},
        {"killed, read", "WM319KE", "V200", 0, 1, false, {}, true, {"2004"}, false},
        {"killed, write", "WM319KE", "V200", 0, 1, true, {}, false, {config::MsgRadioKilled.text(1), "2007"}, false},
        {"stunned, write", "WM319KE", "V200", 0, 2, true, {}, false, {config::MsgRadioStunned.text(1), "2007"}, false},
        {"killed and stunned, write", "WM319KE", "V200", 0, 3, true, {}, false, {config::MsgRadioKilled.text(1), "2007"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LinkFixture f;
        // FirmPairs holds a pair for each of the FirmVersionCount versions. The handed-over row
        // starts a program whose path contains the V100 folder.
        f.state->Versions.FirmVersionCount = 2;
        f.state->Versions.FirmPairs = QStringList{"V200", "V200", "V100", "V100"};
        f.radio.model = row.model;
        f.radio.version = row.version;
        f.radio.band = row.band;
        f.radio.status = row.status;
        for (Answer a : row.answers)
            f.prompts.answer(a);
        ASSERT_TRUE(row.write ? f.write() : f.read());
        std::vector<QString> expected;
        for (const QString& m : row.messages)
            expected.push_back(m.size() == 4 && m[0] == '2' ? f.lang(m.toInt()) : m);
        EXPECT_EQ(f.messages(), expected);
        // A completed exchange went past identification: it sent more than the first read frame,
        // or any write frame.
        EXPECT_EQ(f.radio.count(FrameKind::Read) > 1 || f.radio.count(FrameKind::Write) > 0,
                  row.completes);
        EXPECT_EQ(f.processes.started.size(), row.handedOver ? 1u : 0u);
        EXPECT_EQ(f.processes.exitCodes.size(), row.handedOver ? 1u : 0u);
        if (row.handedOver) {
            EXPECT_TRUE(f.processes.started[0].program.contains("/V100/")) << f.processes.started[0].program.toStdString();
        }
        // Every row, handed over or not, ends with the session idle and the port closed.
        EXPECT_EQ(f.session.CommMode, ModeIdle);
        EXPECT_FALSE(f.port.isOpen());
    }
}

TEST(LinkIdentification, OlderProgramThatCannotStartFailsTheExchangeOnly) {
    LinkFixture f;
    f.state->Versions.FirmVersionCount = 2;
    f.state->Versions.FirmPairs = QStringList{"V200", "V200", "V100", "V100"};
    f.radio.version = "V100";
    f.processes.canStart = false;
    f.prompts.answer(Answer::Yes);
    // read() returns true because the exchange ran; the failure shows only in the messages.
    ASSERT_TRUE(f.read());
    const auto messages = f.messages();
    ASSERT_EQ(messages.size(), 3u);  // the question, why it could not start, the failure
    EXPECT_TRUE(messages[1].contains("V100"));
    EXPECT_EQ(messages[2], f.lang(2006));
    EXPECT_TRUE(f.processes.exitCodes.empty());  // this program keeps running
    EXPECT_EQ(f.session.CommMode, ModeIdle);
    EXPECT_FALSE(f.port.isOpen());
}

TEST(LinkIdentification, RecordFieldsAreStoredAndFlagsOnlySet) {
    config::AppState state;
    radiolink::RadioIdentity ident;
    radiolink::CommData comm;
    // The record is a leading 2 and then 16 bytes: 'I', a 7-character model, the band byte, a
    // 4-character version and three more bytes.
    const QByteArray first = QByteArray(1, 2) + QByteArray("IWM319KE\x01V200\x90\x03\x06", 16);
    ASSERT_TRUE(radiolink::ParseRadioIdent(first, 1, state, ident, comm));
    EXPECT_EQ(state.ModelCode, "WM319KE");
    EXPECT_EQ(comm.RadioBand, 1);
    EXPECT_EQ(comm.RadioVersion, "V200");
    EXPECT_EQ(ident.FeatureFlags, (std::array<int16_t, 4>{1, 0, 0, 1}));
    EXPECT_EQ(state.RadioKilled, -1);
    EXPECT_EQ(state.RadioStunned, -1);
    // This model carries a NUL and is stored cut at it. The record sets one more feature flag and
    // clears none, while RadioKilled follows the record to 0.
    const QByteArray second = QByteArray(1, 2) + QByteArray("I319KEN\0\x00V200\x20\x00\x06", 16);
    ASSERT_TRUE(radiolink::ParseRadioIdent(second, 1, state, ident, comm));
    EXPECT_EQ(ident.FeatureFlags, (std::array<int16_t, 4>{1, 0, 1, 1}));  // never cleared
    EXPECT_EQ(state.RadioKilled, 0);
    EXPECT_EQ(state.ModelCode, "319KEN");
    // A record one byte short of 17 is refused.
    EXPECT_FALSE(radiolink::ParseRadioIdent(second.left(16), 1, state, ident, comm));

    EXPECT_TRUE(radiolink::IsSameModel("319KEN", "WM319KE"));
    EXPECT_TRUE(radiolink::IsSameModel("319KEN", QString("319KEN") + QChar(0) + "  "));
    EXPECT_FALSE(radiolink::IsSameModel("319KEN", "319KE"));
}

TEST(LinkPassWord, PromptOnlyWhenTheRadioHasOneThatDiffers) {
    struct Row {
        const char* name;
        QByteArray stored;  // 0x006C..0x006F
        QString last;
        std::vector<std::optional<QString>> typed;
        int prompts;
        bool completes;
    };
    // The stored bytes are the radio's 4 bytes at 0x006C..0x006F. FF or a leading 00 means no
    // password. A password equal to LastPassWord needs no prompt. A typed password must match
    // exactly, case and length included.
    const Row rows[] = {
        {"no password (FF)", QByteArray(4, char(0xFF)), "", {}, 0, true},
        {"no password (starts with 00)", QByteArray("\0AB\0", 4), "", {}, 0, true},
        {"known already", QByteArray("AB\0\0", 4), "AB", {}, 0, true},
        {"typed right", QByteArray("AB\0\0", 4), "", {QString("AB")}, 1, true},
        {"case differs", QByteArray("AB\0\0", 4), "", {QString("ab")}, 1, false},
        {"a character too many", QByteArray("AB\0\0", 4), "", {QString("ABC")}, 1, false},
        {"cancelled", QByteArray("AB\0\0", 4), "", {std::nullopt}, 1, false},
        {"four characters", QByteArray("A1b2", 4), "x", {QString("A1b2")}, 1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LinkFixture f;
        for (int i = 0; i < 4; ++i)
            f.radio.memory[0x6C + i] = static_cast<uint8_t>(row.stored[i]);
        f.session.LastPassWord = row.last;
        for (const auto& t : row.typed)
            f.password.answers.push_back(t);
        ASSERT_TRUE(f.read());
        EXPECT_EQ(f.password.asked, row.prompts);
        // A typed password that does not match is said before the failure.
        const bool typedWrong = !row.completes && !row.typed.empty() && row.typed[0].has_value();
        std::vector<QString> expected{f.lang(row.completes ? 2004 : 2006)};
        if (typedWrong)
            expected.insert(expected.begin(), config::MsgPassWordWrong.text(1));
        EXPECT_EQ(f.messages(), expected);
        if (row.completes && row.prompts) {
            // Restarted through END: a second opening, and the password block passes.
            EXPECT_EQ(f.radio.count(FrameKind::Opening), 2);
            EXPECT_EQ(f.radio.addresses(FrameKind::Read)[1], 0x0060);
        }
    }
}

TEST(LinkPassWord, TypedPasswordStaysForLaterExchanges) {
    LinkFixture f;
    f.radio.setPassword("AB");
    f.password.answers.push_back(QString("AB"));
    ASSERT_TRUE(f.read());
    ASSERT_TRUE(f.read());
    // The right password is kept in the session, so the second read asks nothing.
    EXPECT_EQ(f.password.asked, 1);
    EXPECT_EQ(f.messages(), (std::vector<QString>{f.lang(2004), f.lang(2004)}));
}

// Prompts that let bytes arrive on the line while a question is open.
class ArrivingPrompts : public ScriptedPrompts {
public:
    // whileOpen runs only for Retry/Cancel boxes, before the scripted answer is given.
    std::function<void()> whileOpen;
    platform::Answer messageBox(const QString& text, const QString& title, platform::Buttons buttons,
                                platform::Icon icon) override {
        if (whileOpen && buttons == platform::Buttons::RetryCancel)
            whileOpen();
        return ScriptedPrompts::messageBox(text, title, buttons, icon);
    }
};

TEST(LinkFaults, BytesArrivingWhileTheQuestionIsOpenAreDropped) {
    LinkFixture f;
    // A read of 0x0400 left unanswered three times brings up the retry question.
    f.radio.addFault({FrameKind::Read, Fault::NoAnswer, 0x0400, 3});
    // The late answer to 0x0400 turns up while the question is open, behind the echo of
    // the last try that is already in the buffer.
    const QByteArray late = "W" + QByteArray::fromHex("040010") + QByteArray(16, 0) +
                            QByteArray::fromHex("1406");
    size_t writesBefore = 0;
    ArrivingPrompts prompts;
    prompts.acknowledgeOkBoxes();
    prompts.answer(Answer::Cancel);
    prompts.whileOpen = [&] {
        // writesBefore is taken when the bytes arrive, so the later comparison counts only frames
        // sent after them.
        writesBefore = f.port.written().size();
        f.port.inject(late);
    };
    // The engine is built by hand so that it uses ArrivingPrompts instead of the fixture's
    // prompts.
    radiolink::CommEngine engine(*f.state, *f.comm, f.session,
                                 {f.port, f.ports, f.timer, prompts, f.facts, f.text, f.password,
                                  f.exchangeEnded(prompts)});
    f.session.CommMode = radiolink::ModeRead;
    ASSERT_TRUE(engine.OpenCommPort());
    engine.PrepareRead();
    engine.StartProgramSession();
    f.finish();
    EXPECT_EQ(f.port.written().size(), writesBefore);  // nothing went out in answer
    // The only messages are the question (2003) and the failed read (2006); Cancel ends the
    // exchange.
    EXPECT_EQ(prompts.messageTexts(), (std::vector<QString>{f.lang(2003), f.lang(2006)}));
}

TEST(LinkFaults, ResendRequestCountsOnlyWhileWritingBlocks) {
    LinkFixture f;
    // Resend requests on the end frame and on the read of 0x0060 do not stop a read.
    f.radio.addFault({FrameKind::End, Fault::Resend});
    f.radio.addFault({FrameKind::Read, Fault::Resend, 0x0060});
    ASSERT_TRUE(f.read());
    EXPECT_EQ(f.radio.count(FrameKind::Write), 0);  // never a write frame in a read
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2004)});
}

TEST(LinkFaults, RadioThatAlwaysAsksForTheBlockAgainEndsInTheQuestion) {
    LinkFixture f;
    f.radio.addFault({FrameKind::Write, Fault::Resend, 0x0200, 1000});
    f.prompts.answer(Answer::Cancel);
    ASSERT_TRUE(f.write());
    const auto writes = f.radio.addresses(FrameKind::Write);
    EXPECT_EQ(std::count(writes.begin(), writes.end(), 0x0200), 9);  // 3 tries of 3 sends
    EXPECT_EQ(f.messages(), (std::vector<QString>{f.lang(2003), f.lang(2007)}));
}

TEST(LinkFaults, AFewResendsAreObeyedAtOnce) {
    LinkFixture f;
    // Five resend requests lead to six writes of 0x0200. The clock staying at 0 shows that no
    // time-out was waited for.
    f.radio.addFault({FrameKind::Write, Fault::Resend, 0x0200, 5});
    ASSERT_TRUE(f.write());
    const auto writes = f.radio.addresses(FrameKind::Write);
    EXPECT_EQ(std::count(writes.begin(), writes.end(), 0x0200), 6);
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2005)});
    EXPECT_EQ(f.clock.now(), 0);  // no time-out involved
}

TEST(LinkInfoRead, ReadsTheInformationAreaAndShowsIt) {
    LinkFixture f;
    int shown = 0;
    // The serial number goes to bytes 0x40..0x4F of the radio memory.
    for (int i = 0; i < 16; ++i)
        f.radio.memory[0x40 + i] = "SN-0000000012345"[i];
    f.showEmbeddedInfo = [&] { ++shown; };
    radiolink::CommEngine engine(*f.state, *f.comm, f.session,
                                 {f.port, f.ports, f.timer, f.prompts, f.facts, f.text, f.password,
                                  f.exchangeEnded(f.prompts)});
    f.session.CommMode = radiolink::ModeInfo;
    ASSERT_TRUE(engine.OpenCommPort());
    radiolink::InitCommData(f.comm->Image);
    engine.StartProgramSession();
    f.finish();
    EXPECT_EQ(shown, 1);
    // The password block at 0x60 is read first, then 16-byte blocks from 0x20 to 0xF0. The viewer
    // callback runs once, and no message is shown.
    EXPECT_EQ(f.radio.addresses(FrameKind::Read),
              (std::vector<int>{0x60, 0x20, 0x30, 0x40, 0x50, 0x60, 0x70, 0x80, 0x90, 0xA0, 0xB0,
                                0xC0, 0xD0, 0xE0, 0xF0}));
    EXPECT_EQ(QByteArray(f.comm->Info.SerialNumber.raw()), QByteArray("SN-0000000012345"));
    EXPECT_TRUE(f.messages().empty());
}

TEST(LinkInfoRead, SilenceEndsItWithoutQuestionOrSearch) {
    // -1 puts no radio on the port at all, while 0x0080 unplugs the radio from that address on.
    // Both end with message 2008 and no search of other ports.
    for (int unplugAt : {-1, 0x0080}) {
        LinkFixture f;
        f.port.attach("/dev/sim-radio", unplugAt < 0 ? nullptr : &f.radio);
        if (unplugAt >= 0)
            f.radio.unplugFrom(unplugAt);
        EXPECT_TRUE(f.readInfo());
        EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2008)});
        EXPECT_EQ(f.port.openings().size(), 1u);  // no other port tried
    }
}

TEST(LinkOpening, OpeningWordThatCannotBeSentCountsAsUnanswered) {
    LinkFixture f;
    f.port.failWrites = true;
    ASSERT_TRUE(f.read());
    // Each of the three tries reports the port; then the search finds nothing either.
    const QString portError = f.lang(2002) + "\r\nDevice /dev/sim-radio: " +
                              QString::fromLocal8Bit(std::strerror(EIO)) + ".";
    EXPECT_EQ(f.messages(), (std::vector<QString>{portError, portError, portError, f.lang(2006)}));
    // That is one opening of the chosen port plus eight openings for the search.
    EXPECT_EQ(f.port.openings().size(), 1u + 8u);
    EXPECT_EQ(f.session.CommMode, ModeIdle);
    // The progress display is unloaded once, at the end of the failed exchange.
    EXPECT_EQ(f.progress.unloads, 1);
}

TEST(LinkOpening, PortThatCannotOpenIsReported) {
    LinkFixture f;
    // With no known serial devices, COM1 cannot be opened, and the message names it.
    f.ports.list.clear();
    EXPECT_FALSE(f.read());
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2002) + "\r\nNo serial device of this "
                                                                 "computer is known as COM1."});
    EXPECT_EQ(f.session.CommMode, ModeIdle);
    f.session.CommMode = 5;  // no exchange in that mode: refused without a word
    EXPECT_FALSE(f.engine->OpenCommPort());
    EXPECT_EQ(f.messages().size(), 1u);
}

TEST(LinkOpening, PortMessageNamesTheDeviceAndWhyItRefused) {
    struct Row {
        int error;
        const char* advice;  // the last line, or nothing beyond the reason
    };
    // EACCES and EBUSY add an advice line after the device reason, while ENODEV gives only the
    // reason.
    for (const Row& row : {Row{EACCES, "You are not allowed to use this serial device."},
                           Row{EBUSY, "Another program is using this serial device"},
                           Row{ENODEV, nullptr}}) {
        LinkFixture f;
        f.ports.list = {{1, QStringLiteral("/dev/sim-radio")}};
        f.port.refuse(QStringLiteral("/dev/sim-radio"), row.error);
        EXPECT_FALSE(f.read());
        ASSERT_EQ(f.messages().size(), 1u);
        const QStringList lines = f.messages()[0].split("\r\n");
        ASSERT_EQ(lines.size(), row.advice ? 3 : 2) << f.messages()[0].toStdString();
        EXPECT_EQ(lines[0], f.lang(2002));  // the first line is kept
        EXPECT_EQ(lines[1], "Device /dev/sim-radio: " + QString::fromLocal8Bit(std::strerror(row.error)) + ".");
        if (row.advice) {
            EXPECT_TRUE(lines[2].startsWith(row.advice)) << lines[2].toStdString();
        }
        EXPECT_EQ(f.session.CommMode, ModeIdle);
    }
}

TEST(LinkPassWord, WrongPasswordIsSaidBeforeTheFailure) {
    LinkFixture f;
    // The radio has a password and LastPassWord is empty, so the prompt is asked once.
    f.radio.setPassword("AB");
    f.password.answers.push_back(QString("XY"));
    ASSERT_TRUE(f.read());
    EXPECT_EQ(f.messages(), (std::vector<QString>{config::MsgPassWordWrong.text(1), f.lang(2006)}));
    EXPECT_EQ(f.radio.count(FrameKind::Opening), 1);  // not asked again, not restarted
}

}  // namespace
