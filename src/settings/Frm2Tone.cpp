/*
 * Edits the 2-tone settings in a dialog and offers read access to its controls for the printout.
 * The constructor builds, lays out and connects the controls, then Form_Load copies
 * CurConfig.Signal into SignalWork and shows it. The call-list grid is edited one cell at a time
 * through the floating editors Text1 for tones and Text3 for names, and SaveToneCell commits each
 * cell into SignalWork as it is left, while the header settings are stored only at OK. OK then
 * copies SignalWork to CurConfig.Signal. curTone2Row_ and curTone2Col_ name the open cell, with 0
 * meaning none.
 */
#include "settings/Frm2Tone.h"

#include "config/app_state.h"
#include "config/channel_repairs.h"
#include "config/form_language.h"
#include "config/main_window_hooks.h"
#include "config/ui_language.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/control_names.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/floating_editors.h"
#include "platform/controls/focus_moves.h"
#include "platform/controls/grid_control.h"
#include "platform/controls/input_filter.h"
#include "platform/controls/labelled_column.h"
#include "platform/numbers.h"
#include "platform/twips.h"
#include "settings/two_tone_calls.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <vector>

namespace settings {
namespace {

using platform::controls::IndexedName;
using platform::controls::MakeNamed;

using platform::TwipsToPixels;
namespace controls = platform::controls;

constexpr int kLabelGapTwips = 100;
// Width given to every list and box in both labelled columns.
constexpr int kListWidthTwips = 1215;
// The grid's design size; columns 1 to 3 share what the number column and the frame leave.
constexpr int kGridWidthTwips = 4935;
constexpr int kGridHeightTwips = 4215;
constexpr int kNumberColTwips = 500;
constexpr int kHeadingRowTwips = 500;

// language keys OPTION: 60045-60048, 60307
constexpr std::array<const char*, kEncodeListCount> kLabel1Keys = {"60045", "60046", "60047",
                                                                   "60048", "60307"};
// language keys OPTION: 60053-60055, 60304
constexpr std::array<const char*, kCallColumns> kHeadingKeys = {"60053", "60054", "60055", "60304"};
// language keys OPTION: 60057-60059
constexpr std::array<const char*, 3> kResponseKeys = {"60057", "60058", "60059"};

// The cell editors stay hidden until a cell is entered; without a frame they sit flush over the
// cell.
QLineEdit* MakeCellEditor(QWidget* parent, const char* name) {
    auto* editor = MakeNamed<QLineEdit>(parent, QLatin1String(name));
    editor->setAlignment(Qt::AlignCenter);
    editor->setFrame(false);
    editor->hide();
    return editor;
}

}  // namespace

Frm2Tone::Frm2Tone(config::AppState& state, config::MainWindowHooks& mainWindow,
                   const config::UiLanguage& language, const platform::TextCodec& codec,
                   QWidget* parent)
    : QDialog(parent), state_(state), mainWindow_(mainWindow), language_(language), codec_(codec) {
    setObjectName(QStringLiteral("Frm2Tone"));
    // Controls are built before layOut adds them and connectEvents wires them; Form_Load runs last
    // because it sizes and fills controls that must already exist.
    buildControls();
    layOut();
    connectEvents();
    controls::MakeFixedDialog(*this);
    Form_Load();
}

void Frm2Tone::buildControls() {
    Picture1 = MakeNamed<QWidget>(this, QStringLiteral("Picture1"));
    SSTab1 = MakeNamed<QTabWidget>(Picture1, QStringLiteral("SSTab1"));
    // Page 0 is the encode tab and page 1 the decode tab, the indexes the printout uses for their
    // captions.
    auto* encodePage = MakeNamed<QWidget>(SSTab1, QStringLiteral("SSTab1_0"));
    auto* decodePage = MakeNamed<QWidget>(SSTab1, QStringLiteral("SSTab1_1"));
    SSTab1->addTab(encodePage, QString());
    SSTab1->addTab(decodePage, QString());
    // The labelled columns of each tab; Form_Load places their controls.
    encodeColumn_ = new QWidget(encodePage);
    decodeColumn_ = new QWidget(decodePage);
    QWidget* encode = encodeColumn_;
    QWidget* decode = decodeColumn_;

    for (int i = 0; i < kEncodeListCount; ++i) {
        Label1[i] = MakeNamed<QLabel>(encode, IndexedName("Label1", i));
        Combo1[i] = MakeNamed<QComboBox>(encode, IndexedName("Combo1", i));
        Label1[i]->setBuddy(Combo1[i]);
    }
    Check1 = MakeNamed<QCheckBox>(encode, QStringLiteral("Check1"));
    // Row 0 holds the headings, so grid row r shows entry r - 1.
    MSHFlexGrid1 = new controls::GridControl(kCallEntries + 1, kCallColumns, encodePage);
    MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
    MSHFlexGrid1->setFixedSize(TwipsToPixels(kGridWidthTwips), TwipsToPixels(kGridHeightTwips));
    // The cell editors are created under the floating editors' EditorParent so they can be placed
    // over grid cells.
    editors_ = new controls::FloatingEditors(*MSHFlexGrid1);
    Text1 = MakeCellEditor(editors_->EditorParent(), "Text1");
    Text3 = MakeCellEditor(editors_->EditorParent(), "Text3");

    for (int i = 0; i < 2; ++i) {
        Label2[i] = MakeNamed<QLabel>(decode, IndexedName("Label2", i));
        Combo2[i] = MakeNamed<QComboBox>(decode, IndexedName("Combo2", i));
        Label2[i]->setBuddy(Combo2[i]);
    }
    for (int i = 0; i < kToneBoxCount; ++i) {
        Label3[i] = MakeNamed<QLabel>(decode, IndexedName("Label3", i));
        Text2[i] = MakeNamed<QLineEdit>(decode, IndexedName("Text2", i));
        Text2[i]->setAlignment(Qt::AlignCenter);
        Label3[i]->setBuddy(Text2[i]);
    }
}

void Frm2Tone::layOut() {
    auto* encode = new QHBoxLayout(SSTab1->widget(0));
    encode->addWidget(encodeColumn_, 0, Qt::AlignTop);
    encode->addSpacing(TwipsToPixels(360));
    encode->addWidget(MSHFlexGrid1, 0, Qt::AlignTop);
    auto* decode = new QHBoxLayout(SSTab1->widget(1));
    decode->addWidget(decodeColumn_, 0, Qt::AlignTop | Qt::AlignLeft);
    decode->addStretch(1);

    auto* picture = new QVBoxLayout(Picture1);
    picture->setContentsMargins(0, 0, 0, 0);
    picture->addWidget(SSTab1);
    // The OK and Cancel row sits inside Picture1, below the tabs.
    const controls::OkCancelButtons buttons = controls::AddOkCancelRow(*this, *picture);
    CommandOK = buttons.ok;
    CommandCancel = buttons.cancel;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Picture1);
}

void Frm2Tone::connectEvents() {
    // Tone boxes take frequency characters only, at most six.
    for (QLineEdit* box : Text2)
        controls::InstallInputFilter(box, {.accept = controls::FrequencyChar, .maxLength = 6});
    // i is captured by value so each box reports its own index.
    for (int i = 0; i < kToneBoxCount; ++i)
        controls::OnLostFocus(Text2[i], [this, i] { Text2_LostFocus(i); });
    // activated fires only on the user's choice, so the selections that ShowDataToUI makes do not
    // run Combo2_Click.
    connect(Combo2[0], &QComboBox::activated, this, [this] { Combo2_Click(0); });
    connect(Combo2[1], &QComboBox::activated, this, [this] { Combo2_Click(1); });

    controls::InstallInputFilter(Text1, {.accept = controls::FrequencyChar, .maxLength = 6,
                                         .onEnter = [this] { Text1_Enter(); }});
    // Names take name characters, at most seven; Enter in either editor moves on through
    // Text1_Enter or Text3_Enter.
    controls::InstallInputFilter(Text3, {.accept = controls::NameChar, .maxLength = 7,
                                         .onEnter = [this] { Text3_Enter(); }});
    connect(MSHFlexGrid1, &controls::GridControl::EnterCell, this, &Frm2Tone::MSHFlexGrid1_EnterCell);
    // A click runs the entering steps for the cell already current.
    connect(MSHFlexGrid1, &controls::GridControl::Click, this, &Frm2Tone::MSHFlexGrid1_EnterCell);
    connect(MSHFlexGrid1, &controls::GridControl::Scroll, this, &Frm2Tone::MSHFlexGrid1_Scroll);
    // Leaving the editor any other way (a press off the cells, its cell scrolled out of
    // view, a key of the grid's own) commits it as leaving the cell does; Escape drops it.
    editors_->setActions({.commit = [this] {
                              // When no cell is open, SaveToneCell returns at once and only the
                              // editors are hidden.
                              SaveToneCell(curTone2Row_, curTone2Col_);
                              closeCellEditor();
                              return true;
                          },
                          .discard = [this] { closeCellEditor(); }});
    connect(CommandOK, &QPushButton::clicked, this, &Frm2Tone::CommandOK_Click);

    // The tab order covers the decode tab's controls and the buttons.
    QList<QWidget*> order = {Combo2[0], Combo2[1]};
    for (QLineEdit* box : Text2)
        order << box;
    order << CommandOK << CommandCancel;
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void Frm2Tone::Form_Load() {
    // Until loadDone_ is set, entering a grid cell does nothing, so filling the grid opens no
    // editor.
    loadDone_ = false;
    curTone2Row_ = 0;
    curTone2Col_ = 0;
    Text1->hide();
    Text3->hide();
    // The dialog always opens on the encode tab.
    SSTab1->setCurrentIndex(0);
    SetCaptions();
    InitComboLists();
    // Labels end just before their controls, whatever the captions' and items' lengths.
    std::vector<controls::LabelledRow> encodeRows;
    for (int i = 0; i < kEncodeListCount; ++i)
        encodeRows.push_back({Label1[i], Combo1[i]});
    encodeRows.push_back({nullptr, Check1});
    // PlaceLabelledColumn returns the size its rows need, which fixes the column's size.
    encodeColumn_->setFixedSize(controls::PlaceLabelledColumn(encodeRows, QPoint(), kLabelGapTwips,
                                                                    TwipsToPixels(kListWidthTwips)));
    std::vector<controls::LabelledRow> decodeRows = {{Label2[0], Combo2[0]}, {Label2[1], Combo2[1]}};
    for (int i = 0; i < kToneBoxCount; ++i)
        decodeRows.push_back({Label3[i], Text2[i]});
    decodeColumn_->setFixedSize(controls::PlaceLabelledColumn(decodeRows, QPoint(), kLabelGapTwips,
                                                                    TwipsToPixels(kListWidthTwips)));
    // The grid's rows and numbers exist before ShowCallList writes into them.
    InitToneGrid();
    // Edits work on this copy; CurConfig.Signal changes only on OK.
    state_.SignalWork = state_.CurConfig.Signal;
    ShowDataToUI();
    loadDone_ = true;
}

// Captions come from section OPTION, read afresh at every load.
// language keys OPTION: 60024, 60025, 60043, 60044, 60049-60051, 60056, 60312
void Frm2Tone::SetCaptions() {
    config::ApplyFormLanguage(this, language_);
    const auto option = [this](const char* key) {
        return config::LangSection(language_, QStringLiteral("OPTION"), QLatin1String(key));
    };
    SSTab1->setTabText(0, option("60043"));
    SSTab1->setTabText(1, option("60044"));
    for (int i = 0; i < kEncodeListCount; ++i)
        Label1[i]->setText(option(kLabel1Keys[i]));
    Check1->setText(option("60312"));
    Label2[0]->setText(option("60049"));
    Label2[1]->setText(option("60050"));
    setWindowTitle(option("60051"));
    for (int col = 0; col < kCallColumns; ++col)
        MSHFlexGrid1->setTextMatrix(0, col, option(kHeadingKeys[col]));
    CommandOK->setText(option("60024"));
    CommandCancel->setText(option("60025"));
    const QString tone = option("60056");
    // Each box is named by its letter before the tone text, so box 1 reads "B" followed by it.
    for (int i = 0; i < kToneBoxCount; ++i)
        Label3[i]->setText(QChar(u'A' + i) + tone);
    QStringList responses;
    for (const char* key : kResponseKeys)
        responses << option(key);
    // The response list is filled here, not in InitComboLists, because its items are language
    // texts.
    controls::FillCombo(Combo2[1], responses);
}

void Frm2Tone::InitComboLists() {
    for (int i = 0; i < kEncodeListCount; ++i)
        controls::FillCombo(Combo1[i], EncodeListItems(i));
    controls::FillCombo(Combo2[0], DecodeFormatItems());
}

void Frm2Tone::InitToneGrid() {
    controls::GridControl& grid = *MSHFlexGrid1;
    controls::BulkUpdate update(grid);
    grid.setRows(kCallEntries + 1);
    grid.setRowHeight(0, kHeadingRowTwips);
    grid.setColWidth(0, kNumberColTwips);
    // With a width of 4935, 500 for numbers and 300 for the frame, each column gets 4135 / 3 =
    // 1378.33, rounded to 1378.
    const int toneWidth =
        static_cast<int>(platform::RoundHalfEven((kGridWidthTwips - kNumberColTwips - 300) / 3.0));
    for (int col = 1; col < kCallColumns; ++col)
        grid.setColWidth(col, toneWidth);
    for (int col = 0; col < kCallColumns; ++col) {
        grid.setColAlignment(col, Qt::AlignCenter);
        grid.setCellForeColor(0, col, QColor(0, 0, 155));
    }
    for (int row = 1; row <= kCallEntries; ++row) {
        // Entries are numbered from 0: grid row 1 shows 0.
        grid.setTextMatrix(row, 0, QString::number(row - 1));
        grid.setCellForeColor(row, 0, QColor(0, 0, 255));
    }
}

void Frm2Tone::ShowDataToUI() {
    ShowCallList();
    // ShowHeader turns the stored header into list indexes, tone texts and the side-tone flag.
    const TwoToneHeaderShown shown = ShowHeader(state_.SignalWork.TwoTone);
    // Quiet selections: the format's boxes are enabled from the stored format below.
    Combo2[0]->setCurrentIndex(shown.format);
    Combo2[1]->setCurrentIndex(shown.response);
    for (int i = 0; i < kEncodeListCount; ++i)
        Combo1[i]->setCurrentIndex(shown.encode[i]);
    Check1->setChecked(shown.sidetone);
    EnableFormatBoxes(state_.SignalWork.TwoTone.DecodeFormat);
    for (int i = 0; i < kToneBoxCount; ++i)
        Text2[i]->setText(shown.tones[i]);
}

void Frm2Tone::ShowCallList() {
    controls::BulkUpdate update(*MSHFlexGrid1);
    for (int row = 1; row <= kCallEntries; ++row) {
        const CallRowTexts texts = ShownCallRow(state_.SignalWork.TwoTone.Entry[row - 1], codec_);
        MSHFlexGrid1->setTextMatrix(row, kTone1Col, texts.tone1);
        MSHFlexGrid1->setTextMatrix(row, kTone2Col, texts.tone2);
        MSHFlexGrid1->setTextMatrix(row, kNameCol, texts.name);
    }
}

void Frm2Tone::EnableFormatBoxes(int format) {
    const std::array<bool, kToneBoxCount> enabled = EnabledBoxes(format);
    for (int i = 0; i < kToneBoxCount; ++i)
        Text2[i]->setEnabled(enabled[i]);
}

void Frm2Tone::Combo2_Click(int index) {
    // Only the format list changes which tone boxes are enabled.
    if (index == 0)
        EnableFormatBoxes(Combo2[0]->currentIndex());
}

void Frm2Tone::Text2_LostFocus(int index) {
    // On leaving, a tone box keeps only what LeftToneText returns from its text.
    Text2[index]->setText(LeftToneText(Text2[index]->text()));
}

void Frm2Tone::SaveDataFromUI() {
    TwoToneHeaderShown shown;
    shown.response = Combo2[1]->currentIndex();
    for (int i = 0; i < kEncodeListCount; ++i)
        shown.encode[i] = Combo1[i]->currentIndex();
    shown.sidetone = Check1->isChecked();
    for (int i = 0; i < kToneBoxCount; ++i) {
        // The clamped text is written back so the box shows what is stored.
        Text2[i]->setText(ClampToneText(Text2[i]->text()));
        shown.tones[i] = Text2[i]->text();
    }
    shown.format = Combo2[0]->currentIndex();
    // StoreHeader writes all shown values into the working copy at once.
    StoreHeader(shown, state_.SignalWork.TwoTone);
}

void Frm2Tone::CommandOK_Click() {
    SaveDataFromUI();
    // The open cell is committed before the copy; otherwise an edit still in Text1 or Text3 would
    // be lost.
    SaveToneCell(curTone2Row_, curTone2Col_);
    state_.CurConfig.Signal = state_.SignalWork;
    // Runs after the copy so RepairToneRefs sees the new signal settings.
    config::RepairToneRefs(state_, mainWindow_);
    accept();
}

// ---- the call list -------------------------------------------------------------------

void Frm2Tone::MSHFlexGrid1_EnterCell() {
    if (!loadDone_)
        return;
    controls::GridControl& grid = *MSHFlexGrid1;
    const int row = grid.Row();
    const int col = grid.Col();
    // A row's second tone and name wait for its first tone: the tone-1 cell is entered
    // instead, and that nested pass does the rest.
    const bool editingTone1 = curTone2Row_ == row && curTone2Col_ == kTone1Col &&
                              platform::IsNumeric(Text1->text());
    // The move goes through when the cell being left is this row's tone 1 holding a numeric text,
    // which is committed just below; typing 1000 in tone 1 of grid row 3 and clicking its name
    // cell opens the name editor.
    if ((col == kTone2Col || col == kNameCol) && grid.TextMatrix(row, kTone1Col).isEmpty() &&
        !editingTone1) {
        grid.setCol(kTone1Col);
        return;
    }
    // The cell being left is committed before curTone2Row_ and curTone2Col_ move to the new cell.
    SaveToneCell(curTone2Row_, curTone2Col_);
    curTone2Row_ = row;
    curTone2Col_ = col;
    Text1->hide();
    Text3->hide();
    // Text1 edits the tone columns and Text3 the name column.
    QLineEdit* editor = col < kNameCol ? Text1 : Text3;
    editor->setText(grid.TextMatrix(row, col));
    editors_->PlaceOver(editor, row, col);
    editor->show();
    editor->setFocus();
}

void Frm2Tone::SaveToneCell(int row, int col) {
    // Nothing before the first cell was entered.
    if (curTone2Row_ <= 0 || curTone2Col_ <= 0 || row <= 0 || col <= 0)
        return;
    // Grid row r edits entry r - 1 of the working copy.
    config::TwoToneEntry& entry = state_.SignalWork.TwoTone.Entry[row - 1];
    controls::GridControl& grid = *MSHFlexGrid1;
    if (col >= kNameCol) {
        // The name is stored with the records' code page, and the cell shows the text
        // CommitNameCell returns.
        grid.setTextMatrix(row, col, CommitNameCell(entry, Text3->text(), codec_));
        return;
    }
    // CommitToneCell stores the tone and returns the text to show; when it reports the row
    // cleared, the row's second tone and name cells are emptied too.
    const ToneCellCommit commit = CommitToneCell(entry, col, Text1->text());
    grid.setTextMatrix(row, col, commit.cellText);
    if (commit.rowCleared) {
        grid.setTextMatrix(row, kTone2Col, QString());
        grid.setTextMatrix(row, kNameCol, QString());
    }
}

void Frm2Tone::MSHFlexGrid1_Scroll() {
    // The open cell is committed; the name editor rides along with its cell.
    SaveToneCell(MSHFlexGrid1->Row(), MSHFlexGrid1->Col());
    Text1->hide();
}

// Hides the cell editors and forgets the edited cell: nothing is left to commit, and a
// click on that cell opens its editor again.
void Frm2Tone::closeCellEditor() {
    Text1->hide();
    Text3->hide();
    // Zeroing the open cell makes SaveToneCell skip every commit until a cell is entered again.
    curTone2Row_ = 0;
    curTone2Col_ = 0;
}

int Frm2Tone::NextRow() const {
    // Wraps: from the last entry row, kCallEntries, the next row is 1.
    return MSHFlexGrid1->Row() >= kCallEntries ? 1 : MSHFlexGrid1->Row() + 1;
}

void Frm2Tone::Text1_Enter() {
    controls::GridControl& grid = *MSHFlexGrid1;
    // Enter on an empty tone 1 skips the row's other cells and stays in the tone-1 column.
    if (grid.Col() == kTone1Col && Text1->text().isEmpty()) {
        // Entering the next row commits the empty tone, which clears this entry.
        grid.setRow(NextRow());
        return;
    }
    // Tone 1 is committed before moving right so EnterCell finds it filled and lets the move
    // through; from tone 2 the move's own EnterCell commits it.
    if (grid.Col() == kTone1Col)
        SaveToneCell(curTone2Row_, curTone2Col_);
    grid.setCol(grid.Col() + 1);
}

void Frm2Tone::Text3_Enter() {
    // Enter in a name goes to tone 1 of the next row, wrapping to the first.
    MSHFlexGrid1->setCell(NextRow(), kTone1Col);
}

// ---- read access for the printout ------------------------------------------------------

QString Frm2Tone::TabCaption(int index) const {
    // Like the accessors below, an index out of range gives the empty text rather than a read
    // outside the arrays.
    return index >= 0 && index < SSTab1->count() ? SSTab1->tabText(index) : QString();
}

QString Frm2Tone::Label1Caption(int index) const {
    return index >= 0 && index < kEncodeListCount ? Label1[index]->text() : QString();
}

QString Frm2Tone::Label2Caption(int index) const {
    return index >= 0 && index < 2 ? Label2[index]->text() : QString();
}

QString Frm2Tone::Label3Caption(int index) const {
    return index >= 0 && index < kToneBoxCount ? Label3[index]->text() : QString();
}

QString Frm2Tone::Check1Caption() const {
    return Check1->text();
}

bool Frm2Tone::Check1Value() const {
    return Check1->isChecked();
}

QString Frm2Tone::Combo1Text(int index) const {
    return index >= 0 && index < kEncodeListCount ? Combo1[index]->currentText() : QString();
}

QString Frm2Tone::Combo2Text(int index) const {
    return index >= 0 && index < 2 ? Combo2[index]->currentText() : QString();
}

QString Frm2Tone::Text2Text(int index) const {
    return index >= 0 && index < kToneBoxCount ? Text2[index]->text() : QString();
}

int Frm2Tone::GridRows() const {
    return MSHFlexGrid1->Rows();
}

int Frm2Tone::GridCols() const {
    return MSHFlexGrid1->Cols();
}

// Row and column are passed to the grid unchecked.
QString Frm2Tone::GridText(int row, int col) const {
    return MSHFlexGrid1->TextMatrix(row, col);
}

}  // namespace settings
