/*
 * Builds the band settings panel of the hyper pages: a row of lists and check boxes, each shown or
 * hidden by Combo2Field and Check1Shown. LoadLists fills items and captions from language keys,
 * channel lists and hyper ranges; ShowValues selects items and ticks boxes from CurConfig for one
 * band. User changes go back through StoreBandCombo and StoreBandCheck for the band of the current
 * page, and are ignored on other pages.
 */
#include "shell/band_panel.h"

#include "config/app_state.h"
#include "platform/controls/combo_fill.h"
#include "shell/grid_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace shell {
namespace {

using platform::controls::FillCombo;

// Looks up each key in order, so the items follow the order of `keys`.
QStringList Keys(const config::LangLookup& lang, std::initializer_list<int> keys) {
    QStringList texts;
    for (int key : keys)
        texts << lang(key);
    return texts;
}

}  // namespace

BandPanel::BandPanel(config::AppState& state, QWidget* parent)
    : QGroupBox(parent), state_(state) {
    for (int i = 0; i < kBandCombos; ++i) {
        QComboBox* list = new QComboBox(this);
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        // Lists grow to their contents but are never narrower than 8 characters.
        list->setMinimumContentsLength(8);
        list->setVisible(Combo2Field(i).shown);
        // activated fires only on a user choice, not on setCurrentIndex, so selecting values in
        // ShowValues does not store them back.
        connect(list, &QComboBox::activated, this, [this, i] { Combo2_Click(i); });
        combo_[static_cast<std::size_t>(i)] = list;
    }
    for (int i = 0; i < kBandChecks; ++i) {
        QCheckBox* box = new QCheckBox(this);
        box->setVisible(Check1Shown(i));
        // clicked fires on a user click, not on setChecked.
        connect(box, &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
        check_[static_cast<std::size_t>(i)] = box;
    }
    for (auto& label : label1_) {
        label = new QLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    label2_ = {new QLabel(QStringLiteral("Left"), this), new QLabel(QStringLiteral("Right"), this)};
    label3_ = new QLabel(this);
    // Lists 11 and 12 have fixed texts that no language changes, so they are filled once here
    // instead of in LoadLists.
    FillCombo(combo_[11], {QStringLiteral("VFO"), QStringLiteral("CH")});
    FillCombo(combo_[12], {QStringLiteral("CROSS"), QStringLiteral("A-TX"), QStringLiteral("B-TX")});

    // Hidden controls (home return, display mode, VFO/CH, relay and the TV boxes) carry
    // their fields but take no place in the layout.
    label1_[2]->hide();
    label1_[4]->hide();
    label1_[7]->hide();
    auto* grid = new QGridLayout;
    grid->addWidget(label2_[0], 0, 1, Qt::AlignCenter);
    grid->addWidget(label2_[1], 0, 2, Qt::AlignCenter);
    // Example: {3, 6, 7} puts label1_[3] in grid row 4 with list 6 in the left column and list 7
    // in the right; -1 leaves the right column empty.
    const std::array<std::array<int, 3>, 5> rows = {{
        {0, 0, 1}, {1, 2, 3}, {3, 6, 7}, {5, 9, -1}, {6, 10, -1},
    }};  // label, left list, right list
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& row = rows[static_cast<std::size_t>(r)];
        grid->addWidget(label1_[static_cast<std::size_t>(row[0])], r + 1, 0);
        grid->addWidget(combo_[static_cast<std::size_t>(row[1])], r + 1, 1);
        if (row[2] >= 0)
            grid->addWidget(combo_[static_cast<std::size_t>(row[2])], r + 1, 2);
    }
    auto* right = new QVBoxLayout;
    // Only these check boxes are placed; the others have no place in the layout.
    for (int i : {0, 1, 2, 3, 7})
        right->addWidget(check_[static_cast<std::size_t>(i)]);
    right->addStretch();
    right->addWidget(label3_);
    right->addWidget(combo_[13]);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid);
    layout->setAlignment(grid, Qt::AlignTop);
    layout->addSpacing(24);
    layout->addLayout(right);
    layout->addStretch();
}

void BandPanel::LoadLists(const config::LangLookup& lang, const config::HyperRanges& hyper,
                          const BandChannelLists& channels) {
    // Lists 0 and 1 share the mode items, lists 4 and 5 the home-return items.
    const QStringList modes = Keys(lang, {7050, 7051, 7052});
    FillCombo(combo_[0], modes);
    FillCombo(combo_[1], modes);
    FillCombo(combo_[2], channels.All);
    FillCombo(combo_[3], channels.TxCapable);
    const QStringList homeReturn = Keys(lang, {7050, 7051});
    FillCombo(combo_[4], homeReturn);
    FillCombo(combo_[5], homeReturn);
    QStringList low;
    // Ranges 1 to 4 go to list 6, ranges 5 and 6 to list 7.
    for (int n = 1; n <= 4; ++n)
        low << config::HyperRangeText(hyper, n);
    FillCombo(combo_[6], low);
    FillCombo(combo_[7], {config::HyperRangeText(hyper, 5), config::HyperRangeText(hyper, 6)});
    FillCombo(combo_[8], Keys(lang, {1750, 1751, 1752}));
    FillCombo(combo_[9], Keys(lang, {7053, 7054, 7055}));
    FillCombo(combo_[10], Keys(lang, {7056, 7057}));
    FillCombo(combo_[13], Keys(lang, {7071, 7072, 7073}));
    // Labels 0 to 6 take keys 7001 to 7007 (label 3 gets 7004); label 7 takes 7008.
    for (int i = 0; i < 7; ++i)
        label1_[static_cast<std::size_t>(i)]->setText(lang(7001 + i));
    label1_[7]->setText(lang(7008));
    label3_->setText(lang(7070));
    // Check box i takes key 7020 + i.
    for (int i = 0; i < kBandChecks; ++i)
        check_[static_cast<std::size_t>(i)]->setText(lang(7020 + i));
}

void BandPanel::ShowValues(int band) {
    for (int i = 0; i < kBandCombos; ++i) {
        QComboBox* list = combo_[static_cast<std::size_t>(i)];
        QStringList items;
        // The list's own item texts go to BandComboItem with the band and list index.
        for (int k = 0; k < list->count(); ++k)
            items << list->itemText(k);
        // Shown as if chosen, so a value without item takes the value of the item shown.
        platform::controls::SelectComboIndex(list, BandComboItem(state_.CurConfig, band, i, items));
    }
    for (int i = 0; i < kBandChecks; ++i) {
        // Signals stay blocked while each box is ticked from the record.
        const QSignalBlocker block(check_[static_cast<std::size_t>(i)]);
        check_[static_cast<std::size_t>(i)]->setChecked(BandCheckTicked(state_.CurConfig, band, i));
    }
}

// Example: CurChannelSet Hyper1 + 1 gives band 1; any page that is not hyper gives -1.
int BandPanel::pageBand() const {
    return IsHyperPage(state_.CurChannelSet) ? state_.CurChannelSet - config::ChannelSet::Hyper1
                                             : -1;
}

void BandPanel::Combo2_Click(int i) {
    const int band = pageBand();
    if (band < 0)
        return;
    const QComboBox* list = combo_[static_cast<std::size_t>(i)];
    // Both the chosen position and its text go to StoreBandCombo.
    StoreBandCombo(state_.CurConfig, band, i, list->currentIndex(), list->currentText());
}

void BandPanel::Check1_Click(int i) {
    const int band = pageBand();
    if (band < 0)
        return;
    StoreBandCheck(state_.CurConfig, band, i, check_[static_cast<std::size_t>(i)]->isChecked());
}

}  // namespace shell
