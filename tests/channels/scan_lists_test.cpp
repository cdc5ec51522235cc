// The scan dialog maps a shown item back to its stored value by the item's text, so the
// texts of each list must be distinct in both shipped languages.
#include "channels/scan_lists.h"
#include "config/ui_language.h"
#include "support/qt_printers.h"

#include <QLocale>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// Loads a language from the data directory of the source tree, where the shipped language files
// are kept.
config::UiLanguage ShippedLanguage(int16_t index) {
    config::UiLanguage language;
    language.ProgramDir = QStringLiteral(ZT_SOURCE_DIR "/data");
    config::SetLanguage(language, index);
    return language;
}

// Fails on a wrong size, on any text held twice (the set would then be smaller), or on an empty
// text. The joined texts are printed on failure.
void ExpectDistinctTexts(const QStringList& texts, qsizetype count) {
    EXPECT_EQ(texts.size(), count);
    EXPECT_EQ(QSet<QString>(texts.begin(), texts.end()).size(), count)
        << texts.join(" | ").toStdString();
    for (const QString& text : texts)
        EXPECT_FALSE(text.isEmpty()) << texts.join(" | ").toStdString();
}

TEST(ScanLists, EveryListHoldsDistinctTextsInBothLanguages) {
    // The revert, priority-mode, scan-mode and scan-type lists are built from language texts, so
    // each shipped language is checked.
    for (const int16_t index : {config::kLangEnglish, config::kLangChinese}) {
        SCOPED_TRACE(index);
        const config::UiLanguage language = ShippedLanguage(index);
        ExpectDistinctTexts(channels::RevertMasterTexts(language), channels::kRevertMasterCount);
        ExpectDistinctTexts(channels::PriorityModeTexts(language), channels::kPriorityModeCount);
        ExpectDistinctTexts(channels::ScanModeTexts(language), 2);
        ExpectDistinctTexts(channels::ScanTypeTexts(language), 4);
    }
}

TEST(ScanLists, TimesAreWrittenWithAPointWhateverTheLocale) {
    // A German default locale writes a decimal comma. The locale is reset to C before the
    // assertions, so a failure cannot leave it set for other tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QStringList lookBack = channels::TenthSecondTexts(5);
    QLocale::setDefault(QLocale::c());
    // The 46 texts run from 0.5 to 5.0 in steps of 0.1, so item 5 is 1.0. The wait list runs from
    // 50 to 6375 in steps of 25.
    ASSERT_EQ(lookBack.size(), 46);
    EXPECT_EQ(lookBack.first(), "0.5");
    EXPECT_EQ(lookBack[5], "1.0");
    EXPECT_EQ(lookBack.last(), "5.0");
    EXPECT_EQ(channels::TenthSecondTexts(1).first(), "0.1");
    const QStringList wait = channels::WaitTimeTexts();
    ASSERT_EQ(wait.size(), 254);
    EXPECT_EQ(wait.first(), "50");
    EXPECT_EQ(wait.last(), "6375");
}

}  // namespace
