// Keeps the shipped language files honest: both hold the same keys in every section,
// every text is there in both languages, and every key the program's code names exists.
//
// Keys are found in the sources under src/ by these forms:
//   Lang(<anything>, 1234)                          section OTHER
//   lang(1234), lang_(1234)                          section OTHER (a look-up function
//                                                    from LangLookupOf held by the caller)
//   constexpr int kSomethingKey = 1234;              section OTHER (named keys)
//   setProperty("tag" | "toolTipTag" | kTagProperty | kToolTipTagProperty, 1234 or "1234")
//   addMenu / addAction / setToolTip with the text "1234" (keys given as design captions)
//   SetTabKeys(<tabs>, <index>, 1234[, 1235])
//   LangSection(<anything>, "MSG", "900C")          (QStringLiteral around either text too)
//   a comment "language keys OTHER: 1702-1719, 1742" for keys computed at run time
// Other comments are not read, so examples in them name no keys.
#include "support/qt_printers.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// These are the only section names accepted; any other header is recorded as a problem.
const QStringList kSections = {"OTHER", "MSG", "OPTION"};

struct LanguageFile {
    // Problems are collected rather than failing at once, so one run reports every fault in a
    // file.
    std::map<QString, std::map<QString, QString>> sections;  // section → key → text
    QStringList problems;
};

LanguageFile readLanguageFile(const QString& path) {
    LanguageFile file;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        file.problems << "cannot be read";
        return file;
    }
    QByteArray bytes = f.readAll();
    // The UTF-8 byte-order mark is removed before decoding, so it never becomes part of the first
    // header.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    // Invalid UTF-8 decodes to replacement characters that re-encode differently, so a round trip
    // that changes the bytes flags the file.
    if (text.toUtf8() != bytes)
        file.problems << "is not UTF-8";
    QString section;
    for (QString line : text.split('\n')) {
        // trimmed also strips the '\r' of CRLF lines, so both line endings parse alike.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (!kSections.contains(section))
                file.problems << "has an unknown section [" + section + "]";
            // operator[] creates the section even if it holds no keys, so an empty but present
            // section passes the "lacks" check.
            file.sections[section];
            continue;
        }
        const qsizetype eq = line.indexOf('=');
        // eq is −1 without '=' and 0 when the key is empty, and both are stray. Key lines before
        // any header have no section and are stray too.
        if (eq <= 0 || section.isEmpty()) {
            file.problems << "has a stray line: " + line;
            continue;
        }
        const QString key = line.left(eq).trimmed();
        if (file.sections[section].count(key))
            file.problems << "holds " + section + " key " + key + " twice";
        // After a duplicate is reported, the later text replaces the earlier.
        file.sections[section][key] = line.mid(eq + 1).trimmed();
    }
    return file;
}

using KeySet = std::set<std::pair<QString, QString>>;  // (section, key)

QString withoutComments(const QString& source) {
    static const QRegularExpression comments(
        QStringLiteral(R"re(//[^\n]*|/\*.*?\*/|("(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'))re"),
        QRegularExpression::DotMatchesEverythingOption);
    QString code;
    qsizetype from = 0;
    for (auto it = comments.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        code += source.mid(from, m.capturedStart() - from);
        // For a comment, group 1 is empty, so only the text before it is kept.
        code += m.captured(1);  // string and character literals stay, comments go
        from = m.capturedEnd();
    }
    return code + source.mid(from);
}

// Every language key named in one source text, by the forms listed at the top.
KeySet KeysNamedIn(const QString& text) {
    KeySet keys;
    const QString source = withoutComments(text);
    // Every non-empty capture from group onward is added, so a pattern with an optional second key
    // contributes both keys.
    const auto collect = [&](const char* pattern, const QString& section, int group = 1) {
        const QRegularExpression re(QString::fromLatin1(pattern));
        for (auto it = re.globalMatch(source); it.hasNext();) {
            const auto m = it.next();
            for (int g = group; g <= m.lastCapturedIndex(); ++g)
                if (!m.captured(g).isEmpty())
                    keys.insert({section, m.captured(g)});
        }
    };
    const QString other = QStringLiteral("OTHER");
    // The first argument may hold one level of parentheses, as in LangOf(a, b), but no ';', so a
    // match cannot run into the next statement. A key that is a variable or a parameter
    // declaration does not match.
    collect(R"(\bLang\s*\((?:[^();]|\([^();]*\))*?,\s*(\d+)\s*\))", other);
    collect(R"(\blang_?\s*\(\s*(\d+)\s*\))", other);
    collect(R"(\bconstexpr\s+int\s+k\w*Key\s*=\s*(\d+)\s*;)", other);
    collect(
        R"re(\bsetProperty\s*\(\s*(?:"tag"|"toolTipTag"|kTagProperty|kToolTipTagProperty)\s*,\s*(?:QStringLiteral\()?"?(\d+)"?)re",
        other);
    // At most one leading argument without quotes, parentheses or ';' may precede the quoted
    // digits.
    collect(
        R"re(\b(?:addMenu|addAction|setToolTip)\s*\((?:[^;"()]*,\s*)?(?:QStringLiteral\()?"(\d+)")re",
        other);
    collect(R"(\bSetTabKeys\s*\([^,;]+,[^,;]+,\s*(\d+)(?:\s*,\s*(\d+))?)", other);

    const QRegularExpression section(QStringLiteral(
        R"re(\bLangSection\s*\([^;]*?,\s*(?:QStringLiteral\()?"(OTHER|MSG|OPTION)"\)?\s*,\s*(?:QStringLiteral\()?"(\w+)")re"));
    for (auto it = section.globalMatch(source); it.hasNext();) {
        const auto m = it.next();
        keys.insert({m.captured(1), m.captured(2)});
    }
    const QRegularExpression listed(
        QStringLiteral(R"(language keys (OTHER|MSG|OPTION):([0-9 ,\-]+))"));
    // The raw text is searched, not source, because these listings live in comments that
    // withoutComments removed.
    for (auto it = listed.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        for (const QString& range : m.captured(2).split(',', Qt::SkipEmptyParts)) {
            // A single number yields one piece, so first equals last. A reversed range adds
            // nothing, and the 1000-key bound stops a mistyped range from flooding the set.
            const QStringList ends = range.trimmed().split('-');
            const int first = ends.first().toInt();
            const int last = ends.last().toInt();
            for (int k = first; k <= last && k - first < 1000; ++k)
                keys.insert({m.captured(1), QString::number(k)});
        }
    }
    return keys;
}

KeySet KeysNamedInSources() {
    KeySet keys;
    // Unreadable files are skipped and add no keys.
    QDirIterator it(QStringLiteral(ZT_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            keys.merge(KeysNamedIn(QString::fromUtf8(f.readAll())));
    }
    return keys;
}

QString languageFile(const char* name) {
    return QStringLiteral(ZT_SOURCE_DIR "/data/language/") + QLatin1String(name);
}

}  // namespace

TEST(LanguageFiles, ScannerRecognisesEveryFormOfKey) {
    // Decoys sit beside the real forms: commented-out keys, a "//" inside a string, a quote
    // character literal, setText("0") and the declaration of Lang. None of them may appear in
    // expected.
    const QString source = QStringLiteral(R"(
        caption = Lang(app.Language, 1301);
        hex = Lang(app.Language, key) + QString::number(value, 16);
        text = Lang(language,
                    2001) + Lang(LangOf(a, b), 7);
        constexpr int kOkKey = 101;
        Label1->setProperty("tag", 1302);
        Check1->setProperty(kTagProperty, "1303");
        button->setProperty("toolTipTag", QStringLiteral("1304"));
        QMenu* file = menuBar()->addMenu(QStringLiteral("1005"));
        file->addAction("1006");
        read->setToolTip("1050");
        SetTabKeys(SSTab1->tabBar(), 0, 1200, 1201);
        SetTabKeys(tabs, i, 1202);
        LangSection(app.Language, QStringLiteral("MSG"), QStringLiteral("900C"));
        LangSection(language, "OPTION", "60051");
        // language keys OTHER: 1702-1704, 1742
        prompts.messageBox(lang_ ? lang_(2002) : QString(), title);
        // Label2->setProperty("tag", 9999);  /* addAction("9998") */
        QString s = "// not a comment"; QChar q = '"'; addAction("1007");
        Text1->setText("0");
        QString Lang(const UiLanguage& language, int key);
    )");
    const KeySet expected = {
        {"OTHER", "1301"}, {"OTHER", "2001"}, {"OTHER", "7"},      {"OTHER", "101"},
        {"OTHER", "1302"}, {"OTHER", "1303"}, {"OTHER", "1304"},   {"OTHER", "1005"},
        {"OTHER", "1006"}, {"OTHER", "1050"}, {"OTHER", "1200"},   {"OTHER", "1201"},
        {"OTHER", "1202"}, {"MSG", "900C"},   {"OPTION", "60051"}, {"OTHER", "1702"},
        {"OTHER", "1703"}, {"OTHER", "1704"}, {"OTHER", "1742"},   {"OTHER", "2002"},
        {"OTHER", "1007"},
    };
    EXPECT_EQ(KeysNamedIn(source), expected);
}

TEST(LanguageFiles, BothFilesHoldTheSameKeysWithRealTexts) {
    const LanguageFile english = readLanguageFile(languageFile("english.ini"));
    const LanguageFile chinese = readLanguageFile(languageFile("chinese.ini"));
    EXPECT_TRUE(english.problems.isEmpty())
        << "english.ini " << english.problems.join("; ").toStdString();
    EXPECT_TRUE(chinese.problems.isEmpty())
        << "chinese.ini " << chinese.problems.join("; ").toStdString();

    for (const QString& section : kSections) {
        EXPECT_TRUE(english.sections.count(section))
            << "english.ini lacks [" << section.toStdString() << "]";
        EXPECT_TRUE(chinese.sections.count(section))
            << "chinese.ini lacks [" << section.toStdString() << "]";
        // A missing section compares as empty, so every key of the other file is still reported as
        // lacking.
        const auto en = english.sections.count(section) ? english.sections.at(section)
                                                        : std::map<QString, QString>{};
        const auto zh = chinese.sections.count(section) ? chinese.sections.at(section)
                                                        : std::map<QString, QString>{};
        for (const auto& [key, text] : en) {
            EXPECT_TRUE(zh.count(key))
                << "chinese.ini lacks " << section.toStdString() << " key " << key.toStdString();
            EXPECT_FALSE(text.isEmpty()) << "english.ini has no text for " << key.toStdString();
        }
        for (const auto& [key, text] : zh) {
            EXPECT_TRUE(en.count(key))
                << "english.ini lacks " << section.toStdString() << " key " << key.toStdString();
            EXPECT_FALSE(text.isEmpty()) << "chinese.ini has no text for " << key.toStdString();
        }
    }
    if (english.sections.count("OTHER")) {
        // The pattern refuses "0", leading zeros and letters, and it applies to OTHER only, since
        // MSG keys may hold letters.
        const QRegularExpression decimal(QStringLiteral("^[1-9][0-9]*$"));
        for (const auto& [key, text] : english.sections.at("OTHER"))
            EXPECT_TRUE(decimal.match(key).hasMatch())
                << "OTHER key " << key.toStdString() << " is not a plain number";
    }
}

TEST(LanguageFiles, EveryKeyTheCodeNamesExistsInBothFiles) {
    const KeySet used = KeysNamedInSources();
    // An empty set, e.g. from a wrong ZT_SOURCE_DIR, would make the loop below pass without
    // checking anything.
    ASSERT_FALSE(used.empty()) << "no keys found under " ZT_SOURCE_DIR "/src";
    for (const char* name : {"english.ini", "chinese.ini"}) {
        const LanguageFile file = readLanguageFile(languageFile(name));
        for (const auto& [section, key] : used) {
            const bool present =
                file.sections.count(section) && file.sections.at(section).count(key);
            EXPECT_TRUE(present) << name << " lacks " << section.toStdString() << " key "
                                 << key.toStdString();
        }
    }
}
