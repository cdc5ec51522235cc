#pragma once
// The channel page of the main window: grid 0 (MSFlexGrid1) with the channels of the page
// chosen by CurChannelSet, and on the hyper pages the band settings panel Frame1 beside it.
// The grid is a view of the records: refilling it never changes a stored value.
#include "config/channel_record.h"
#include "config/frequency_text.h"
#include "platform/text_codec.h"
#include "shell/grid_content.h"

#include <QWidget>

namespace config {
struct AppState;
}
namespace platform {
class Prompts;
}

namespace shell {

class BandPanel;
class GridAdapter;

class ChannelGrid : public QWidget {
    Q_OBJECT
public:
    ChannelGrid(config::AppState& state, platform::Prompts& prompts,
                const platform::TextCodec& codec, QWidget* parent = nullptr);
    ~ChannelGrid() override;

    // Rebuilds the page completely: shape, lists and every row.
    void ShowListByData();
    // Sets the window caption and refreshes every row of the current page (and the band
    // panel on the hyper pages) from the records.
    void ReShowListByData();
    // Shapes the grid for CurChannelSet and fills headers and lists.
    void InitShowListContent();
    void LoadShowList();
    // Writes the texts of ShownChannel into data row `rIDIndex`.
    void ShowCHInfoByList(int16_t rIDIndex);

    // Chooses channel page 0..3 (the page commands and their tree nodes).
    void ChoosePage(int16_t channelSet);
    void SwitchGridPage(int page);

    // The main window's load runs with ListRebuilding raised and sets FormLoaded last.
    void setListRebuilding(bool on) { ListRebuilding = on; }
    void setFormLoaded(bool on) { FormLoaded = on; }
    void setModelDisplayName(const QString& name) { modelDisplayName_ = name; }

    // "ZT319KE[model][file label:file name]".
    QString Caption() const;

    GridAdapter& MSFlexGrid1() const { return *grid_; }
    BandPanel& Frame1() const { return *panel_; }
    const GridVocabulary& Vocabulary() const { return words_; }

    // The record that ShowCHInfoByList shows.
    config::ChannelRecord ShownChannel;

private:
    config::FrequencyChecks checks() const;
    void clearRowColumns(int row);

    config::AppState& state_;
    platform::Prompts& prompts_;
    platform::TextCodec codec_;
    GridAdapter* grid_;
    BandPanel* panel_;
    GridVocabulary words_;
    QString modelDisplayName_;

    bool FormLoaded = false;
    bool ListRebuilding = false;
    bool LayoutBusy = false;
};

}  // namespace shell
