// The main window and its document: the save question at exit (Exit and the close box)
// and at a band change, Cancel at New's save question, and the caption after Open, Save
// and Save As.
#include "config/data_file.h"
#include "config/message_tables.h"
#include "config/modified.h"
#include "main_window_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

namespace {

using platform::Answer;
using testing_support::ShownPrompt;

class MainWindowDocumentTest : public shell_testing::MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        openMainWindow();
        prompts.acknowledgeOkBoxes();
    }

    // An unsaved change to channel 1.
    void modify() {
        state().ChannelTable[static_cast<std::size_t>(find(1))].TxInhibit ^= 1;
        ASSERT_TRUE(config::IsModified(state()));
    }

    // The prompts shown so far: "save-first", "overwrite", "save-dialog", "clear-all",
    // "band-warning", a modal window's object name, or "message" (a file error).
    QStringList shownPrompts() const {
        QStringList labels;
        const int16_t lang = app->State->Language.LangIndex;
        for (const ShownPrompt& p : prompts.shown()) {
            if (p.kind == ShownPrompt::Kind::Modal)
                labels << p.text;
            else if (p.kind == ShownPrompt::Kind::SaveFile)
                labels << QStringLiteral("save-dialog");
            else if (p.kind == ShownPrompt::Kind::OpenFile)
                labels << QStringLiteral("open-dialog");
            else if (p.text == config::LangSection(app->State->Language, "MSG", "9001"))
                labels << QStringLiteral("save-first");
            else if (p.text.endsWith(config::MsgOverwrite.text(lang)))
                labels << QStringLiteral("overwrite");
            else if (p.text == config::MsgClearAll.text(lang))
                labels << QStringLiteral("clear-all");
            else if (p.text == config::MsgFreqCleared.text(lang))
                labels << QStringLiteral("band-warning");
            else
                labels << QStringLiteral("message");
        }
        return labels;
    }

    void script(const std::vector<const char*>& steps) {
        for (const char* step : steps) {
            const QString s = QString::fromLatin1(step);
            if (s.startsWith(QLatin1String("file:")))
                prompts.chooseFile(s.size() == 5 ? std::nullopt : std::optional<QString>(path(s.mid(5))));
            else
                prompts.answer(s == "Yes" ? Answer::Yes : s == "No" ? Answer::No
                                                : s == "Ok" ? Answer::Ok : Answer::Cancel);
        }
    }
};

// Exit from the menu and the close box ask the save question while the data are
// modified; the program ends only when the data are saved or given up.
TEST_F(MainWindowDocumentTest, ExitAsksToSaveModifiedDataFirst) {
    struct Case {
        const char* name;
        bool closeBox;  // the window's close box instead of File > Exit
        bool modified;
        bool named;  // the document has a file already
        std::vector<const char*> script;
        QStringList prompts;
        bool ended;
        bool saved;  // the data were written
    };
    const Case cases[] = {
        {"unmodified", false, false, false, {}, {}, true, false},
        {"unmodified close box", true, false, false, {}, {}, true, false},
        {"No ends without saving", false, true, false, {"No"}, {"save-first"}, true, false},
        {"Cancel stays", false, true, false, {"Cancel"}, {"save-first"}, false, false},
        {"Cancel at the close box stays", true, true, true, {"Cancel"}, {"save-first"}, false, false},
        {"Yes saves a new document under a name", false, true, false, {"Yes", "file:x.dat"},
         {"save-first", "save-dialog"}, true, true},
        {"Yes with the save dialog cancelled stays", true, true, false, {"Yes", "file:"},
         {"save-first", "save-dialog"}, false, false},
        {"Yes saves a named document", true, true, true, {"Yes", "Ok"}, {"save-first", "overwrite"},
         true, true},
        {"Yes with the overwrite refused stays", false, true, true, {"Yes", "Cancel"},
         {"save-first", "overwrite"}, false, false},
        {"Yes with a failed save stays", false, true, false, {"Yes", "file:missing/x.dat"},
         {"save-first", "save-dialog", "message"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        openMainWindow();
        prompts.acknowledgeOkBoxes();
        if (c.named) {
            state().CurFileName = path(QStringLiteral("a.dat"));
            state().IsNewFile = 0;
        }
        if (c.modified)
            modify();
        QFile::remove(path(QStringLiteral("Setting.ini")));
        script(c.script);

        if (c.closeBox)
            window->close();
        else
            trigger("mnuFileExit");

        EXPECT_EQ(shownPrompts(), c.prompts);
        EXPECT_TRUE(prompts.exhausted());
        EXPECT_EQ(window->isHidden(), c.ended);
        // The rest of the shutdown runs only when the program ends.
        EXPECT_EQ(exists(QStringLiteral("Setting.ini")), c.ended);
        EXPECT_EQ(config::IsModified(state()), c.modified && !c.saved);
        if (c.saved) {
            EXPECT_TRUE(QFileInfo::exists(state().CurFileName));
        }
    }
}

// A band change replaces every setting with new data; after the warning's OK modified
// data are offered for saving as at exit, and the band changes only when they are saved
// or given up.
TEST_F(MainWindowDocumentTest, BandChangeOffersToSaveModifiedDataFirst) {
    struct Case {
        const char* name;
        bool modified;
        bool named;  // the document has a file already
        std::vector<const char*> script;
        QStringList prompts;
        bool changed;
        bool saved;  // the data were written, under the old band
    };
    const QStringList warned{QStringLiteral("FrmModel"), QStringLiteral("band-warning")};
    const QStringList asked = warned + QStringList{QStringLiteral("save-first")};
    const Case cases[] = {
        {"unmodified: only the warning", false, false, {"Ok"}, warned, true, false},
        {"Cancel at the warning", true, true, {"Cancel"}, warned, false, false},
        {"No changes without saving", true, true, {"Ok", "No"}, asked, true, false},
        {"Cancel keeps band and data", true, true, {"Ok", "Cancel"}, asked, false, false},
        {"Yes saves a new document under a name", true, false, {"Ok", "Yes", "file:b.dat"},
         asked + QStringList{"save-dialog"}, true, true},
        {"Yes with the save dialog cancelled", true, false, {"Ok", "Yes", "file:"},
         asked + QStringList{"save-dialog"}, false, false},
        {"Yes saves a named document", true, true, {"Ok", "Yes", "Ok"},
         asked + QStringList{"overwrite"}, true, true},
        {"Yes with the overwrite refused", true, true, {"Ok", "Yes", "Cancel"},
         asked + QStringList{"overwrite"}, false, false},
        {"Yes with a failed save", true, false, {"Ok", "Yes", "file:missing/x.dat"},
         asked + QStringList{"save-dialog", "message"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        openMainWindow();
        prompts.acknowledgeOkBoxes();
        const QString named = path(QStringLiteral("a.dat"));
        for (const QString& file : {named, path(QStringLiteral("b.dat"))})
            QFile::remove(file);
        if (c.named) {
            state().CurFileName = named;
            state().IsNewFile = 0;
        }
        const QString fileName = state().CurFileName;
        if (c.modified)
            modify();
        const auto txInhibit = state().ChannelTable[static_cast<std::size_t>(find(1))].TxInhibit;
        prompts.runWindow([](QDialog& dialog) {
            dialog.findChild<QComboBox*>(QStringLiteral("Combo1_1"))->setCurrentIndex(1);
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("CommandOK")),
                              Qt::LeftButton);
            return dialog.result();
        });
        script(c.script);

        trigger("MnuModelInfo");

        EXPECT_EQ(shownPrompts(), c.prompts);
        EXPECT_TRUE(prompts.exhausted());
        if (c.changed) {
            EXPECT_EQ(state().CurBand, 1);
            EXPECT_EQ(state().Ranges.TxLowLimit[0], 144.0);
            EXPECT_EQ(state().CurFileName, "new.dat");
            EXPECT_FALSE(config::IsModified(state()));
        } else {
            EXPECT_EQ(state().CurBand, 0);
            EXPECT_EQ(state().Ranges.TxLowLimit[0], 136.0);
            EXPECT_EQ(state().CurFileName, fileName);
            EXPECT_TRUE(config::IsModified(state()));
            EXPECT_EQ(state().ChannelTable[static_cast<std::size_t>(find(1))].TxInhibit, txInhibit);
        }
        const QString written = c.named ? named : path(QStringLiteral("b.dat"));
        EXPECT_EQ(QFileInfo::exists(written), c.saved);
        if (c.saved) {
            config::RadioConfig savedConfig;
            ASSERT_TRUE(config::ReadDataRecord(written, savedConfig));
            EXPECT_EQ(savedConfig.Band, 0);
        }
    }
}

TEST_F(MainWindowDocumentTest, CancelAtNewsSaveQuestionEndsNew) {
    modify();
    const QString caption = window->windowTitle();
    prompts.answer(Answer::Cancel);
    trigger("mnuFileNew");
    EXPECT_EQ(shownPrompts(), QStringList{QStringLiteral("save-first")});
    EXPECT_TRUE(config::IsModified(state())) << "the edits are still there";
    EXPECT_EQ(window->windowTitle(), caption);
}

// After a successful Save As, Save and Open the caption names the document's file; a
// failed Save As leaves it as it was.
TEST_F(MainWindowDocumentTest, CaptionNamesTheFileAfterSaveAsSaveAndOpen) {
    const auto captionOf = [](const QString& file) {
        return QStringLiteral("ZT319KE[ZT319KE][File:") + file + QLatin1Char(']');
    };
    ASSERT_EQ(window->windowTitle(), captionOf(QStringLiteral("new.dat")));

    prompts.chooseFile(path(QStringLiteral("first.dat")));
    trigger("mnuFileSaveAs");
    EXPECT_EQ(window->windowTitle(), captionOf(path(QStringLiteral("first.dat"))));

    prompts.chooseFile(path(QStringLiteral("missing/x.dat")));
    trigger("mnuFileSaveAs");
    EXPECT_EQ(window->windowTitle(), captionOf(path(QStringLiteral("first.dat"))));

    // Save of a new document asks for its name.
    prompts.answer(Answer::Ok);
    trigger("mnuFileNew");
    ASSERT_EQ(window->windowTitle(), captionOf(QStringLiteral("new.dat")));
    prompts.chooseFile(path(QStringLiteral("second.dat")));
    trigger("mnuFileSave");
    EXPECT_EQ(window->windowTitle(), captionOf(path(QStringLiteral("second.dat"))));

    prompts.chooseFile(path(QStringLiteral("first.dat")));
    trigger("mnuFileOpen");
    EXPECT_EQ(window->windowTitle(), captionOf(path(QStringLiteral("first.dat"))));
    EXPECT_TRUE(prompts.exhausted());
}

}  // namespace
