/*
 * Builds a dialog that shows a radio's embedded information with every box disabled: the Text1
 * boxes, with slot 4 taken by a multi-line box, two combos for model and band, and the Label1
 * captions, placed row by row from the kMainRows and kDealerRows tables. The constructor creates
 * and places the widgets, then calls Form_Load. Form_Load applies the language font, sizes the
 * description box from it, sets the captions from the English/Chinese pairs and calls ShowByData,
 * which fills each box from the EmbeddedInfo. The accessors at the end read the captions and
 * values back from the widgets.
 */
#include "link/FrmEMG.h"

#include "config/code_text.h"
#include "config/form_language.h"
#include "config/message_tables.h"
#include "config/ui_language.h"
#include "link/embedded_info.h"
#include "platform/controls/combo_fill.h"
#include "platform/controls/combo_list.h"
#include "platform/controls/dialog_frame.h"
#include "platform/text_codec.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace radiolink {

namespace {

// The viewer carries its own captions rather than language-file keys; the printout of
// the information reads them from the loaded window.
using Caption = config::BilingualText;

// The viewer is English only for language 1 and Chinese for any other index.
QString CaptionIn(const Caption& caption, int16_t langIndex) {
    // Every index other than English, even one that has its own language file, gets the Chinese
    // caption.
    return caption.text(langIndex == config::kLangEnglish ? config::kLangEnglish
                                                          : config::kLangChinese);
}

constexpr Caption kWindowCaption{u"Embedded Message", u"嵌入信息"};
constexpr Caption kAreaCaption{u"Area Code", u"销售区号"};
constexpr Caption kFrameCaption{u"Dealer Information", u"经销商信息"};
// Indexed by Label1 position, and kMainRows and kDealerRows refer to these positions, so
// reordering this table means changing both row tables. Caption 7 is empty in Chinese, which
// leaves only label 6 beside the description.
constexpr Caption kLabelCaptions[FrmEMG::kLabelCount] = {
    {u"Manufacture Code", u"生产批号"},  // 0
    {u"Radio Type", u"机型"},            // 1
    {u"Frequency", u"频段"},             // 2
    {u"Serial Number", u"序列号"},       // 3
    {u"Producted Date", u"出厂日期"},    // 4
    {u"Maintained Date", u"维修日期"},   // 5
    {u"Maintained", u"维修原因"},        // 6
    {u"Description", u""},               // 7: second line beside the description
    {u"Version", u"固件版本"},           // 8
    {u"User Code", u"客户代码"},         // 9
    {u"Dealer Code", u"经销商代码"},     // 10
    {u"Stock Date", u"入库时间"},        // 11
    {u"Sell Date", u"销售时间"},         // 12
    {u"Seller", u"经手人"},              // 13
};

// Slot 4 of Text1 gets no QLineEdit; this file uses Text1Description for it everywhere, and
// Text1Value routes index 4 there.
constexpr int kDescriptionIndex = 4;
// Form_Load gives this box the window colour as its background.
constexpr int kVersionIndex = 5;

// Rows of the main area from top to bottom: the box's Text1 index (or a Combo1 index
// below 0 as -1 - index) and its label's Label1 index.
struct Row {
    int box;
    int label;
};
// Example: {-1, 1} places Combo1[0] (−1 − (−1) = 0) beside label 1, and {-2, 2} places Combo1[1]
// beside label 2. Text1 slot 0 is placed separately, slot 4 is the description, and slots 8 to 11
// go in the dealer frame.
constexpr Row kMainRows[] = {{6, 0}, {7, 9}, {-1, 1}, {-2, 2}, {1, 3}, {2, 4}, {3, 5}, {5, 8}};
constexpr Row kDealerRows[] = {{8, 10}, {9, 11}, {10, 12}, {11, 13}};

QLabel* RowLabel(QWidget* parent, const QString& name) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Labels end just before the column of boxes, however long the caption.
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

FrmEMG::FrmEMG(const EmbeddedInfo& info, const QString& modelDisplayName,
               const config::UiLanguage& language, const platform::TextCodec& codec,
               QWidget* parent)
    : QDialog(parent),
      info_(info),
      modelDisplayName_(modelDisplayName),
      language_(language),
      codec_(codec) {
    setObjectName(QStringLiteral("FrmEMG"));
    constexpr int kBoxWidth = 220;
    for (int i = 0; i < kLabelCount; ++i)
        Label1[i] = RowLabel(this, QStringLiteral("Label1_%1").arg(i));
    Label2 = RowLabel(this, QStringLiteral("Label2"));
    for (int i = 0; i < kTextCount; ++i) {
        // Slot 4 gets no QLineEdit; the description box is used for it everywhere in this file.
        if (i == kDescriptionIndex)
            continue;
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        Text1[i]->setEnabled(false);
        Text1[i]->setFixedWidth(kBoxWidth);
    }
    Text1Description = new QPlainTextEdit(this);
    // Takes the object name that slot 4 would have had.
    Text1Description->setObjectName(QStringLiteral("Text1_4"));
    Text1Description->setEnabled(false);
    Text1Description->setFixedWidth(kBoxWidth);
    for (int i = 0; i < 2; ++i) {
        Combo1[i] = new QComboBox(this);
        Combo1[i]->setObjectName(QStringLiteral("Combo1_%1").arg(i));
        Combo1[i]->setEnabled(false);
        Combo1[i]->setFixedWidth(kBoxWidth);
    }

    auto* main = new QGridLayout;
    int r = 0;
    // The area code is filled and printed but never shown.
    main->addWidget(Label2, r, 0);
    main->addWidget(Text1[0], r++, 1);
    // Hidden widgets take no space in the grid layout, so this row collapses, but the widgets can
    // still be filled and read.
    Label2->hide();
    Text1[0]->hide();
    for (const Row& row : kMainRows) {
        main->addWidget(Label1[row.label], r, 0);
        // A negative box selects a combo: −1 − box maps −1 to 0 and −2 to 1. The cast gives both
        // branches of the conditional a common type.
        main->addWidget(row.box >= 0 ? static_cast<QWidget*>(Text1[row.box]) : Combo1[-1 - row.box],
                        r++, 1);
    }
    // Labels 6 and 7 stack in one cell, pushed to the top by the stretch, beside the description
    // box.
    auto* descriptionLabels = new QVBoxLayout;
    descriptionLabels->addWidget(Label1[6]);
    descriptionLabels->addWidget(Label1[7]);
    descriptionLabels->addStretch(1);
    main->addLayout(descriptionLabels, r, 0);
    main->addWidget(Text1Description, r, 1);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* dealer = new QGridLayout(Frame1);
    r = 0;
    for (const Row& row : kDealerRows) {
        dealer->addWidget(Label1[row.label], r, 0);
        dealer->addWidget(Text1[row.box], r++, 1);
    }

    auto* CommandClose = new QPushButton(this);
    CommandClose->setObjectName(QStringLiteral("CommandClose"));
    connect(CommandClose, &QPushButton::clicked, this, &QDialog::accept);
    auto* CommandHelp = new QPushButton(this);
    CommandHelp->setObjectName(QStringLiteral("CommandHelp"));
    CommandHelp->hide();  // no help behind it
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CommandClose);
    buttons->addWidget(CommandHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(main);
    layout->addWidget(Frame1);
    layout->addLayout(buttons);
    platform::controls::KeepDisabledTextReadable(*this);
    platform::controls::MakeFixedDialog(*this);
    Form_Load();
}

void FrmEMG::Form_Load() {
    platform::controls::FillCombo(Combo1[1], {QStringLiteral("Band 1"), QStringLiteral("Band 2")});
    config::ApplyFormLanguage(this, language_);  // the language font; the captions follow
    // The description box is three rows high in that font.
    Text1Description->setFixedHeight(Text1Description->fontMetrics().lineSpacing() * 3 + 12);
    const int16_t lang = language_.LangIndex;
    setWindowTitle(CaptionIn(kWindowCaption, lang));
    Label2->setText(CaptionIn(kAreaCaption, lang));
    for (int i = 0; i < kLabelCount; ++i)
        Label1[i]->setText(CaptionIn(kLabelCaptions[i], lang));
    Frame1->setTitle(CaptionIn(kFrameCaption, lang));

    // Sets the base colour for all three groups, Disabled among them because the box is disabled,
    // so that it shows the dialog's background colour.
    QPalette palette = Text1[kVersionIndex]->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, this->palette().color(QPalette::Window));
    Text1[kVersionIndex]->setPalette(palette);

    config::SetCloseHelpCaptions(this, language_);
    ShowByData();
}

void FrmEMG::ShowByData() {
    // Each byte field is cut at its first NUL before the codec decodes it. The area code below is
    // cut but not decoded, and FirmwareVersion is used as it is.
    const auto cut = [this](const QByteArray& raw) { return codec_.decode(config::CutAtNul(raw)); };
    // The model combo holds one item, the display name, which is selected.
    platform::controls::FillCombo(Combo1[0], {modelDisplayName_});
    Combo1[0]->setCurrentIndex(0);
    // A band byte outside the list shows the first item.
    Combo1[1]->setCurrentText(platform::controls::ComboItem(Combo1[1], info_.InfoBand));
    Text1[0]->setText(config::CutAtNul(info_.AreaCode));
    Text1[1]->setText(cut(info_.SerialNumber.raw()));
    Text1[2]->setText(cut(info_.ProductionDate.raw()));
    Text1[3]->setText(cut(info_.MaintenanceDate.raw()));
    Text1Description->setPlainText(cut(info_.MaintenanceDescription.raw()));
    Text1[kVersionIndex]->setText(info_.FirmwareVersion);
    Text1[6]->setText(cut(info_.ManufactureCode.raw()));
    Text1[7]->setText(cut(info_.UserCode.raw()));
    Text1[8]->setText(cut(info_.DealerCode.raw()));
    Text1[9]->setText(cut(info_.StockDate.raw()));
    Text1[10]->setText(cut(info_.SellDate.raw()));
    Text1[11]->setText(cut(info_.Seller.raw()));
}

QString FrmEMG::Label1Caption(int index) const {
    // An out-of-range index gives an empty string instead of reading outside the array.
    return index >= 0 && index < kLabelCount ? Label1[index]->text() : QString();
}

QString FrmEMG::Label2Caption() const { return Label2->text(); }

QString FrmEMG::FrameCaption() const { return Frame1->title(); }

QString FrmEMG::Text1Value(int index) const {
    if (index == kDescriptionIndex)
        return Text1Description->toPlainText();
    // Index 4 reads the description box, and other out-of-range indices give an empty string.
    return index >= 0 && index < kTextCount ? Text1[index]->text() : QString();
}

QString FrmEMG::Combo1Text(int index) const {
    // Only indices 0 and 1 exist; any other index gives an empty string.
    return index == 0 || index == 1 ? Combo1[index]->currentText() : QString();
}

}  // namespace radiolink
