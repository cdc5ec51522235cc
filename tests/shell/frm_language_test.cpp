// The language dialog: the selection it opens with, what OK and Cancel do.
#include "shell/FrmLanguage.h"

#include "shell_language_fixture.h"

#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Finds the language combo box by its object name.
QComboBox* Combo(QDialog& dialog) { return dialog.findChild<QComboBox*>(QStringLiteral("Combo1")); }

// Sends a real mouse click, so the button's clicked signal runs the dialog's handler.
void Click(QDialog& dialog, const char* name) {
    QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
}

TEST(FrmLanguageTest, OpensOnTheLanguageInForceWithItsTexts) {
    for (int16_t index : {config::kLangEnglish, config::kLangChinese}) {
        config::UiLanguage language = shell_test::ShippedLanguage(index);
        shell::FrmLanguage dialog(language, {});
        // The combo row is the language index minus one, so the language constants count from one.
        EXPECT_EQ(Combo(dialog)->currentIndex(), index - 1);
        EXPECT_EQ(Combo(dialog)->count(), 2);
        EXPECT_EQ(Combo(dialog)->itemText(0), config::Lang(language, 1501));
        EXPECT_EQ(Combo(dialog)->itemText(1), config::Lang(language, 1502));
        EXPECT_EQ(dialog.windowTitle(), config::Lang(language, 1503));
        EXPECT_FALSE(dialog.windowTitle().isEmpty());
        EXPECT_EQ(dialog.findChild<QPushButton*>("CommandOK")->text(), config::Lang(language, 101));
    }
}

// OK sets LangIndex and LangFilePath from the chosen row and then runs the reload callback. The
// callback sees the new index, and Lang reads from the new file.
TEST(FrmLanguageTest, OkSwitchesTheLanguageFileAndReloadsTheMainWindow) {
    config::UiLanguage language = shell_test::ShippedLanguage(config::kLangEnglish);
    int16_t indexSeenByReload = 0;
    shell::FrmLanguage dialog(language, [&] { indexSeenByReload = language.LangIndex; });
    Combo(dialog)->setCurrentIndex(1);
    Click(dialog, "CommandOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(language.LangIndex, config::kLangChinese);
    EXPECT_EQ(language.LangFilePath, "/language/chinese.ini");
    EXPECT_EQ(indexSeenByReload, config::kLangChinese);  // reload ran with the new language
    EXPECT_EQ(config::Lang(language, 1503), QString::fromUtf8("语言选择"));
}

// OK reloads even when the language is unchanged.
TEST(FrmLanguageTest, OkWithTheSameLanguageStillReloads) {
    config::UiLanguage language = shell_test::ShippedLanguage(config::kLangChinese);
    int reloads = 0;
    shell::FrmLanguage dialog(language, [&] { ++reloads; });
    Click(dialog, "CommandOK");
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(language.LangIndex, config::kLangChinese);
}

// Cancel leaves the index and path as they were and never runs the reload callback.
TEST(FrmLanguageTest, CancelKeepsTheLanguage) {
    config::UiLanguage language = shell_test::ShippedLanguage(config::kLangEnglish);
    int reloads = 0;
    shell::FrmLanguage dialog(language, [&] { ++reloads; });
    Combo(dialog)->setCurrentIndex(1);
    Click(dialog, "CommandCancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(language.LangIndex, config::kLangEnglish);
    EXPECT_EQ(language.LangFilePath, "/language/english.ini");
    EXPECT_EQ(reloads, 0);
}

}  // namespace
