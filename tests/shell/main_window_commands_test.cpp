// The file commands and small dialogs as the main window starts them: from the menu, the
// tool bar and the tree, through the program's own command wiring.
#include "config/band_limits.h"
#include "config/channel_table.h"
#include "config/code_text.h"
#include "config/data_file.h"
#include "config/defaults.h"
#include "config/message_tables.h"
#include "config/modified.h"
#include "main_window_fixture.h"
#include "support/qt_dialog_texts.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

using platform::Answer;

// Each test starts the program and opens its main window first, so commands run through the
// program's own menu, tool bar and tree wiring; prompts are queued before the command that shows
// them.
class MainWindowCommandsTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // openMainWindow clears the prompts shown during start-up, so each check sees only what
        // the command under test showed.
        openMainWindow();
    }

    // Answers the next modal dialog by choosing `comboIndex` in its list (if any) and
    // pressing the button named `button`.
    void scriptDialog(const char* button, const char* combo = nullptr, int comboIndex = 0) {
        // The callback is queued before the command runs; the command's next modal window is
        // handed to it, and the dialog's result after the click is returned.
        prompts.runWindow([=](QDialog& dialog) {
            dialog.show();
            if (combo)
                dialog.findChild<QComboBox*>(QLatin1String(combo))->setCurrentIndex(comboIndex);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
            return dialog.result();
        });
    }

    // Gathers language-dependent texts: each menu bar title, the New item, the tree node keyed
    // N15, the data-file filter and the grid's header row joined by "|". Eleven entries with index
    // 9 the filter, as the first test checks.
    QStringList languageFacets() {
        QStringList facets;
        for (QAction* action : window->menuBar()->actions())
            facets << action->text();
        facets << window->menuAction(QStringLiteral("mnuFileNew"))->text();
        // The node is matched by its key in Qt::UserRole rather than its caption, since the
        // caption itself changes with the language.
        for (QTreeWidgetItemIterator it(window->tree()); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toString() == QLatin1String("N15"))
                facets << (*it)->text(0);
        facets << window->DataFileFilter();
        facets << gridRow(0);  // the grid's column headers
        return facets;
    }
};

TEST_F(MainWindowCommandsTest, LanguageSwitchToChineseAndBackReloadsTheMainWindow) {
    const QStringList english = languageFacets();
    ASSERT_EQ(english.size(), 11);  // seven menus, an item, a tree node, the filter, the headers
    EXPECT_EQ(english[9], "Data File (*.dat)|*.dat");

    // Entry 1 of Combo1 is Chinese, as the LangIndex check after the trigger shows.
    scriptDialog("CommandOK", "Combo1", 1);
    trigger("MnuSetLanguage");
    const QStringList chinese = languageFacets();
    EXPECT_EQ(state().Language.LangIndex, config::kLangChinese);
    EXPECT_EQ(chinese[9], QString::fromUtf8("数据文件 (*.dat)|*.dat"));
    EXPECT_EQ(window->menuAction(QStringLiteral("mnuFileNew"))->text(),
              config::Lang(state().Language, 1001));
    // Every facet must differ, so any text the switch left untranslated fails here with its index.
    for (qsizetype i = 0; i < english.size(); ++i)
        EXPECT_NE(chinese[i], english[i]) << i;

    // Entry 0 must give back every facet exactly, proving the reload rebuilds the same English
    // window.
    scriptDialog("CommandOK", "Combo1", 0);
    trigger("MnuSetLanguage");
    EXPECT_EQ(languageFacets(), english);

    scriptDialog("CommandCancel", "Combo1", 1);  // Cancel keeps English
    trigger("MnuSetLanguage");
    EXPECT_EQ(languageFacets(), english);
}

// Qt's own dialogs (here Save As) follow every language change made in the dialog.
TEST_F(MainWindowCommandsTest, LanguageSwitchTurnsQtsOwnDialogsToo) {
    // Recorded before any switch, so the later comparison has the English texts.
    const QStringList english = testing_support::FileDialogTexts();
    ASSERT_TRUE(english.contains(QStringLiteral("Cancel")));

    scriptDialog("CommandOK", "Combo1", 1);
    trigger("MnuSetLanguage");
    const QStringList chinese = testing_support::FileDialogTexts();
    scriptDialog("CommandOK", "Combo1", 0);  // back to English before anything can fail
    trigger("MnuSetLanguage");

    EXPECT_TRUE(chinese.contains(QString::fromUtf8("取消"))) << chinese.join('|').toStdString();
    EXPECT_EQ(testing_support::FileDialogTexts(), english);
}

TEST_F(MainWindowCommandsTest, ModelDialogBandChangeMakesNewDataWithBandTwoLimits) {
    // A channel plus a file name with IsNewFile 0 gives modified, named data that a band change
    // would replace.
    config::AddChannel(state(), 30, QStringLiteral("145"), 0, 0);
    state().CurFileName = path("mine.dat");
    state().IsNewFile = 0;

    scriptDialog("CommandCancel", "Combo1_1", 1);
    trigger("MnuModelInfo");
    EXPECT_EQ(state().CurBand, 0);
    EXPECT_EQ(state().CurFileName, path("mine.dat"));

    // Answers are used in the order prompts appear: the band warning, then the save question; the
    // model dialog itself is scripted by scriptDialog.
    prompts.answer(Answer::Ok);  // the warning
    prompts.answer(Answer::No);  // save the modified data first? no
    scriptDialog("CommandOK", "Combo1_1", 1);
    trigger("MnuModelInfo");
    EXPECT_EQ(state().CurBand, 1);
    // Band 1 brings new data with a lowest transmit limit of 144.0, under the name new.dat,
    // without channel 30 and unmodified.
    EXPECT_EQ(state().Ranges.TxLowLimit[0], 144.0);
    EXPECT_EQ(state().CurFileName, "new.dat");
    EXPECT_EQ(find(30), -1);
    EXPECT_FALSE(config::IsModified(state()));
}

TEST_F(MainWindowCommandsTest, NewFromTheToolBarAndInitialiseFromTheMenu) {
    config::AddChannel(state(), 30, QStringLiteral("145"), 0, 0);
    // Marking the data as saved means New asks only the clear-all question, not the save question.
    config::SnapshotToSaved(state());
    prompts.answer(Answer::Cancel);  // clear all? no
    window->toolButton(QStringLiteral("TNewFile"))->trigger();
    EXPECT_EQ(prompts.messageTexts(), std::vector<QString>{config::MsgClearAll.text(1)});
    EXPECT_GE(find(30), 0);

    prompts.clear();
    // With unmodified data Initialise shows no prompt at all yet still clears channel 30.
    trigger("MnuSetInit");  // unmodified: no question at all
    EXPECT_TRUE(prompts.shown().empty());
    EXPECT_EQ(find(30), -1);
    EXPECT_EQ(state().CurFileName, "new.dat");
}

TEST_F(MainWindowCommandsTest, InitialiseKeepsEveryTemplateChannelWhereNewKeepsOneToFour) {
    QDir().mkpath(path("Init"));
    for (const char* name : {"319KEN_0.dat", "319KEN_0.fre"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZT_PROGRAM_DIR "/Init/") + QLatin1String(name),
                                path(QStringLiteral("Init/") + QLatin1String(name))));
    // Counts template channels from the .fre size at 89 bytes each; a 534-byte file would give 6.
    const int templateChannels = static_cast<int>(QFileInfo(path("Init/319KEN_0.fre")).size() / 89);
    ASSERT_GT(templateChannels, 4);
    state().FactoryFresFlag = 0;

    prompts.answer(Answer::Ok);
    trigger("mnuFileNew");
    const int afterNew = state().CurConfig.ChannelCount;
    // New keeps only the template channels numbered 1 to 4.
    for (int i = 0; i < afterNew; ++i)
        EXPECT_LE(state().ChannelTable[i].Number, 4);

    trigger("MnuSetInit");
    // Initialise loads every template channel, more than New kept.
    EXPECT_EQ(state().CurConfig.ChannelCount, templateChannels);
    EXPECT_GT(state().CurConfig.ChannelCount, afterNew);
    EXPECT_EQ(state().FactoryInitFlag, 0);
}

TEST_F(MainWindowCommandsTest, EventRecordsFromTheTreeAndAboutFromTheToolBar) {
    state().CurConfig.EventRing.Record[0].assign("A1");
    state().CurConfig.EventRing.Record[1].assign("B2");
    // Newest 1 makes B2 the newest record, so the dialog lists it first, at row 0.
    state().CurConfig.EventRing.Newest = 1;
    prompts.runWindow([](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>(QStringLiteral("List1"));
        EXPECT_EQ(list->item(0)->text(), "B2");
        list->setCurrentRow(0);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CommandDel")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CommandOK")), Qt::LeftButton);
        return dialog.result();
    });
    window->tvTreeView_NodeClick(QStringLiteral("N15"));
    // Deleting B2 moves Newest back to 0; CutAtNul drops the fixed-length field's padding after
    // the first NUL.
    EXPECT_EQ(state().CurConfig.EventRing.Newest, 0);
    EXPECT_EQ(config::CutAtNul(state().CurConfig.EventRing.Record[0].raw()), "A1");

    // The About box names its OK button cmdOK, not CommandOK.
    scriptDialog("cmdOK");
    window->toolButton(QStringLiteral("TAbout"))->trigger();
    // The event dialog was the first window shown, so About is the second, identified by its
    // object name frmAbout and titled with language text 5052.
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown()[1].text, "frmAbout");
    EXPECT_EQ(prompts.shown()[1].title, config::Lang(state().Language, 5052));
}

}  // namespace
