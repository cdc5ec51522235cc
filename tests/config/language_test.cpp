// Language look-up, the language put onto a window, button captions and the built-in
// bilingual messages.
#include "config/form_language.h"
#include "config/message_tables.h"
#include "config/ui_language.h"
#include "support/qt_printers.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSaveFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <thread>

using namespace config;

namespace {

// A program folder with its two language files.
class LanguageFolder {
public:
    LanguageFolder() {
        QDir(dir_.path()).mkpath(QStringLiteral("language"));
        language.ProgramDir = dir_.path();
    }
    QString path(const char* file) const {
        return dir_.filePath(QStringLiteral("language/") + QLatin1String(file));
    }
    // Rewrites the file in place, as an editor that truncates it does.
    void write(const char* file, const QString& content) { writeBytes(file, content.toUtf8()); }
    void writeBytes(const char* file, const QByteArray& content) {
        QFile f(path(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Rewrites the file and puts its times back to the nanosecond, as copying tools can.
    void writeKeepingTime(const char* file, const QString& content) {
        const QByteArray name = QFile::encodeName(path(file));
        struct stat before {};
        ASSERT_EQ(::stat(name.constData(), &before), 0);
        write(file, content);
        const timespec times[2] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
    }
    void writeBoth() {
        write("english.ini", QStringLiteral(
            "[OTHER]\n20=Test Sans\n21=11\n101=OK\n102=Cancel\n"
            "1005=&File\n1006=&Open\n1007=E&xit\n1050=Read from radio\n1060=Receive frequency\n"
            "1200=Channels\n1201=All channels\n1202=Options\n1203=Radio options\n"
            "1300=Channel editor\n1301=Name\n1302=Apply\n1303=Signalling\n"
            "[MSG]\n900C=Own ID needs 5 digits.\n"));
        write("chinese.ini", QStringLiteral(
            "[OTHER]\n20=Test CJK\n21=10\n101=确定\n102=取消\n"
            "1005=文件(&F)\n1006=打开(&O)\n1007=退出(&X)\n1050=从对讲机读取\n1060=接收频率\n"
            "1200=信道\n1201=全部信道\n1202=选项\n1203=对讲机选项\n"
            "1300=信道编辑\n1301=名称\n1302=应用\n1303=信令\n"
            "[MSG]\n900C=本机ID需要5位数字。\n"));
    }
    UiLanguage language;

private:
    QTemporaryDir dir_;
};

}  // namespace

TEST(Lang, TextsByKey) {
    LanguageFolder folder;
    const QString longText(600, QLatin1Char('x'));
    folder.write("english.ini",
                 QStringLiteral("[other]\n101=OK\n102=\n103=\"  Quoted  \"\n104=") + longText +
                     QStringLiteral("\n[MSG]\n900C=Five digits.\n"));
    SetLanguage(folder.language, kLangEnglish);
    struct Case { int key; QString text; };
    const Case cases[] = {
        {101, "OK"}, {102, ""}, {103, "  Quoted  "}, {104, longText}, {999, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lang(folder.language, c.key), c.text) << c.key;
    EXPECT_EQ(LangSection(folder.language, "MSG", "900C"), "Five digits.");
    EXPECT_EQ(LangSection(folder.language, "MSG", "900c"), "Five digits.");
    EXPECT_EQ(Lang(folder.language, 900), "") << "a key of MSG is not one of OTHER";
}

TEST(Lang, MissingFileGivesEmptyTexts) {
    LanguageFolder folder;
    SetLanguage(folder.language, kLangChinese);
    EXPECT_EQ(Lang(folder.language, 101), "");
    EXPECT_EQ(LangSection(folder.language, "MSG", "900C"), "");
    // The texts come as soon as the file appears.
    folder.writeBoth();
    EXPECT_EQ(Lang(folder.language, 101), "确定");
    EXPECT_EQ(LangSection(folder.language, "MSG", "900C"), "本机ID需要5位数字。");
}

TEST(Lang, LanguageIndexChoosesTheFile) {
    LanguageFolder folder;
    folder.writeBoth();
    SetLanguage(folder.language, kLangChinese);
    EXPECT_EQ(folder.language.LangFilePath, "/language/chinese.ini");
    EXPECT_EQ(Lang(folder.language, 101), "确定");
    SetLanguage(folder.language, 7);
    EXPECT_EQ(folder.language.LangIndex, kLangEnglish);
    EXPECT_EQ(Lang(folder.language, 101), "OK");
}

// The texts are kept between look-ups, but every look-up sees the file as it is now.
// Rewrites follow one another within microseconds, far inside the grain of file times.
TEST(Lang, EveryWayOfChangingTheFileIsSeenByTheNextLookUp) {
    LanguageFolder folder;
    SetLanguage(folder.language, kLangEnglish);
    const QString path = folder.path("english.ini");
    folder.write("english.ini", "[OTHER]\n101=OK\n");
    ASSERT_EQ(Lang(folder.language, 101), "OK");

    struct Change {
        const char* what;
        std::function<void()> change;
        QString text;
    };
    const Change changes[] = {
        {"same length", [&] { folder.write("english.ini", "[OTHER]\n101=NO\n"); }, "NO"},
        {"longer", [&] { folder.write("english.ini", "[OTHER]\n101=Accept\n"); }, "Accept"},
        {"shorter", [&] { folder.write("english.ini", "[OTHER]\n101=Y\n"); }, "Y"},
        {"same length, modification time put back",
         [&] { folder.writeKeepingTime("english.ini", "[OTHER]\n101=Z\n"); }, "Z"},
        {"replaced by another file",
         [&] {
             QSaveFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[OTHER]\n101=Saved\n");
             ASSERT_TRUE(f.commit());
         },
         "Saved"},
        {"removed", [&] { ASSERT_TRUE(QFile::remove(path)); }, ""},
        {"back again", [&] { folder.write("english.ini", "[OTHER]\n101=Back\n"); }, "Back"},
    };
    for (const Change& c : changes) {
        c.change();
        EXPECT_EQ(Lang(folder.language, 101), c.text) << c.what;
        EXPECT_EQ(Lang(folder.language, 101), c.text) << c.what << ", looked up twice";
    }
}

// A file older than the grain of file times (two seconds) is trusted on its status alone;
// a rewrite of the same length must still change that status, even with the old
// modification time put back.
TEST(Lang, RewriteOfAnOldFileIsSeen) {
    LanguageFolder folder;
    folder.write("english.ini", "[OTHER]\n101=OK\n");
    folder.write("chinese.ini", "[OTHER]\n101=OK\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    for (const int16_t index : {kLangEnglish, kLangChinese}) {
        SetLanguage(folder.language, index);
        ASSERT_EQ(Lang(folder.language, 101), "OK");
    }
    SetLanguage(folder.language, kLangEnglish);
    folder.write("english.ini", "[OTHER]\n101=NO\n");
    EXPECT_EQ(Lang(folder.language, 101), "NO");
    SetLanguage(folder.language, kLangChinese);
    folder.writeKeepingTime("chinese.ini", "[OTHER]\n101=NO\n");
    EXPECT_EQ(Lang(folder.language, 101), "NO") << "modification time put back";
}

TEST(Lang, SwitchingLanguageSwitchesFilesAndCopiesKeepTheirs) {
    LanguageFolder folder;
    folder.writeBoth();
    SetLanguage(folder.language, kLangEnglish);
    const UiLanguage english = folder.language;  // as a window that keeps a copy
    struct Run { int16_t index; QString ok, message; };
    const Run runs[] = {
        {kLangChinese, "确定", "本机ID需要5位数字。"},
        {kLangEnglish, "OK", "Own ID needs 5 digits."},
        {kLangChinese, "确定", "本机ID需要5位数字。"},
    };
    for (const Run& r : runs) {
        SetLanguage(folder.language, r.index);
        EXPECT_EQ(Lang(folder.language, 101), r.ok) << r.index;
        EXPECT_EQ(LangSection(folder.language, "MSG", "900C"), r.message) << r.index;
        EXPECT_EQ(Lang(english, 101), "OK") << "the copy keeps its language";
    }
    // Another program folder, as the fresh state of another test: its own files.
    LanguageFolder other;
    other.write("chinese.ini", "[OTHER]\n101=好\n");
    SetLanguage(other.language, kLangChinese);
    EXPECT_EQ(Lang(other.language, 101), "好");
    EXPECT_EQ(Lang(folder.language, 101), "确定");
}

// The language files follow the rules of every profile file, kept texts or not.
TEST(Lang, ProfileFileRules) {
    LanguageFolder folder;
    SetLanguage(folder.language, kLangEnglish);
    const QByteArray longText(10000, 'y');
    struct Case {
        const char* what;
        QByteArray file;
        const char* section;
        const char* key;
        QString text;
    };
    const Case cases[] = {
        {"names without regard to case", "[oThEr]\r\nAbC=x\r\n", "OTHER", "abc", "x"},
        {"trimmed names and value", "  [ OTHER ]  \r\n  101  =  a b  \r\n", "OTHER", "101", "a b"},
        {"one pair of quotes removed", "[OTHER]\r\n101=\"\"two\"\"\r\n", "OTHER", "101", "\"two\""},
        {"a lone quote stays", "[OTHER]\r\n101=\"open\r\n", "OTHER", "101", "\"open"},
        {"missing key", "[OTHER]\r\n101=x\r\n", "OTHER", "102", ""},
        {"missing section", "[OTHER]\r\n101=x\r\n", "OPTION", "101", ""},
        {"empty value", "[OTHER]\r\n101=\r\n", "OTHER", "101", ""},
        {"value of any length", "[OTHER]\r\n101=" + longText + "\r\n", "OTHER", "101",
         QString::fromLatin1(longText)},
        {"everything after the first =", "[OTHER]\r\n101=a=b\r\n", "OTHER", "101", "a=b"},
        {"first of repeated keys", "[OTHER]\r\n101=first\r\n101=second\r\n", "OTHER", "101",
         "first"},
        {"sections of one name make one", "[OTHER]\r\n[MSG]\r\n[other]\r\n101=x\r\n", "OTHER",
         "101", "x"},
        {"comment line", "[OTHER]\r\n;101=x\r\n", "OTHER", ";101", ""},
        {"entries before any section", "101=x\r\n[OTHER]\r\n", "OTHER", "101", ""},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF[OTHER]\r\n101=\xE7\xA1\xAE\xE5\xAE\x9A\r\n",
         "OTHER", "101", "确定"},
        {"LF line breaks, no final one", "[OTHER]\n101=x\n102=y", "OTHER", "102", "y"},
    };
    for (const Case& c : cases) {
        folder.writeBytes("english.ini", c.file);
        EXPECT_EQ(LangSection(folder.language, QLatin1String(c.section), QLatin1String(c.key)), c.text)
            << c.what;
    }
}

namespace {

// A small window with one control of each kind the program's windows use.
struct TestWindow {
    QMainWindow window;
    QLabel* name = new QLabel("design", &window);
    QLabel* zeroTag = new QLabel("keep 0", &window);
    QLabel* emptyTag = new QLabel("keep empty", &window);
    QLabel* wordTag = new QLabel("keep word", &window);
    QPushButton* apply = new QPushButton("design", &window);
    QCheckBox* zeroCheck = new QCheckBox("keep check", &window);
    QGroupBox* frame = new QGroupBox("design", &window);
    QWidget* tipped = new QWidget(&window);
    QTabWidget* tabs = new QTabWidget(&window);
    QMenu* fileMenu = nullptr;
    QAction* open = nullptr;
    QAction* exit = nullptr;
    QAction* read = nullptr;

    TestWindow() {
        window.setProperty(kTagProperty, 1300);
        name->setProperty(kTagProperty, "1301");
        zeroTag->setProperty(kTagProperty, "0");
        emptyTag->setProperty(kTagProperty, "");
        wordTag->setProperty(kTagProperty, "Name");
        apply->setProperty(kTagProperty, "1302 apply");
        zeroCheck->setProperty(kTagProperty, 0);
        frame->setProperty(kTagProperty, 1303);
        tipped->setToolTip("1060");
        name->setToolTip("145.125 MHz");
        fileMenu = window.menuBar()->addMenu("1005");
        open = fileMenu->addAction("1006");
        exit = fileMenu->addAction("design");
        exit->setProperty(kTagProperty, 1007);
        read = window.addToolBar("tools")->addAction("R");
        read->setToolTip("1050");
        tabs->addTab(new QWidget, "design");
        tabs->addTab(new QWidget, "design");
        SetTabKeys(tabs->tabBar(), 0, 1200, 1201);
        tabs->tabBar()->setTabData(1, 1202);
        tabs->setTabToolTip(1, "1203");
    }
};

}  // namespace

TEST(ApplyFormLanguage, CaptionsMenusTabsAndTipsFollowEveryLanguage) {
    LanguageFolder folder;
    folder.writeBoth();
    TestWindow w;
    struct Expected {
        QString title, name, apply, frame, file, open, exit, read, tip;
        QString tab0, tab0Tip, tab1, tab1Tip;
    };
    const std::pair<int16_t, Expected> runs[] = {
        {kLangEnglish, {"Channel editor", "Name", "Apply", "Signalling", "&File", "&Open", "E&xit",
                        "Read from radio", "Receive frequency", "Channels", "All channels",
                        "Options", "Radio options"}},
        {kLangChinese, {"信道编辑", "名称", "应用", "信令", "文件(&F)", "打开(&O)", "退出(&X)",
                        "从对讲机读取", "接收频率", "信道", "全部信道", "选项", "对讲机选项"}},
        {kLangEnglish, {"Channel editor", "Name", "Apply", "Signalling", "&File", "&Open", "E&xit",
                        "Read from radio", "Receive frequency", "Channels", "All channels",
                        "Options", "Radio options"}},
    };
    for (const auto& [index, e] : runs) {
        SetLanguage(folder.language, index);
        ApplyFormLanguage(&w.window, folder.language);
        const std::string run = "language " + std::to_string(index);
        EXPECT_EQ(w.window.windowTitle(), e.title) << run;
        EXPECT_EQ(w.name->text(), e.name) << run;
        EXPECT_EQ(w.apply->text(), e.apply) << run;
        EXPECT_EQ(w.frame->title(), e.frame) << run;
        EXPECT_EQ(w.fileMenu->title(), e.file) << run;
        EXPECT_EQ(w.open->text(), e.open) << run;
        EXPECT_EQ(w.exit->text(), e.exit) << run;
        EXPECT_EQ(w.read->toolTip(), e.read) << run;
        EXPECT_EQ(w.tipped->toolTip(), e.tip) << run;
        EXPECT_EQ(w.tabs->tabText(0), e.tab0) << run;
        EXPECT_EQ(w.tabs->tabToolTip(0), e.tab0Tip) << run;
        EXPECT_EQ(w.tabs->tabText(1), e.tab1) << run;
        EXPECT_EQ(w.tabs->tabToolTip(1), e.tab1Tip) << run;
        // Controls without a usable key keep their captions.
        EXPECT_EQ(w.zeroTag->text(), "keep 0") << run;
        EXPECT_EQ(w.emptyTag->text(), "keep empty") << run;
        EXPECT_EQ(w.wordTag->text(), "keep word") << run;
        EXPECT_EQ(w.zeroCheck->text(), "keep check") << run;
        EXPECT_EQ(w.read->text(), "R") << run;
        EXPECT_EQ(w.name->toolTip(), "145.125 MHz") << run << ": a label's tool tip is no key";
    }
    EXPECT_EQ(w.open->property(kTagProperty).toInt(), 1006) << "the designed key moved to the tag";
    EXPECT_EQ(w.fileMenu->menuAction()->property(kTagProperty).toInt(), 1005);
}

TEST(ApplyFormLanguage, LanguageFontOnEveryControl) {
    LanguageFolder folder;
    folder.writeBoth();
    TestWindow w;
    QFont bold = w.frame->font();
    bold.setBold(true);
    w.frame->setFont(bold);
    SetLanguage(folder.language, kLangChinese);
    ApplyFormLanguage(&w.window, folder.language);
    for (QWidget* widget : {static_cast<QWidget*>(&w.window), static_cast<QWidget*>(w.name),
                            static_cast<QWidget*>(w.frame), static_cast<QWidget*>(w.fileMenu)}) {
        EXPECT_EQ(widget->font().family(), "Test CJK") << widget->metaObject()->className();
        EXPECT_EQ(widget->font().pointSize(), 10) << widget->metaObject()->className();
    }
    EXPECT_TRUE(w.frame->font().bold()) << "only family and size change";
}

TEST(ApplyFormLanguage, MissingLanguageFileLeavesTheWindowAlone) {
    LanguageFolder folder;
    TestWindow w;
    const QFont font = w.window.font();
    ApplyFormLanguage(&w.window, folder.language);
    EXPECT_EQ(w.window.font(), font);
    // Keys give the empty text; designed captions without keys stay.
    EXPECT_EQ(w.name->text(), "");
    EXPECT_EQ(w.zeroTag->text(), "keep 0");
}

TEST(ApplyFormLanguage, DialogsTheWindowOpenedAreNotItsControls) {
    LanguageFolder folder;
    folder.writeBoth();
    TestWindow w;
    auto* dialog = new QDialog(&w.window);
    auto* label = new QLabel("dialog label", dialog);
    label->setProperty(kTagProperty, 1301);
    auto* ok = new QPushButton("dialog OK", dialog);
    ok->setObjectName("CommandOK");
    const QFont dialogFont = label->font();

    ApplyFormLanguage(&w.window, folder.language);
    SetOkCancelCaptions(&w.window, folder.language);
    EXPECT_EQ(label->text(), "dialog label");
    EXPECT_EQ(label->font(), dialogFont);
    EXPECT_EQ(ok->text(), "dialog OK");
    EXPECT_EQ(w.name->text(), "Name");
}

TEST(ButtonCaptions, OkCancelFromTheFileCloseAndHelpBuiltIn) {
    LanguageFolder folder;
    folder.writeBoth();
    QWidget dialog;
    auto* ok = new QPushButton(&dialog);
    auto* cancel = new QPushButton(&dialog);
    auto* close = new QPushButton(&dialog);
    auto* help = new QPushButton(&dialog);
    ok->setObjectName("CommandOK");
    cancel->setObjectName("CommandCancel");
    close->setObjectName("CommandClose");
    help->setObjectName("CommandHelp");

    SetLanguage(folder.language, kLangChinese);
    SetOkCancelCaptions(&dialog, folder.language);
    SetCloseHelpCaptions(&dialog, folder.language);
    EXPECT_EQ(ok->text(), "确定");
    EXPECT_EQ(cancel->text(), "取消");
    EXPECT_EQ(close->text(), "关闭(&C)");
    EXPECT_EQ(help->text(), "帮助(&H)");

    SetLanguage(folder.language, kLangEnglish);
    SetCloseCaption(&dialog, folder.language);
    SetHelpCaption(&dialog, folder.language);
    EXPECT_EQ(close->text(), "&Close");
    EXPECT_EQ(help->text(), "&Help");

    QWidget bare;  // a window without such buttons is left as it is
    SetOkCancelCaptions(&bare, folder.language);
    SetCloseHelpCaptions(&bare, folder.language);
}

TEST(MessageTables, ExactTextsInBothLanguages) {
    struct Case {
        const char* name;
        BilingualText table;
        const char16_t* english;
        const char16_t* chinese;
    };
    const Case cases[] = {
        {"MsgPercentLabel", MsgPercentLabel, u"Completion percentage:", u"完成进度:"},
        {"MsgReadConfirm", MsgReadConfirm, u"Read data from radio.\r\nDo you wish continue?",
         u"从对讲机读取数据。\r\n是否继续？"},
        {"MsgWriteConfirm", MsgWriteConfirm, u"Write data to radio.\r\nDo you wish continue?",
         u"向对讲机写入数据。\r\n是否继续？"},
        {"MsgModelWrong", MsgModelWrong, u"Model type is wrong. Overwrite?", u"机型类型错误。"},
        {"MsgRadioKilled", MsgRadioKilled, u"Radio is killed,can't be written!",
         u"对讲机被遥毙，不能写入！"},
        {"MsgRadioStunned", MsgRadioStunned, u"Radio is fainted,can't be written!",
         u"对讲机被遥晕，不能写入！"},
        {"MsgBandWrong", MsgBandWrong, u"Frequencys is wrong!", u"频段类型错误！"},
        {"MsgClearAll", MsgClearAll, u"All data will be cleared.", u"所有数据将被清空。"},
        {"MsgFileError", MsgFileError, u"file error.", u"文件错误。"},
        {"MsgOverwrite", MsgOverwrite, u"file will be Overwrite,Continue?", u"文件将被覆盖，是否继续？"},
        {"MsgSaveModified", MsgSaveModified, u"File has been modify,save it now?",
         u"当前文件已被修改，是否现在保存？"},
        {"MsgDataFile", MsgDataFile, u"Data File", u"数据文件"},
        {"MsgFreqCleared", MsgFreqCleared, u"Frequency data will be cleared.", u"频率数据将被清除。"},
        {"MsgWarning", MsgWarning, u"Warning", u"警告"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table.text(kLangEnglish), QString::fromUtf16(c.english)) << c.name;
        EXPECT_EQ(c.table.text(kLangChinese), QString::fromUtf16(c.chinese)) << c.name;
        EXPECT_EQ(c.table.text(0), "") << c.name;
    }
    EXPECT_EQ(MsgTransferTitle(1, kLangEnglish), "Read data from radio");
    EXPECT_EQ(MsgTransferTitle(1, kLangChinese), "从对讲机读取数据");
    EXPECT_EQ(MsgTransferTitle(2, kLangEnglish), "Write data to radio");
    EXPECT_EQ(MsgTransferTitle(2, kLangChinese), "向对讲机写入数据");
    EXPECT_EQ(MsgTransferTitle(3, kLangEnglish), "");
}
