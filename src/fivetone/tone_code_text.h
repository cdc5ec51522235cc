#pragma once
// 5-tone codes of the code list and the PTT-ID boxes as the editor shows them, collects
// them back into the stored notation (config/code_text.h) and rewrites the ones that
// carry the radio's own ID when that ID changes.
#include "config/radio_config.h"

#include <QString>
#include <optional>

namespace fivetone {

// Kind texts of column 1 besides the data call's language text.
inline constexpr QLatin1StringView kAniKind{"ANI"};
inline constexpr QLatin1StringView kPttIdKind{"PTTID"};
// The marker that stands for the own ID in a stored code.
inline constexpr QLatin1StringView kSelfIdMarker{"SelfID"};

// The language texts a shown special call uses: the data call's kind (OPTION 60073) and
// the label before its message (OPTION 60084).
struct SpecialCallTexts {
    QString dataCall;
    QString messageLabel;
};

// A stored code in its stored notation: the code cut at its first NUL and trimmed, cut
// to Length characters or followed by as many "E" as are missing up to Length.
QString PlainCodeText(const config::ToneCode& code);

// `length` characters of `text` from position `start` (from 1) with every repeat tone
// "E" written as the character stored before it; a second "E" in a row and an "E" with
// nothing before it stay "E". Positions past the end add nothing.
QString Mid5ToneNoE(const QString& text, int start, int length);

// Column 2 of a data call: the called ID, a gap, the message label and the message.
QString DataCallText(const QString& calledId, const QString& gap, const QString& messageLabel,
                     const QString& message);

// How a code-list entry shows in the grid: the kind of column 1 (unset for a plain code,
// whose column 1 keeps what it holds) and the code of column 2.
struct ShownCode {
    std::optional<QString> kind;
    QString code;
};
ShownCode ShowListCode(const config::ToneCode& entry, const QString& ownId,
                       const SpecialCallTexts& texts);

// The stored form of a list entry's code after a collection with the own ID `ownId`: the
// E2 and E6 codes and the own-ID codes take it, the rest is repeat-encoded; Length follows.
void CollectListCode(config::ToneCode& entry, const QString& ownId);

// Rewrites a code that carries `oldId` (or an E2 or E6 code) to carry `newId`. Length is
// left to the next collection.
void ReplaceSelfIDInCode(config::ToneCode& code, const QString& oldId, const QString& newId);

}  // namespace fivetone
