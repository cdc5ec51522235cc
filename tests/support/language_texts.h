#pragma once
// Every key a window looks up has a text in both shipped language files, and the Chinese
// text is not the English one (except for the few names that read the same).
#include "config/ui_language.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace testing_support {

inline void ExpectTextsInBothLanguages(const std::vector<int>& keys,
                                       const std::set<int>& sameInBoth = {}) {
    config::UiLanguage english;
    english.ProgramDir = QStringLiteral(ZT_SOURCE_DIR "/data");
    config::UiLanguage chinese = english;
    config::SetLanguage(chinese, config::kLangChinese);
    for (int key : keys) {
        const QString en = config::Lang(english, key);
        const QString zh = config::Lang(chinese, key);
        EXPECT_FALSE(en.isEmpty()) << key;
        EXPECT_FALSE(zh.isEmpty()) << key;
        if (!sameInBoth.count(key)) {
            EXPECT_NE(en, zh) << key;
        }
    }
}

}  // namespace testing_support
