// Locale ids and the 8-bit text codec that follows them.
#include "platform/system_facts.h"
#include "platform/text_codec.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace platform;

// The encoding after "." and the modifier after "@" are ignored, and "-" works as "_". "zh" alone
// gets zh_CN's id. C, POSIX, an empty name and an unknown one all fall back to en_US's id.
TEST(SystemFacts, LocaleIdsOfLocaleNames) {
    struct Case { const char* name; uint32_t id; };
    const Case cases[] = {
        {"zh_CN", 0x0804},       {"zh_CN.UTF-8", 0x0804}, {"zh_CN.GBK@x", 0x0804},
        {"zh-CN", 0x0804},       {"zh", 0x0804},          {"zh_TW.UTF-8", 0x0404},
        {"zh_HK", 0x0C04},       {"en_US.UTF-8", 0x0409}, {"en_GB", 0x0809},
        {"de_DE", 0x0407},       {"C", 0x0409},           {"POSIX", 0x0409},
        {"", 0x0409},            {"xx_YY", 0x0409},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LcidOfLocaleName(QString::fromLatin1(c.name)), c.id) << c.name;
}

TEST(SystemFacts, HostReportsNoWindowsVersion) {
    EXPECT_FALSE(HostSystemFacts().osVersion().isWindows6_0());
    // Only major 6 with minor 0 counts; 6.1 does not.
    EXPECT_TRUE((OsVersion{true, 6, 0}).isWindows6_0());
    EXPECT_FALSE((OsVersion{true, 6, 1}).isWindows6_0());
}

TEST(TextCodec, CodePageFollowsTheLocale) {
    EXPECT_EQ(CodePageForLcid(lcid::ChineseSimplified), CodePage::Gbk);
    // Both Chinese ids use GBK; en-US and the id that de_DE maps to above use Cp1252.
    EXPECT_EQ(CodePageForLcid(lcid::ChineseTaiwan), CodePage::Gbk);
    EXPECT_EQ(CodePageForLcid(lcid::EnglishUS), CodePage::Cp1252);
    EXPECT_EQ(CodePageForLcid(0x0407), CodePage::Cp1252);
}

TEST(TextCodec, ChineseRoundTripThroughGbk) {
    const TextCodec gbk(CodePage::Gbk);
    const QString text = QStringLiteral("频道A1 中继");
    const auto encoded = gbk.encode(text);
    ASSERT_TRUE(encoded.ok());
    // Two bytes per Chinese character, one per ASCII character.
    EXPECT_EQ(encoded.bytes, QByteArray("\xC6\xB5\xB5\xC0" "A1 \xD6\xD0\xBC\xCC"));
    EXPECT_EQ(gbk.decode(encoded.bytes), text);
}

TEST(TextCodec, Cp1252BytesAndBack) {
    const TextCodec cp(CodePage::Cp1252);
    EXPECT_EQ(cp.decode(QByteArray("\x80\xE9" "A")), QStringLiteral("€éA"));
    const auto encoded = cp.encode(QStringLiteral("€éA"));
    ASSERT_TRUE(encoded.ok());
    EXPECT_EQ(encoded.bytes, QByteArray("\x80\xE9" "A"));
    // One of the five unassigned bytes keeps its value.
    EXPECT_EQ(cp.decode(QByteArray("\x81")), QString(QChar(0x81)));
}

// encode leaves out each character it cannot encode, keeps the rest, and reports the first one's
// index in UTF-16 units. In "A€😀B" the euro sign gives the one byte shown, and the emoji at index
// 2 is dropped whole, both of its units.
TEST(TextCodec, UnencodableCharacterIsReportedAndLeftOut) {
    struct Case { CodePage page; QString text; qsizetype first; QByteArray bytes; };
    const Case cases[] = {
        {CodePage::Cp1252, QStringLiteral("AB中C"), 2, "ABC"},
        {CodePage::Gbk, QStringLiteral("A€\U0001F600B"), 2, "A\x80" "B"},
        {CodePage::Gbk, QStringLiteral("한"), 0, ""},
    };
    for (const Case& c : cases) {
        const auto encoded = TextCodec(c.page).encode(c.text);
        EXPECT_FALSE(encoded.ok()) << c.text.toStdString();
        EXPECT_EQ(encoded.firstUnencodable, c.first) << c.text.toStdString();
        EXPECT_EQ(encoded.bytes, c.bytes) << c.text.toStdString();
    }
}

// A byte that starts no valid sequence becomes U+FFFD, and the bytes around it decode as usual.
TEST(TextCodec, DamagedGbkShowsReplacementCharacter) {
    const QString text = TextCodec(CodePage::Gbk).decode(QByteArray("A\xFF" "B"));
    EXPECT_EQ(text, QStringLiteral("A\uFFFDB"));
}
