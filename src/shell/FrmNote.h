#pragma once
// The event-record list: shows the configuration's event records newest first, lets the
// user remove lines, and on OK writes the remaining records back into the ring, packed.
#include "config/radio_config.h"

#include <QDialog>

class QListWidget;
class QPushButton;

namespace config {
struct UiLanguage;
}
namespace platform {
class TextCodec;
}

namespace shell {

class FrmNote : public QDialog {
    Q_OBJECT
public:
    FrmNote(config::EventRecordRing& ring, const config::UiLanguage& language,
            const platform::TextCodec& codec, QWidget* parent = nullptr);

    // Captions and the list, filled from the ring.
    void Form_Load();

private:
    void CommandDel_Click();
    void CommandOK_Click();

    config::EventRecordRing& ring_;
    const config::UiLanguage& language_;
    const platform::TextCodec& codec_;
    QListWidget* List1;
    QPushButton* CommandDel;
};

}  // namespace shell
