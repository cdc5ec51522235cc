/*
 * Drives the code-list grid of the 5-tone editor. It fills the rows from the code-list entries and
 * places one floating editor at a time over the current cell. Each edit goes straight back into
 * its entry, and every row is collected into stored form. curRow_ and curCol_ hold the cell whose
 * editor is open, with row 0 for none. SaveGridCell must run for that cell before another editor
 * opens or the editors are hidden, since it reads only an editor that is still showing. Cell entry
 * is ignored while gridReady_ is false.
 */
#include "fivetone/tone_grid.h"

#include "config/app_title.h"
#include "config/code_text.h"
#include "fivetone/tone_standards.h"
#include "platform/controls/floating_editors.h"
#include "platform/controls/grid_control.h"
#include "platform/controls/grid_list_editor.h"
#include "platform/controls/input_filter.h"
#include "platform/prompts.h"
#include "platform/twips.h"

#include <QLineEdit>
#include <QStyle>

namespace fivetone {
namespace {

namespace controls = platform::controls;

// Column widths in twips, in column order. Their sum plus 120, the scroll bar and the frame sets
// the grid's minimum width.
constexpr std::array<int, ToneGrid::kCols> kColTwips = {400, 1200, 4300, 1600, 1800, 1050};
constexpr int kHeadingTwips = 500;
// Stored tone lengths outside 30 to 100 ms are replaced by kDefaultToneMs.
constexpr int kToneMsMin = 30;
constexpr int kToneMsMax = 100;
const QColor kHeadingColor(0, 0, 155);
const QColor kNumberColor(0, 0, 255);

QLineEdit* MakeBox(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->setFocusPolicy(Qt::ClickFocus);  // outside the tab order
    box->hide();
    return box;
}

controls::GridListEditor* MakeList(QWidget* parent, const char* name) {
    auto* list = new controls::GridListEditor(parent);
    list->setObjectName(QLatin1String(name));
    list->hide();
    return list;
}

int ToneMsOrDefault(const QString& text) {
    // Values outside the range fall back too, so "120" gives kDefaultToneMs, as does text that
    // ValOrDefault rejects.
    const int value = config::ValOrDefault(text, kDefaultToneMs);
    return value >= kToneMsMin && value <= kToneMsMax ? value : kDefaultToneMs;
}

}  // namespace

// The four editors are children of the floating-editor layer and stay hidden until OpenEditor
// places one over a cell.
ToneGrid::ToneGrid(QWidget& window, CodeList& list, Services services)
    : QObject(&window),
      list_(list),
      services_(std::move(services)),
      grid_(new controls::GridControl(kRows, kCols, &window)),
      floating_(new controls::FloatingEditors(*grid_)),
      text3_(MakeBox(floating_->EditorParent(), "Text3")),
      combo2_(MakeList(floating_->EditorParent(), "Combo2")),
      combo3_(MakeList(floating_->EditorParent(), "Combo3")),
      text6_(MakeBox(floating_->EditorParent(), "Text6")) {
    grid_->setObjectName(QStringLiteral("MSHFlexGrid1"));
    // Wide enough for every column beside the vertical scroll bar.
    int twips = 0;
    for (const int width : kColTwips)
        twips += width;
    grid_->setMinimumWidth(platform::TwipsToPixels(twips + 120) +
                           grid_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * grid_->frameWidth());
    // The code editor takes at most 40 hex characters. Enter moves on to the same row's next
    // column, or to the next row when the box is empty.
    controls::InstallInputFilter(text3_, {.accept = controls::HexChar, .maxLength = 40, .onEnter = [this] {
        // On to the standard of a code, or down the code column past an empty one.
        if (text3_->text().isEmpty())
            grid_->setRow(NextRow(grid_->Row()));
        else
            grid_->setCol(grid_->Col() + 1);
    }});
    controls::InstallInputFilter(text6_, {.accept = controls::NameChar, .maxLength = 7, .onEnter = [this] {
        // The next row, then its kind cell, which has no editor: the name is committed.
        grid_->setRow(NextRow(grid_->Row()));
        grid_->setCol(KindCol);
    }});
    connect(combo2_, &controls::GridListEditor::EnterPressed, this, [this] { grid_->setCol(grid_->Col() + 1); });
    // Enter in the tone-length list goes to the code column of the next row, wrapping from the
    // last row to row 1.
    connect(combo3_, &controls::GridListEditor::EnterPressed, this, [this] {
        grid_->setCol(CodeCol);
        grid_->setRow(NextRow(grid_->Row()));
    });
    // Only the user's choice of a standard gives the row its default tone length; entering
    // the cell selects the row's standard quietly and leaves its tone length alone.
    connect(combo2_, &QComboBox::activated, this, [this] { Combo2_Click(); });
    // A click on the current cell is handled as entering it.
    connect(grid_, &controls::GridControl::EnterCell, this, [this] { MSHFlexGrid1_EnterCell(); });
    connect(grid_, &controls::GridControl::Click, this, [this] { MSHFlexGrid1_EnterCell(); });
    connect(grid_, &controls::GridControl::DblClick, this, [this] { MSHFlexGrid1_DblClick(); });
    connect(grid_, &controls::GridControl::Scroll, this, [this] { MSHFlexGrid1_Scroll(); });
    // Leaving the editor any other way (a press off the cells, its cell scrolled out of
    // view, a key of the grid's own) commits it as a scroll does; Escape drops it, and a
    // click on its cell opens it again.
    floating_->setActions({.commit = [this] {
                               MSHFlexGrid1_Scroll();
                               return true;
                           },
                           .discard = [this] {
                               HideEditors();
                               curRow_ = curCol_ = 0;
                           }});
}

void ToneGrid::InitToneGrid(const QStringList& headings) {
    // MSHFlexGrid1_EnterCell ignores every cell entry while gridReady_ is false. Resetting curRow_
    // and curCol_ to 0 means there is no open cell to save.
    gridReady_ = false;
    curRow_ = curCol_ = 0;
    HideEditors();
    controls::BulkUpdate bulk(*grid_);
    grid_->setFixedRows(1);
    grid_->setFixedCols(2);
    grid_->setRowHeight(0, kHeadingTwips);
    for (int col = 0; col < kCols; ++col) {
        grid_->setColWidth(col, kColTwips[col]);
        grid_->setColAlignment(col, Qt::AlignCenter);
        grid_->setTextMatrix(0, col, headings.value(col));
        grid_->setCellForeColor(0, col, kHeadingColor);
    }
    for (int row = 1; row < kRows; ++row) {
        // Numbers start at 0, so grid row 1 shows entry number 0.
        grid_->setTextMatrix(row, NumberCol, QString::number(row - 1));
        grid_->setCellForeColor(row, NumberCol, kNumberColor);
    }
    // The current cell is left on the last row's number column, which has no editor.
    grid_->setCell(kRows - 1, NumberCol);
}

void ToneGrid::ShowEntries(const SpecialCallTexts& texts) {
    const QString ownId = services_.ownId();
    const QString firstStandard = combo2_->itemText(0);
    controls::BulkUpdate bulk(*grid_);
    for (int row = 1; row < kRows; ++row) {
        config::ToneCode& entry = Entry(row);
        // Out-of-range stored values are repaired in the entry itself before showing. A Length
        // past the code width becomes 0, an unknown standard 0, and a tone length outside 30 to
        // 100 the default.
        if (entry.Length > entry.Code.Width)
            entry.Length = 0;
        if (entry.Standard >= kToneStandardCount)
            entry.Standard = 0;
        if (entry.ToneMs < kToneMsMin || entry.ToneMs > kToneMsMax)
            entry.ToneMs = kDefaultToneMs;
        const ShownCode shown = ShowListCode(entry, ownId, texts);
        // Plain codes leave whatever column 1 already holds.
        if (shown.kind)
            grid_->setTextMatrix(row, KindCol, *shown.kind);
        grid_->setTextMatrix(row, CodeCol, shown.code);
        // An unused entry (nonzero Flag) shows the first standard, the default tone length and no
        // name, whatever it stores.
        const bool used = entry.Flag == 0;
        grid_->setTextMatrix(row, StandardCol, used ? combo2_->itemText(entry.Standard) : firstStandard);
        grid_->setTextMatrix(row, ToneMsCol, QString::number(used ? entry.ToneMs : kDefaultToneMs));
        grid_->setTextMatrix(row, NameCol,
                             used ? QString::fromLatin1(config::CutAtNul(entry.Name.raw())) : QString());
    }
}

void ToneGrid::CollectEntries() {
    const QString ownId = services_.ownId();
    for (int row = 1; row < kRows; ++row) {
        config::ToneCode& entry = Entry(row);
        CollectListCode(entry, ownId);
        // A standard text missing from the list gives findText −1, which is stored as 0.
        entry.Standard = static_cast<uint8_t>(std::max(0, combo2_->findText(Cell(row, StandardCol))));
        entry.ToneMs = static_cast<uint8_t>(ToneMsOrDefault(Cell(row, ToneMsCol)));
        const QString name = config::CutAtNul(Cell(row, NameCol));
        // A name passed over unchanged keeps its bytes.
        if (QString::fromLatin1(config::CutAtNul(entry.Name.raw())) != name)
            entry.Name.assign(name.toLatin1(), config::TextFill::SpaceFilled);
    }
}

void ToneGrid::SaveGridCell(int row, int col) {
    // Row 0 means no open editor (or the heading row), so nothing is saved.
    if (row < 1 || row >= kRows)
        return;
    config::ToneCode& entry = Entry(row);
    switch (col) {
    case CodeCol: {
        // Each case saves only while its editor is showing, so a cell whose editor is closed keeps
        // its entry.
        if (text3_->isHidden())
            return;
        // The typed code is formatted with the own ID and cut to the code width. An empty result
        // marks the entry unused with Flag 1, and a non-empty one marks it used.
        const QString code = config::Format5ToneCode(text3_->text(), services_.ownId()).left(entry.Code.Width);
        entry.Code.assign(code.toLatin1(), config::TextFill::SpaceFilled);
        entry.Length = static_cast<uint8_t>(code.size());
        entry.Flag = code.isEmpty() ? 1 : 0;
        grid_->setTextMatrix(row, col, code);
        return;
    }
    case StandardCol:
        if (combo2_->isHidden())
            return;
        entry.Standard = static_cast<uint8_t>(std::max(0, combo2_->currentIndex()));
        // A row given its first standard also gets the default tone length, in the cell and in the
        // entry.
        if (Cell(row, ToneMsCol).isEmpty())
            grid_->setTextMatrix(row, ToneMsCol, QString::number(kDefaultToneMs));
        entry.ToneMs = static_cast<uint8_t>(config::ValOrDefault(Cell(row, ToneMsCol), kDefaultToneMs));
        grid_->setTextMatrix(row, col, combo2_->currentText());
        return;
    case ToneMsCol:
        if (combo3_->isHidden())
            return;
        // A length outside 30 to 100 is stored as the default, while the cell shows the list's
        // text.
        entry.ToneMs = static_cast<uint8_t>(ToneMsOrDefault(combo3_->currentText()));
        grid_->setTextMatrix(row, col, combo3_->currentText());
        return;
    case NameCol: {
        if (text6_->isHidden())
            return;
        const QString name = config::CutAtNul(text6_->text());
        entry.Name.assign(name.toLatin1(), config::TextFill::SpaceFilled);
        grid_->setTextMatrix(row, col, name);
        return;
    }
    default:
        return;
    }
}

void ToneGrid::CloseCodeEditor() {
    if (text3_->isHidden())
        return;
    // Only the code editor is closed. curRow_ goes to 0 so a later save finds no open cell, while
    // curCol_ is kept.
    SaveGridCell(curRow_, curCol_);
    text3_->hide();
    curRow_ = 0;
}

void ToneGrid::MSHFlexGrid1_EnterCell() {
    if (!gridReady_)
        return;
    const int row = grid_->Row();
    const int col = grid_->Col();
    // Entering the cell that is already open does nothing, so a click on it keeps the editor and
    // its text.
    if (row == curRow_ && col == curCol_)
        return;
    const QString kind = Cell(row, KindCol);
    // The code of a special call is not typed over; a double-click resets it.
    if (col == CodeCol && !kind.isEmpty())
        return;
    // The previous cell is saved before the check below, so an edit is committed even when the new
    // cell opens no editor.
    SaveGridCell(curRow_, curCol_);
    // An entry without a shown code has nothing to give a standard, tone length or name,
    // except a PTT-ID call, whose code is not shown.
    if (col > CodeCol && Cell(row, CodeCol).isEmpty() && kind != kPttIdKind)
        return;
    curRow_ = row;
    curCol_ = col;
    HideEditors();
    OpenEditor(row, col);
}

void ToneGrid::OpenEditor(int row, int col) {
    QWidget* editor = nullptr;
    switch (col) {
    case CodeCol:
    case NameCol: {
        QLineEdit* box = col == CodeCol ? text3_ : text6_;
        box->setText(Cell(row, col));
        editor = box;
        break;
    }
    case StandardCol:
    case ToneMsCol: {
        controls::GridListEditor* list = col == StandardCol ? combo2_ : combo3_;
        const QString text = Cell(row, col);
        // An empty cell selects the first item. A text missing from the list selects none (−1).
        list->setCurrentIndex(text.isEmpty() ? 0 : list->findText(text));
        editor = list;
        break;
    }
    default:
        return;
    }
    floating_->PlaceOver(editor, row, col);
    editor->show();
    // Focus goes to the editor and a text box's content is selected, so typing replaces it.
    editor->setFocus(Qt::OtherFocusReason);
    if (auto* box = qobject_cast<QLineEdit*>(editor))
        box->selectAll();
}

void ToneGrid::HideEditors() {
    for (QWidget* editor : std::initializer_list<QWidget*>{text3_, combo2_, combo3_, text6_})
        editor->hide();
}

void ToneGrid::MSHFlexGrid1_DblClick() {
    const int row = grid_->Row();
    // Only the code cell of a special call, one with a kind in column 1, can be reset.
    if (row < 1 || grid_->Col() != CodeCol || Cell(row, KindCol).isEmpty())
        return;
    const platform::Answer answer = services_.prompts.messageBox(
        QStringLiteral("Reset Special Call of this channel,OK or Not?"), config::kAppTitle.toString(),
        platform::Buttons::OkCancel, platform::Icon::Question);
    if (answer != platform::Answer::Ok)
        return;
    config::ToneCode& entry = Entry(row);
    // The reset clears code and length only. Flag, standard, tone length and name are left as they
    // are.
    entry.Length = 0;
    entry.Code.assign(QByteArray(), config::TextFill::SpaceFilled);
    grid_->setTextMatrix(row, KindCol, QString());
    grid_->setTextMatrix(row, CodeCol, QString());
    // With the kind cleared, entering the cell again can open the code editor on the now-plain
    // entry.
    MSHFlexGrid1_EnterCell();
}

void ToneGrid::MSHFlexGrid1_Scroll() {
    // The value is saved before the editors are hidden, since SaveGridCell reads only an editor
    // that is showing.
    SaveGridCell(curRow_, curCol_);
    HideEditors();
}

void ToneGrid::Combo2_Click() {
    // With no open row there is no entry to take the standard's tone length.
    if (curRow_ < 1)
        return;
    const QString name = combo2_->currentText();
    services_.showStandardTable(name);
    // Choosing a standard stores its default tone length in the entry and the grid at once. The
    // standard itself is written by SaveGridCell when the cell is left.
    const int toneMs = DefaultToneLength(name);
    Entry(curRow_).ToneMs = static_cast<uint8_t>(toneMs);
    grid_->setTextMatrix(curRow_, ToneMsCol, QString::number(toneMs));
}

int ToneGrid::NextRow(int row) const {
    // Wraps from the last row to row 1, skipping the heading row.
    return row >= kRows - 1 ? 1 : row + 1;
}

QString ToneGrid::Cell(int row, int col) const {
    return grid_->TextMatrix(row, col);
}

}  // namespace fivetone
