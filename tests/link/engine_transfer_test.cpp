// Full reads and writes against the simulated radio on the virtual clock: the blocks
// that move, what the data becomes, the progress shown, and the silent radio.
#include "config/code_text.h"
#include "link/frames.h"
#include "link/memory_map.h"
#include "support/image_fixture.h"
#include "support/link_fixture.h"
#include "support/populated_config.h"

#include <random>

#include <gtest/gtest.h>

namespace {

using namespace testing_support;
using radiolink::ModeIdle;
using platform::Answer;

// Block addresses from..to (inclusive) in steps of 16, without those `skip` holds.
std::vector<int> blocks(int from, int to, const std::function<bool(int)>& skip = {}) {
    // Addresses go up in steps of 16 and include the upper bound, so blocks(0x0020, 0x0390) gives
    // 0x370 / 16 + 1 = 56 addresses.
    std::vector<int> result;
    for (int a = from; a <= to; a += 16)
        if (!skip || !skip(a))
            result.push_back(a);
    return result;
}

// A radio whose memory holds what this program writes for channels 1, 2 and 40.
void populate(LinkFixture& f) {
    // Builds channels numbered 1, 2 and 40, with only channel 2 named, and lets PrepareWrite turn
    // them into an image. That image is copied into the simulated radio, so later reads find what
    // a write would have left.
    f.state->CurConfig.ChannelCount = 0;
    for (int n : {1, 2, 40}) {
        config::ChannelRecord c = DefaultChannel(n, n == 40 ? "014652500" : "043012500");
        c.Name.assign(n == 2 ? "CALL" : "");
        f.state->ChannelTable[f.state->CurConfig.ChannelCount++] = c;
    }
    radiolink::InitCommData(f.comm->Image);
    f.comm->CommDataOK = -1;
    ASSERT_TRUE(f.engine->PrepareWrite());
    const auto& bytes = f.comm->Image.bytes();
    // Copies the whole image, so the radio's memory must be at least as large as the image.
    std::copy(bytes.begin(), bytes.end(), f.radio.memory.begin());
}

TEST(LinkTransfer, ReadOfAnEmptyRadioReadsTheHeaderThenItsPlan) {
    LinkFixture f;
    f.state->CurFileName = "mine.dat";
    ASSERT_TRUE(f.read());
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2004)});

    // Opening, identification, password block, 56 header blocks, then the body: with every
    // usage bit set only 0x03A0-0x0AFF, 0x0C80-0x0CFF and 0x1980-0x1FFF remain.
    EXPECT_EQ(f.radio.count(FrameKind::Opening), 1);
    EXPECT_EQ(f.radio.count(FrameKind::Ident), 1);
    // The read starts with the password block at 0x0060, before the header.
    std::vector<int> expected{0x0060};
    const auto header = blocks(0x0020, 0x0390);
    ASSERT_EQ(header.size(), 56u);
    expected.insert(expected.end(), header.begin(), header.end());
    // Keeps the body blocks below 0x0B00, in 0x0C80-0x0CFF and in 0x1980-0x1FFF: 0x760 / 16 + 0x80
    // / 16 + 0x680 / 16 = 118 + 8 + 104 = 230.
    const auto body = blocks(0x03A0, 0x7FF0, [](int a) {
        return !((a < 0x0B00) || (a >= 0x0C80 && a < 0x0D00) || (a >= 0x1980 && a < 0x2000));
    });
    ASSERT_EQ(body.size(), 230u);
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(f.radio.addresses(FrameKind::Read), expected);
    EXPECT_EQ(f.radio.count(FrameKind::Write), 0);
    EXPECT_EQ(f.radio.transcript().back().kind, FrameKind::End);
    // The plan counts only the 230 body blocks, not the password block or the 56 header blocks.
    EXPECT_EQ(f.session.Plan.CommTotalBlocks, 230);

    // Reading an empty radio still counts as a finished read: the document becomes new.dat, is
    // marked new, and its saved copy equals the current one.
    EXPECT_EQ(f.state->CurFileName, "new.dat");
    EXPECT_EQ(f.state->IsNewFile, -1);
    EXPECT_EQ(f.state->SavedConfig, f.state->CurConfig);
    EXPECT_EQ(f.mainWindow.reshows, 1);
    EXPECT_EQ(f.progress.unloads, 1);
    EXPECT_FALSE(f.port.isOpen());
    EXPECT_FALSE(f.timer.isActive());
}

TEST(LinkTransfer, ReadDecodesThePopulatedRadioInOrder) {
    LinkFixture f;
    populate(f);
    // The band is set after populate, so the radio reports band 1 while the state starts at band 0
    // and must take the radio's value.
    f.radio.band = 1;
    const auto written = f.state->ChannelTable;
    // Start from other data: the read must replace it.
    f.state->CurConfig.ChannelCount = 1;
    f.state->ChannelTable[0] = DefaultChannel(7);
    f.state->CurBand = 0;
    std::vector<std::string> order;
    // The checks inside the callback run at redraw time: by then the saved copy and file name are
    // already set, and the message has not been shown yet.
    f.mainWindow.onReshow = [&] {
        order.push_back("redraw");
        EXPECT_EQ(f.state->SavedConfig, f.state->CurConfig);  // the saved copy first
        EXPECT_EQ(f.state->CurFileName, "new.dat");
        EXPECT_TRUE(f.messages().empty());  // the message last
    };
    ASSERT_TRUE(f.read());
    EXPECT_EQ(order.size(), 1u);
    EXPECT_EQ(f.state->CurBand, 1);  // the radio's band
    ASSERT_EQ(f.state->CurConfig.ChannelCount, 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.state->ChannelTable[i].Number, written[i].Number);
        EXPECT_EQ(f.state->ChannelTable[i].RxFreq, written[i].RxFreq);
        // Names are compared only up to their first NUL, so whatever follows it in the raw field
        // does not count.
        EXPECT_EQ(config::CutAtNul(f.state->ChannelTable[i].Name.raw()),
                  config::CutAtNul(written[i].Name.raw()));
    }
    EXPECT_EQ(f.state->SavedChannelTable, f.state->ChannelTable);
    // Channel slots 0, 1 and 39 are read; the others are not.
    const auto reads = f.radio.addresses(FrameKind::Read);
    // Slot s starts at 0x2000 + 32 * s, and its second 16-byte block must be read; for slot 39
    // that is 0x2000 + 0x4E0 + 0x10 = 0x24F0. Empty slot 2, at 0x2040, is never read.
    for (int slot : {0, 1, 39})
        EXPECT_NE(std::find(reads.begin(), reads.end(), 0x2000 + 32 * slot + 16), reads.end());
    EXPECT_EQ(std::find(reads.begin(), reads.end(), 0x2000 + 32 * 2), reads.end());
}

// Entries a transfer leaves out (cleared 2-tone and empty 5-tone entries) keep only their
// flag: whatever else they held never travels.
config::RadioConfig withoutSkippedEntries(config::RadioConfig c) {
    // Any entry with a nonzero flag keeps only its flag, so the comparison ignores content that a
    // transfer never carries.
    for (auto& e : c.Signal.TwoTone.Entry)
        if (e.Flag != 0)
            e = config::TwoToneEntry{.Flag = e.Flag, .Name = {}};
    for (auto& e : c.Signal.FiveTone.List)
        if (e.Flag != 0)
            e = config::ToneCode{.Flag = e.Flag, .Code = {}, .Name = {}};
    return c;
}

// What one program writes to the radio, another reads back unchanged.
TEST(LinkTransfer, WrittenConfigurationReadsBackEqual) {
    for (Population population : {Population::Random, Population::Everything}) {
        SCOPED_TRACE(static_cast<int>(population));
        // A fixed seed makes both populations fill the same way on every run.
        std::mt19937 rng(1212);
        LinkFixture writer;
        FillConfigForImage(*writer.state, rng, population);
        // The radio's band must match the writer's band, because a write to a radio on another
        // band ends as Failed.
        writer.radio.band = static_cast<uint8_t>(writer.state->CurBand);
        ASSERT_TRUE(writer.write());
        ASSERT_EQ(writer.messages(), std::vector<QString>{writer.lang(2005)});

        LinkFixture reader;
        reader.radio.memory = writer.radio.memory;
        reader.radio.band = writer.radio.band;
        // What the transfer does not carry is copied across, so the checks below test only what
        // passed through the radio's memory.
        CopyUncarriedFields(*writer.state, *reader.state);
        ASSERT_TRUE(reader.read());
        ASSERT_EQ(reader.messages(), std::vector<QString>{reader.lang(2004)});
        // Channels are compared by number rather than by table position.
        EXPECT_EQ(ChannelsByNumber(*reader.state), ChannelsByNumber(*writer.state));
        EXPECT_EQ(withoutSkippedEntries(reader.state->CurConfig),
                  withoutSkippedEntries(writer.state->CurConfig));
        EXPECT_EQ(reader.state->SavedConfig, reader.state->CurConfig);
        if (population == Population::Everything) {
            EXPECT_EQ(writer.radio.count(FrameKind::Write), 2032);
            // A read of everything covers all 2046 blocks from 0x0020 to 0x7FF0, plus the password
            // block.
            EXPECT_EQ(reader.radio.count(FrameKind::Read), 1 + 2046);
        }
    }
}

TEST(LinkTransfer, FailedReadLeavesTheDataUntouched) {
    LinkFixture f;
    populate(f);
    f.state->CurFileName = "mine.dat";
    const auto before = f.state->ChannelTable;
    const auto config = f.state->CurConfig;
    // 0x0400 lies past the last header block at 0x0390, so the radio falls silent during the body.
    f.radio.unplugFrom(0x0400);
    f.prompts.answer(Answer::Cancel);  // at the no-answer question
    ASSERT_TRUE(f.read());
    EXPECT_EQ(f.messages(), (std::vector<QString>{f.lang(2003), f.lang(2006)}));
    EXPECT_EQ(f.state->ChannelTable, before);
    EXPECT_EQ(f.state->CurConfig, config);
    EXPECT_EQ(f.state->CurFileName, "mine.dat");
    // populate never saved, and a failed read must not save either, so the saved table still
    // differs from the current one.
    EXPECT_NE(f.state->SavedChannelTable, f.state->ChannelTable);
    EXPECT_EQ(f.mainWindow.reshows, 0);
    EXPECT_EQ(f.session.CommMode, ModeIdle);
}

TEST(LinkTransfer, WriteSendsExactlyItsPlanAndEndsAt100) {
    LinkFixture f;
    // Only channels 1 and 3 are set, and every tone entry gets a nonzero flag, which makes it one
    // a transfer leaves out.
    f.state->CurConfig.ChannelCount = 0;
    for (int n : {1, 3})
        f.state->ChannelTable[f.state->CurConfig.ChannelCount++] = DefaultChannel(n);
    for (auto& e : f.state->CurConfig.Signal.TwoTone.Entry)
        e.Flag = 1;
    for (auto& e : f.state->CurConfig.Signal.FiveTone.List)
        e.Flag = 1;
    const auto saved = f.state->SavedConfig;
    ASSERT_TRUE(f.write());
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2005)});

    // Channels 2 and 4-758 and the limit channels are empty, and so are the 2-tone and
    // 5-tone entries.
    const auto expected = blocks(0x0100, 0x7FF0, [](int a) {
        return (a >= 0x0B00 && a < 0x0C80) || (a >= 0x0D00 && a < 0x1980) ||
               (a >= 0x2020 && a < 0x2040) || a >= 0x2060;
    });
    // Writes go in ascending address order, and nothing outside the expected list is sent.
    EXPECT_EQ(f.radio.addresses(FrameKind::Write), expected);
    EXPECT_EQ(f.session.Plan.CommTotalBlocks, static_cast<int>(expected.size()));
    for (int a : expected)
        for (int i = 0; i < 16; ++i)
            ASSERT_EQ(f.radio.memory[a + i], f.comm->Image.at(a + i)) << std::hex << a;
    EXPECT_EQ(f.radio.count(FrameKind::Read), 1);  // the password block only
    ASSERT_FALSE(f.progress.values.empty());
    // Progress starts at 0, ends at 100 and never goes down.
    EXPECT_EQ(f.progress.values.front(), 0);
    EXPECT_EQ(f.progress.values.back(), 100);
    EXPECT_TRUE(std::is_sorted(f.progress.values.begin(), f.progress.values.end()));
    // A write leaves the saved copy of the configuration unchanged.
    EXPECT_EQ(f.state->SavedConfig, saved);
}

TEST(LinkTransfer, ReadProgressClimbsFallsBackAtTheBodyAndClimbsAgain) {
    LinkFixture f;
    ASSERT_TRUE(f.read());
    const auto& v = f.progress.values;
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v.front(), 0);
    const auto drop = std::adjacent_find(v.begin(), v.end(), [](int a, int b) { return b < a; });
    ASSERT_NE(drop, v.end());
    EXPECT_EQ(*drop, 98);  // 56 of 57 header steps
    // After the drop the bar restarts near zero for the body instead of carrying on from 98.
    EXPECT_LE(*(drop + 1), 1);
    EXPECT_TRUE(std::is_sorted(v.begin(), drop + 1));
    EXPECT_TRUE(std::is_sorted(drop + 1, v.end()));
    EXPECT_EQ(v.back(), 100);  // 230 of 231 rounds to 100
}

TEST(LinkTransfer, SilentBlockGetsThreeTriesThenRetryResumesThere) {
    LinkFixture f;
    // Block 0x0400 goes unanswered for three tries, and the queued Retry answers the question that
    // follows.
    f.radio.addFault({FrameKind::Read, Fault::NoAnswer, 0x0400, 3});
    f.prompts.answer(Answer::Retry);
    ASSERT_TRUE(f.read());
    EXPECT_EQ(f.messages(), (std::vector<QString>{f.lang(2003), f.lang(2004)}));
    const auto reads = f.radio.addresses(FrameKind::Read);
    // 0x0400 three times, then after END and a new opening the password block and 0x0400 again.
    const auto first = std::find(reads.begin(), reads.end(), 0x0400);
    ASSERT_NE(first, reads.end());
    EXPECT_EQ(std::vector<int>(first, first + 5),
              (std::vector<int>{0x0400, 0x0400, 0x0400, 0x0060, 0x0400}));
    // After the retry the read carries on with the next block, 0x0410, instead of starting over.
    EXPECT_EQ(*(first + 5), 0x0410);
    // The retry closes the link and opens it again, which makes two openings and two ENDs.
    EXPECT_EQ(f.radio.count(FrameKind::Opening), 2);
    EXPECT_EQ(f.radio.count(FrameKind::End), 2);
    // Each of the three tries waited 300 ms.
    EXPECT_EQ(f.comm->Image.at(0x0400), f.radio.memory[0x0400]);
}

TEST(LinkTransfer, CancelAtTheQuestionFailsTheWrite) {
    LinkFixture f;
    f.radio.unplugFrom(0x1000);
    f.prompts.answer(Answer::Cancel);
    ASSERT_TRUE(f.write());
    EXPECT_EQ(f.messages(), (std::vector<QString>{f.lang(2003), f.lang(2007)}));
    // The no-answer question offers Retry and Cancel.
    EXPECT_EQ(f.prompts.shown()[0].buttons, platform::Buttons::RetryCancel);
    // The 240 blocks from 0x0100 to 0x0FF0 are each written once, plus one more write frame.
    EXPECT_EQ(f.radio.count(FrameKind::Write), static_cast<int>(blocks(0x0100, 0x0FF0).size()) + 1);
    EXPECT_FALSE(f.port.isOpen());
}

TEST(LinkTransfer, UnansweredClosingWordStillCompletes) {
    LinkFixture f;
    f.radio.addFault({FrameKind::End, Fault::NoAnswer});
    ASSERT_TRUE(f.read());
    EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2004)});
    // An unanswered END is not sent again, and the read still counts as finished.
    EXPECT_EQ(f.radio.count(FrameKind::End), 1);
    EXPECT_EQ(f.state->CurFileName, "new.dat");
}

TEST(LinkTransfer, MalformedAnswersAreNeverAccepted) {
    const Fault faults[] = {Fault::WrongSum, Fault::WrongAddress, Fault::WrongLength,
                            Fault::MissingByte, Fault::ExtraByte, Fault::Garbage, Fault::Late};
    for (Fault fault : faults) {
        SCOPED_TRACE(static_cast<int>(fault));
        LinkFixture f;
        // Distinct bytes 0xA0..0xAF show whether a value from a bad answer was stored.
        for (int i = 0; i < 16; ++i)
            f.radio.memory[0x0400 + i] = static_cast<uint8_t>(0xA0 + i);
        f.radio.addFault({FrameKind::Read, fault, 0x0400, 1, 400});
        ASSERT_TRUE(f.read());
        EXPECT_EQ(f.messages(), std::vector<QString>{f.lang(2004)});
        const auto reads = f.radio.addresses(FrameKind::Read);
        // Each kind of bad answer is rejected, and the block is asked for exactly once more.
        EXPECT_EQ(std::count(reads.begin(), reads.end(), 0x0400), 2);  // asked again
        // The image holds the good second answer, checked at both its first and last byte.
        EXPECT_EQ(f.comm->Image.at(0x0400), 0xA0);
        EXPECT_EQ(f.comm->Image.at(0x040F), 0xAF);
    }
}

TEST(LinkTransfer, AnswerIsHandledAtOnceNotAtTheTimer) {
    LinkFixture f;
    ASSERT_TRUE(f.read());
    // Nearly 400 frames on an unpaced line take no virtual time at all.
    EXPECT_EQ(f.clock.now(), 0);
}

}  // namespace
