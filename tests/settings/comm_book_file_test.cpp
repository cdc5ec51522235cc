// The communication book's Import and Export through the window: the 1400-byte file byte
// for byte, the names the file dialogs propose, and files that cannot be read or written,
// which show the file error and change nothing.
#include "comm_book_fixture.h"

#include "config/code_text.h"
#include "config/record_io.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFileInfo>

namespace {

using comm_book_test::CommBookFixture;
using testing_support::ShownPrompt;

class CommBookFileTest : public CommBookFixture {
protected:
    // The answer must be queued before the click that opens the file dialog, since the dialog
    // takes the next scripted choice.
    void exportTo(const QString& path) {
        prompts.chooseFile(path);
        click("CommandOutput");
    }
    void importFrom(const QString& path) {
        prompts.chooseFile(path);
        click("CommandInput");
    }
    // Keeps only the file dialogs from the prompt log, dropping message boxes, so tests can index
    // the open and save dialogs in the order shown.
    std::vector<ShownPrompt> fileDialogs() const {
        std::vector<ShownPrompt> dialogs;
        for (const ShownPrompt& shown : prompts.shown())
            if (shown.kind != ShownPrompt::Kind::MessageBox)
                dialogs.push_back(shown);
        return dialogs;
    }
};

TEST_F(CommBookFileTest, ExportWritesTheBookAndImportShowsItAgain) {
    setEntry(3, "123", "ABC");
    setEntry(4, "98765", "LONGEST");
    open();
    const QString path = this->path("book.cb");
    exportTo(path);
    const QByteArray bytes = fileBytes(path);
    // The file holds 100 records of 14 bytes each. Byte 0 is the entry's number, byte 1 is zero,
    // then come a 5-byte call ID and a 7-byte name. Entry 3 starts at byte 42, and bytes 44 to 55
    // hold "123\0 " then "ABC\0   ".
    ASSERT_EQ(bytes.size(), 1400);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(static_cast<uint8_t>(bytes[14 * i]), i);
        EXPECT_EQ(bytes[14 * i + 1], 0);
    }
    EXPECT_EQ(bytes.mid(14 * 3 + 2, 12), QByteArray("123\0 ABC\0   ", 12));
    // A successful export remembers its path as the book file name.
    EXPECT_EQ(state->CurBookFileName, path);
    click("CommandCancel");

    // Another book in the configuration; Import brings the file's entries back.
    config::SetConfigDefaults(state->CurConfig);
    setEntry(0, "5", "OTHER");
    open();
    importFrom(path);
    EXPECT_EQ(cell(4, 1), "123");
    EXPECT_EQ(cell(4, 2), "ABC");
    EXPECT_EQ(cell(5, 2), "LONGEST");
    EXPECT_EQ(cell(1, 1), "");
    click("CommandOK");
    EXPECT_EQ(config::CutAtNul(entry(0).CallId.raw()), "123");
    EXPECT_EQ(config::CutAtNul(entry(1).CallId.raw()), "98765");
    EXPECT_EQ(config::CutAtNul(entry(2).CallId.raw()), "");
    EXPECT_TRUE(prompts.messageTexts().empty());
}

TEST_F(CommBookFileTest, ImportKeepsNumbersByteForByteAndDropsThePendingEdit) {
    config::RadioConfig other = state->CurConfig;
    // Number 100 lies outside the row numbers 0 to 99. The file is built with ToFileBytes so it
    // matches what export writes.
    other.CommBook[0].Number = 100;
    other.CommBook[0].CallId.assign("1");
    QByteArray bytes;
    for (const auto& e : other.CommBook)
        bytes += config::ToFileBytes(e);
    const QString path = this->path("numbers.cb");
    writeBytes(path, bytes);

    open();
    // Import hides the open editor and resets the edit row to 0, so the typed text is never
    // committed.
    typeInto(1, 2, "TYPED");
    importFrom(path);
    EXPECT_EQ(cell(1, 0), "0");  // the row, not the file's number
    EXPECT_EQ(cell(1, 1), "1");
    EXPECT_TRUE(editor().isHidden());
    EXPECT_EQ(dialog->CurBookEditRow(), 0);
    // Clicking another cell would commit a pending edit, and the cell staying empty shows none was
    // left.
    clickCell(2, 2);  // nothing pending any more
    EXPECT_EQ(cell(1, 2), "");

    // Export writes the imported Number as read.
    exportTo(this->path("again.cb"));
    // Re-export must reproduce the input byte for byte, Number 100 included.
    EXPECT_EQ(fileBytes(this->path("again.cb")), bytes);
}

TEST_F(CommBookFileTest, ImportThatCannotReadChangesNothing) {
    QDir(root.path()).mkdir("folder");
    writeBytes(path("short.cb"), QByteArray(1000, '1'));
    prompts.acknowledgeOkBoxes();
    // Three unreadable cases: a file shorter than 1400 bytes, a missing file, and a directory.
    const QString cases[] = {path("short.cb"), path("missing.cb"), path("folder")};
    for (const QString& bad : cases) {
        SCOPED_TRACE(bad.toStdString());
        config::SetConfigDefaults(state->CurConfig);
        setEntry(0, "5", "KEEP");
        state->CurBookFileName = "new.cb";
        // Clearing the prompts each round lets the test expect exactly one message per failed
        // import.
        prompts.clear();
        open();
        typeInto(2, 1, "42");
        importFrom(bad);
        ASSERT_EQ(prompts.messageTexts().size(), 1u);
        // The message starts with "file error." and names the path with native separators.
        EXPECT_TRUE(prompts.messageTexts()[0].startsWith("file error."));
        EXPECT_TRUE(prompts.messageTexts()[0].contains(QDir::toNativeSeparators(bad)));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(state->CurBookFileName, "new.cb");
        EXPECT_EQ(cell(1, 1), "5");
        EXPECT_EQ(cell(1, 2), "KEEP");
        // The editor keeps its text and row, so the failed import leaves the pending edit as it
        // was.
        EXPECT_FALSE(editor().isHidden());
        EXPECT_EQ(editor().text(), "42");
        EXPECT_EQ(dialog->CurBookEditRow(), 2);
        // OK commits "42" into entry 1. Sorting then puts call ID 42 ahead of 5, which is why it
        // is read back at entry 0.
        click("CommandOK");  // the pending edit still lands where it was typed
        EXPECT_EQ(config::CutAtNul(entry(0).CallId.raw()), "42");
        EXPECT_EQ(config::CutAtNul(entry(1).Name.raw()), "KEEP");
    }
    // The failed imports create no file and leave the short file untouched.
    EXPECT_FALSE(QFileInfo::exists(path("missing.cb")));
    EXPECT_EQ(fileBytes(path("short.cb")), QByteArray(1000, '1'));
}

TEST_F(CommBookFileTest, ExportOverALongerFileKeepsItsTailAndAPendingEditIsWritten) {
    const QString path = this->path("long.cb");
    // Export writes only the first 1400 bytes over the 2000-byte file and does not truncate it, so
    // the last 600 bytes stay as they were.
    writeBytes(path, QByteArray(2000, 'x'));
    open();
    typeInto(1, 1, "777");
    exportTo(path);
    EXPECT_EQ(cell(1, 1), "777");  // stored and shown before the file is written
    EXPECT_FALSE(editor().isHidden());
    const QByteArray bytes = fileBytes(path);
    ASSERT_EQ(bytes.size(), 2000);
    // Bytes 2 to 6 are entry 0's call ID, holding the edit that export committed before writing.
    EXPECT_EQ(bytes.mid(2, 5), QByteArray("777\0 ", 5));
    EXPECT_EQ(bytes.mid(1400), QByteArray(600, 'x'));
}

TEST_F(CommBookFileTest, ExportThatCannotWriteShowsTheErrorAndKeepsTheWindowAndTheName) {
    // The folder does not exist, so the file cannot be created.
    const QString target = path("no such folder/book.cb");
    prompts.acknowledgeOkBoxes();
    open();
    typeInto(1, 1, "9");
    exportTo(target);
    ASSERT_EQ(prompts.messageTexts().size(), 1u);
    EXPECT_TRUE(prompts.messageTexts()[0].contains(QDir::toNativeSeparators(target)));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(state->CurBookFileName, target);  // the chosen name is kept
    EXPECT_EQ(cell(1, 1), "9");
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(CommBookFileTest, DialogsProposeTheLastChosenNameAndCancelDoesNothing) {
    state->CurBookFileName = "new.cb";
    open();
    // std::nullopt scripts a cancelled dialog, and neither cancelled dialog changes the remembered
    // name.
    prompts.chooseFile(std::nullopt);
    click("CommandInput");
    prompts.chooseFile(std::nullopt);
    click("CommandOutput");
    EXPECT_EQ(state->CurBookFileName, "new.cb");
    exportTo(path("chosen.cb"));
    importFrom(path("chosen.cb"));
    const std::vector<ShownPrompt> dialogs = fileDialogs();
    // Four dialogs are expected: the cancelled open, the cancelled save, the save and the open.
    // The first open proposes nothing even though the name is set. The cancelled save proposes
    // "new.cb", and so does the later save, whose export then makes the next open propose the
    // chosen path.
    ASSERT_EQ(dialogs.size(), 4u);
    EXPECT_EQ(dialogs[0].kind, ShownPrompt::Kind::OpenFile);
    EXPECT_EQ(dialogs[0].proposedName, "");  // none at first
    EXPECT_EQ(dialogs[0].filter, "");
    EXPECT_EQ(dialogs[1].kind, ShownPrompt::Kind::SaveFile);
    EXPECT_EQ(dialogs[1].proposedName, "new.cb");
    EXPECT_EQ(dialogs[2].proposedName, "new.cb");
    EXPECT_EQ(dialogs[3].proposedName, path("chosen.cb"));
    EXPECT_TRUE(prompts.messageTexts().empty());
}

}  // namespace
