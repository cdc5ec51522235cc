#pragma once
// The channel page of the main window: the grid MSFlexGrid1 with the channels of the page
// chosen by CurChannelSet, and on the hyper pages the band settings panel Frame1 beside it.
// The grid is a view of the records: refilling it never changes a stored value.
#include "config/channel_record.h"
#include "config/channel_vocabulary.h"
#include "config/frequency_text.h"
#include "platform/text_codec.h"
#include "shell/channel_pane.h"

#include <QWidget>
#include <memory>

class QLineEdit;

namespace config {
struct AppState;
}
namespace platform {
class Prompts;
}
namespace platform::controls {
class FloatingEditors;
class GridControl;
class GridListEditor;
}  // namespace platform::controls

namespace shell {

class BandPanel;
class GridEditors;

class ChannelGrid : public QWidget, public ChannelPane {
    Q_OBJECT
public:
    ChannelGrid(config::AppState& state, platform::Prompts& prompts,
                const platform::TextCodec& codec, QWidget* parent = nullptr);
    ~ChannelGrid() override;

    QWidget* widget() override { return this; }
    // Rebuilds the page completely: shape, lists and every row.
    void ShowListByData() override;
    // Sets the window caption and refreshes every row of the current page (and the band
    // panel on the hyper pages) from the records.
    void ReShowListByData() override;
    // Shapes the grid for CurChannelSet and fills headers and lists.
    void InitShowListContent();
    void LoadShowList();
    // Writes the texts of `channel` into data row `rIDIndex`.
    void ShowCHInfoByList(const config::ChannelRecord& channel, int16_t rIDIndex);

    // Chooses channel page 0..3 (the page commands and their tree nodes). An open editor
    // is committed first, into the page it was opened on.
    void ChoosePage(int16_t channelSet) override;
    // Shows the channel page, with the band panel on the hyper pages.
    void SwitchGridPage() override;

    // In-place editing.
    // Commits and closes the open editor as Enter does; true when none is open. A value it
    // refuses (a receive frequency that is no number) is said so, and the editor stays
    // open with that text selected for the user to correct: false.
    bool SaveOldData();
    bool CommitOpenEditor() override { return SaveOldData(); }
    // Closes the open editor without storing what it holds.
    void DiscardOpenEditor();
    // Redraws row rRow from its channel record.
    void ReShowGrid(int16_t rRow) override;
    // Empties the channel's columns of the row; its label and ">>" stay.
    void ClearGridRow(int row);
    const GridEditors& Editors() const { return *editors_; }

    // The grid's events.
    void MSFlexGrid1_Click();
    void MSFlexGrid1_DblClick();
    void MSFlexGrid1_EnterCell();
    void MSFlexGrid1_KeyPress(int keyAscii);
    // Ctrl+C, Ctrl+X and Ctrl+V copy, cut and paste whole rows (shift: 1 Shift, 2 Ctrl,
    // 4 Alt; the keys act with Ctrl alone).
    void MSFlexGrid1_KeyDown(int keyCode, int shift);

    // The grid ignores its own events until the main window has loaded.
    void setFormLoaded(bool loaded) override { FormLoaded = loaded; }

    // "ZT319KE[model][file label:file name]".
    QString Caption() const;

    platform::controls::GridControl& MSFlexGrid1() const { return *grid_; }
    BandPanel& Frame1() const { return *panel_; }
    // The item lists and headers of the current language (ComboCTCSS, ComboDCS, ...).
    const config::GridVocabulary& Vocabulary() const { return words_; }

signals:
    // The ">>" cell of a row was opened: show the channel editor for Edit.CurChannelNo.
    void OpenChannelEditor();

private:
    config::FrequencyChecks checks() const;

    // The channel `number` of the page shown, or an empty record when it does not exist.
    config::ChannelRecord pageChannel(int number) const;

    // Editing (grid_editing.cpp).
    void connectGridEvents();
    void openCell();
    bool RowHasFrequency(int row);
    void showTextEditor(QLineEdit* text);
    void openList(platform::controls::GridListEditor* list, int item);
    void openToneType(int col);
    void ShowToneList(int col, int step);
    void PlainList_Click(int col);
    void ToneType_Click(int col);
    void ToneValue_Click(int col, int kind);
    void ToneList_Enter(int col, bool typeList);
    void TextEditor_Enter();
    void ReopenRefused(QLineEdit* text);
    int16_t channelNo() const;
    void storeColumn(const QString& value, int col, int toneKind = 0);

    config::AppState& state_;
    platform::Prompts& prompts_;
    platform::TextCodec codec_;
    platform::controls::GridControl* grid_;
    BandPanel* panel_;
    platform::controls::FloatingEditors* floating_;
    std::unique_ptr<GridEditors> editors_;
    config::GridVocabulary words_;

    bool FormLoaded = false;
    bool ListRebuilding = false;
    bool LayoutBusy = false;
    bool SuppressToneClick = false;
};

}  // namespace shell
