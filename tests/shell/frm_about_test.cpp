// The About box: texts in both languages and the keys that close it.
#include "shell/frmAbout.h"

#include "shell_language_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Finds a QLabel by object name and returns its text; the label must exist.
QString LabelText(QDialog& dialog, const char* name) {
    return dialog.findChild<QLabel*>(QLatin1String(name))->text();
}

// For each language, checks the caption, the version word joined to the number, the disclaimer and
// description texts, and the OK button's text.
TEST(FrmAboutTest, ShowsTitleVersionAndTextsOfTheLanguageInForce) {
    const struct {
        int16_t index;
        const char* caption;
        const char* version;
    } cases[] = {{config::kLangEnglish, "About ZT319KE", "Version 2.0.0"},
                 {config::kLangChinese, "关于 ZT319KE", "版本 2.0.0"}};
    for (const auto& c : cases) {
        const config::UiLanguage language = shell_test::ShippedLanguage(c.index);
        shell::frmAbout dialog(language);
        EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_EQ(LabelText(dialog, "lblTitle"), "ZT319KE");
        EXPECT_EQ(LabelText(dialog, "lblVersion"), QString::fromUtf8(c.version));
        EXPECT_EQ(LabelText(dialog, "lblDisclaimer"), config::Lang(language, 2100));
        EXPECT_EQ(LabelText(dialog, "lblDescription"), config::Lang(language, 2101));
        EXPECT_FALSE(LabelText(dialog, "lblDescription").isEmpty());
        EXPECT_EQ(dialog.findChild<QPushButton*>("cmdOK")->text(), config::Lang(language, 101));
    }
}

TEST(FrmAboutTest, MissingLanguageFileLeavesEmptyTextsAndTheBareVersion) {
    config::UiLanguage language;
    language.ProgramDir = QStringLiteral("/nonexistent");
    shell::frmAbout dialog(language);
    // Without a language file the version label holds only a space and the number.
    EXPECT_EQ(LabelText(dialog, "lblVersion"), " 2.0.0");
    EXPECT_TRUE(LabelText(dialog, "lblDisclaimer").isEmpty());
}

// A new dialog for each key; both Return and Escape must hide it.
TEST(FrmAboutTest, EnterAndEscapeBothClose) {
    const config::UiLanguage language = shell_test::ShippedLanguage();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        shell::frmAbout dialog(language);
        dialog.show();
        QTest::keyClick(&dialog, key);
        EXPECT_FALSE(dialog.isVisible()) << key;
    }
}

}  // namespace
