#pragma once
// The scan settings dialog: scan mode, priority mode and channels, revert channel,
// look-back and resume times, scan type, wait time and scan-start tone of the scan block.
// Offered only while the scan switch is on.
//
// It edits a copy of the block and writes the copy back twice: at the end of loading,
// with the corrections loading makes (a start tone above 1, a revert choice the priority
// mode does not allow), so those stay even when the user cancels; and on OK. The scan
// type and wait time lists are hidden but pass their values through like the others.
// The group lists beside the priority-channel lists (Combo1(3), Combo1(5)) are never
// filled or read and are not built.
#include "config/channel_table.h"
#include "config/radio_config.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QWidget;

namespace config {
struct UiLanguage;
}

namespace channels {

class FrmScan : public QDialog {
    Q_OBJECT
public:
    // `scan` is the configuration's scan block; `table` and `channelCount` its channels.
    FrmScan(config::ScanSettings& scan, const config::ChannelArray& table, int channelCount,
            const config::UiLanguage& language, QWidget* parent = nullptr);

    // Refills the revert list with the choices the shown priority mode allows and enables
    // the priority-channel lists that mode uses; it disables nothing.
    void InitRevertList();

private:
    static constexpr int kListCount = 13;  // Combo1(0..12)

    void Form_Load();
    void InitCaptions();
    void InitComboLists();
    void ArrangeControls();
    void ShowData();
    void SetScanEnabled();
    uint8_t ShownRevert() const;
    void Combo1_Click(int index);
    void CommandOK_Click();

    config::ScanSettings& scan_;
    config::ScanSettings edit_;
    const config::ChannelArray& table_;
    int channelCount_;
    const config::UiLanguage& language_;

    QWidget* column_;
    std::array<QLabel*, kListCount> Label1{};    // 3 and 5 not built
    std::array<QComboBox*, kListCount> Combo1{};  // 3 and 5 not built
    QComboBox* Combo2;  // the eight revert choices, hidden
    QCheckBox* Check1;
};

}  // namespace channels
