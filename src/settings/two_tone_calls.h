#pragma once
// The 2-tone call list as the editor's grid shows it and commits its cells: one row per
// entry with the first tone, the second tone and the name.
#include "config/radio_config.h"

#include <QString>

namespace platform {
class TextCodec;
}

namespace settings {

// Grid columns of the call list; column 0 holds the entry numbers.
enum CallColumn : int { kTone1Col = 1, kTone2Col = 2, kNameCol = 3 };
inline constexpr int kCallColumns = 4;
inline constexpr int kCallEntries = 24;

// An entry shows when it is in use and has a first tone.
bool EntryShown(const config::TwoToneEntry& entry);

// The three cells of an entry's row; all empty for an entry that does not show.
struct CallRowTexts {
    QString tone1;
    QString tone2;
    QString name;
};
CallRowTexts ShownCallRow(const config::TwoToneEntry& entry, const platform::TextCodec& codec);

// What a committed tone cell leaves in the grid: the cell's text, and whether the whole
// row was emptied with it.
struct ToneCellCommit {
    QString cellText;
    bool rowCleared = false;
};

// Commits the editor text of a tone cell (kTone1Col or kTone2Col) into `entry`. A number
// is held within 288 to 3116 Hz and sets the tone and its divisor (the first tone also
// puts the entry in use); any other text, the empty one included, takes the tone away:
// the second tone alone, or with the first tone the whole entry.
ToneCellCommit CommitToneCell(config::TwoToneEntry& entry, int col, const QString& text);

// Commits the name editor's text into `entry`; returns the cell's text. The name is kept
// without trailing blanks and stored padded with blanks; an unchanged name keeps its
// stored bytes.
QString CommitNameCell(config::TwoToneEntry& entry, const QString& text,
                       const platform::TextCodec& codec);

}  // namespace settings
