#pragma once
// Finding and choosing list items by their text. Each routine reads or changes only the
// list it is given. Selecting by program runs the list's Click handler as the user's
// choice does (see combo_fill.h).
#include <QString>
#include <cstdint>

class QComboBox;

namespace platform::controls {

// The first item equal to `text` (exact, case-sensitive); item 0 when none is equal;
// the empty text when the list has no items.
QString FindComboText(const QComboBox* list, const QString& text);

// Selects the item FindComboText finds, as the user would; clears the selection of a
// list without items.
void SelectComboText(QComboBox* list, const QString& text);

// Item `index`; item 0 when the index lies outside the list; the empty text when the
// list has no items.
QString ComboItem(const QComboBox* list, int index);

// Position of the first item equal to `text`; 0 when none is equal; `defaultIndex` when
// the list has no items or the text is empty.
int ComboIndexOf(const QComboBox* list, const QString& text, int defaultIndex);

// Appends `text` as the last item when no item equals it; the selection stays.
void EnsureComboText(QComboBox* list, const QString& text);

// When an item is selected and its text is a whole number, `out` := that number plus
// `offset`; otherwise, and when the sum leaves the 16-bit range, `out` stays as it was.
void ComboValuePlus(const QComboBox* list, int16_t& out, int offset);

}  // namespace platform::controls
