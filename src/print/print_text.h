#pragma once
// The fixed texts of printing, one per interface language, picked by the language index
// (1 English, 2 Chinese; index 0 exists and is empty).
#include <QString>
#include <array>
#include <cstdint>

namespace print {

enum class PrintText {
    FileNameLabel,
    SelectAllCaption,
    ClearAllCaption,
    SetupCaption,
    ChannelText,
    VhfChannelText,
    RadioChannelText,
    OptionText,
    DtmfText,
    TwoToneText,
    FiveToneText,
    CommBookText,
    EmbeddedInfoText,
    PageTitle,
    OkCaption,
    CancelCaption,
    ModelTypeLabel,
    EmptySelectionMessage,
    Count
};

struct PrintTextTable {
    using ByLanguage = std::array<QString, 3>;
    std::array<ByLanguage, static_cast<int>(PrintText::Count)> Texts;
    // OFF and ON by (stored flag value + 1, LangIndex); only 0 and 1 have texts.
    std::array<ByLanguage, 3> OnOffText;

    // The entry in the language; the empty text for an index outside 0..2.
    QString text(PrintText entry, int16_t langIndex) const;
    // OnOffText(value + 1, langIndex); the empty text outside its 3 x 3 entries.
    QString onOff(int value, int16_t langIndex) const;
};

// Fills the table; called once at start-up.
void InitPrintText(PrintTextTable& table);

}  // namespace print
