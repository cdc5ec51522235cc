#pragma once
// The alert settings dialog: emergency alarm mode, emergency ID code type and code, alarm,
// transmit and receive times, channel selection, emergency channel and cycle, and the
// lone-worker settings of the alert block.
//
// It edits a copy of the block; only OK writes it back, so Cancel leaves the block as it
// was. The lone-worker group is hidden but its values pass through like the others. The
// emergency channel group list (Combo1(7)) is never filled or read and is not built; its
// label is, hidden, with its caption.
//
// The printout loads the dialog without showing it and reads the captions and shown
// values below; the window's caption is its windowTitle().
#include "config/channel_table.h"
#include "config/radio_config.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

namespace config {
struct UiLanguage;
}

namespace settings {

class FrmAlert : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLabel1Count = 10;  // Label1(0..9), Combo1(0..9)
    static constexpr int kLabel2Count = 2;   // Label2(0..1), Combo2(0..1)

    // `alert` is the configuration's alert block; `dtmf` and `fiveTone` define the codes
    // the code list offers; `table` and `channelCount` are the channels.
    FrmAlert(config::AlertSettings& alert, const config::DtmfSettings& dtmf,
             const config::FiveToneSettings& fiveTone, const config::ChannelArray& table,
             int channelCount, const config::UiLanguage& language, QWidget* parent = nullptr);

    // What the loaded dialog shows, by the controls' indexes; the empty text for an index
    // outside the controls (and for Combo1(7), which is never filled).
    QString Label1Caption(int index) const;
    QString Label2Caption(int index) const;
    QString FrameCaption() const;
    QString Check1Caption() const;
    QString Combo1Text(int index) const;
    QString Combo2Text(int index) const;
    // 1 ticked, 0 clear.
    int Check1Value() const;

private:
    void Form_Load();
    void InitCaptions();
    void InitComboLists();
    void ArrangeControls();
    void ShowData();
    void FillCodeList();
    void Combo1_Click(int index);
    void Check1_Click();
    void CommandOK_Click();

    config::AlertSettings& alert_;
    config::AlertSettings edit_;
    const config::DtmfSettings& dtmf_;
    const config::FiveToneSettings& fiveTone_;
    const config::ChannelArray& table_;
    int channelCount_;
    const config::UiLanguage& language_;

    QWidget* column_;
    std::array<QLabel*, kLabel1Count> Label1{};
    std::array<QComboBox*, kLabel1Count> Combo1{};  // 7 not built
    QGroupBox* Frame1;  // the lone-worker group, hidden
    QCheckBox* Check1;
    std::array<QLabel*, kLabel2Count> Label2{};
    std::array<QComboBox*, kLabel2Count> Combo2{};
};

}  // namespace settings
