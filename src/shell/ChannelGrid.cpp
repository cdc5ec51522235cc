/*
 * Builds and refreshes the channel page: a grid of channel rows with the band panel beneath it,
 * both drawn from the shared AppState. ShowListByData is the full rebuild: InitShowListContent
 * shapes the grid for CurChannelSet (rows, colours, headers, lists, row labels), then
 * ReShowListByData writes each row's texts from the records. Both run inside Rebuild scopes, and
 * ListRebuilding and LayoutBusy stay raised while they work. ChoosePage commits any open editor
 * before it changes CurChannelSet and rebuilds.
 */
#include "shell/ChannelGrid.h"

#include "config/app_state.h"
#include "config/app_title.h"
#include "config/channel_ops.h"
#include "config/code_text.h"
#include "platform/controls/floating_editors.h"
#include "platform/controls/grid_control.h"
#include "platform/twips.h"
#include "shell/band_panel.h"
#include "shell/frame_layout.h"
#include "shell/grid_editors.h"
#include "shell/grid_layout.h"

#include <QHeaderView>
#include <QVBoxLayout>
#include <bitset>

namespace shell {

namespace GridColumn = config::GridColumn;
using platform::controls::BulkUpdate;
using platform::controls::GridControl;
using platform::controls::Rebuild;

// The grid starts with only its header row; InitShowListContent sets the real row count. floating_
// takes *grid_ and editors_ takes floating_'s editor parent, so the members must keep this
// declaration order.
ChannelGrid::ChannelGrid(config::AppState& state, platform::Prompts& prompts,
                         const platform::TextCodec& codec, QWidget* parent)
    : QWidget(parent),
      state_(state),
      prompts_(prompts),
      codec_(codec),
      grid_(new GridControl(1, GridColumn::Count, this)),
      panel_(new BandPanel(state, this)),
      floating_(new platform::controls::FloatingEditors(*grid_)),
      editors_(std::make_unique<GridEditors>(floating_->EditorParent())) {
    // The object names are the ones a printer and the tests look the controls up by.
    grid_->setObjectName(QStringLiteral("MSFlexGrid1"));
    panel_->setObjectName(QStringLiteral("Frame1"));
    // The panel stays hidden until a hyper page is chosen.
    panel_->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 against 0 gives all spare height to the grid; the panel keeps its own height.
    layout->addWidget(grid_, 1);
    layout->addWidget(panel_, 0);

    // The filler column takes the width the others leave.
    grid_->horizontalHeader()->setStretchLastSection(true);
    grid_->setRowHeight(0, kHeaderRowTwips);
    // Columns from Filler on get no fixed width, so the stretched last section takes the rest.
    for (int c = 0; c < GridColumn::Filler; ++c)
        grid_->setColWidth(c, ColumnTwips(state_.CurChannelSet, c));
    connectGridEvents();
}

ChannelGrid::~ChannelGrid() = default;

// Built fresh on each call from the current ranges, hyper limits and language, so a band or
// language change needs no cached copy to be refreshed.
config::FrequencyChecks ChannelGrid::checks() const {
    return config::FrequencyChecks(state_.Ranges, state_.Hyper, prompts_,
                                   config::LangLookupOf(state_.Language));
}

QString ChannelGrid::Caption() const {
    return config::kAppTitle.toString() + QLatin1Char('[') + state_.ModelDisplayName +
           QStringLiteral("][") + config::Lang(state_.Language, 2012) + QLatin1Char(':') +
           state_.CurFileName + QLatin1Char(']');
}

// Returns a copy, so the caller cannot change the stored record through it.
config::ChannelRecord ChannelGrid::pageChannel(int number) const {
    const config::ChannelRecord* channel = config::ChannelInUse(state_, number);
    return channel ? *channel : config::ChannelRecord{};
}

void ChannelGrid::ShowListByData() {
    // Raised across both steps, and the outer Rebuild makes the nested one in InitShowListContent
    // part of a single view update.
    ListRebuilding = true;
    {
        const Rebuild rebuild(*grid_);  // the view learns of the new page once
        InitShowListContent();
        ReShowListByData();
    }
    ListRebuilding = false;
}

void ChannelGrid::InitShowListContent() {
    LayoutBusy = true;
    const int16_t set = state_.CurChannelSet;
    {
        const Rebuild rebuild(*grid_);
        // Row 0 is the header; rows 1 to PageRowCount - 1 hold channels.
        grid_->setRows(PageRowCount(set));
        grid_->setColWidth(GridColumn::Name, ColumnTwips(set, GridColumn::Name));
        panel_->setVisible(IsHyperPage(set));

        const int rows = grid_->Rows();
        for (int c = 0; c < GridColumn::Count; ++c)
            grid_->setCellForeColor(0, c, kHeaderTextColor);
        for (int r = 1; r < rows; ++r)
            grid_->setCellForeColor(r, GridColumn::Label, kRowLabelColor);
        // Even data rows get the band colour from column 1 on, leaving the label column alone:
        // with 5 rows, rows 2 and 4 are shaded.
        for (int r = 2; r < rows; r += 2)
            for (int c = 1; c < GridColumn::Count; ++c)
                grid_->setCellBackColor(r, c, kEvenRowBackColor);

        // The header texts and lists come first, then every data row gets its ">>" cell and its
        // label.
        LoadShowList();
        for (int r = 1; r < rows; ++r) {
            grid_->setTextMatrix(r, GridColumn::Details, QStringLiteral(">>"));
            grid_->setTextMatrix(r, GridColumn::Label, RowLabel(set, r, state_.Hyper));
        }
    }
    LayoutBusy = false;
}

void ChannelGrid::LoadShowList() {
    // The vocabulary is rebuilt for the current language on each call; the floating editors and
    // the panel lists are filled from it.
    words_ = config::BuildVocabulary(config::LangLookupOf(state_.Language));
    for (int c = 0; c < static_cast<int>(words_.Headers.size()); ++c)
        grid_->setTextMatrix(0, c, words_.Headers[static_cast<std::size_t>(c)]);
    editors_->Fill(words_);
    panel_->LoadLists(config::LangLookupOf(state_.Language), state_.Hyper,
                      ChannelNumberLists(state_.ChannelTable, state_.CurConfig.ChannelCount,
                                         checks()));
}

void ChannelGrid::ClearGridRow(int row) {
    for (int c = GridColumn::FirstField; c <= GridColumn::LastField; ++c)
        grid_->setTextMatrix(row, c, QString());
}

void ChannelGrid::ShowCHInfoByList(const config::ChannelRecord& channel, int16_t rIDIndex) {
    // Only cells with a text are written; a cell without one keeps its old text, which is why rows
    // left over are emptied separately.
    const config::RowTexts texts = config::ChannelRowTexts(channel, words_, checks(), codec_);
    for (int c = GridColumn::FirstField; c <= GridColumn::LastField; ++c)
        if (const auto& text = texts.Cell[static_cast<std::size_t>(c)])
            grid_->setTextMatrix(rIDIndex, c, *text);
}

void ChannelGrid::ReShowListByData() {
    window()->setWindowTitle(Caption());
    const BulkUpdate bulk(*grid_);
    const int16_t set = state_.CurChannelSet;
    // The other pages have a fixed channel per row, so each row is redrawn on its own.
    if (set != config::ChannelSet::Normal) {
        // Each row shows its channel when that is in use and is emptied otherwise.
        for (int n = 1; n < PageRowCount(set); ++n)
            ReShowGrid(static_cast<int16_t>(n));
        if (IsHyperPage(set))
            panel_->ShowValues(set - config::ChannelSet::Hyper1);
        return;
    }
    // The normal table in slot order, then the rows of channels that are gone; rows
    // already empty are left alone.
    std::bitset<config::kMaxChannels + 1> shown;
    const int count = config::ValidSlotCount(state_.CurConfig.ChannelCount);
    for (int s = 0; s < count; ++s) {
        const config::ChannelRecord& channel = state_.ChannelTable[static_cast<std::size_t>(s)];
        const int16_t number = channel.Number;
        // A number of 0, or one at or beyond the row count, has no row and is skipped rather than
        // written elsewhere.
        if (number < 1 || number >= grid_->Rows())
            continue;  // a damaged record has no row to show in
        ShowCHInfoByList(channel, number);
        shown.set(static_cast<std::size_t>(number));
    }
    // Example: channel 7 was deleted, so bit 7 stays clear while row 7 still shows a receive
    // frequency; that row is emptied. The text is cut at a NUL before the empty test.
    for (int r = 1; r < grid_->Rows(); ++r)
        if (!shown.test(static_cast<std::size_t>(r)) &&
            !config::CutAtNul(grid_->TextMatrix(r, GridColumn::RxFreq)).isEmpty())
            ClearGridRow(r);
}

void ChannelGrid::SwitchGridPage() {
    panel_->setVisible(IsHyperPage(state_.CurChannelSet));
    grid_->setVisible(true);
}

void ChannelGrid::ChoosePage(int16_t channelSet) {
    // If the open editor refuses its value, the page and CurChannelSet stay as they are.
    if (!SaveOldData())  // into the page the editor was opened on
        return;
    state_.CurChannelSet = channelSet;
    SwitchGridPage();
    ShowListByData();
}

}  // namespace shell
