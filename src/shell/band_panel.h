#pragma once
// Frame1: the band settings panel beside the grid on the two hyper pages. Every change is
// written into the band of the page at once; there is no OK or Cancel.
#include "shell/grid_band_fields.h"

#include <QGroupBox>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;

namespace config {
struct AppState;
struct HyperRanges;
}  // namespace config

namespace shell {

class BandPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit BandPanel(config::AppState& state, QWidget* parent = nullptr);

    // Captions and item lists in the current language, the channel lists from the table.
    void LoadLists(const config::LangLookup& lang, const config::HyperRanges& hyper,
                   const BandChannelLists& channels);
    // Shows the values of band `band`. A value that no item shows is replaced by the value
    // of the item shown, as if the user had chosen it.
    void ShowValues(int band);

    QComboBox* Combo2(int i) const { return combo_[static_cast<std::size_t>(i)]; }
    QCheckBox* Check1(int i) const { return check_[static_cast<std::size_t>(i)]; }
    QLabel* Label1(int i) const { return label1_[static_cast<std::size_t>(i)]; }

    void Combo2_Click(int i);
    void Check1_Click(int i);

private:
    // The band of the page shown, or -1 off the hyper pages.
    int pageBand() const;

    config::AppState& state_;
    std::array<QComboBox*, kBandCombos> combo_{};
    std::array<QCheckBox*, kBandChecks> check_{};
    std::array<QLabel*, 8> label1_{};
    std::array<QLabel*, 2> label2_{};
    QLabel* label3_ = nullptr;
};

}  // namespace shell
