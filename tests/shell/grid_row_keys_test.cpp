// Whole-row copy, cut and paste keys of the channel grid.
#include "config/grid_columns.h"
#include "grid_fixture.h"
#include "support/wheel_event.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using config::ChannelRecord;
using config::ChannelSet;
using platform::controls::GridControl;

namespace {

struct RowKeys : GridFixture {
    RowKeys() { grid->setFormLoaded(true); }

    void key(int row, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        view().setCurrentIndex(view().model()->index(row - 1, 0));
        QTest::keyClick(&view(), key, modifiers);
    }
};

ChannelRecord Named(int number, const char* name) {
    ChannelRecord c = GridFixture::Channel(number);
    c.Name.assign(name);
    c.Step = 5;
    return c;
}

}  // namespace

TEST(GridRowKeys, CopyAndPasteAppendsTheChannelUnderTheNewNumber) {
    RowKeys f;
    f.addChannels({Named(12, "TWELVE"), Named(3, "THREE")});
    f.showPage(ChannelSet::Normal);
    f.key(40, Qt::Key_V);  // nothing to paste yet
    EXPECT_EQ(f.numbers(), (std::vector<int>{12, 3}));
    f.key(12, Qt::Key_C);
    f.key(40, Qt::Key_V);
    EXPECT_EQ(f.numbers(), (std::vector<int>{12, 3, 40}));
    EXPECT_EQ(f.cell(40, 3), QStringLiteral("TWELVE"));
    EXPECT_EQ(f.cell(40, 4), QStringLiteral("15K"));
}

TEST(GridRowKeys, CutEmptiesTheRowAndPasteBringsItBackInTheLastSlot) {
    RowKeys f;
    f.addChannels({Named(7, "SEVEN"), Named(2, "TWO")});
    f.state->CurConfig.Signal.Alert.EmergencyChannel = 6;  // channel 7
    f.showPage(ChannelSet::Normal);
    f.key(7, Qt::Key_X);
    EXPECT_EQ(f.numbers(), (std::vector<int>{2}));
    EXPECT_EQ(f.state->CurConfig.Signal.Alert.EmergencyChannel, 1);  // repaired: channel 2
    EXPECT_EQ(f.cell(7, 1), QString());
    EXPECT_EQ(f.cell(7, 11), QStringLiteral(">>"));
    f.key(7, Qt::Key_V);
    EXPECT_EQ(f.numbers(), (std::vector<int>{2, 7}));
    EXPECT_EQ(f.cell(7, 3), QStringLiteral("SEVEN"));
}

TEST(GridRowKeys, OtherModifiersAndOtherPagesChangeNothing) {
    RowKeys f;
    f.addChannels({Named(1, "ONE"), Named(2, "TWO")});
    f.state->CurConfig.LimitChannel[0] = Named(1, "LIMIT");
    f.state->CurConfig.BandRec[1].Hyper[0] = Named(1, "HYPER");
    f.state->CurConfig.BandRec[1].BandSettings[8] = 4;  // a value the band panel shows as is
    f.showPage(ChannelSet::Normal);
    f.key(1, Qt::Key_C);  // the clipboard holds channel 1
    const config::RadioConfig config = f.state->CurConfig;
    const config::ChannelArray table = f.state->ChannelTable;
    const auto unchanged = [&](const char* what) {
        EXPECT_TRUE(f.state->CurConfig == config) << what;
        EXPECT_TRUE(f.state->ChannelTable == table) << what;
    };
    f.key(2, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    f.key(2, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    for (Qt::Key k : {Qt::Key_C, Qt::Key_V, Qt::Key_X})
        f.key(2, k, Qt::NoModifier);
    unchanged("normal page");
    for (int16_t set : {ChannelSet::Limit, ChannelSet::Hyper2}) {
        f.showPage(set);
        for (Qt::Key k : {Qt::Key_X, Qt::Key_V, Qt::Key_C})
            f.key(1, k);
        unchanged(set == ChannelSet::Limit ? "limit page" : "hyper page");
        EXPECT_EQ(f.cell(1, 1), QStringLiteral("145.50000"));
    }
}

// The row keys act on the row the user picked: a click on a row label makes its row the
// current one, also when the grid has scrolled away from the row clicked before; a click on
// a column heading leaves the current row where it is.
TEST(GridRowKeys, ARowLabelPicksTheRowTheKeysActOn) {
    RowKeys f;
    f.addChannels({Named(2, "TWO"), Named(5, "FIVE"), Named(27, "TWENTY7"), Named(40, "FORTY")});
    f.showPage(ChannelSet::Normal);
    f.grid->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.grid.get()));
    GridControl& grid = f.view();
    const auto clickCell = [&](int row, int col) {
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.CellRect(row, col).center());
    };
    const auto clickLabel = [&](int row) {
        QHeaderView* labels = grid.verticalHeader();
        const QRect cell = grid.CellRect(row, 1);
        ASSERT_TRUE(grid.viewport()->rect().contains(cell)) << row;
        QTest::mouseClick(labels->viewport(), Qt::LeftButton, {}, QPoint(labels->width() / 2, cell.center().y()));
    };
    const auto cut = [&] { QTest::keyClick(&grid, Qt::Key_X, Qt::ControlModifier); };

    clickCell(2, config::GridColumn::Name);
    clickLabel(5);
    EXPECT_EQ(grid.Col(), config::GridColumn::Name) << "the column stays";
    cut();
    EXPECT_EQ(f.numbers(), (std::vector<int>{2, 27, 40}));

    // Scrolled: the row clicked before is out of view, the label picked is not.
    grid.verticalScrollBar()->setValue(26);  // row 27 on top
    clickCell(27, config::GridColumn::Name);
    testing_support::TurnWheel(*grid.viewport(), 4);
    ASSERT_FALSE(grid.viewport()->rect().contains(grid.CellRect(27, 1)));
    clickLabel(40);
    cut();
    EXPECT_EQ(f.numbers(), (std::vector<int>{2, 27}));

    // A column heading picks no row: the keys stay on the current one.
    clickCell(27, config::GridColumn::Name);
    QHeaderView* headings = grid.horizontalHeader();
    QTest::mouseClick(headings->viewport(), Qt::LeftButton, {},
                      QPoint(grid.CellRect(27, 1).center().x(), headings->height() / 2));
    EXPECT_EQ(grid.Row(), 27);
    cut();
    EXPECT_EQ(f.numbers(), (std::vector<int>{2}));
}
