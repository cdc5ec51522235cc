// In-place editing of the channel grid: one editor at a time laid over a cell, committed
// into the channel of the page by Enter, by moving to another cell, before the page
// changes, before any command of the main window, before a key of the grid's own (the row
// keys), on a press off the cells and once its cell scrolls out of view. Part of ChannelGrid.
#include "shell/ChannelGrid.h"

#include "config/app_state.h"
#include "config/channel_ops.h"
#include "config/channel_repairs.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/floating_editors.h"
#include "platform/controls/grid_control.h"
#include "platform/controls/input_filter.h"
#include "platform/numbers.h"
#include "shell/grid_editors.h"

#include <QItemSelectionModel>
#include <QLineEdit>

namespace shell {

namespace GridColumn = config::GridColumn;
using platform::controls::GridControl;
using platform::controls::SelectComboIndex;

void ChannelGrid::connectGridEvents() {
    using platform::controls::InputRules;
    const auto enter = [this] { TextEditor_Enter(); };
    platform::controls::InstallInputFilter(
        editors_->TextFreRx,
        InputRules{.accept = platform::controls::FrequencyChar, .maxLength = 9, .onEnter = enter});
    platform::controls::InstallInputFilter(
        editors_->TextFreTx,
        InputRules{.accept = platform::controls::FrequencyChar, .maxLength = 9, .onEnter = enter});
    platform::controls::InstallInputFilter(
        editors_->TextName,
        InputRules{.accept = platform::controls::NameChar, .maxLength = 7, .onEnter = enter});
    // Row keys, presses off the cells, a scroll that hides the cell and Escape.
    floating_->setActions({.commit = [this] { return SaveOldData(); },
                           .discard = [this] { DiscardOpenEditor(); }});

    for (int col : {GridColumn::Step, GridColumn::Bandwidth, GridColumn::TxPower,
                    GridColumn::OptSignal}) {
        GridListEditor* list = editors_->PlainList(col);
        connect(list, &QComboBox::activated, this, [this, col] { PlainList_Click(col); });
        connect(list, &GridListEditor::EnterPressed, this, [this] { TextEditor_Enter(); });
    }
    for (int col : {GridColumn::RxTone, GridColumn::TxTone}) {
        const ToneEditors tone = editors_->Tone(col);
        connect(tone.type, &QComboBox::activated, this, [this, col] { ToneType_Click(col); });
        connect(tone.ctcss, &QComboBox::activated, this,
                [this, col] { ToneValue_Click(col, config::ToneKind::Ctcss); });
        connect(tone.dcs, &QComboBox::activated, this,
                [this, col] { ToneValue_Click(col, config::ToneKind::Dcs); });
        connect(tone.type, &GridListEditor::EnterPressed, this,
                [this, col] { ToneList_Enter(col, true); });
        for (GridListEditor* list : {tone.ctcss, tone.dcs})
            connect(list, &GridListEditor::EnterPressed, this,
                    [this, col] { ToneList_Enter(col, false); });
    }

    connect(grid_, &GridControl::Click, this, &ChannelGrid::MSFlexGrid1_Click);
    connect(grid_, &GridControl::DblClick, this, &ChannelGrid::MSFlexGrid1_DblClick);
    connect(grid_, &GridControl::EnterCell, this, &ChannelGrid::MSFlexGrid1_EnterCell);
    connect(grid_, &GridControl::KeyPress, this, &ChannelGrid::MSFlexGrid1_KeyPress);
    connect(grid_, &GridControl::KeyDown, this, &ChannelGrid::MSFlexGrid1_KeyDown);
}

int16_t ChannelGrid::channelNo() const {
    return state_.Edit.CurChannelNo;
}

// Stores into the channel being edited and redraws its row.
void ChannelGrid::storeColumn(const QString& value, int col, int toneKind) {
    if (col == GridColumn::Name)
        config::SetChannelName(state_, prompts_, channelNo(), value, codec_);
    else
        config::SetChannelColumn(state_, prompts_, channelNo(), value, col, toneKind);
    ReShowGrid(channelNo());
}

// ---- Opening -------------------------------------------------------------------------

void ChannelGrid::MSFlexGrid1_DblClick() {
    const int row = grid_->Row();
    const int col = grid_->Col();
    if (row == 0 || col == 0 || !SaveOldData())
        return;
    state_.Edit.EditRow = static_cast<int16_t>(row);
    state_.Edit.EditColumn = static_cast<int16_t>(col);
    state_.Edit.CurChannelNo = static_cast<int16_t>(row);
    openCell();
}

void ChannelGrid::openCell() {
    const int row = state_.Edit.EditRow;
    const int col = state_.Edit.EditColumn;
    if (col == GridColumn::Details) {
        emit OpenChannelEditor();
        return;
    }
    if (col < GridColumn::FirstField || col > GridColumn::LastField)
        return;
    if (col != GridColumn::RxFreq && !RowHasFrequency(row))
        return;
    if (QLineEdit* text = editors_->TextEditor(col)) {
        text->setText(grid_->TextMatrix(row, col));
        showTextEditor(text);
    } else if (GridListEditor* list = editors_->PlainList(col)) {
        // Opening chooses the item that shows the stored value, which stores it again.
        openList(list, config::ListItemOf(pageChannel(row), col));
    } else if (col == GridColumn::RxTone || col == GridColumn::TxTone) {
        openToneType(col);
    }
}

// Lays a text box over the cell being edited, with the focus and its text selected.
void ChannelGrid::showTextEditor(QLineEdit* text) {
    floating_->PlaceOver(text, state_.Edit.EditRow, state_.Edit.EditColumn);
    text->show();
    text->setFocus(Qt::OtherFocusReason);
    text->selectAll();
}

void ChannelGrid::openList(GridListEditor* list, int item) {
    floating_->PlaceOver(list, state_.Edit.EditRow, state_.Edit.EditColumn);
    list->show();
    SelectComboIndex(list, item);
    list->setFocus(Qt::OtherFocusReason);
}

bool ChannelGrid::RowHasFrequency(int row) {
    if (!grid_->TextMatrix(row, GridColumn::RxFreq).isEmpty())
        return true;
    // No channel on this row yet: its receive frequency comes first.
    grid_->setCol(GridColumn::RxFreq);
    MSFlexGrid1_DblClick();
    SuppressToneClick = false;
    return false;
}

void ChannelGrid::openToneType(int col) {
    const ToneEditors tone = editors_->Tone(col);
    const config::ToneValues values = config::ToneValuesOf(pageChannel(channelNo()), col);
    floating_->PlaceOver(tone.type, state_.Edit.EditRow, col);
    tone.type->show();
    SuppressToneClick = true;
    SelectComboIndex(tone.type, values.Type >= 0 && values.Type < tone.type->count() ? values.Type : 0);
    SuppressToneClick = false;
    tone.type->setFocus(Qt::OtherFocusReason);
}

// Second step of a tone editor: the CTCSS or DCS list in the type list's place.
void ChannelGrid::ShowToneList(int col, int step) {
    if (step != 1)
        return;
    const ToneEditors tone = editors_->Tone(col);
    const int type = tone.type->currentIndex();
    GridListEditor* target = type == 1 ? tone.ctcss : type == 2 ? tone.dcs : nullptr;
    if (!target)
        return;
    const config::ToneValues values = config::ToneValuesOf(pageChannel(channelNo()), col);
    const int stored = type == 1 ? values.Ctcss : values.DcsItem;
    tone.type->hide();
    floating_->PlaceOver(target, state_.Edit.EditRow, col);
    target->show();
    SuppressToneClick = true;
    SelectComboIndex(target, stored >= 0 && stored < target->count() ? stored : 0);
    SuppressToneClick = false;
    target->setFocus(Qt::OtherFocusReason);
}

// ---- Choosing and committing ---------------------------------------------------------

void ChannelGrid::PlainList_Click(int col) {
    storeColumn(QString::number(editors_->PlainList(col)->currentIndex()), col);
}

void ChannelGrid::ToneType_Click(int col) {
    if (SuppressToneClick)
        return;
    const ToneEditors tone = editors_->Tone(col);
    config::SetChannelColumn(state_, prompts_, channelNo(), QString::number(tone.type->currentIndex()),
                             col, config::ToneKind::Type);
    if (!tone.type->isDroppedDown())
        ShowToneList(col, 1);
    ReShowGrid(channelNo());
}

void ChannelGrid::ToneValue_Click(int col, int kind) {
    if (SuppressToneClick)
        return;
    const ToneEditors tone = editors_->Tone(col);
    const GridListEditor* list = kind == config::ToneKind::Ctcss ? tone.ctcss : tone.dcs;
    storeColumn(QString::number(list->currentIndex()), col, kind);
}

void ChannelGrid::ToneList_Enter(int col, bool typeList) {
    if (!SaveOldData())
        return;
    grid_->setFocus(Qt::OtherFocusReason);
    if (typeList)
        ShowToneList(col, 1);
}

void ChannelGrid::TextEditor_Enter() {
    if (SaveOldData())
        grid_->setFocus(Qt::TabFocusReason);
}

bool ChannelGrid::SaveOldData() {
    const int16_t no = channelNo();
    const int16_t col = state_.Edit.EditColumn;
    for (QLineEdit* text : {editors_->TextFreRx, editors_->TextFreTx, editors_->TextName}) {
        if (text->isHidden())
            continue;
        const QString value = text->text();
        const int editorCol = text == editors_->TextFreRx   ? GridColumn::RxFreq
                              : text == editors_->TextFreTx ? GridColumn::TxFreq
                                                            : GridColumn::Name;
        text->hide();  // first, so that a warning shown while storing cannot commit twice
        if (col != editorCol)
            return true;
        if (col == GridColumn::RxFreq) {
            // Only an empty text deletes the channel; one that is no number leaves it be.
            switch (config::CheckRxEntry(state_, prompts_, value)) {
            case config::RxEntry::Store:
                if (config::ChannelExists(state_, no))
                    config::SetChannelColumn(state_, prompts_, no, value, col);
                else
                    config::SetChannelRxFreq(state_, prompts_, no, value);
                break;
            case config::RxEntry::Delete:
                if (config::ChannelExists(state_, no))
                    config::DeleteChannel(state_, no, state_.CurChannelSet);
                break;
            case config::RxEntry::NotNumber:
                ReopenRefused(text);
                return false;
            }
            ReShowGrid(no);
            config::RepairChannelRefs(state_);
            return true;
        }
        storeColumn(value, col);
        return true;
    }
    // Lists store when an item is chosen; closing is all that is left.
    for (GridListEditor* list : editors_->Lists()) {
        if (!list->isHidden()) {
            list->hide();
            break;
        }
    }
    return true;
}

// The message has told the user to correct the text or empty it, so the editor opens
// again on its cell in view with the typed text selected, and that cell stays the current
// one. The cell may have left the view before the refusal or while the message was up.
void ChannelGrid::ReopenRefused(QLineEdit* text) {
    floating_->ShowRefused(text, state_.Edit.EditRow, state_.Edit.EditColumn);
    grid_->setCell(state_.Edit.EditRow, state_.Edit.EditColumn);
    // A mouse press that left the cell selects the pressed cell once this returns; the
    // selection comes back to the current cell after it.
    QMetaObject::invokeMethod(
        grid_,
        [grid = grid_] {
            grid->selectionModel()->select(grid->currentIndex(), QItemSelectionModel::ClearAndSelect);
        },
        Qt::QueuedConnection);
}

// Escape: the open editor closes and the cell keeps the stored value (lists have stored
// their choice already).
void ChannelGrid::DiscardOpenEditor() {
    if (QWidget* editor = editors_->Visible())
        editor->hide();
    grid_->setFocus(Qt::OtherFocusReason);
}

// ---- Redrawing -------------------------------------------------------------------------

void ChannelGrid::ReShowGrid(int16_t rRow) {
    if (rRow < 1 || rRow >= grid_->Rows())
        return;
    if (const config::ChannelRecord* channel = config::ChannelInUse(state_, rRow))
        ShowCHInfoByList(*channel, rRow);
    else
        ClearGridRow(rRow);
}

// ---- The grid's events -----------------------------------------------------------------

void ChannelGrid::MSFlexGrid1_EnterCell() {
    if (ListRebuilding || !FormLoaded || LayoutBusy)
        return;
    // The receive-frequency editor stays open on its own cell.
    if (grid_->Row() == channelNo() && grid_->Col() == GridColumn::RxFreq &&
        !editors_->TextFreRx->isHidden())
        return;
    SaveOldData();
}

void ChannelGrid::MSFlexGrid1_Click() {
    if (!ListRebuilding)
        MSFlexGrid1_EnterCell();
}

void ChannelGrid::MSFlexGrid1_KeyPress(int keyAscii) {
    if (keyAscii == 13)
        MSFlexGrid1_DblClick();
}

}  // namespace shell
