/*
 * Builds and reads the table of fixed print texts. InitPrintText fills every PrintText entry and
 * the OFF and ON rows from the bilingual constants; text and onOff look entries up by language
 * index and return the empty text instead of reading outside the arrays. PrintFailedText nests a
 * fault's reason into the failure message.
 */
#include "print/print_text.h"

#include "config/message_tables.h"
#include "config/ui_language.h"
#include "platform/printer.h"

namespace print {
namespace {

struct Entry {
    PrintText id;
    config::BilingualText text;
};

// The printed reports have always carried these texts, spelling included.
constexpr Entry kEntries[] = {
    {PrintText::FileNameLabel, {u"File Name", u"文件名"}},
    {PrintText::SelectAllCaption, {u"Select &All", u"选择所有(&A)"}},
    {PrintText::ClearAllCaption, {u"&Clear All", u"清除所有(&C)"}},
    {PrintText::SetupCaption, {u"&Set", u"设置(&S)"}},
    {PrintText::ChannelText, {u"Channel Infomation", u"信道信息"}},
    {PrintText::VhfChannelText, {u"VHF Channel Infomation", u"VHF信道信息"}},
    {PrintText::RadioChannelText, {u"Radio Channel Infomation", u"Radio信道信息"}},
    {PrintText::OptionText, {u"Option", u"功能设定"}},
    {PrintText::DtmfText, {u"DTMF", u"DTMF"}},
    {PrintText::TwoToneText, {u"2Tone", u"2Tone"}},
    {PrintText::FiveToneText, {u"5Tone", u"5Tone"}},
    {PrintText::CommBookText, {u"Communication Book", u"通信簿"}},
    {PrintText::EmbeddedInfoText, {u"Embedded Message", u"嵌入信息"}},
    {PrintText::PageTitle, {u"ZT319KE Radio Programming Information", u"ZT319KE 对讲机编程信息"}},
    {PrintText::OkCaption, {u"&OK", u"确定(&O)"}},
    {PrintText::CancelCaption, {u"&Cancel", u"取消(&C)"}},
    {PrintText::ModelTypeLabel, {u"Model Type", u"机型类型"}},
    {PrintText::EmptySelectionMessage, {u"Please select printing items.", u"请选择打印项目。"}},
};

// Any index outside the three slots, negative ones included, gives the empty text.
QString At(const PrintTextTable::ByLanguage& texts, int index) {
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[index] : QString();
}

}  // namespace

QString PrintTextTable::text(PrintText entry, int16_t langIndex) const {
    return At(Texts[static_cast<int>(entry)], langIndex);
}

QString PrintTextTable::onOff(int value, int16_t langIndex) const {
    // Shifted by one: a stored 0 reads row 1 (OFF), 1 reads row 2 (ON), -1 reads the empty row 0,
    // and 2 or more falls outside and gives empty.
    const int row = value + 1;
    if (row < 0 || row >= static_cast<int>(OnOffText.size()))
        return QString();
    return At(OnOffText[row], langIndex);
}

void InitPrintText(PrintTextTable& table) {
    for (const Entry& entry : kEntries) {
        auto& texts = table.Texts[static_cast<int>(entry.id)];
        // Slot 0 stays empty; slots 1 and 2 take the English and Chinese texts.
        texts = {QString(), entry.text.text(config::kLangEnglish), entry.text.text(config::kLangChinese)};
    }
    // Cleared first so row 0 stays empty even when the table is filled again.
    table.OnOffText = {};
    table.OnOffText[1] = {QString(), QStringLiteral("OFF"), QStringLiteral("关")};
    table.OnOffText[2] = {QString(), QStringLiteral("ON"), QStringLiteral("开")};
}

QString PrintFailedText(const platform::PrintError& error, int16_t langIndex) {
    using platform::PrintFault;
    // Any fault other than the two start faults is reported as a failure to finish.
    const config::BilingualText& reason = error.fault == PrintFault::CannotStart ? MsgPrintCannotStart
                                          : error.fault == PrintFault::CannotStartPage
                                              ? MsgPrintCannotStartPage
                                              : MsgPrintCannotFinish;
    const QString target = error.target.isEmpty() ? MsgThePrinter.text(langIndex) : error.target;
    // The target fills the reason's %1 and the reason fills the message's; an empty-target
    // CannotStart in English gives "Printing failed: the printer could not be opened." and the
    // advice line.
    return MsgPrintFailed.text(langIndex).arg(reason.text(langIndex).arg(target));
}

}  // namespace print
