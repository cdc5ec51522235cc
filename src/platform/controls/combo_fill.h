#pragma once
// Drop-down lists that behave as the program's lists always did.
//
// A QComboBox selects its first item as soon as one is added; the program's lists start
// with no selection. And a window's "Click" handler of a list runs for the user's choice
// and also when the program selects an item, while Qt signals only the user's choices.
//
// Convention: connect a list's Click handler to QComboBox::activated (the user's choice,
// also of the item already selected, and arrow keys on the closed list). Select by
// program with SelectComboIndex when the handler should run; use setCurrentIndex
// directly for a quiet selection.
#include <QStringList>

class QComboBox;

namespace platform::controls {

// Replaces the list's items by `items` and selects nothing. No signal is sent. A list that
// holds these items already keeps them, so refilling a long list again costs little.
void FillCombo(QComboBox* list, const QStringList& items);

// Appends `items`, keeping the selection as it was (none stays none). No signal is sent.
void AddComboItems(QComboBox* list, const QStringList& items);

// Selects `index` as the user's choice would: the list's activated (and textActivated)
// handlers run, also when the item was already selected. An index outside the list
// clears the selection and runs no handler.
void SelectComboIndex(QComboBox* list, int index);

}  // namespace platform::controls
