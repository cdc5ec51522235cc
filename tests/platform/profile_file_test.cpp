/*
 * Checks the profile reader and writer on small files in a temporary directory: lookups by section
 * and key, whole-section reads that must agree with single lookups, writes that must leave every
 * other line and byte alone, and the byte-level parser behind every read. Each test writes its own
 * file, so nothing passes between tests.
 */
#include "platform/profile_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Writes the bytes unchanged, so CRLF breaks, a byte-order mark and non-UTF-8 bytes reach the code
// under test exactly as given.
QString writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& content) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace

TEST(ProfileFile, ReadRules) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "a.ini",
                                   "; comment\r\n[Language]\r\n  comPort =  3  \r\n"
                                   "Name=\"quoted value\"\r\nEmpty=\r\n900C=Code text\r\n"
                                   "[Other]\r\ncomPort=9\r\n");
    // Sections and keys match case-insensitively, spaces around key and value are trimmed,
    // surrounding double quotes are removed, and an empty value stays empty instead of taking the
    // default; only a missing key or section gives the default.
    struct Case { const char* section; const char* key; const char* expected; };
    const Case cases[] = {
        {"language", "COMPORT", "3"},       {"Language", "name", "quoted value"},
        {"LANGUAGE", "Empty", ""},          {"language", "900c", "Code text"},
        {"Other", "comPort", "9"},          {"language", "missing", "<default>"},
        {"nosection", "comPort", "<default>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetProfileString(path, QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                                   QStringLiteral("<default>"))
                      .toStdString(),
                  c.expected)
            << c.section << "/" << c.key;
    EXPECT_EQ(GetProfileString(dir.filePath("none.ini"), "a", "b", "dflt"), QStringLiteral("dflt"));
}

TEST(ProfileFile, SectionReadAgreesWithSingleKeys) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "s.ini",
                                   "[OTHER]\r\n101 = OK \r\n102=\"Cancel\"\r\nKey=first\r\n"
                                   "KEY=second\r\n; 103=comment\r\n[msg]\r\n900C=x\r\n"
                                   "[other]\r\n104=again\r\n101=later\r\n");
    // [OTHER] and [other] merge into one section, and the first line of a repeated key wins:
    // Key=first over KEY=second, 101=OK over 101=later. That leaves 101, 102, key and 104, hence
    // the size of 4.
    const QHash<QString, QString> section = GetProfileSection(path, "other");
    EXPECT_EQ(section.size(), 4);
    for (const char* key : {"101", "102", "Key", "104", "103", "900C"}) {
        const QString k = QString::fromLatin1(key);
        EXPECT_EQ(section.value(k.toCaseFolded(), "<none>"), GetProfileString(path, "OTHER", k, "<none>"))
            << key;
    }
    EXPECT_TRUE(GetProfileSection(dir.filePath("none.ini"), "OTHER").isEmpty());
    EXPECT_TRUE(GetProfileSection(path, "OPTION").isEmpty());
}

TEST(ProfileFile, WriteKeepsEverythingElse) {
    QTemporaryDir dir;
    const QString path = writeFile(dir, "m.ini",
                                   "; keep me\r\n[language]\r\nIsFirstRun=1\r\nUnknown=x\r\n"
                                   "comPort=1\r\n\r\n[other]\r\nk=v\r\n");
    // An existing key is rewritten in place, spelled as passed (COMPORT). A new key goes after the
    // section's last entry, before its blank line. A new section is appended at the end. Comments
    // and unknown keys keep their lines.
    ASSERT_TRUE(WriteProfileString(path, "Language", "COMPORT", "5"));
    ASSERT_TRUE(WriteProfileString(path, "language", "StopBit", "2"));
    ASSERT_TRUE(WriteProfileString(path, "new", "a", "b"));
    EXPECT_EQ(readFile(path),
              QByteArray("; keep me\r\n[language]\r\nIsFirstRun=1\r\nUnknown=x\r\nCOMPORT=5\r\n"
                         "StopBit=2\r\n\r\n[other]\r\nk=v\r\n[new]\r\na=b\r\n"));
}

TEST(ProfileFile, WriteCreatesFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("fresh.ini");
    ASSERT_TRUE(WriteProfileString(path, "language", "comPort", "2"));
    EXPECT_EQ(GetProfileString(path, "language", "comPort"), QStringLiteral("2"));
    // Writing into a directory that does not exist reports false.
    EXPECT_FALSE(WriteProfileString(dir.filePath("no/such/dir/x.ini"), "s", "k", "v"));
}

// Lines the write does not change keep their bytes, even where they are not UTF-8
// (a file saved in a code page by another editor), and so does a byte-order mark.
TEST(ProfileFile, WriteKeepsBytesOfOtherLines) {
    QTemporaryDir dir;
    const QByteArray gbkLine = "Name=\xb9\xfa\xd3\xef";
    const QString path = writeFile(dir, "a.ini", "\xEF\xBB\xBF[A]\r\n" + gbkLine + "\r\nB=1\r\n");
    // "a" finds [A] even behind the byte-order mark; B's line is replaced in place and C follows
    // it as the section's last entry.
    ASSERT_TRUE(WriteProfileString(path, "a", "B", "2"));
    ASSERT_TRUE(WriteProfileString(path, "a", "C", "3"));
    EXPECT_EQ(readFile(path), "\xEF\xBB\xBF[A]\r\n" + gbkLine + "\r\nB=2\r\nC=3\r\n");
}

// The parser every read goes through, on the bytes of a file: a byte-order mark and LF
// line breaks are accepted, entries before the first section belong to none, and
// sections of the same name make one whose first entry of a key counts.
TEST(ProfileFile, ParseGivesEverySectionByFoldedNames) {
    const ProfileSections sections = ParseProfile(
        "\xEF\xBB\xBFloose=1\n[Other]\n101 = OK \n102=\"\"\n[MSG]\n900C=Code\n"
        "[OTHER]\n101=later\n103=\"x\"\n");
    const ProfileSections expected{
        {"other", {{"101", "OK"}, {"102", ""}, {"103", "x"}}},
        {"msg", {{"900c", "Code"}}},
    };
    EXPECT_EQ(sections, expected);
    // Section and key are both folded, so "Msg"/"900C" find msg/900c; "loose" lies before every
    // section and belongs to none of them.
    EXPECT_EQ(ProfileValue(sections, "Msg", "900C"), "Code");
    EXPECT_EQ(ProfileValue(sections, "MSG", "loose", "<none>"), "<none>");
    EXPECT_TRUE(ParseProfile(QByteArray()).empty());
}
