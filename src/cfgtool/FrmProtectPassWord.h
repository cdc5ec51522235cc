#pragma once
// The password-protection dialog: a question and its answer, either new ones for a radio
// whose password is set for the first time, or the answer that proves the dealer may
// change the radio's password. It is created for each use; OK takes the two texts into
// the protection state, Cancel changes nothing.
#include <QDialog>
#include <array>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace platform {
class TextCodec;
}

namespace cfgtool {

struct ProtectState;

class FrmProtectPassWord : public QDialog {
    Q_OBJECT
public:
    // `newMode` true asks for a new question and answer; false proves the radio's answer.
    FrmProtectPassWord(ProtectState& protect, bool newMode, int16_t langIndex,
                       const platform::TextCodec& codec, QWidget* parent = nullptr);

private:
    void Form_Load();
    void Command1_Click(int index);

    ProtectState& protect_;
    const bool newMode_;
    const int16_t langIndex_;
    std::array<QLabel*, 2> Label1{};
    std::array<QLineEdit*, 2> Text1{};
    QPlainTextEdit* Text2;
    std::array<QPushButton*, 2> Command1{};
};

}  // namespace cfgtool
