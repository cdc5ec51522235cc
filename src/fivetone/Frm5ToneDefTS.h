#pragma once
// The user-defined 5-tone standard: the frequencies of the sixteen digits in Hz, edited
// in the 5-tone editor's working copy. A box the user leaves is corrected into
// 288.5..3106.0 Hz; OK stores every box that holds a number, Cancel nothing.
#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

namespace config {
struct UiLanguage;
}

namespace fivetone {

class Frm5ToneDefTS : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDigitCount = 16;

    Frm5ToneDefTS(std::array<int16_t, kDigitCount>& frequencies, const config::UiLanguage& language,
                  QWidget* parent = nullptr);

    QString Text1Text(int index) const;

private:
    // Captions, then the stored frequencies.
    void Form_Load();
    void Text1_LostFocus(int index);
    void CommandOK_Click();

    std::array<int16_t, kDigitCount>& frequencies_;
    const config::UiLanguage& language_;
    std::array<QLabel*, kDigitCount> Label1{};
    std::array<QLineEdit*, kDigitCount> Text1{};
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace fivetone
