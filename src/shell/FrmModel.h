#pragma once
// The model and band dialog: shows the one model this program serves and lets the user
// choose the band variant of the data. A band change replaces the data by new data for
// that band, after a warning.
#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;

namespace config {
struct AppState;
}
namespace platform {
class Prompts;
}

namespace shell {

class FrmModel : public QDialog {
    Q_OBJECT
public:
    // `newFile` makes new configuration data for the current band, as the New command
    // does, and redraws the main window's list.
    FrmModel(config::AppState& state, platform::Prompts& prompts, std::function<void()> newFile,
             QWidget* parent = nullptr);

    void Form_Load();

private:
    void Combo1_Click(int index);
    void CommandOK_Click();

    config::AppState& state_;
    platform::Prompts& prompts_;
    std::function<void()> newFile_;
    QLabel* Label1[2];
    QComboBox* Combo1[2];
    QPlainTextEdit* Text1;
};

}  // namespace shell
