#include "settings/FrmCommuBook.h"

#include "config/code_text.h"
#include "config/comm_book_sort.h"
#include "config/file_error.h"
#include "config/fixed_text.h"
#include "config/form_language.h"
#include "config/radio_config.h"
#include "config/ui_language.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/floating_editors.h"
#include "platform/controls/grid_control.h"
#include "platform/controls/input_filter.h"
#include "platform/prompts.h"
#include "platform/text_codec.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace settings {

using platform::controls::GridControl;

namespace {

constexpr int kRows = config::kCommBookEntries + 1;
constexpr int kCols = 3;
constexpr int kCallIdCol = 1;
constexpr int kNameCol = 2;
constexpr int kColTwips[kCols] = {500, 1000, 1500};
constexpr int kShownRows = 16;
const QColor kHeaderColor(0, 0, 155);
const QColor kNumberColor(0, 0, 255);

// A name takes A-Z, 0-9 and the space; a-z become A-Z.
QChar BookNameChar(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z')
        return QChar(static_cast<char16_t>(u - u'a' + u'A'));
    if ((u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u' ')
        return c;
    return {};
}

QPushButton* NewButton(QWidget* parent, const char* name, int key = 0) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    if (key)
        button->setProperty(config::kTagProperty, key);
    return button;
}

}  // namespace

FrmCommuBook::FrmCommuBook(config::RadioConfig& config, QString& curBookFileName,
                           const config::UiLanguage& language, platform::Prompts& prompts,
                           const platform::TextCodec& codec, QWidget* parent)
    : QDialog(parent),
      config_(config),
      curBookFileName_(curBookFileName),
      language_(language),
      prompts_(prompts),
      codec_(codec) {
    setObjectName(QStringLiteral("FrmCommuBook"));
    setProperty(config::kTagProperty, 1800);

    MSFlexGrid1 = new GridControl(kRows, kCols, this);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    floating_ = new platform::controls::FloatingEditors(*MSFlexGrid1);
    Text1 = new QLineEdit(floating_->EditorParent());
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignCenter);

    CommandInput = NewButton(this, "CommandInput", 1802);
    CommandOutput = NewButton(this, "CommandOutput", 1803);
    CommandOK = NewButton(this, "CommandOK");
    CommandCancel = NewButton(this, "CommandCancel");

    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {CommandInput, CommandOutput, CommandOK, CommandCancel})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(MSFlexGrid1);
    layout->addLayout(buttons);
    platform::controls::MakeFixedDialog(*this);

    connect(CommandOK, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(CommandCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(CommandInput, &QPushButton::clicked, this, [this] { CommandInput_Click(); });
    connect(CommandOutput, &QPushButton::clicked, this, [this] { CommandOutput_Click(); });
    // A click on the current cell enters it too: the first click after loading, or after
    // an Import dropped the edit, opens the editor there.
    connect(MSFlexGrid1, &GridControl::EnterCell, this, [this] { MSFlexGrid1_EnterCell(); });
    connect(MSFlexGrid1, &GridControl::Click, this, [this] { MSFlexGrid1_EnterCell(); });
    // Leaving the editor any other way (a press off the cells, its cell scrolled out of
    // view) commits it as leaving the cell does; Escape drops it.
    floating_->setActions({.commit = [this] {
                               CommitBookCell(curBookEditRow_, curBookEditCol_);
                               closeCellEditor();
                               return true;
                           },
                           .discard = [this] { closeCellEditor(); }});

    Form_Load();
}

void FrmCommuBook::Form_Load() {
    LoadDone = false;
    Text1->hide();
    curBookEditRow_ = 0;
    curBookEditCol_ = 0;
    InitCaptions();
    InitGrid();
    ArrangeControls();
    GetBookData();
    ShowBookData();
    LoadDone = true;
}

void FrmCommuBook::InitCaptions() {
    config::ApplyFormLanguage(this, language_);
    config::SetOkCancelCaptions(this, language_);
    MSFlexGrid1->setTextMatrix(0, 0, config::Lang(language_, 3007));
    MSFlexGrid1->setTextMatrix(0, kCallIdCol, QStringLiteral("Call ID"));
    MSFlexGrid1->setTextMatrix(0, kNameCol, config::Lang(language_, 1801));
}

void FrmCommuBook::InitGrid() {
    for (int col = 0; col < kCols; ++col) {
        MSFlexGrid1->setColWidth(col, kColTwips[col]);
        MSFlexGrid1->setColAlignment(col, Qt::AlignCenter);
        MSFlexGrid1->setCellForeColor(0, col, kHeaderColor);
    }
    for (int row = 1; row < kRows; ++row)
        MSFlexGrid1->setCellForeColor(row, 0, kNumberColor);
    // The current cell ends in the label column, so no cell is entered and the first row
    // stays at the top; the label column first, so the view does not scroll to row 100.
    MSFlexGrid1->setCol(0);
    MSFlexGrid1->setRow(kRows - 1);
}

// The grid shows its columns whole and kShownRows rows; the buttons stand to its right.
void FrmCommuBook::ArrangeControls() {
    int width = 2 * MSFlexGrid1->frameWidth() + MSFlexGrid1->verticalScrollBar()->sizeHint().width();
    for (int col = 0; col < kCols; ++col)
        width += MSFlexGrid1->ColWidthPixels(col);
    const int height = 2 * MSFlexGrid1->frameWidth() + MSFlexGrid1->RowHeightPixels(0) +
                       kShownRows * MSFlexGrid1->RowHeightPixels(1);
    MSFlexGrid1->setFixedSize(width, height);
}

void FrmCommuBook::GetBookData() {
    BookWork = config_.CommBook;
}

void FrmCommuBook::SetBookData() {
    config_.CommBook = BookWork;
}

template <class Field>
QString FrmCommuBook::CellText(const Field& field) const {
    return config::CutAtNul(codec_.decode(field.raw()));
}

void FrmCommuBook::ShowBookData() {
    platform::controls::BulkUpdate update(*MSFlexGrid1);
    for (int row = 1; row < kRows; ++row) {
        const config::CommBookEntry& entry = BookWork[static_cast<std::size_t>(row - 1)];
        MSFlexGrid1->setTextMatrix(row, 0, QString::number(row - 1));
        MSFlexGrid1->setTextMatrix(row, kCallIdCol, CellText(entry.CallId));
        MSFlexGrid1->setTextMatrix(row, kNameCol, CellText(entry.Name));
    }
}

// A value shorter than its field ends in a NUL; an emptied call ID is two NULs, an emptied
// name one, as the radio and older files have them.
void FrmCommuBook::CommitBookCell(int row, int col) {
    if (row < 1 || col < 1)
        return;
    const QString shown = config::CutAtNul(Text1->text());
    QByteArray value = codec_.encode(shown).bytes;
    config::CommBookEntry& entry = BookWork[static_cast<std::size_t>(row - 1)];
    if (col == kCallIdCol) {
        if (value.isEmpty())
            value = QByteArray(1, '\0');
        if (value.size() < static_cast<qsizetype>(entry.CallId.Width))
            value += '\0';
        entry.CallId.assign(value, config::TextFill::SpaceFilled);
    } else {
        if (value.isEmpty())
            value = QByteArray(1, '\0');
        else if (value.size() < static_cast<qsizetype>(entry.Name.Width))
            value += '\0';
        entry.Name.assign(value, config::TextFill::SpaceFilled);
    }
    MSFlexGrid1->setTextMatrix(row, col, shown);
}

bool FrmCommuBook::FreLoadBookFile(const QString& path) {
    if (!ReadCommBookFile(path, BookWork)) {
        config::ShowFileError(prompts_, language_, path);
        return false;
    }
    ShowBookData();
    return true;
}

void FrmCommuBook::FreSaveBookFile() {
    CommitBookCell(curBookEditRow_, curBookEditCol_);
    if (!WriteCommBookFile(curBookFileName_, BookWork))
        config::ShowFileError(prompts_, language_, curBookFileName_);
}

void FrmCommuBook::CommandOK_Click() {
    CommitBookCell(curBookEditRow_, curBookEditCol_);
    SetBookData();
    accept();
}

// Every close passes here: OK, Cancel, the close box and Escape. A book whose call IDs
// cannot be sorted stays as it is; a write to the radio reports it.
void FrmCommuBook::done(int result) {
    config::SortCommBook(config_);
    QDialog::done(result);
}

// A failed Import changes nothing; a successful one drops the pending edit, so text typed
// for the old entry never lands in an imported one.
void FrmCommuBook::CommandInput_Click() {
    const std::optional<QString> chosen =
        prompts_.openFileName({.title = {}, .filter = {}, .proposedName = lastChosenFile_});
    if (!chosen)
        return;
    lastChosenFile_ = *chosen;
    if (!FreLoadBookFile(*chosen))
        return;
    curBookFileName_ = *chosen;
    closeCellEditor();
}

// A click on the cell left opens its editor again.
void FrmCommuBook::closeCellEditor() {
    Text1->hide();
    curBookEditRow_ = 0;
    curBookEditCol_ = 0;
}

void FrmCommuBook::CommandOutput_Click() {
    const std::optional<QString> chosen =
        prompts_.saveFileName({.title = {}, .filter = {}, .proposedName = curBookFileName_});
    if (!chosen)
        return;
    lastChosenFile_ = *chosen;
    curBookFileName_ = *chosen;
    FreSaveBookFile();
}

void FrmCommuBook::MSFlexGrid1_EnterCell() {
    if (!LoadDone)
        return;
    const int row = MSFlexGrid1->Row();
    const int col = MSFlexGrid1->Col();
    if (row == curBookEditRow_ && col == curBookEditCol_)
        return;
    CommitBookCell(curBookEditRow_, curBookEditCol_);
    curBookEditRow_ = row;
    curBookEditCol_ = col;
    Text1->hide();
    if (col != kCallIdCol && col != kNameCol)
        return;
    // The rules of the column entered, installed anew for every cell.
    platform::controls::InstallInputFilter(
        Text1, col == kCallIdCol
                   ? platform::controls::InputRules{.accept = platform::controls::DigitChar,
                                                    .maxLength = 5}
                   : platform::controls::InputRules{.accept = BookNameChar, .maxLength = 7});
    Text1->setText(MSFlexGrid1->TextMatrix(row, col));
    floating_->PlaceOver(Text1, row, col);
    Text1->show();
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->selectAll();
}

}  // namespace settings
