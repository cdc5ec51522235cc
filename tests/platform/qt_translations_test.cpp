// Qt's own dialogs speak the interface language through the translations Qt installs.
#include "platform/qt_translations.h"
#include "support/qt_dialog_texts.h"

#include <gtest/gtest.h>

namespace {

// Leaves Qt's texts English for the tests that follow in this process.
struct EnglishAfterwards {
    ~EnglishAfterwards() { platform::UseQtTranslations(1); }
};

TEST(QtTranslationsTest, FileDialogFollowsTheInterfaceLanguageAndBack) {
    EnglishAfterwards restore;
    const QStringList english = testing_support::FileDialogTexts();
    ASSERT_EQ(english.size(), 4);
    EXPECT_TRUE(english.contains(QStringLiteral("Cancel"))) << english.join('|').toStdString();
    EXPECT_EQ(english[2], QStringLiteral("Look in:"));

    ASSERT_TRUE(platform::UseQtTranslations(2));
    const QStringList chinese = testing_support::FileDialogTexts();
    EXPECT_TRUE(chinese.contains(QString::fromUtf8("取消"))) << chinese.join('|').toStdString();
    for (qsizetype i = 0; i < english.size(); ++i)
        EXPECT_NE(chinese.value(i), english[i]) << i;

    // Chosen again, the one translator is replaced, not stacked.
    ASSERT_TRUE(platform::UseQtTranslations(2));
    EXPECT_EQ(testing_support::FileDialogTexts(), chinese);

    EXPECT_TRUE(platform::UseQtTranslations(1));
    EXPECT_EQ(testing_support::FileDialogTexts(), english);
    EXPECT_TRUE(platform::UseQtTranslations(0));  // an unknown index is English
    EXPECT_EQ(testing_support::FileDialogTexts(), english);
}

}  // namespace
