#pragma once
// The communication book: the 100 entries in a grid, a call ID or a name edited in place
// through one text box that floats over its cell, Import and Export of the book file, OK
// and Cancel.
//
// The window edits a copy of the book (BookWork), refilled at every load; only OK stores
// it. However the window closes (OK, Cancel, the close box, Escape), the configuration's
// book is sorted and renumbered, as the radio and the printout expect it sorted.
//
// The printout reads the book from the configuration and does not load this window.
#include "settings/comm_book_file.h"

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace config {
struct RadioConfig;
struct UiLanguage;
}  // namespace config
namespace platform {
class Prompts;
class TextCodec;
namespace controls {
class FloatingEditors;
class GridControl;
}  // namespace controls
}  // namespace platform

namespace settings {

class FrmCommuBook : public QDialog {
    Q_OBJECT
public:
    // `config` holds the book; `curBookFileName` is the book file name the window proposes
    // for Export and changes on a successful Import and on every chosen Export.
    FrmCommuBook(config::RadioConfig& config, QString& curBookFileName,
                 const config::UiLanguage& language, platform::Prompts& prompts,
                 const platform::TextCodec& codec, QWidget* parent = nullptr);

    // The cell being edited: grid row 1..100 and column 1 (call ID) or 2 (name); both 0
    // while no cell is.
    int CurBookEditRow() const { return curBookEditRow_; }
    int CurBookEditCol() const { return curBookEditCol_; }

    void done(int result) override;

private:
    void Form_Load();
    void InitCaptions();
    void InitGrid();
    void ArrangeControls();
    void GetBookData();
    void SetBookData();
    void ShowBookData();
    void CommitBookCell(int row, int col);
    // Hides the cell editor and forgets the edited cell.
    void closeCellEditor();
    // Reads `path` into BookWork; false (with the file-error box) when it cannot.
    bool FreLoadBookFile(const QString& path);
    void FreSaveBookFile();
    // The text a cell shows for a stored field.
    template <class Field>
    QString CellText(const Field& field) const;

    void CommandOK_Click();
    void CommandInput_Click();
    void CommandOutput_Click();
    void MSFlexGrid1_EnterCell();

    config::RadioConfig& config_;
    QString& curBookFileName_;
    const config::UiLanguage& language_;
    platform::Prompts& prompts_;
    const platform::TextCodec& codec_;

    CommBook BookWork{};
    int curBookEditRow_ = 0;
    int curBookEditCol_ = 0;
    bool LoadDone = false;
    // The name last chosen in either file dialog of this window, proposed by Import.
    QString lastChosenFile_;

    platform::controls::GridControl* MSFlexGrid1;
    platform::controls::FloatingEditors* floating_;
    QLineEdit* Text1;
    QPushButton* CommandInput;
    QPushButton* CommandOutput;
    QPushButton* CommandOK;
    QPushButton* CommandCancel;
};

}  // namespace settings
