#include "shell/grid_editors.h"

#include "platform/controls/combo_fill.h"
#include "platform/controls/input_filter.h"
#include "shell/grid_content.h"

#include <QLineEdit>

namespace shell {
namespace {

using platform::controls::FillCombo;

QLineEdit* NewText(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    box->hide();
    return box;
}

GridListEditor* NewList(QWidget* parent, const char* name) {
    auto* list = new GridListEditor(parent);
    list->setObjectName(QLatin1String(name));
    list->hide();
    return list;
}

}  // namespace

GridEditors::GridEditors(QWidget* viewport)
    : TextFreRx(NewText(viewport, "TextFreRx")),
      TextFreTx(NewText(viewport, "TextFreTx")),
      TextName(NewText(viewport, "TextName")),
      ComboStep(NewList(viewport, "ComboStep")),
      ComboWN(NewList(viewport, "ComboWN")),
      ComboPower(NewList(viewport, "ComboPower")),
      ComboDe_CTC_Type(NewList(viewport, "ComboDe_CTC_Type")),
      ComboDe_CTCSS(NewList(viewport, "ComboDe_CTCSS")),
      ComboDe_CDCSS(NewList(viewport, "ComboDe_CDCSS")),
      ComboEn_CTC_Type(NewList(viewport, "ComboEn_CTC_Type")),
      ComboEn_CTCSS(NewList(viewport, "ComboEn_CTCSS")),
      ComboEn_CDCSS(NewList(viewport, "ComboEn_CDCSS")),
      ComboOptSig(NewList(viewport, "ComboOptSig")) {
    for (GridListEditor* list : {ComboDe_CTC_Type, ComboDe_CTCSS, ComboDe_CDCSS,
                                 ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS})
        list->setArrowsOpenList(true);
}

void GridEditors::Fill(const GridVocabulary& words) {
    FillCombo(ComboStep, words.Steps);
    FillCombo(ComboWN, words.Bandwidths);
    FillCombo(ComboPower, words.Powers);
    FillCombo(ComboOptSig, words.OptSignals);
    for (int col : {8, 9}) {
        const ToneEditors tone = Tone(col);
        FillCombo(tone.type, words.ToneTypes);
        FillCombo(tone.ctcss, words.Ctcss);
        if (tone.dcs->count() != words.DcsEditor.size())
            FillCombo(tone.dcs, words.DcsEditor);  // the same in every language
    }
}

QLineEdit* GridEditors::TextEditor(int col) const {
    switch (col) {
    case 1:
        return TextFreRx;
    case 2:
        return TextFreTx;
    case 3:
        return TextName;
    default:
        return nullptr;
    }
}

GridListEditor* GridEditors::PlainList(int col) const {
    switch (col) {
    case 4:
        return ComboStep;
    case 5:
        return ComboWN;
    case 7:
        return ComboPower;
    case 10:
        return ComboOptSig;
    default:
        return nullptr;
    }
}

ToneEditors GridEditors::Tone(int col) const {
    return col == 8 ? ToneEditors{ComboDe_CTC_Type, ComboDe_CTCSS, ComboDe_CDCSS}
                    : ToneEditors{ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS};
}

std::array<GridListEditor*, 10> GridEditors::Lists() const {
    return {ComboStep,        ComboWN,       ComboPower,    ComboDe_CTC_Type, ComboDe_CTCSS,
            ComboDe_CDCSS,    ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS, ComboOptSig};
}

QWidget* GridEditors::Visible() const {
    for (QWidget* text : {TextFreRx, TextFreTx, TextName})
        if (!text->isHidden())
            return text;
    for (GridListEditor* list : Lists())
        if (!list->isHidden())
            return list;
    return nullptr;
}

void GridEditors::PlaceText(QLineEdit* editor, const QRect& cell) {
    editor->setGeometry(cell);
}

void GridEditors::PlaceList(QWidget* list, const QRect& cell) {
    list->setGeometry(cell.left(), cell.top(), cell.width(), list->sizeHint().height());
}

}  // namespace shell
