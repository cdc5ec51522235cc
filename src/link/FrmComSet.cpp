/*
 * Runs the serial port dialog over the settings record. On load it fills the combo either from the
 * port catalogue or from a fixed list given by the OS version rule, then selects the stored port.
 * Only when the list follows the catalogue does it start a one-second timer that reloads the list
 * whenever the catalogue changes. The user's last choice lives in remembered_, which is set by the
 * initial selection and by the combo's change handler, so that a refresh can select that port
 * again once it reappears. OK writes the chosen number into the settings and the setup file;
 * Cancel leaves both untouched.
 */
#include "link/FrmComSet.h"

#include "config/app_title.h"
#include "config/form_language.h"
#include "config/message_tables.h"
#include "config/ui_language.h"
#include "link/comm_settings.h"
#include "link/link_session.h"
#include "platform/controls/dialog_frame.h"
#include "platform/controls/port_list.h"
#include "platform/port_catalogue.h"
#include "platform/prompts.h"
#include "platform/system_facts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

namespace radiolink {
namespace {

// The number of an item "COM<n>"; 0 when the text after "COM" is no number.
int portOfItem(const QString& item) {
    // mid(3) skips the "COM" prefix: "COM12" gives 12, while "COM" or "COMx" gives 0.
    bool ok = false;
    const int n = item.mid(3).toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

FrmComSet::FrmComSet(PortSettings& settings, const platform::PortCatalogue& ports,
                     const platform::SystemFacts& facts, const config::UiLanguage& language,
                     platform::Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      settings_(settings),
      ports_(ports),
      facts_(facts),
      language_(language),
      prompts_(prompts),
      Combo1(new QComboBox(this)),
      LabelDevice(new QLabel(this)),
      ReShowComPortTimer(new QTimer(this)) {
    setObjectName(QStringLiteral("FrmComSet"));
    setProperty(config::kTagProperty, 1401);
    auto* Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setProperty(config::kTagProperty, 1402);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setMinimumWidth(140);
    LabelDevice->setObjectName(QStringLiteral("LabelDevice"));
    LabelDevice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ReShowComPortTimer->setObjectName(QStringLiteral("ReShowComPortTimer"));
    ReShowComPortTimer->setInterval(1000);
    const platform::controls::OkCancelButtons buttons{new QPushButton(this), new QPushButton(this)};
    connect(ReShowComPortTimer, &QTimer::timeout, this, [this] { ReShowComPortTimer_Timer(); });
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(buttons.ok, &QPushButton::clicked, this, [this] { CommandOK_Click(); });
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Closing the dialog in any way stops the refresh.
    connect(this, &QDialog::finished, ReShowComPortTimer, &QTimer::stop);

    platform::controls::LayOutFieldDialog(*this, Label1, Combo1, buttons, LabelDevice);
    Form_Load();
}

void FrmComSet::Form_Load() {
    config::ApplyFormLanguage(this, language_);
    config::SetOkCancelCaptions(this, language_);
    const platform::ComPortRule rule(facts_.osVersion());
    // Takes a snapshot even for a fixed list, so that ShowSelectedDevice can describe the ports
    // and the timer has something to compare against.
    listed_ = ports_.ports();
    if (rule.followsCatalogue()) {
        platform::controls::LoadComPortList(*Combo1, ports_);
    } else {
        // Signals are blocked so that clearing and filling the combo do not reach Combo1_Click and
        // overwrite remembered_ before the stored port is selected.
        const QSignalBlocker blocker(Combo1);
        Combo1->clear();
        for (const int16_t n : rule.fixedDialogPorts())
            Combo1->addItem(platform::ComPortName(n));
        Combo1->setCurrentIndex(-1);
    }
    // With remember set to true, the stored port, or the first item it falls back to, becomes
    // remembered_.
    selectPort(settings_.CommPortNo, true);
    if (rule.followsCatalogue())
        ReShowComPortTimer->start();
}

void FrmComSet::selectPort(int port, bool remember) {
    {
        const QSignalBlocker blocker(Combo1);
        // MatchFixedString compares the whole text without case, so "com3" finds "COM3".
        const int item = Combo1->findText(platform::ComPortName(port), Qt::MatchFixedString);
        // Falls back to the first item, or to no selection in an empty list. The blocker keeps
        // this change from reaching Combo1_Click, so a refresh cannot replace remembered_ with the
        // fallback item.
        Combo1->setCurrentIndex(item >= 0 ? item : Combo1->count() > 0 ? 0 : -1);
        if (remember)
            remembered_ = portOfItem(Combo1->currentText());
    }
    // Runs after the blocker's scope has ended, so the label is refreshed for the new selection.
    ShowSelectedDevice();
}

void FrmComSet::ShowSelectedDevice() {
    const int16_t lang = language_.LangIndex;
    // No selection counts as port 0, which matches no catalogue entry.
    const int port = Combo1->currentIndex() >= 0 ? portOfItem(Combo1->currentText()) : 0;
    QStringList lines;
    // Every catalogue entry with that number adds its lines, so a number listed twice shows two
    // devices.
    for (const platform::SerialPortInfo& info : listed_) {
        if (info.number != port)
            continue;
        lines << config::MsgPortDevice.text(lang).arg(info.devicePath);
        if (!info.description.isEmpty())
            lines << config::MsgPortAdapter.text(lang).arg(info.description);
    }
    // Only a real port with no catalogue entry gets the "no device" line; port 0 leaves the label
    // empty.
    if (lines.isEmpty() && port > 0)
        lines << config::MsgPortNoDevice.text(lang).arg(platform::ComPortName(port));
    LabelDevice->setText(lines.join(QLatin1Char('\n')));
}

void FrmComSet::ReShowComPortTimer_Timer() {
    // The user is choosing in the open list: its items and highlight stay as they are.
    if (Combo1->view()->isVisible())
        return;
    std::vector<platform::SerialPortInfo> now = ports_.ports();
    if (now == listed_)
        return;
    listed_ = std::move(now);
    // Reloading may change the selection. With remember set to false, selectPort then picks the
    // remembered port if it is listed, or the first item, and leaves remembered_ as it was.
    platform::controls::LoadComPortList(*Combo1, ports_);
    selectPort(remembered_, false);
}

void FrmComSet::Combo1_Click() {
    // Records every change the user makes, including a change to no selection, which is recorded
    // as 0.
    remembered_ = Combo1->currentIndex() >= 0 ? portOfItem(Combo1->currentText()) : 0;
    ShowSelectedDevice();
}

void FrmComSet::CommandOK_Click() {
    // No selection stores 0 and writes nothing to the setup file. An item whose number does not
    // parse leaves the settings unchanged.
    if (Combo1->currentIndex() < 0) {
        settings_.CommPortNo = 0;
    } else if (const int port = portOfItem(Combo1->currentText()); port > 0) {
        settings_.CommPortNo = static_cast<int16_t>(port);
        // The settings keep the new port even when the file cannot be written; the message then
        // names the setup file.
        if (!SaveCommPort(language_.ProgramDir, port))
            prompts_.messageBox(config::Lang(language_, 2091).arg(MySetupFile(language_.ProgramDir)),
                                config::kAppTitle.toString(), platform::Buttons::Ok,
                                platform::Icon::Exclamation);
    }
    // Runs on every path, and the finished signal then stops the refresh timer.
    accept();
}

}  // namespace radiolink
