/*
 * Looks up, selects and appends list items by exact, case-sensitive text, and falls back to item 0
 * or the caller's default when nothing matches. SelectComboText goes through FindComboText and
 * SelectComboIndex, so selecting by text runs the activated handlers. EnsureComboText appends
 * through AddComboItems, which keeps the selection.
 */
#include "platform/controls/combo_list.h"

#include "platform/controls/combo_fill.h"
#include "platform/numbers.h"

#include <QComboBox>
#include <cmath>
#include <limits>

namespace platform::controls {

QString FindComboText(const QComboBox* list, const QString& text) {
    if (list->count() == 0)
        return QString();
    const int found = list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return list->itemText(found >= 0 ? found : 0);
}

void SelectComboText(QComboBox* list, const QString& text) {
    const QString item = FindComboText(list, text);
    // findText turns the found text back into a position; when nothing matched, item 0's text is
    // found at position 0.
    SelectComboIndex(list, list->count() == 0
                               ? -1
                               : list->findText(item, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString ComboItem(const QComboBox* list, int index) {
    if (list->count() == 0)
        return QString();
    return list->itemText(index >= 0 && index < list->count() ? index : 0);
}

int ComboIndexOf(const QComboBox* list, const QString& text, int defaultIndex) {
    if (list->count() == 0 || text.isEmpty())
        return defaultIndex;
    // A text not in the list gives -1 from findText, which max turns into 0.
    return std::max(0, list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void EnsureComboText(QComboBox* list, const QString& text) {
    if (list->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0)
        AddComboItems(list, {text});
}

void ComboValuePlus(const QComboBox* list, int16_t& out, int offset) {
    if (list->currentIndex() < 0)
        return;
    const QString text = list->currentText().trimmed();
    if (!IsNumeric(text))
        return;
    const double number = ToDouble(text);
    // The negated test also rejects NaN, and the bound keeps the rounded value plus offset far
    // inside int64.
    if (!(std::abs(number) < 1e6))
        return;
    const int64_t value = RoundHalfEven(number) + offset;
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        return;
    out = static_cast<int16_t>(value);
}

}  // namespace platform::controls
