#pragma once
// The About box: the program's title, version, description and legal notice in the
// current interface language. It changes nothing.
#include <QDialog>

class QLabel;
class QPushButton;

namespace config {
struct UiLanguage;
}

namespace shell {

// The program's file version, shown as major.minor.revision.
inline constexpr int kVersionMajor = 2;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 0;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(const config::UiLanguage& language, QWidget* parent = nullptr);

private:
    void Form_Load();

    const config::UiLanguage& language_;
    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
};

}  // namespace shell
