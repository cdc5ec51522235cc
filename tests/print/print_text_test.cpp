// The bilingual print texts and the OFF/ON table.
#include "print/print_text.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace print;

namespace {

// Each listed entry must give its English text at language 1 and its Chinese text at language 2.
// Languages 0 and 3 must give an empty string, so only 1 and 2 are filled.
TEST(PrintText, TextsByLanguageWithAnEmptyIndexZero) {
    PrintTextTable table;
    InitPrintText(table);
    struct Case {
        PrintText entry;
        const char16_t* english;
        const char16_t* chinese;
    };
    const Case cases[] = {
        {PrintText::FileNameLabel, u"File Name", u"文件名"},
        {PrintText::SelectAllCaption, u"Select &All", u"选择所有(&A)"},
        {PrintText::ChannelText, u"Channel Infomation", u"信道信息"},
        {PrintText::TwoToneText, u"2Tone", u"2Tone"},
        {PrintText::PageTitle, u"ZT319KE Radio Programming Information", u"ZT319KE 对讲机编程信息"},
        {PrintText::CancelCaption, u"&Cancel", u"取消(&C)"},
        {PrintText::EmptySelectionMessage, u"Please select printing items.", u"请选择打印项目。"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table.text(c.entry, 1), QString::fromUtf16(c.english));
        EXPECT_EQ(table.text(c.entry, 2), QString::fromUtf16(c.chinese));
        EXPECT_EQ(table.text(c.entry, 0), QString());
        EXPECT_EQ(table.text(c.entry, 3), QString());
    }
    // Every entry from 0 up to Count must have text in both languages, not just the listed ones.
    // An enum value added without text fails here, and the streamed index names it.
    for (int i = 0; i < static_cast<int>(PrintText::Count); ++i) {
        EXPECT_FALSE(table.text(static_cast<PrintText>(i), 1).isEmpty()) << i;
        EXPECT_FALSE(table.text(static_cast<PrintText>(i), 2).isEmpty()) << i;
    }
}

TEST(PrintText, OnOffByStoredValueAndLanguage) {
    PrintTextTable table;
    InitPrintText(table);
    // The stored value picks the word (0 is OFF, 1 is ON), and the language picks English or
    // Chinese.
    EXPECT_EQ(table.onOff(0, 1), QStringLiteral("OFF"));
    EXPECT_EQ(table.onOff(1, 1), QStringLiteral("ON"));
    EXPECT_EQ(table.onOff(0, 2), QStringLiteral("关"));
    EXPECT_EQ(table.onOff(1, 2), QStringLiteral("开"));
    // Any stored value other than 0 or 1, negative or above 1, yields an empty string. So does
    // language 0 with a valid value.
    for (int value : {-2, -1, 2, 5})
        EXPECT_EQ(table.onOff(value, 1), QString()) << value;
    EXPECT_EQ(table.onOff(1, 0), QString());
}

}  // namespace
