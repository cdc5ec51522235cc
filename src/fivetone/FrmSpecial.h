#pragma once
// The special-call composer: builds a data, ANI or PTT-ID call (special_call.h) and writes
// it into a code-list entry of the working copy and its grid row, or into one of the 5-tone
// editor's PTT-ID boxes. It also stores the ANI separator of the working copy, at OK,
// whatever else happens then.
#include "fivetone/special_call.h"

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace config {
struct FiveToneSettings;
struct UiLanguage;
}  // namespace config
namespace platform {
class Prompts;
}

namespace fivetone {

// What the composer reaches of the 5-tone editor.
class SpecialCallHost {
public:
    virtual ~SpecialCallHost() = default;
    // The code-list grid's current row and its number of columns.
    virtual int GridRow() const = 0;
    virtual int GridCols() const = 0;
    // Writes a cell of the code-list grid by flat index (row × columns + column).
    virtual void setGridTextArray(int index, const QString& text) = 0;
    // The own-ID box's text.
    virtual QString OwnIdText() const = 0;
    // Writes PTT-ID box 0 (begin) or 1 (end).
    virtual void setPttIdText(int index, const QString& text) = 0;
};

class FrmSpecial : public QDialog {
    Q_OBJECT
public:
    FrmSpecial(config::FiveToneSettings& work, SpecialCallTarget target, SpecialCallHost& host,
               const config::UiLanguage& language, platform::Prompts& prompts, QWidget* parent = nullptr);

private:
    void buildControls();
    void layOut();
    void Form_Load();
    void InitEntryList();
    void ResetKindFrames();
    void Combo1_Click(int index);
    void CommandOK_Click();
    // Shows the message when called-ID box `index` holds fewer than 5 characters; true
    // when it holds 5.
    bool Text1_LostFocus(int index);
    QString Option(const char* key) const;

    config::FiveToneSettings& work_;
    SpecialCallTarget target_;
    SpecialCallHost& host_;
    const config::UiLanguage& language_;
    platform::Prompts& prompts_;

    std::array<QLabel*, 2> Label1{};
    std::array<QComboBox*, 2> Combo1{};
    QWidget* frameArea_ = nullptr;
    QGroupBox* Frame1 = nullptr;  // the data call
    QGroupBox* Frame2 = nullptr;  // the ANI call
    std::array<QLabel*, 2> Label2{};
    std::array<QLineEdit*, 2> Text1{};
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* Combo3 = nullptr;
    QPushButton* CommandOK = nullptr;
    QPushButton* CommandCancel = nullptr;
};

}  // namespace fivetone
