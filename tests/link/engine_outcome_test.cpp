// How each exchange ends: one report, with its mode, after the link is idle; the data
// change only after a finished read.
#include "config/data_file.h"
#include "support/image_fixture.h"
#include "support/link_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;
using platform::Answer;
using radiolink::ExchangeOutcome;
using radiolink::ExchangeReport;

// Each row runs one exchange through the same setup, then checks the report it produced, the link
// state at the moment of reporting, and whether the open document was left alone.
TEST(LinkOutcome, EachExchangeReportsOnceHowItEnded) {
    // A row holds an optional hook that runs on the fixture and engine before the port opens, plus
    // the report the exchange must end with; the expected mode also picks the prepare step used
    // further down.
    struct Row {
        const char* name;
        std::function<void(LinkFixture&, radiolink::CommEngine&)> arrange;
        ExchangeReport expected;
    };
    // Two rows share this setup: the version table gets two pairs and the radio reports V100, so
    // the prompt answer queued afterwards decides how the exchange ends.
    const auto olderRadio = [](LinkFixture& f) {
        f.state->Versions.FirmVersionCount = 2;
        f.state->Versions.FirmPairs = QStringList{"V200", "V200", "V100", "V100"};
        f.radio.version = "V100";
    };
    const Row rows[] = {
        {"read", {}, {radiolink::ModeRead, ExchangeOutcome::Done}},
        {"write", {}, {radiolink::ModeWrite, ExchangeOutcome::Done}},
        {"information read", {}, {radiolink::ModeInfo, ExchangeOutcome::Done}},
        {"other model", [](LinkFixture& f, radiolink::CommEngine&) { f.radio.model = "XX100AB"; },
         {radiolink::ModeRead, ExchangeOutcome::Failed}},
        {"other band, write", [](LinkFixture& f, radiolink::CommEngine&) { f.radio.band = 1; },
         {radiolink::ModeWrite, ExchangeOutcome::Failed}},
        {"Cancel in the progress window",
         [](LinkFixture& f, radiolink::CommEngine& engine) {
             // The cancel comes from inside the progress callback, in the middle of the transfer,
             // once the shown value reaches 50. The captured engine reference is only valid while
             // this row's engine exists.
             f.progress.onValue = [&engine](int32_t value) {
                 if (value >= 50)
                     engine.Cancel();
             };
         },
         {radiolink::ModeRead, ExchangeOutcome::Cancelled}},
        {"Cancel at the no-answer question",
         [](LinkFixture& f, radiolink::CommEngine&) {
             // The radio goes silent from block 0x1000, and the queued Cancel answers the question
             // that follows, so the write must end as Cancelled rather than Failed.
             f.radio.unplugFrom(0x1000);
             f.prompts.answer(Answer::Cancel);
         },
         {radiolink::ModeWrite, ExchangeOutcome::Cancelled}},
        {"older version declined",
         [&](LinkFixture& f, radiolink::CommEngine&) {
             // Declining the older version gives Cancelled; the next row takes it and expects
             // HandedOver, not Done.
             olderRadio(f);
             f.prompts.answer(Answer::No);
         },
         {radiolink::ModeRead, ExchangeOutcome::Cancelled}},
        {"older version taken",
         [&](LinkFixture& f, radiolink::CommEngine&) {
             olderRadio(f);
             f.prompts.answer(Answer::Yes);
         },
         {radiolink::ModeRead, ExchangeOutcome::HandedOver}},
        {"password prompt cancelled",
         [](LinkFixture& f, radiolink::CommEngine&) {
             // The prompt's nullopt answer must end as Cancelled, while the wrong password in the
             // next row must end as Failed.
             f.radio.setPassword("AB");
             f.password.answers.push_back(std::nullopt);
         },
         {radiolink::ModeRead, ExchangeOutcome::Cancelled}},
        {"wrong password",
         [](LinkFixture& f, radiolink::CommEngine&) {
             f.radio.setPassword("AB");
             f.password.answers.push_back(QString("XY"));
         },
         {radiolink::ModeRead, ExchangeOutcome::Failed}},
        {"no radio, read",
         [](LinkFixture& f, radiolink::CommEngine&) { f.port.attach("/dev/sim-radio", nullptr); },
         {radiolink::ModeRead, ExchangeOutcome::Failed}},
        {"no radio, information read",
         [](LinkFixture& f, radiolink::CommEngine&) { f.port.attach("/dev/sim-radio", nullptr); },
         {radiolink::ModeInfo, ExchangeOutcome::Failed}},
    };
    // Every row gets a fresh fixture and engine, so no state carries over from one case to the
    // next.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        LinkFixture f;
        // An open document that only a finished read may replace.
        f.state->CurConfig.ChannelCount = 1;
        f.state->ChannelTable[0] = DefaultChannel(7);
        f.state->CurFileName = "mine.dat";
        f.state->IsNewFile = 0;
        // The snapshot is taken before the unsaved edit below, so saved and current tables differ,
        // and an unfinished read has to keep both as they were.
        config::SnapshotToSaved(*f.state);
        f.state->ChannelTable[0].Number = 8;  // and a change not saved yet
        // A full copy of the state, compared field by field once a read has ended without
        // finishing.
        const auto before = std::make_unique<config::AppState>(*f.state);

        // Set inside the report callback, so it records the link state when the report is made,
        // not after finish has returned.
        bool reportedIdle = false;
        const auto commit = f.exchangeEnded(f.prompts);
        radiolink::CommEngine engine(
            *f.state, *f.comm, f.session,
            {f.port, f.ports, f.timer, f.prompts, f.facts, f.text, f.password,
             [&](const ExchangeReport& report) {
                 // The report may only come once the mode is back to idle, the port is closed and
                 // the timer has stopped.
                 reportedIdle = f.session.CommMode == radiolink::ModeIdle && !f.port.isOpen() &&
                                !f.timer.isActive();
                 // The fixture's end handler is called after the idle check, so the reports and
                 // window reshows are still recorded.
                 commit(report);
             }});
        // The hook runs after the engine is built, because the progress-cancel row needs that
        // engine.
        if (row.arrange)
            row.arrange(f, engine);
        const radiolink::OperationMode mode = row.expected.mode;
        // The mode is set before the port opens, and it also selects the prepare step below.
        f.session.CommMode = mode;
        ASSERT_TRUE(engine.OpenCommPort());
        if (mode == radiolink::ModeRead)
            engine.PrepareRead();
        else if (mode == radiolink::ModeWrite)
            ASSERT_TRUE(engine.PrepareWrite());
        else
            radiolink::InitCommData(f.comm->Image);
        if (mode != radiolink::ModeInfo)
            engine.attachProgress(&f.progress);
        engine.StartProgramSession();
        f.finish();

        // Exactly one report is allowed, and it must match the expected mode and outcome; none, or
        // a second one, fails here.
        EXPECT_EQ(f.reports, std::vector<ExchangeReport>{row.expected});
        EXPECT_TRUE(reportedIdle);
        EXPECT_EQ(f.progress.unloads, mode == radiolink::ModeInfo ? 0 : 1);
        const bool readDone =
            row.expected == ExchangeReport{radiolink::ModeRead, ExchangeOutcome::Done};
        // Only a finished read redraws the main window, and only then may the file name and
        // new-file flag change.
        EXPECT_EQ(f.mainWindow.reshows, readDone ? 1 : 0);
        if (!readDone) {
            EXPECT_EQ(f.state->CurFileName, "mine.dat");
            EXPECT_EQ(f.state->IsNewFile, 0);
        }
        // (A write builds its image from the data before it starts.)
        if (mode == radiolink::ModeRead && !readDone) {
            // Every part of the document that a read could replace must still equal the copy taken
            // before the exchange.
            EXPECT_EQ(f.state->CurBand, before->CurBand);
            EXPECT_EQ(f.state->CurConfig, before->CurConfig);
            EXPECT_EQ(f.state->ChannelTable, before->ChannelTable);
            EXPECT_EQ(f.state->SavedConfig, before->SavedConfig);
            EXPECT_EQ(f.state->SavedChannelTable, before->SavedChannelTable);
        }
    }
}

}  // namespace
