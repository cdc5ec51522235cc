// The event-record list: order of the lines, deletion and how OK packs the ring.
#include "shell/FrmNote.h"

#include "platform/text_codec.h"
#include "shell_language_fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using config::EventRecordRing;

// Every record is emptied; after OK packs a ring with no lines left, it compares equal to
// EmptyRing(0), and an unused record reads back as a NUL followed by seven spaces.
EventRecordRing EmptyRing(int newest = 0) {
    EventRecordRing ring;
    for (auto& record : ring.Record)
        record.assign(QByteArray());
    ring.Newest = static_cast<int16_t>(newest);
    return ring;
}

// Record i holds "E<i>", so each list line names the index it came from.
EventRecordRing FullRing(int newest) {
    EventRecordRing ring;
    for (int i = 0; i < config::kEventRecords; ++i)
        ring.Record[i].assign("E" + QByteArray::number(i));
    ring.Newest = static_cast<int16_t>(newest);
    return ring;
}

QStringList Names(std::initializer_list<int> indexes) {
    QStringList names;
    for (int i : indexes)
        names << QStringLiteral("E%1").arg(i);
    return names;
}

class FrmNoteTest : public ::testing::Test {
protected:
    config::UiLanguage language = shell_test::ShippedLanguage();
    platform::TextCodec codec;

    static QListWidget* List(QDialog& dialog) {
        return dialog.findChild<QListWidget*>(QStringLiteral("List1"));
    }
    static QStringList Lines(QDialog& dialog) {
        QStringList texts;
        for (int row = 0; row < List(dialog)->count(); ++row)
            texts << List(dialog)->item(row)->text();
        return texts;
    }
    static void Click(QDialog& dialog, const char* name) {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    }
    static void DeleteRow(QDialog& dialog, int row) {
        List(dialog)->setCurrentRow(row);
        Click(dialog, "CommandDel");
    }
};

// Lines run from Newest backwards, wrapping from 0 to 15. OK writes the lines back oldest first
// from record 0, so with 16 lines the top one lands in record 15 and Newest becomes 15; each
// record is its text, a NUL, then spaces up to 8 bytes.
TEST_F(FrmNoteTest, ListsNewestFirstAndPacksTheRingOnOk) {
    EventRecordRing ring = FullRing(3);
    shell::FrmNote dialog(ring, language, codec);
    EXPECT_EQ(Lines(dialog), Names({3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4}));

    Click(dialog, "CommandOK");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(ring.Newest, 15);
    // Top line (record 3) is now the newest record 15; record 4, the oldest, is at 0.
    EXPECT_EQ(ring.Record[15].raw(), QByteArray("E3\0     ", 8));
    EXPECT_EQ(ring.Record[0].raw(), QByteArray("E4\0     ", 8));
}

// Newest is reduced into 0..15 with a non-negative result: 20 gives 4, 255 gives 15, -1 gives 15,
// -5 gives 11, and -32768, a multiple of 16, gives 0.
TEST_F(FrmNoteTest, NewestIsTakenModulo16AndNegativeValuesStayInsideTheRing) {
    const struct {
        int newest;
        QString top;
    } cases[] = {{20, "E4"}, {255, "E15"}, {-1, "E15"}, {-5, "E11"}, {-32768, "E0"}};
    for (const auto& c : cases) {
        EventRecordRing ring = FullRing(c.newest);
        shell::FrmNote dialog(ring, language, codec);
        ASSERT_EQ(List(dialog)->count(), 16) << c.newest;
        EXPECT_EQ(Lines(dialog).first(), c.top) << c.newest;
    }
}

// Walking back from record 5, the blank record 4 and the empty records 3, 0 and 15 to 6 are
// skipped, leaving three lines; OK packs them oldest first into records 0 to 2 and sets Newest to
// 2.
TEST_F(FrmNoteTest, GapsAreSkippedAndCloseUpOnOk) {
    EventRecordRing ring = EmptyRing(5);
    ring.Record[1].assign("A1");
    ring.Record[2].assign("B2");
    ring.Record[4].assign("   ", config::TextFill::SpaceFilled);  // blank counts as empty
    ring.Record[5].assign(QByteArray("C5\0XY", 5));              // listed up to the NUL
    shell::FrmNote dialog(ring, language, codec);
    EXPECT_EQ(Lines(dialog), (QStringList{"C5", "B2", "A1"}));

    Click(dialog, "CommandOK");
    EXPECT_EQ(ring.Newest, 2);
    EXPECT_EQ(ring.Record[0].raw(), QByteArray("A1\0     ", 8));
    EXPECT_EQ(ring.Record[1].raw(), QByteArray("B2\0     ", 8));
    EXPECT_EQ(ring.Record[2].raw(), QByteArray("C5\0     ", 8));
    for (int r = 3; r < 16; ++r)
        EXPECT_EQ(ring.Record[r].raw(), QByteArray("\0       ", 8)) << r;
}

// A record that uses all 8 bytes is written back with no NUL.
TEST_F(FrmNoteTest, AnEightCharacterRecordKeepsAllItsCharacters) {
    EventRecordRing ring = EmptyRing(0);
    ring.Record[0].assign("ABCDEFGH");
    shell::FrmNote dialog(ring, language, codec);
    Click(dialog, "CommandOK");
    EXPECT_EQ(ring.Record[0].raw(), QByteArray("ABCDEFGH"));
}

// FullRing(15) lists 15 down to 0; deleting row 0 removes E15, after which row 2 holds E12. OK
// packs the 14 remaining lines into records 0 to 13, so E14 lands in 13 and record 14 is empty.
TEST_F(FrmNoteTest, DeleteRemovesOnlyTheSelectedLine) {
    EventRecordRing ring = FullRing(15);
    shell::FrmNote dialog(ring, language, codec);
    DeleteRow(dialog, 0);
    DeleteRow(dialog, 2);  // E12 after the first removal
    EXPECT_EQ(List(dialog)->count(), 14);
    EXPECT_EQ(Lines(dialog).mid(0, 3), Names({14, 13, 11}));
    // After a deletion no line stays selected, so a further Del press has nothing to remove.
    EXPECT_TRUE(List(dialog)->selectedItems().isEmpty());

    Click(dialog, "CommandDel");  // nothing selected: nothing happens
    EXPECT_EQ(List(dialog)->count(), 14);

    Click(dialog, "CommandOK");
    EXPECT_EQ(ring.Newest, 13);
    EXPECT_EQ(ring.Record[13].raw(), QByteArray("E14\0    ", 8));
    EXPECT_EQ(ring.Record[14].raw(), QByteArray("\0       ", 8));
}

// With no line left, OK empties every record and sets Newest to 0.
TEST_F(FrmNoteTest, DeletingEverythingEmptiesTheRing) {
    EventRecordRing ring = FullRing(7);
    shell::FrmNote dialog(ring, language, codec);
    while (List(dialog)->count() > 0)
        DeleteRow(dialog, 0);
    Click(dialog, "CommandOK");
    EXPECT_EQ(ring, EmptyRing(0));
}

// Deletions change only the list; Cancel leaves the ring exactly as it was, so the ring is written
// only on OK.
TEST_F(FrmNoteTest, CancelLeavesTheRingAsItWas) {
    EventRecordRing ring = FullRing(2);
    const EventRecordRing before = ring;
    shell::FrmNote dialog(ring, language, codec);
    DeleteRow(dialog, 0);
    DeleteRow(dialog, 0);
    Click(dialog, "CommandCancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(ring, before);
}

// Records 6 to 15 are empty and skipped. Even with nothing deleted, OK repacks: the oldest line E3
// moves to record 0, E2 to record 5, and Newest becomes 5, so the ring no longer equals its old
// contents.
TEST_F(FrmNoteTest, OkWithoutDeletionReordersARingWhoseNewestIsNotLast) {
    EventRecordRing ring = EmptyRing(2);
    for (int i = 0; i <= 5; ++i)
        ring.Record[i].assign("E" + QByteArray::number(i));
    const EventRecordRing before = ring;
    shell::FrmNote dialog(ring, language, codec);
    EXPECT_EQ(Lines(dialog), Names({2, 1, 0, 5, 4, 3}));
    Click(dialog, "CommandOK");
    EXPECT_NE(ring, before);
    EXPECT_EQ(ring.Newest, 5);
    EXPECT_EQ(ring.Record[0].raw(), QByteArray("E3\0     ", 8));
    EXPECT_EQ(ring.Record[5].raw(), QByteArray("E2\0     ", 8));
}

// The window title is text 3300 and the Del caption text 1015 of the language passed in; the last
// check pins the title of shipped language 2.
TEST_F(FrmNoteTest, CaptionsFollowTheLanguage) {
    EventRecordRing ring = EmptyRing();
    for (int16_t index : {config::kLangEnglish, config::kLangChinese}) {
        const config::UiLanguage lang = shell_test::ShippedLanguage(index);
        shell::FrmNote dialog(ring, lang, codec);
        EXPECT_EQ(dialog.windowTitle(), config::Lang(lang, 3300));
        EXPECT_FALSE(dialog.windowTitle().isEmpty());
        EXPECT_EQ(dialog.findChild<QPushButton*>("CommandDel")->text(), config::Lang(lang, 1015));
    }
    EXPECT_EQ(config::Lang(shell_test::ShippedLanguage(2), 3300), QString::fromUtf8("事件记录"));
}

}  // namespace
