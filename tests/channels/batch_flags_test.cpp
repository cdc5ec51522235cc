// The batch item selection file: defaults for a new file, the cleared last byte, short,
// long and unreadable files.
#include "channels/batch_flags.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace channels;

namespace {

// Each test gets its own empty temporary directory, so the flags file starts out missing and
// `flags` starts all zero.
class BatchFlagsTest : public ::testing::Test {
protected:
    // Every helper goes through the path BatchFlagsPath builds for the temporary directory, so
    // they all read and write the one file that LoadBatchFlags and SaveBatchFlags use.
    QString file() const { return BatchFlagsPath(dir.path()); }
    void write(const QByteArray& bytes) {
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A file that cannot be opened reads as an empty array, the same as an empty file.
    QByteArray read() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    BatchItemFlags flags{};
};

TEST_F(BatchFlagsTest, MissingFileIsCreatedWithTwentySelectedItemsAndAClearedLastByte) {
    LoadBatchFlags(flags, dir.path());
    const QByteArray expected = QByteArray(20, '\x01') + QByteArray(1, '\0');
    EXPECT_EQ(read(), expected);
    // This comparison only passes when kBatchItemCount is 21: twenty bytes of 1 for the selected
    // items and then the cleared last byte.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(flags.data()), kBatchItemCount), expected);
}

TEST_F(BatchFlagsTest, LoadKeepsTheFileButClearsByteTwentyInMemory) {
    QByteArray stored = QByteArray(21, '\x01');
    stored[0] = 0;
    stored[5] = 7;    // any non-zero byte counts as selected
    stored[19] = 0;   // kept as it is
    write(stored);
    LoadBatchFlags(flags, dir.path());
    EXPECT_EQ(flags[0], 0);
    // flags[5] may still hold the raw 7 after loading; FlagSet is what turns any non-zero byte
    // into 1.
    EXPECT_EQ(FlagSet(flags[5]), 1);
    EXPECT_EQ(flags[19], 0);
    EXPECT_EQ(flags[20], 0);
    EXPECT_EQ(read(), stored);  // loading writes nothing

    // Saving writes the in-memory flags back, so byte 20, cleared by the load, now reaches the
    // file while bytes 0, 5 and 19 keep what was stored.
    ASSERT_TRUE(SaveBatchFlags(flags, dir.path()));
    QByteArray saved = stored;
    saved[20] = 0;
    EXPECT_EQ(read(), saved);
}

TEST_F(BatchFlagsTest, ShortFileSelectsNothingBeyondItsBytes) {
    write(QByteArray::fromHex("010101"));
    LoadBatchFlags(flags, dir.path());
    BatchItemFlags expected{};
    expected[0] = expected[1] = expected[2] = 1;
    EXPECT_EQ(flags, expected);
}

TEST_F(BatchFlagsTest, UnreadableFileSelectsNothingAndWritesNothing) {
    flags.fill(1);
    // A directory with the flags file's name makes the file impossible to open as a file, so
    // loading falls back to all zero and saving reports failure.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("BatchFun.ini")));
    LoadBatchFlags(flags, dir.path());
    EXPECT_EQ(flags, BatchItemFlags{});
    EXPECT_FALSE(SaveBatchFlags(flags, dir.path()));
}

TEST_F(BatchFlagsTest, SaveWritesRecordOneAndKeepsALongerFilesTail) {
    // The file holds one 21-byte record plus a four-byte tail; saving replaces only the record.
    write(QByteArray(21, '\x01') + "tail");
    BatchItemFlags selection{};
    selection[3] = 1;
    ASSERT_TRUE(SaveBatchFlags(selection, dir.path()));
    QByteArray expected(21, '\0');
    expected[3] = 1;
    EXPECT_EQ(read(), expected + "tail");
}

}  // namespace
