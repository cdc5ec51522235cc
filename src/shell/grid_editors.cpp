/*
 * Builds the grid's in-place editors as hidden children of one parent and maps grid columns to
 * them. The constructor creates every widget hidden, Fill loads the item lists from a vocabulary,
 * and TextEditor, PlainList and Tone let the grid pick the editor for a column. Lists and Visible
 * scan all of them to find the one that is open.
 */
#include "shell/grid_editors.h"

#include "config/channel_vocabulary.h"
#include "platform/controls/combo_fill.h"

#include <QLineEdit>

namespace shell {
namespace {

using platform::controls::FillCombo;

QLineEdit* NewText(QWidget* parent, const char* name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    // Created hidden, so an editor shows only once the grid opens a cell with it.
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

GridEditors::GridEditors(QWidget* parent)
    : TextFreRx(NewText(parent, "TextFreRx")),
      TextFreTx(NewText(parent, "TextFreTx")),
      TextName(NewText(parent, "TextName")),
      ComboStep(NewList(parent, "ComboStep")),
      ComboWN(NewList(parent, "ComboWN")),
      ComboPower(NewList(parent, "ComboPower")),
      ComboDe_CTC_Type(NewList(parent, "ComboDe_CTC_Type")),
      ComboDe_CTCSS(NewList(parent, "ComboDe_CTCSS")),
      ComboDe_CDCSS(NewList(parent, "ComboDe_CDCSS")),
      ComboEn_CTC_Type(NewList(parent, "ComboEn_CTC_Type")),
      ComboEn_CTCSS(NewList(parent, "ComboEn_CTCSS")),
      ComboEn_CDCSS(NewList(parent, "ComboEn_CDCSS")),
      ComboOptSig(NewList(parent, "ComboOptSig")) {
    // Only the six tone lists get setArrowsOpenList; the four plain lists keep the default arrow
    // behaviour.
    for (GridListEditor* list : {ComboDe_CTC_Type, ComboDe_CTCSS, ComboDe_CDCSS,
                                 ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS})
        list->setArrowsOpenList(true);
}

void GridEditors::Fill(const config::GridVocabulary& words) {
    FillCombo(ComboStep, words.Steps);
    FillCombo(ComboWN, words.Bandwidths);
    FillCombo(ComboPower, words.Powers);
    FillCombo(ComboOptSig, words.OptSignals);
    for (int col : {config::GridColumn::RxTone, config::GridColumn::TxTone}) {
        const ToneEditors tone = Tone(col);
        FillCombo(tone.type, words.ToneTypes);
        FillCombo(tone.ctcss, words.Ctcss);
        // Both tone columns share one set of items, and the DCS editors take DcsEditor rather than
        // Dcs: 512 normal codes followed by 512 inverted ones, so an item index is inversion x 512
        // + code.
        FillCombo(tone.dcs, words.DcsEditor);
    }
}

QLineEdit* GridEditors::TextEditor(int col) const {
    switch (col) {
    case config::GridColumn::RxFreq:
        return TextFreRx;
    case config::GridColumn::TxFreq:
        return TextFreTx;
    case config::GridColumn::Name:
        return TextName;
    default:
        return nullptr;
    }
}

GridListEditor* GridEditors::PlainList(int col) const {
    switch (col) {
    case config::GridColumn::Step:
        return ComboStep;
    case config::GridColumn::Bandwidth:
        return ComboWN;
    case config::GridColumn::TxPower:
        return ComboPower;
    case config::GridColumn::OptSignal:
        return ComboOptSig;
    default:
        return nullptr;
    }
}

ToneEditors GridEditors::Tone(int col) const {
    // Any column other than RxTone yields the transmit lists, so callers must pass only RxTone or
    // TxTone.
    return col == config::GridColumn::RxTone
               ? ToneEditors{ComboDe_CTC_Type, ComboDe_CTCSS, ComboDe_CDCSS}
               : ToneEditors{ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS};
}

std::array<GridListEditor*, 10> GridEditors::Lists() const {
    return {ComboStep,        ComboWN,       ComboPower,    ComboDe_CTC_Type, ComboDe_CTCSS,
            ComboDe_CDCSS,    ComboEn_CTC_Type, ComboEn_CTCSS, ComboEn_CDCSS, ComboOptSig};
}

// Text boxes are checked before the lists, and the first one not hidden is returned; since at most
// one editor is visible, at most one matches.
QWidget* GridEditors::Visible() const {
    for (QWidget* text : {TextFreRx, TextFreTx, TextName})
        if (!text->isHidden())
            return text;
    for (GridListEditor* list : Lists())
        if (!list->isHidden())
            return list;
    return nullptr;
}

}  // namespace shell
