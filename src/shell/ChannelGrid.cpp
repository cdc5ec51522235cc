#include "shell/ChannelGrid.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/code_text.h"
#include "platform/twips.h"
#include "shell/band_panel.h"
#include "shell/grid_adapter.h"
#include "shell/grid_editors.h"
#include "shell/grid_layout.h"

#include <QVBoxLayout>
#include <bitset>

namespace shell {

ChannelGrid::ChannelGrid(config::AppState& state, platform::Prompts& prompts,
                         const platform::TextCodec& codec, QWidget* parent)
    : QWidget(parent),
      state_(state),
      prompts_(prompts),
      codec_(codec),
      grid_(new GridAdapter(kGridCols, this)),
      panel_(new BandPanel(state, this)),
      editors_(std::make_unique<GridEditors>(grid_->viewport())) {
    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    panel_->setObjectName(QStringLiteral("Frame1"));
    panel_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_, 1);
    layout->addWidget(panel_, 0);

    grid_->setHeaderHeight(kHeaderRowTwips);
    for (int c = 0; c < kFillerColumn; ++c)
        grid_->setColWidth(c, ColumnTwips(state_.CurChannelSet, c));
    grid_->setMinimumWidth(platform::TwipsToPixels(kGridLeastWidthTwips) / 2);
    connectGridEvents();
}

ChannelGrid::~ChannelGrid() = default;

config::FrequencyChecks ChannelGrid::checks() const {
    return config::FrequencyChecks(state_.Ranges, state_.Hyper, prompts_,
                                   config::LangLookupOf(state_.Language));
}

QString ChannelGrid::Caption() const {
    return config::kAppTitle.toString() + QLatin1Char('[') + state_.ModelDisplayName +
           QStringLiteral("][") + config::Lang(state_.Language, 2012) + QLatin1Char(':') +
           state_.CurFileName + QLatin1Char(']');
}

std::optional<config::ChannelRecord> ChannelGrid::pageChannel(int number) const {
    const config::RadioConfig& cfg = state_.CurConfig;
    switch (state_.CurChannelSet) {
    case config::ChannelSet::Normal: {
        const int slot = config::FindChannelIndexByNumber(state_.ChannelTable, cfg.ChannelCount,
                                                          static_cast<int16_t>(number));
        if (slot < 0)
            return std::nullopt;
        return state_.ChannelTable[static_cast<std::size_t>(slot)];
    }
    case config::ChannelSet::Limit: {
        const config::ChannelRecord* channel = config::LimitChannelOf(cfg, number);
        if (!channel || channel->InUse != 1)
            return std::nullopt;
        return *channel;
    }
    default: {
        const int band = state_.CurChannelSet - config::ChannelSet::Hyper1;
        if (!config::HyperInUse(cfg, number, band))
            return std::nullopt;
        return config::GetHyperChannel(cfg, number, band);
    }
    }
}

void ChannelGrid::ShowListByData() {
    ListRebuilding = true;
    InitShowListContent();
    ReShowListByData();
    ListRebuilding = false;
}

void ChannelGrid::InitShowListContent() {
    LayoutBusy = true;
    const int16_t set = state_.CurChannelSet;
    grid_->setRows(PageRowCount(set));
    grid_->setColWidth(3, ColumnTwips(set, 3));
    panel_->setVisible(IsHyperPage(set));

    const int rows = grid_->Rows();
    grid_->setRedraw(false);
    {
        const BulkUpdate bulk(*grid_);
        for (int c = 0; c < kGridCols; ++c)
            grid_->setCellForeColor(0, c, kHeaderTextColor);
        for (int r = 1; r < rows; ++r)
            grid_->setCellForeColor(r, 0, kRowLabelColor);
        for (int r = 2; r < rows; r += 2)
            for (int c = 1; c < kGridCols; ++c)
                grid_->setCellBackColor(r, c, kEvenRowBackColor);

        LoadShowList();
        for (int r = 1; r < rows; ++r) {
            grid_->setTextMatrix(r, kDetailsColumn, QStringLiteral(">>"));
            grid_->setTextMatrix(r, 0, RowLabel(set, r, state_.Hyper));
        }
    }
    grid_->setRedraw(true);
    LayoutBusy = false;
}

void ChannelGrid::LoadShowList() {
    words_ = BuildVocabulary(config::LangLookupOf(state_.Language));
    for (int c = 0; c < static_cast<int>(words_.Headers.size()); ++c)
        grid_->setTextMatrix(0, c, words_.Headers[static_cast<std::size_t>(c)]);
    editors_->Fill(words_);
    panel_->LoadLists(config::LangLookupOf(state_.Language), state_.Hyper,
                      ChannelNumberLists(state_.ChannelTable, state_.CurConfig.ChannelCount,
                                         checks()));
}

void ChannelGrid::ClearGridRow(int row) {
    for (int c = kFirstDataColumn; c <= kLastDataColumn; ++c)
        grid_->setTextMatrix(row, c, QString());
}

void ChannelGrid::ShowCHInfoByList(int16_t rIDIndex) {
    const RowTexts texts = ChannelRowTexts(ShownChannel, words_, checks(), codec_);
    for (int c = kFirstDataColumn; c <= kLastDataColumn; ++c)
        if (texts.Cell[static_cast<std::size_t>(c)])
            grid_->setTextMatrix(rIDIndex, c, *texts.Cell[static_cast<std::size_t>(c)]);
}

void ChannelGrid::ReShowListByData() {
    window()->setWindowTitle(Caption());
    const BulkUpdate bulk(*grid_);
    const int16_t set = state_.CurChannelSet;
    config::RadioConfig& cfg = state_.CurConfig;
    if (set == config::ChannelSet::Normal) {
        std::bitset<config::kMaxChannels + 1> shown;
        const int count = config::ValidSlotCount(cfg.ChannelCount);
        for (int s = 0; s < count; ++s) {
            ShownChannel = state_.ChannelTable[static_cast<std::size_t>(s)];
            const int16_t number = ShownChannel.Number;
            if (number < 1 || number >= grid_->Rows())
                continue;  // a damaged record has no row to show in
            ShowCHInfoByList(number);
            shown.set(static_cast<std::size_t>(number));
        }
        // Rows of channels that are gone; rows already empty are left alone.
        for (int r = 1; r < grid_->Rows(); ++r)
            if (!shown.test(static_cast<std::size_t>(r)) &&
                !config::CutAtNul(grid_->TextMatrix(r, 1)).isEmpty())
                ClearGridRow(r);
        return;
    }
    if (set == config::ChannelSet::Limit) {
        for (int k = 0; k < config::kLimitChannels; ++k) {
            const config::ChannelRecord& channel = cfg.LimitChannel[static_cast<std::size_t>(k)];
            if (channel.InUse == 1) {
                ShownChannel = channel;
                ShowCHInfoByList(static_cast<int16_t>(k + 1));
            } else {
                ClearGridRow(k + 1);
            }
        }
        return;
    }
    const int band = set - config::ChannelSet::Hyper1;
    for (int n = 1; n <= config::kHyperChannels; ++n) {
        if (config::HyperInUse(cfg, n, band)) {
            ShownChannel = config::GetHyperChannel(cfg, n, band);
            ShowCHInfoByList(static_cast<int16_t>(n));
        } else {
            ClearGridRow(n);
        }
    }
    panel_->ShowValues(band);
}

void ChannelGrid::SwitchGridPage(int page) {
    if (page != 0)
        return;  // the program has only the channel page
    panel_->setVisible(IsHyperPage(state_.CurChannelSet));
    grid_->setVisible(true);
}

void ChannelGrid::ChoosePage(int16_t channelSet) {
    SaveOldData();  // into the page the editor was opened on
    state_.CurChannelSet = channelSet;
    SwitchGridPage(0);
    ShowListByData();
}

}  // namespace shell
