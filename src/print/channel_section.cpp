/*
 * Prints the channel section. It takes the first ChannelCount records, clamped to 0 to
 * kMaxChannels, sorts their numbers, loads the channel editor hidden, and prints pages of up to
 * five channel blocks. Each block is a heading and rows that mix language texts, editor captions,
 * editor list items and tone texts. EditStateKeeper saves the current set, the channel number and
 * the edit channel before the editor loads, and restores them when the function's scope ends.
 * ChannelBlocks builds the lookup, vocabulary, control reader and frequency checks once and reuses
 * them on every page.
 */
#include "print/channel_section.h"

#include "config/app_state.h"
#include "config/channel_vocabulary.h"
#include "config/code_text.h"
#include "config/frequency_text.h"
#include "config/ui_language.h"
#include "platform/printer.h"
#include "print/control_reader.h"
#include "print/print_run.h"
#include "print/print_text.h"

#include <algorithm>
#include <vector>

namespace print {
namespace {

// With 12 channels, (12 + 4) / 5 = 3 pages, the last holding 2 blocks.
constexpr int kPerPage = 5;

// Language keys of section OTHER.
constexpr int kTitleKey = 3009;
constexpr int kHeadingKey = 1751;
constexpr int kRxFreqKey = 1101;
constexpr int kOffsetKey = 1102;
constexpr int kStepKey = 1104;
constexpr int kBandwidthKey = 1106;
constexpr int kPowerKey = 1109;

// Loading the editor reads the current channel into the edit state and may move the
// channel number; the run puts them back, so printing changes nothing.
class EditStateKeeper {
public:
    // Copies the state when constructed, so it must be built before the editor loads.
    explicit EditStateKeeper(config::AppState& state)
        : state_(state), set_(state.CurChannelSet), number_(state.Edit.CurChannelNo),
          channel_(state.EditChannel) {}
    // Runs on every way out of the keeper's scope, including an exception thrown while printing.
    ~EditStateKeeper() {
        state_.CurChannelSet = set_;
        state_.Edit.CurChannelNo = number_;
        state_.EditChannel = channel_;
    }
    // Not copyable, so the values are put back exactly once.
    EditStateKeeper(const EditStateKeeper&) = delete;
    EditStateKeeper& operator=(const EditStateKeeper&) = delete;

private:
    config::AppState& state_;
    int16_t set_;
    int16_t number_;
    config::ChannelRecord channel_;
};

// For example, number kMaxChannels prints "VFO", kMaxChannels - 2 prints "PA" and kMaxChannels - 1
// prints "PB". Any other number prints one less, so stored number 1 prints "0".
QString HeadingNumber(int number) {
    switch (number) {
    case config::kMaxChannels:
        return QStringLiteral("VFO");
    case config::kMaxChannels - 2:
        return QStringLiteral("PA");
    case config::kMaxChannels - 1:
        return QStringLiteral("PB");
    default:
        return QString::number(number - 1);
    }
}

// The blocks of the channels, in the editor's words and the grid's tone texts.
class ChannelBlocks {
public:
    // The initialisers read members set before them (state_ before lang_, lang_ before words_ and
    // checks_), so the declaration order below must stay as it is.
    ChannelBlocks(PrintJob& job, const QWidget& editor)
        : job_(job), state_(job.context.state), lang_(config::LangLookupOf(state_.Language)),
          words_(config::BuildVocabulary(lang_)), reader_(editor, job.context.unreadControls),
          checks_(state_.Ranges, state_.Hyper, job.context.prompts, lang_) {}

    // The channels at positions (page - 1) x perPage up to perPage of them, stopping at
    // `count`, of the sorted `numbers`.
    void PrintChannelItems(const std::vector<int16_t>& numbers, int page, int count, int perPage);

private:
    void PrintBlock(const config::ChannelRecord& c);
    QString OnOff(int value) const { return job_.context.texts.onOff(value, job_.lang()); }
    QString ScanText(int16_t scanAdd);

    PrintJob& job_;
    const config::AppState& state_;
    config::LangLookup lang_;
    config::GridVocabulary words_;
    ControlReader reader_;
    config::FrequencyChecks checks_;
};

// A record with `number` always exists among the first `count`, because the numbers were taken
// from them. When two records share a number, both headings print the first record's block.
const config::ChannelRecord& FirstWithNumber(const config::AppState& state, int count, int number) {
    const auto end = state.ChannelTable.begin() + count;
    return *std::find_if(state.ChannelTable.begin(), end,
                         [number](const config::ChannelRecord& c) { return c.Number == number; });
}

void ChannelBlocks::PrintChannelItems(const std::vector<int16_t>& numbers, int page, int count,
                                      int perPage) {
    // With perPage 5 and count 12, page 2 prints positions 5 to 9 and page 3 prints positions 10
    // and 11.
    const int first = (page - 1) * perPage;
    for (int i = first; i < std::min(first + perPage, count); ++i) {
        PageFrame& frame = job_.page;
        // The heading starts at the 5 percent column, left of the rows' 10 percent labels.
        frame.printer().setCurrentX(frame.At(5));
        frame.printer().Print(lang_(kHeadingKey) + QLatin1Char(' ') + HeadingNumber(numbers[i]));
        PrintBlock(FirstWithNumber(state_, count, numbers[i]));
    }
}

// "P Scan", the editor's third scan choice, has no OFF/ON text: the editor's item shows it.
QString ChannelBlocks::ScanText(int16_t scanAdd) {
    // Values 0 and 1 go through OnOff; only 2 reads item 2 of Combo1_16.
    return scanAdd == 2 ? reader_.Item(QStringLiteral("Combo1_16"), 2) : OnOff(scanAdd);
}

void ChannelBlocks::PrintBlock(const config::ChannelRecord& c) {
    ControlReader& r = reader_;
    auto caption = [&r](const char* name) { return r.Caption(QLatin1String(name)); };
    auto item = [&r](const char* list, int index) { return r.Item(QLatin1String(list), index); };
    const QString mhz = QStringLiteral(" MHz");
    PageFrame& p = job_.page;
    // The offset value is the Combo2 item for ShiftDir, a space, then the short offset text, for
    // example the item text followed by the offset and " MHz".
    p.PrintRow({{10, lang_(kRxFreqKey)},
                {30, checks_.Freq9ToText(c.RxFreq) + mhz},
                {55, lang_(kOffsetKey)},
                {75, item("Combo2", c.ShiftDir) + QLatin1Char(' ') +
                         checks_.Freq9ToShortText(c.TxOffset) + mhz}});
    p.PrintRow({{10, caption("Label1_2")},
                {30, config::CutAtNul(job_.context.codec.decode(c.Name.raw()))},
                {55, lang_(kStepKey)},
                {75, item("Combo1_0", c.Step)}});
    p.PrintRow({{10, lang_(kBandwidthKey)},
                {30, item("Combo1_1", c.Bandwidth)},
                {55, lang_(kPowerKey)},
                {75, item("Combo1_2", c.TxPower)}});
    p.PrintRow({{10, caption("Label2_5")},
                {30, config::ToneText(c.RxToneType, c.RxCtcss, c.RxDcs, c.RxDcsInvert, words_)},
                {55, caption("Label2_10")},
                {75, config::ToneText(c.TxToneType, c.TxCtcss, c.TxDcs, c.TxDcsInvert, words_)}});
    p.PrintRow({{10, caption("Label2_4")},
                {30, config::OptSignalText(c, words_)},
                {55, caption("Label2_9")},
                {75, item("Combo1_11", c.Squelch)}});
    p.PrintRow({{10, caption("Label2_7")}, {30, item("Combo1_7", c.PttIdMode)}});
    p.PrintRow({{10, caption("Label2_13")},
                {30, item("Combo1_13", c.BusyLock)},
                {55, caption("Label2_6")},
                {75, item("Combo1_6", c.Scrambler)}});
    p.PrintRow({{10, caption("Check1")},
                {30, OnOff(c.TxInhibit)},
                {55, caption("Check5")},
                {75, OnOff(c.Compander)}});
    p.PrintRow({{10, caption("Check4_0")},
                {30, OnOff(c.Reverse)},
                {55, caption("Check4_1")},
                {75, OnOff(c.Talkaround)}});
    p.PrintRow({{10, caption("Label2_16")}, {30, ScanText(c.ScanAdd)}});
}

}  // namespace

void Prt_UHFChannel(PrintJob& job) {
    config::AppState& state = job.context.state;
    // The clamp keeps a negative or oversized stored count from reaching past the table.
    const int count = std::clamp<int>(state.CurConfig.ChannelCount, 0, config::kMaxChannels);
    const int pages = (count + kPerPage - 1) / kPerPage;
    const QString title = config::Lang(state.Language, kTitleKey);
    // With no channels, it prints one titled page with "\r\n" as its body argument. The editor is
    // never loaded and the edit state is never touched.
    if (pages == 0) {
        job.page.BeginSectionPage(title, QStringLiteral("\r\n"));
        job.page.EndSectionPage();
        return;
    }
    std::vector<int16_t> numbers(count);
    std::transform(state.ChannelTable.begin(), state.ChannelTable.begin() + count, numbers.begin(),
                   [](const config::ChannelRecord& c) { return c.Number; });
    // Numbers are sorted ascending, whatever the order of the records in the table.
    std::sort(numbers.begin(), numbers.end());

    // Locals are destroyed in reverse order: blocks, then the editor, then the keeper. The restore
    // therefore comes last, after the editor is gone.
    EditStateKeeper keeper(state);
    const std::unique_ptr<QDialog> editor = LoadHidden(job.context.makers.ChannelEditor);
    // When blocks goes, its ControlReader appends the names it could not find to unreadControls.
    ChannelBlocks blocks(job, *editor);
    for (int page = 1; page <= pages; ++page) {
        job.page.BeginSectionPage(title);
        blocks.PrintChannelItems(numbers, page, count, kPerPage);
        job.page.EndSectionPage();
    }
}

}  // namespace print
