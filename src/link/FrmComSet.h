#pragma once
// The serial port dialog: the user picks the port from the ports the system lists,
// refreshed every second so that adapters plugged in or pulled out show at once.
// Handshaking and stop bits change only through the port search.
#include <QDialog>

class QComboBox;
class QTimer;

namespace config {
struct UiLanguage;
}
namespace platform {
class PortCatalogue;
class Prompts;
class SystemFacts;
}

namespace radiolink {

struct PortSettings;

class FrmComSet : public QDialog {
    Q_OBJECT
public:
    FrmComSet(PortSettings& settings, const platform::PortCatalogue& ports,
              const platform::SystemFacts& facts, const config::UiLanguage& language,
              platform::Prompts& prompts, QWidget* parent = nullptr);

    // The port the dialog holds on to across refreshes; 0 none.
    int rememberedPort() const { return remembered_; }

private:
    void Form_Load();
    void ReShowComPortTimer_Timer();
    void Combo1_Click();
    void CommandOK_Click();
    // Selects COM<port> when listed, else the first item; remembers what it selected.
    void selectPort(int port);

    PortSettings& settings_;
    const platform::PortCatalogue& ports_;
    const platform::SystemFacts& facts_;
    const config::UiLanguage& language_;
    platform::Prompts& prompts_;
    int remembered_ = 0;
    QComboBox* Combo1;
    QTimer* ReShowComPortTimer;
};

}  // namespace radiolink
