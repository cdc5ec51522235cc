#pragma once
// The model and band dialog: shows the one model this program serves and lets the user
// choose the band variant of the data. A band change replaces the data by new data for
// that band, after a warning and the offer to save modified data.
#include <QDialog>
#include <cstdint>
#include <functional>

class QComboBox;
class QPlainTextEdit;

namespace config {
struct RangeTables;
struct UiLanguage;
}
namespace platform {
class Prompts;
}

namespace shell {

class FrmModel : public QDialog {
    Q_OBJECT
public:
    // Edits the document's band `curBand` and the band limits `ranges` that follow it.
    // `saveFirst` offers modified data for saving before they are replaced and returns
    // whether the change may go on (empty: it always may). `newFile` makes new
    // configuration data for the current band, as the New command does, and redraws the
    // main window's list.
    FrmModel(int16_t& curBand, config::RangeTables& ranges, const config::UiLanguage& language,
             platform::Prompts& prompts, std::function<bool()> saveFirst,
             std::function<void()> newFile, QWidget* parent = nullptr);

private:
    void Form_Load();
    void Combo1_Click(int index);
    void CommandOK_Click();

    int16_t& curBand_;
    config::RangeTables& ranges_;
    const config::UiLanguage& language_;
    platform::Prompts& prompts_;
    std::function<bool()> saveFirst_;
    std::function<void()> newFile_;
    QComboBox* Combo1[2];
    QPlainTextEdit* Text1;
};

}  // namespace shell
