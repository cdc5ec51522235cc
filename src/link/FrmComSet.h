#pragma once
// The serial port dialog: the user picks the port from the ports the system lists,
// refreshed every second so that adapters plugged in or pulled out show at once. Under
// the list, the chosen port's device and adapter. The refresh never changes what the
// user is choosing: an open list is left alone, and a chosen port that disappears for a
// moment is chosen again when it comes back. Handshaking and stop bits change only
// through the port search.
#include "platform/port_catalogue.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QLabel;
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

    // The port the dialog holds on to across refreshes (the user's choice, listed or
    // not); 0 none.
    int rememberedPort() const { return remembered_; }

private:
    void Form_Load();
    void ReShowComPortTimer_Timer();
    void Combo1_Click();
    void CommandOK_Click();
    // Selects COM<port> when listed, else the first item. Loading remembers what it
    // selected; a refresh keeps the remembered port while it is missing.
    void selectPort(int port, bool remember);
    // The device and adapter of the selected port, under the list.
    void ShowSelectedDevice();

    PortSettings& settings_;
    const platform::PortCatalogue& ports_;
    const platform::SystemFacts& facts_;
    const config::UiLanguage& language_;
    platform::Prompts& prompts_;
    int remembered_ = 0;
    std::vector<platform::SerialPortInfo> listed_;  // the catalogue as last shown
    QComboBox* Combo1;
    QLabel* LabelDevice;
    QTimer* ReShowComPortTimer;
};

}  // namespace radiolink
