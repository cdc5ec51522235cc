#pragma once
// The modal window in front of the main window while the configuration moves between
// the program and the radio. Its load starts the exchange and the end of the exchange
// closes it. It shows the percentage of blocks done; only during the port search does
// it show a Cancel button, which Escape and Alt+C press too. It cannot be closed by the
// user otherwise: its title bar asks
// for no close, minimise or maximise button, its size is fixed, and a window manager that
// draws the buttons all the same gets the window back at once when it minimises it, as the
// main window behind stays blocked.
#include "link/link_ports.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace config {
struct UiLanguage;
}
namespace platform {
class Prompts;
}

namespace radiolink {

class CommEngine;

class FrmProgress : public QDialog, public ProgressView {
    Q_OBJECT
public:
    // Loading starts the exchange of a read or write: its opening word goes out from a
    // queued call once the window runs.
    FrmProgress(CommEngine& engine, const config::UiLanguage& language, QWidget* parent = nullptr);
    ~FrmProgress() override;

    // Loads the window and runs it modally until the exchange ends.
    static int ShowModal(CommEngine& engine, const config::UiLanguage& language,
                         platform::Prompts& prompts, QWidget* parent = nullptr);

    void SetProgressValue(int32_t rValue) override;
    QString caption() const override { return windowTitle(); }
    void setCaption(const QString& caption) override;
    void setCancelVisible(bool visible) override;
    void unload() override;

public slots:
    void reject() override;  // Escape cancels the port search and does nothing else

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Captions, layout, value 0, and (for a read or write) the start of the exchange.
    void Form_Load();
    void Command1_Click();

    CommEngine& engine_;
    const config::UiLanguage& language_;
    bool unloading_ = false;
    QProgressBar* ProgressBar1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1;
};

}  // namespace radiolink
