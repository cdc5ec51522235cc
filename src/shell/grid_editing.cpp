// In-place editing of the channel grid: one editor at a time laid over a cell, committed
// into the channel of the page by Enter, by moving to another cell and before the page
// changes. Part of ChannelGrid.
#include "shell/ChannelGrid.h"

#include "config/app_state.h"
#include "config/channel_ops.h"
#include "config/channel_repairs.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/input_filter.h"
#include "platform/numbers.h"
#include "shell/grid_adapter.h"
#include "shell/grid_editors.h"
#include "shell/grid_layout.h"

#include <QLineEdit>

namespace shell {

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

    for (int col : {4, 5, 7, 10}) {
        GridListEditor* list = editors_->PlainList(col);
        connect(list, &QComboBox::activated, this, [this, col] { PlainList_Click(col); });
        connect(list, &GridListEditor::EnterPressed, this, [this] { TextEditor_Enter(); });
    }
    for (int col : {8, 9}) {
        const ToneEditors tone = editors_->Tone(col);
        connect(tone.type, &QComboBox::activated, this, [this, col] { ToneType_Click(col); });
        connect(tone.ctcss, &QComboBox::activated, this, [this, col] { ToneValue_Click(col, 1); });
        connect(tone.dcs, &QComboBox::activated, this, [this, col] { ToneValue_Click(col, 2); });
        connect(tone.type, &GridListEditor::EnterPressed, this,
                [this, col] { ToneList_Enter(col, true); });
        for (GridListEditor* list : {tone.ctcss, tone.dcs})
            connect(list, &GridListEditor::EnterPressed, this,
                    [this, col] { ToneList_Enter(col, false); });
    }

    connect(grid_, &GridAdapter::Click, this, [this] { MSFlexGrid1_Click(0); });
    connect(grid_, &GridAdapter::DblClick, this, [this] { MSFlexGrid1_DblClick(0); });
    connect(grid_, &GridAdapter::EnterCell, this, [this] { MSFlexGrid1_EnterCell(0); });
    connect(grid_, &GridAdapter::KeyPress, this, [this](int key) { MSFlexGrid1_KeyPress(0, key); });
    connect(grid_, &GridAdapter::KeyDown, this,
            [this](int key, int shift) { MSFlexGrid1_KeyDown(0, key, shift); });
    connect(grid_, &GridAdapter::CellsMoved, this, [this] { placeOpenEditor(); });
}

int16_t ChannelGrid::channelNo() const {
    return state_.Edit.CurChannelNo;
}

// Stores into the channel being edited and redraws its row.
void ChannelGrid::storeColumn(const QString& value, int col, int toneKind) {
    config::SetChannelColumn(state_, prompts_, channelNo(), value, col, toneKind);
    ReShowGrid(0, channelNo(), 0);
}

// ---- Opening -------------------------------------------------------------------------

void ChannelGrid::MSFlexGrid1_DblClick(int index) {
    if (index != 0)
        return;
    const int row = grid_->Row();
    const int col = grid_->Col();
    if (row == 0 || col == 0)
        return;
    SaveOldData();
    state_.Edit.EditRow = static_cast<int16_t>(row);
    state_.Edit.EditColumn = static_cast<int16_t>(col);
    state_.Edit.CurChannelNo = static_cast<int16_t>(row);
    openCell();
}

void ChannelGrid::openCell() {
    const int row = state_.Edit.EditRow;
    const int col = state_.Edit.EditColumn;
    if (col == kDetailsColumn) {
        emit OpenChannelEditor();
        return;
    }
    if (col <= 0 || col > kLastDataColumn)
        return;
    if (col != 1 && !RowHasFrequency(row))
        return;
    const config::ChannelRecord channel = pageChannel(row).value_or(config::ChannelRecord{});
    if (QLineEdit* text = editors_->TextEditor(col)) {
        GridEditors::PlaceText(text, grid_->CellRect(row, col));
        text->setText(grid_->TextMatrix(row, col));
        text->show();
        text->setFocus(Qt::OtherFocusReason);
        if (!text->text().isEmpty())
            text->selectAll();
    } else if (GridListEditor* list = editors_->PlainList(col)) {
        // Opening chooses the item that shows the stored value, which stores it again.
        openList(list, ListItemOf(channel, col));
    } else if (col == 8 || col == 9) {
        openToneType(col);
    }
}

void ChannelGrid::openList(GridListEditor* list, int item) {
    GridEditors::PlaceList(list, grid_->CellRect(state_.Edit.EditRow, state_.Edit.EditColumn));
    list->show();
    SelectComboIndex(list, item);
    list->setFocus(Qt::OtherFocusReason);
}

bool ChannelGrid::RowHasFrequency(int row) {
    if (!grid_->TextMatrix(row, 1).isEmpty())
        return true;
    // No channel on this row yet: its receive frequency comes first.
    grid_->setCol(1);
    MSFlexGrid1_DblClick(0);
    SuppressToneClick = false;
    return false;
}

void ChannelGrid::openToneType(int col) {
    const ToneEditors tone = editors_->Tone(col);
    const ToneValues values =
        ToneValuesOf(pageChannel(channelNo()).value_or(config::ChannelRecord{}), col);
    GridEditors::PlaceList(tone.type, grid_->CellRect(state_.Edit.EditRow, col));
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
    const ToneValues values =
        ToneValuesOf(pageChannel(channelNo()).value_or(config::ChannelRecord{}), col);
    const int stored = type == 1 ? values.Ctcss : values.DcsItem;
    const QRect place = tone.type->geometry();
    tone.type->hide();
    GridEditors::PlaceList(target, place);
    target->show();
    SuppressToneClick = true;
    SelectComboIndex(target, stored >= 0 && stored < target->count() ? stored : 0);
    SuppressToneClick = false;
    target->setFocus(Qt::OtherFocusReason);
}

void ChannelGrid::placeOpenEditor() {
    QWidget* open = editors_->Visible();
    if (!open)
        return;
    const QRect cell = grid_->CellRect(state_.Edit.EditRow, state_.Edit.EditColumn);
    if (auto* text = qobject_cast<QLineEdit*>(open))
        GridEditors::PlaceText(text, cell);
    else
        GridEditors::PlaceList(open, cell);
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
    ReShowGrid(0, channelNo(), 0);
}

void ChannelGrid::ToneValue_Click(int col, int kind) {
    if (SuppressToneClick)
        return;
    const ToneEditors tone = editors_->Tone(col);
    const GridListEditor* list = kind == 1 ? tone.ctcss : tone.dcs;
    storeColumn(QString::number(list->currentIndex()), col, kind);
}

void ChannelGrid::ToneList_Enter(int col, bool typeList) {
    SaveOldData();
    grid_->setFocus(Qt::OtherFocusReason);
    if (typeList)
        ShowToneList(col, 1);
}

void ChannelGrid::TextEditor_Enter() {
    SaveOldData();
    grid_->setFocus(Qt::TabFocusReason);
}

void ChannelGrid::SaveOldData() {
    const int16_t no = channelNo();
    const int16_t col = state_.Edit.EditColumn;
    for (QLineEdit* text : {editors_->TextFreRx, editors_->TextFreTx, editors_->TextName}) {
        if (text->isHidden())
            continue;
        const QString value = text->text();
        const int editorCol = text == editors_->TextFreRx ? 1 : text == editors_->TextFreTx ? 2 : 3;
        text->hide();  // first, so that a warning shown while storing cannot commit twice
        if (col != editorCol)
            return;
        if (col == 1) {
            // A text that is not a number counts as empty and deletes the channel.
            if (!value.isEmpty() && platform::IsNumeric(value)) {
                if (config::ChannelExists(state_, no))
                    config::SetChannelColumn(state_, prompts_, no, value, col);
                else
                    config::SetChannelRxFreq(state_, prompts_, no, value);
            } else if (config::ChannelExists(state_, no)) {
                config::DeleteChannel(state_, no, state_.CurChannelSet);
            }
            ReShowGrid(0, no, 0);
            config::RepairChannelRefs(state_);
            return;
        }
        storeColumn(value, col);
        return;
    }
    // Lists store when an item is chosen; closing is all that is left.
    for (GridListEditor* list : editors_->Lists()) {
        if (!list->isHidden()) {
            list->hide();
            return;
        }
    }
}

// ---- Redrawing -------------------------------------------------------------------------

void ChannelGrid::ReShowGrid(int16_t rIndex, int16_t rRow, int16_t) {
    if (rIndex != 0 || rRow < 1 || rRow >= grid_->Rows())
        return;
    if (const auto channel = pageChannel(rRow)) {
        ShownChannel = *channel;
        ShowCHInfoByList(rRow);
    } else {
        ClearGridRow(rRow);
    }
}

// ---- The grid's events -----------------------------------------------------------------

void ChannelGrid::MSFlexGrid1_EnterCell(int index) {
    if (ListRebuilding || !FormLoaded || LayoutBusy || index != 0)
        return;
    // The receive-frequency editor stays open on its own cell.
    if (grid_->Row() == channelNo() && grid_->Col() == 1 && !editors_->TextFreRx->isHidden())
        return;
    SaveOldData();
}

void ChannelGrid::MSFlexGrid1_Click(int index) {
    if (!ListRebuilding)
        MSFlexGrid1_EnterCell(index);
}

void ChannelGrid::MSFlexGrid1_KeyPress(int index, int keyAscii) {
    if (index == 0 && keyAscii == 13)
        MSFlexGrid1_DblClick(0);
}

}  // namespace shell
