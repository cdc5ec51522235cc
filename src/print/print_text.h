#pragma once
// The fixed texts of printing, one per interface language, picked by the language index
// (1 English, 2 Chinese; index 0 exists and is empty).
#include "config/message_tables.h"

#include <QString>
#include <array>
#include <cstdint>

namespace platform {
class PrintError;
}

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

// The message of a failed run; %1 is one of the reasons below, which name the printer or
// the file in their %1.
inline constexpr config::BilingualText MsgPrintFailed{
    u"Printing failed: %1\r\nNothing was printed. Check the printer or the file and try again.",
    u"打印失败：%1\r\n未打印任何内容。请检查打印机或文件后重试。"};
inline constexpr config::BilingualText MsgPrintCannotStart{u"%1 could not be opened.",
                                                           u"无法打开 %1。"};
inline constexpr config::BilingualText MsgPrintCannotStartPage{
    u"no new page could be started on %1.", u"无法在 %1 上开始新的一页。"};
inline constexpr config::BilingualText MsgThePrinter{u"the printer", u"打印机"};
inline constexpr config::BilingualText MsgPrintCannotFinish{
    u"%1 could not be completed and saved.", u"无法完成并保存 %1。"};

// MsgPrintFailed for `error` in the language `langIndex`.
QString PrintFailedText(const platform::PrintError& error, int16_t langIndex);

}  // namespace print
