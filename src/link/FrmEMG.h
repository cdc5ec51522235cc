#pragma once
// The embedded-information viewer: shows the radio's model, band, serial number, dates,
// codes, firmware version, maintenance description and dealer data. It only displays.
// Its load fills every control without showing the window, so the printout can load it
// hidden and read the captions and values below. Its captions come from its own
// English and Chinese texts, not from language keys.
#include <QDialog>
#include <array>
#include <cstdint>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace config {
struct UiLanguage;
}
namespace platform {
class TextCodec;
}

namespace radiolink {

struct EmbeddedInfo;

class FrmEMG : public QDialog {
    Q_OBJECT
public:
    static constexpr int kLabelCount = 14;
    static constexpr int kTextCount = 12;

    // Captions are English for language index 1 and Chinese for any other.
    FrmEMG(const EmbeddedInfo& info, const QString& modelDisplayName,
           const config::UiLanguage& language, const platform::TextCodec& codec,
           QWidget* parent = nullptr);

    // Fills the value controls from the embedded information; reads, never writes it.
    void ShowByData();

    // What the window shows, by the controls' indexes.
    QString Label1Caption(int index) const;
    QString Label2Caption() const;
    QString FrameCaption() const;
    QString Text1Value(int index) const;
    QString Combo1Text(int index) const;

private:
    // Band list, the language font, captions, button captions, values.
    void Form_Load();

    const EmbeddedInfo& info_;
    QString modelDisplayName_;
    const config::UiLanguage& language_;
    const platform::TextCodec& codec_;

    std::array<QLabel*, kLabelCount> Label1{};
    QLabel* Label2;
    std::array<QLineEdit*, kTextCount> Text1{};  // index 4 is the multi-line box below
    QPlainTextEdit* Text1Description;
    std::array<QComboBox*, 2> Combo1{};
    QGroupBox* Frame1;
};

}  // namespace radiolink
