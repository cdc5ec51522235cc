#pragma once
// The function settings dialog: display, squelch, scan, key, lock, power-on text and
// password, scrambler and colour settings of the option block, with the configuration's
// beep volume and external speaker.
//
// It edits a copy of the block (OptionWork): list and check-box clicks write into the
// copy, OK converts the text boxes and writes the copy back, Cancel drops it. Hidden
// controls are loaded and stored back like the others.
//
// The printout loads the dialog without showing it and reads the captions and shown
// values below; the window's caption is Caption().
#include "config/radio_config.h"
#include "settings/option_lists.h"

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace config {
struct UiLanguage;
}
namespace platform {
class TextCodec;
}

namespace settings {

class FrmOption : public QDialog {
    Q_OBJECT
public:
    // `option` is the configuration's option block; `beepVolume` and `externalSpeaker`
    // the two settings of the configuration itself that the dialog also edits. Record
    // texts go through `codec`.
    FrmOption(config::OptionSettings& option, int16_t& beepVolume, int16_t& externalSpeaker,
              const config::UiLanguage& language, const platform::TextCodec& codec,
              QWidget* parent = nullptr);

    // Shows Label3 and Text2 for 1 and hides them for any other value.
    void EnablePassWord(int16_t value);

    // What the loaded dialog shows, by the controls' indexes; the empty text (and -1,
    // 0) for an index outside the controls.
    QString Caption() const;
    QString Label1Caption(int index) const;
    QString Label2Caption() const;
    QString Check1Caption(int index) const;
    QString Combo1Text(int index) const;
    int Combo1Index(int index) const;
    // 1 ticked, 0 clear.
    int Check1Value(int index) const;
    QString Text1Text(int index) const;

private:
    void Form_Load();
    void InitCaptions();
    void InitComboLists();
    // Places the labels before their controls once captions and items set the widths.
    void ArrangeControls();
    void SetTabOrder();
    void ShowOptionData();
    void Combo1_Click(int index);
    void Check1_Click(int index);
    void Check2_Click();
    void CommandOK_Click();
    int32_t ScramblerToStore(int box, int32_t stored) const;
    QByteArray PowerOnTextToStore() const;

    config::OptionSettings& option_;
    int16_t& beepVolume_;
    int16_t& externalSpeaker_;
    const config::UiLanguage& language_;
    const platform::TextCodec& codec_;

    config::OptionSettings OptionWork;
    bool LoadDone = false;
    // What loading put in the boxes: a box left as it was keeps its stored value.
    std::array<QString, kScramblerBoxes> loadedScrambler_;
    std::array<QString, kPowerOnBoxes> loadedPowerOnBox_;
    QByteArray loadedPowerOnText_;

    QWidget* body_;
    std::array<QLabel*, kOptionLists> Label1{};
    std::array<QComboBox*, kOptionLists> Combo1{};
    std::array<QCheckBox*, kOptionChecks> Check1{};
    QCheckBox* Check2;
    QGroupBox* Frame1;
    QLabel* Label2;
    std::array<QLineEdit*, kPowerOnBoxes> Text1{};
    QLabel* Label3;
    QLineEdit* Text2;
    std::array<QLabel*, kScramblerBoxes> Label5{};
    std::array<QLineEdit*, kScramblerBoxes> Text4{};
};

}  // namespace settings
