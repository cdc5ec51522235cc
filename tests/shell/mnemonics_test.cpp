// Mnemonic marks of menu texts: stripped for tool tips, and unique within every menu of
// both shipped language files.
#include "config/ui_language.h"
#include "shell/commands.h"
#include "shell/mnemonics.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Each case pairs a menu text with the text a tool tip shows and the mnemonic letter expected. A
// doubled "&&" becomes one literal "&" and gives no letter, so "R &&&D" keeps "&D" and still marks
// D. A trailing "&" marks nothing and stays. A lowercase mark such as "(&o)" is reported in upper
// case. In "新建(&N)" the bracketed mark is dropped whole, parentheses included.
TEST(Mnemonics, StripAndLetter) {
    struct Case {
        const char16_t* text;
        const char16_t* stripped;
        std::optional<QChar> letter;
    };
    const Case cases[] = {
        {u"&New", u"New", QChar(u'N')},
        {u"E&xit", u"Exit", QChar(u'X')},
        {u"Save &As...", u"Save As...", QChar(u'A')},
        {u"新建(&N)", u"新建", QChar(u'N')},
        {u"打开(&o)...", u"打开...", QChar(u'O')},
        {u"Hyper Channels &1", u"Hyper Channels 1", QChar(u'1')},
        {u"R && D", u"R & D", std::nullopt},
        {u"R &&&D", u"R &D", QChar(u'D')},
        {u"Test Data", u"Test Data", std::nullopt},
        {u"Trailing &", u"Trailing &", std::nullopt},
        {u"", u"", std::nullopt},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(shell::StripMnemonic(text), QString::fromUtf16(c.stripped)) << text.toStdString();
        EXPECT_EQ(shell::MnemonicOf(text), c.letter) << text.toStdString();
    }
}

// Within the menu bar and within each menu no two entries that can be shown share a
// mnemonic, in either language.
TEST(Mnemonics, UniqueInEveryMenuOfBothLanguageFiles) {
    // ProgramDir points at the source tree's data directory, so both shipped language files are
    // read. The Chinese language starts as a copy of the English one and is then switched.
    config::UiLanguage english;
    english.ProgramDir = QStringLiteral(ZT_SOURCE_DIR "/data");
    config::UiLanguage chinese = english;
    config::SetLanguage(chinese, config::kLangChinese);
    for (const config::UiLanguage* language : {&english, &chinese}) {
        // (menu, letter) -> the key that took it
        std::map<std::pair<QString, QChar>, int> taken;
        // Entries with key 0, or that are never shown, have no text that can appear on screen, so
        // they take no letter.
        for (const shell::MenuEntry& entry : shell::MenuTable()) {
            if (entry.key == 0 || entry.shown == shell::MenuVisibility::Never)
                continue;
            const QString text = config::Lang(*language, entry.key);
            // Sets the scope in which a letter must be unique. Top-level entries share the menu
            // bar; an entry with a submenu name is grouped under that name, and any other entry
            // under its parent.
            const QString menu = !entry.parent ? QStringLiteral("menu bar")
                                 : entry.submenu ? QLatin1String(entry.submenu)
                                                 : QLatin1String(entry.parent);
            const std::optional<QChar> letter = shell::MnemonicOf(text);
            // Stops this language at the first shown entry with no mnemonic, since such an entry
            // has no letter to compare.
            ASSERT_TRUE(letter) << entry.key << " has no mnemonic: " << text.toStdString();
            // emplace keeps the first key that took a (menu, letter) pair, so a clash reports that
            // key next to the new one.
            const auto [it, added] = taken.emplace(std::pair{menu, *letter}, entry.key);
            EXPECT_TRUE(added) << "keys " << it->second << " and " << entry.key << " share "
                               << QString(*letter).toStdString() << " in " << menu.toStdString()
                               << " (language " << language->LangIndex << ")";
        }
    }
}

}  // namespace
