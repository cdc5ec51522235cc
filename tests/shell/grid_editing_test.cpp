// In-place editing driven by mouse and keys: opening, committing, the receive frequency
// first, the key filters, the two-step tone editor, and commits before a page change.
#include "grid_fixture.h"

#include "shell/grid_editors.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QScrollBar>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using config::ChannelRecord;
using config::ChannelSet;

namespace {

// Shows and activates the grid and waits until it is the active window, since the focus and key
// checks below need a window that receives input.
struct EditingFixture : GridFixture {
    EditingFixture() {
        grid->show();
        grid->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(grid.get()));
    }

    const shell::GridEditors& editors() const { return grid->Editors(); }

    // Selects the channel set, fills the grid from the data, then marks the form loaded.
    void page(int16_t set) {
        state->CurChannelSet = set;
        grid->ShowListByData();
        grid->setFormLoaded(true);
    }

    // Rows and columns here count from 1 while the model counts from 0; the cell is scrolled into
    // view first so its rectangle lies inside the viewport.
    QPoint centre(int row, int col) const {
        view().scrollTo(view().model()->index(row - 1, col - 1));
        return view().CellRect(row, col).center();
    }
    // The single click before the double click makes the cell current first.
    void doubleClick(int row, int col) {
        const QPoint at = centre(row, col);
        QTest::mouseClick(view().viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view().viewport(), Qt::LeftButton, {}, at);
    }
    void type(QWidget* editor, const QString& text, bool enter = true) {
        QTest::keyClicks(editor, text);
        if (enter)
            QTest::keyClick(editor, Qt::Key_Return);
    }
    // Select-all and Backspace empty the box, so passing an empty text commits an empty field.
    void replaceText(QLineEdit* editor, const QString& text) {
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
        type(editor, text);
    }
    // The user picks item `index` of an open list.
    static void choose(QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
    // Finds a Normal-page channel by number among the first ChannelCount slots; a missing channel
    // yields a default record, which before-and-after comparisons can still use.
    ChannelRecord normal(int number) const {
        for (int s = 0; s < state->CurConfig.ChannelCount; ++s)
            if (state->ChannelTable[static_cast<std::size_t>(s)].Number == number)
                return state->ChannelTable[static_cast<std::size_t>(s)];
        return {};
    }
    // The editor now shown over the grid, or nullptr when none is open.
    QWidget* open() const { return editors().Visible(); }
};

}  // namespace

// Row 5 has no channel, so the double click opens the frequency box exactly over cell (5,1); Enter
// adds channel 5 after 1 and 2, shows 145.50000, closes the box and returns focus to the grid.
TEST(GridEditing, TypingAReceiveFrequencyOnAnEmptyRowAppendsTheChannel) {
    EditingFixture f;
    f.addChannels({GridFixture::Channel(1), GridFixture::Channel(2)});
    f.page(ChannelSet::Normal);
    f.doubleClick(5, 1);
    ASSERT_EQ(f.open(), f.editors().TextFreRx);
    EXPECT_EQ(f.editors().TextFreRx->geometry(), f.view().CellRect(5, 1));
    f.type(f.editors().TextFreRx, QStringLiteral("145.5"));
    EXPECT_EQ(f.numbers(), (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(f.cell(5, 1), QStringLiteral("145.50000"));
    EXPECT_EQ(f.open(), nullptr);
    EXPECT_TRUE(f.view().hasFocus());
}

// Committing an empty frequency removes channel 5 from the table and clears its frequency, while
// the row keeps its number and the >> cell.
TEST(GridEditing, EmptyingTheReceiveFrequencyDeletesTheChannel) {
    EditingFixture f;
    f.addChannels({GridFixture::Channel(3), GridFixture::Channel(5), GridFixture::Channel(9)});
    f.page(ChannelSet::Normal);
    f.doubleClick(5, 1);
    ASSERT_EQ(f.editors().TextFreRx->text(), QStringLiteral("145.50000"));
    f.replaceText(f.editors().TextFreRx, QString());
    EXPECT_EQ(f.numbers(), (std::vector<int>{3, 9}));
    EXPECT_EQ(f.cell(5, 1), QString());
    EXPECT_EQ(f.cell(5, 0), QStringLiteral("5"));
    EXPECT_EQ(f.cell(5, 11), QStringLiteral(">>"));
}

// On a hyper page a malformed frequency leaves the channel in use with its 120 MHz shown.
TEST(GridEditing, ANonNumericReceiveFrequencyOnAHyperPageKeepsTheChannel) {
    EditingFixture f;
    f.state->CurConfig.BandRec[0].Hyper[0] = GridFixture::Channel(1, "120");
    f.page(ChannelSet::Hyper1);
    f.doubleClick(1, 1);
    f.replaceText(f.editors().TextFreRx, QStringLiteral("12..5"));
    EXPECT_EQ(f.state->CurConfig.BandRec[0].Hyper[0].InUse, 1);
    EXPECT_EQ(f.cell(1, 1), QStringLiteral("120.00000"));
}

// On the Normal page a malformed frequency leaves the record untouched and shows message 1302 once
// with the exclamation icon. The box reopens focused with its text selected, so typing 146
// replaces it and stores raw 014600000 with no second message.
TEST(GridEditing, AReceiveFrequencyThatIsNoNumberKeepsTheChannelAndSaysSo) {
    EditingFixture f;
    f.addChannels({GridFixture::Channel(3), GridFixture::Channel(5)});
    f.page(ChannelSet::Normal);
    f.doubleClick(5, 1);
    const ChannelRecord before = f.normal(5);
    f.prompts.clear();
    f.replaceText(f.editors().TextFreRx, QStringLiteral("145.5.5"));
    EXPECT_EQ(f.numbers(), (std::vector<int>{3, 5}));
    EXPECT_EQ(f.normal(5), before);
    EXPECT_EQ(f.cell(5, 1), QStringLiteral("145.50000"));
    ASSERT_EQ(f.prompts.shown().size(), 1u);
    EXPECT_EQ(f.prompts.shown()[0].text, config::Lang(f.state->Language, 1302));
    EXPECT_EQ(f.prompts.shown()[0].icon, platform::Icon::Exclamation);
    // The message says to correct the text or empty the box: the editor is open again
    // with the typed text selected, and the corrected text is stored.
    ASSERT_EQ(f.open(), f.editors().TextFreRx);
    EXPECT_EQ(f.editors().TextFreRx->selectedText(), QStringLiteral("145.5.5"));
    EXPECT_TRUE(f.editors().TextFreRx->hasFocus());
    f.type(f.editors().TextFreRx, QStringLiteral("146"));
    EXPECT_EQ(f.normal(5).RxFreq.raw(), QByteArray("014600000"));
    EXPECT_EQ(f.open(), nullptr);
    EXPECT_EQ(f.prompts.shown().size(), 1u);
}

// Leaving the cell with a click elsewhere refuses the text once, and the cell being
// corrected stays the current one under its editor.
TEST(GridEditing, AClickElsewhereKeepsARefusedReceiveFrequencyInItsEditor) {
    // Clicking row 3 in either column refuses 1.2.3 once, yet the editor stays at (6,1) and the
    // current cell stays row 6, column 1; the selection is polled because it settles only after
    // the click. Escape closes the editor before the next round.
    EditingFixture f;
    f.addChannels({GridFixture::Channel(3)});
    f.page(ChannelSet::Normal);
    for (const int col : {1, 3}) {
        SCOPED_TRACE(col);
        f.doubleClick(6, 1);
        ASSERT_EQ(f.open(), f.editors().TextFreRx);
        f.prompts.clear();
        f.type(f.editors().TextFreRx, QStringLiteral("1.2.3"), false);
        QTest::mouseClick(f.view().viewport(), Qt::LeftButton, {}, f.centre(3, col));
        EXPECT_EQ(f.prompts.shown().size(), 1u);
        ASSERT_EQ(f.open(), f.editors().TextFreRx);
        EXPECT_EQ(f.editors().TextFreRx->selectedText(), QStringLiteral("1.2.3"));
        EXPECT_EQ(f.editors().TextFreRx->geometry(), f.view().CellRect(6, 1));
        EXPECT_EQ(f.view().Row(), 6);
        EXPECT_EQ(f.view().Col(), 1);
        // The highlight follows the current cell back once the click is over.
        EXPECT_TRUE(QTest::qWaitFor([&f] {
            const QModelIndexList selected = f.view().selectionModel()->selectedIndexes();
            return selected.size() == 1 && selected[0] == f.view().currentIndex() && selected[0].row() == 5;
        }));
        EXPECT_EQ(f.numbers(), std::vector<int>{3});
        QTest::keyClick(f.editors().TextFreRx, Qt::Key_Escape);
    }
}

// The name holds bytes above 0x7F; opening its box and pressing Enter with nothing typed must
// write the same 7 raw bytes back, space padding included.
TEST(GridEditing, ANameOutsideAsciiSurvivesOpeningAndLeavingItsCell) {
    EditingFixture f;
    ChannelRecord channel = GridFixture::Channel(2);
    channel.Name.assign(QByteArray("\x80" "AB" "\xe9" "   ", 7), config::TextFill::SpaceFilled);
    f.addChannels({channel});
    f.page(ChannelSet::Normal);
    f.doubleClick(2, 3);
    ASSERT_EQ(f.open(), f.editors().TextName);
    QTest::keyClick(f.editors().TextName, Qt::Key_Return);
    EXPECT_EQ(f.normal(2).Name.raw(), QByteArray("\x80" "AB" "\xe9" "   ", 7));
}

// Channel 4 sits in the first slot; choosing step item 3 stores 3, shown as 10K, and row 4 still
// shows its frequency, so the edit did not move the channel.
TEST(GridEditing, TheChannelInTheFirstSlotKeepsItsRowAfterAnEdit) {
    EditingFixture f;
    f.addChannels({GridFixture::Channel(4), GridFixture::Channel(6)});
    f.page(ChannelSet::Normal);
    f.doubleClick(4, 4);
    ASSERT_EQ(f.open(), f.editors().ComboStep);
    EditingFixture::choose(f.editors().ComboStep, 3);
    EXPECT_EQ(f.normal(4).Step, 3);
    EXPECT_EQ(f.cell(4, 4), QStringLiteral("10K"));
    EXPECT_EQ(f.cell(4, 1), QStringLiteral("145.50000"));
}

// On a row without a channel the step column opens the frequency box moved to column 1; once
// channel 7 exists, the same double click opens the step list.
TEST(GridEditing, AnyColumnOfARowWithoutChannelOpensTheReceiveFrequencyFirst) {
    EditingFixture f;
    f.page(ChannelSet::Normal);
    f.doubleClick(7, 4);
    ASSERT_EQ(f.open(), f.editors().TextFreRx);
    EXPECT_EQ(f.view().Col(), 1);
    EXPECT_EQ(f.editors().TextFreRx->geometry(), f.view().CellRect(7, 1));
    f.type(f.editors().TextFreRx, QStringLiteral("430"));
    ASSERT_EQ(f.numbers(), (std::vector<int>{7}));
    f.doubleClick(7, 4);
    EXPECT_EQ(f.open(), f.editors().ComboStep);
}

// With PEAK typed but not committed, Enter on hidden column 6 and filler column 12 commits the
// name, opens no editor and records the column in Edit.EditColumn. Double clicks on either header
// change neither the edit state nor the channel.
TEST(GridEditing, HiddenAndFillerColumnsOnlyCommitAndHeadersDoNothing) {
    EditingFixture f;
    f.addChannels({GridFixture::Channel(2)});
    f.page(ChannelSet::Normal);
    f.doubleClick(2, 3);
    ASSERT_EQ(f.open(), f.editors().TextName);
    f.type(f.editors().TextName, QStringLiteral("PEAK"), false);
    for (int col : {6, 12}) {
        f.view().setCurrentIndex(f.view().model()->index(1, col - 1));
        QTest::keyClick(&f.view(), Qt::Key_Return);
        EXPECT_EQ(f.open(), nullptr) << col;
        EXPECT_EQ(f.state->Edit.EditColumn, col);
    }
    EXPECT_EQ(f.cell(2, 3), QStringLiteral("PEAK"));

    const ChannelRecord before = f.normal(2);
    const auto edit = f.state->Edit;
    QTest::mouseDClick(f.view().horizontalHeader()->viewport(), Qt::LeftButton, {},
                       QPoint(f.view().columnViewportPosition(3) + 5, 5));
    QTest::mouseDClick(f.view().verticalHeader()->viewport(), Qt::LeftButton, {}, QPoint(5, 30));
    EXPECT_EQ(f.open(), nullptr);
    EXPECT_EQ(f.state->Edit.EditColumn, edit.EditColumn);
    EXPECT_TRUE(f.normal(2) == before);
}

TEST(GridEditing, TextEditorsLetThroughOnlyTheirCharacters) {
    EditingFixture f;
    f.addChannels({GridFixture::Channel(1)});
    f.page(ChannelSet::Normal);
    struct Case {
        int col;
        QString typed;
        QString kept;
    };
    // Column 1 keeps digits and turns , into . (1a4-5,6 7 gives 145.67); column 2 keeps at most 9
    // characters; the name keeps at most 7, dropping backslash, tilde and the CJK character. The
    // clipboard holds 999, which would appear if a paste got through, and input-method text passes
    // the same filter.
    const std::vector<Case> cases = {
        {1, QStringLiteral("1a4-5,6 7"), QStringLiteral("145.67")},  // "," is the decimal point
        {2, QStringLiteral("4x3+0.1234567"), QStringLiteral("430.12345")},  // 9 at most
        {3, QStringLiteral("A\\b~c d中e1234"), QStringLiteral("Abc de1")},  // 7 at most
    };
    QApplication::clipboard()->setText(QStringLiteral("999"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.col);
        f.doubleClick(1, c.col);
        auto* box = qobject_cast<QLineEdit*>(f.open());
        ASSERT_NE(box, nullptr);
        box->clear();
        for (QChar ch : c.typed) {  // as key presses, also for characters beyond ASCII
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
        EXPECT_EQ(box->text(), c.kept);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);  // paste is swallowed
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(box->text(), c.kept);
        box->clear();
        QInputMethodEvent composed;  // text committed by an input method
        composed.setCommitString(QStringLiteral("1x2\\3"));
        QApplication::sendEvent(box, &composed);
        EXPECT_EQ(box->text(), c.col == 3 ? QStringLiteral("1x23") : QStringLiteral("123"));
        // Closes the open box so the next case opens its own.
        f.grid->SaveOldData();
    }
}

// Tone cells edit in two steps, a type list and then the code list of that type, and the second
// list takes the first one's place.
TEST(GridEditing, ToneEditorInTwoSteps) {
    EditingFixture f;
    ChannelRecord c = GridFixture::Channel(3);
    c.RxToneType = 1;
    c.RxCtcss = 9;
    f.addChannels({c});
    f.page(ChannelSet::Normal);
    const shell::GridEditors& e = f.editors();

    // Opening pre-selects the stored type and stores nothing.
    f.doubleClick(3, 8);
    ASSERT_EQ(f.open(), e.ComboDe_CTC_Type);
    EXPECT_EQ(e.ComboDe_CTC_Type->currentIndex(), 1);
    EXPECT_TRUE(f.normal(3) == c);

    // Down opens the list part instead of changing the type.
    QTest::keyClick(e.ComboDe_CTC_Type, Qt::Key_Down);
    EXPECT_TRUE(e.ComboDe_CTC_Type->isDroppedDown());
    e.ComboDe_CTC_Type->hidePopup();
    EXPECT_EQ(f.normal(3).RxToneType, 1);

    // Choosing DCS stores it and puts the DCS list in the type list's place.
    const QRect place = e.ComboDe_CTC_Type->geometry();
    EditingFixture::choose(e.ComboDe_CTC_Type, 2);
    EXPECT_EQ(f.normal(3).RxToneType, 2);
    ASSERT_EQ(f.open(), e.ComboDe_CDCSS);
    EXPECT_EQ(e.ComboDe_CDCSS->geometry().topLeft(), place.topLeft());
    EXPECT_EQ(e.ComboDe_CDCSS->currentIndex(), 0);
    // Item 531 stores code 19 with RxDcsInvert 1, which the cell shows as D023I.
    EditingFixture::choose(e.ComboDe_CDCSS, 531);
    EXPECT_EQ(f.normal(3).RxDcs, 19);
    EXPECT_EQ(f.normal(3).RxDcsInvert, 1);
    EXPECT_EQ(f.cell(3, 8), QStringLiteral("D023I"));
    QTest::keyClick(e.ComboDe_CDCSS, Qt::Key_Return);
    EXPECT_EQ(f.open(), nullptr);

    // DCS 531 comes back; Enter on the type list opens the second step.
    f.doubleClick(3, 8);
    ASSERT_EQ(e.ComboDe_CTC_Type->currentIndex(), 2);
    QTest::keyClick(e.ComboDe_CTC_Type, Qt::Key_Return);
    ASSERT_EQ(f.open(), e.ComboDe_CDCSS);
    EXPECT_EQ(e.ComboDe_CDCSS->currentIndex(), 531);

    // Choosing no tone stores 0 and leaves the type list open.
    f.doubleClick(3, 9);
    EditingFixture::choose(e.ComboEn_CTC_Type, 0);
    EXPECT_EQ(f.normal(3).TxToneType, 0);
    EXPECT_EQ(f.open(), e.ComboEn_CTC_Type);
    EditingFixture::choose(e.ComboEn_CTC_Type, 1);
    ASSERT_EQ(f.open(), e.ComboEn_CTCSS);
    // Choosing CTCSS opens the code list on item 20; choosing item 51 then shows Custom in the
    // cell.
    EXPECT_EQ(e.ComboEn_CTCSS->currentIndex(), 20);
    EditingFixture::choose(e.ComboEn_CTCSS, 51);
    EXPECT_EQ(f.cell(3, 9), QStringLiteral("Custom"));
}

// Each list column is opened and then closed by SaveOldData without a choice; the tone columns
// need Return first to reach their code list, and no field may change.
TEST(GridEditing, OpeningAndClosingAnyListLeavesTheChannelUnchanged) {
    EditingFixture f;
    ChannelRecord c = GridFixture::Channel(2);
    c.Step = 4;
    c.Bandwidth = 2;
    c.TxPower = 3;
    c.OptSignal = 1;
    c.DtmfId = 4;
    c.RxToneType = 2;
    c.RxDcs = 19;
    c.RxDcsInvert = 1;
    c.TxToneType = 1;
    c.TxCtcss = 51;
    f.addChannels({c});
    f.page(ChannelSet::Normal);
    for (int col : {4, 5, 7, 8, 9, 10}) {
        f.doubleClick(2, col);
        ASSERT_NE(f.open(), nullptr) << col;
        if (col == 8 || col == 9)
            QTest::keyClick(f.open(), Qt::Key_Return);  // on to the tone list
        f.grid->SaveOldData();
        EXPECT_EQ(f.open(), nullptr) << col;
        EXPECT_TRUE(f.normal(2) == c) << col;
    }
}

// On the Limit page the tone lists read and write LimitChannel[1], DCS 7 and then 8, while normal
// channel 2 with the same number is left equal.
TEST(GridEditing, ToneListsOfTheLimitPageOpenOnTheLimitChannel) {
    EditingFixture f;
    ChannelRecord normal = GridFixture::Channel(2);
    normal.RxToneType = 1;
    f.addChannels({normal});
    ChannelRecord limit = GridFixture::Channel(2, "430");
    limit.RxToneType = 2;
    limit.RxDcs = 7;
    f.state->CurConfig.LimitChannel[1] = limit;
    f.page(ChannelSet::Limit);
    f.doubleClick(2, 8);
    EXPECT_EQ(f.editors().ComboDe_CTC_Type->currentIndex(), 2);
    QTest::keyClick(f.editors().ComboDe_CTC_Type, Qt::Key_Return);
    EXPECT_EQ(f.editors().ComboDe_CDCSS->currentIndex(), 7);
    EditingFixture::choose(f.editors().ComboDe_CDCSS, 8);
    EXPECT_EQ(f.state->CurConfig.LimitChannel[1].RxDcs, 8);
    EXPECT_TRUE(f.normal(2) == normal);
}

// 146 is typed without Enter; switching to the Limit page commits it into normal channel 5, not
// into LimitChannel[4] shown at the same row, closes the editor and shows the Limit page's 11
// rows.
TEST(GridEditing, APageChangeCommitsIntoTheSetTheEditorWasOpenedOn) {
    EditingFixture f;
    f.addChannels({GridFixture::Channel(5)});
    f.state->CurConfig.LimitChannel[4] = GridFixture::Channel(5, "430");
    f.page(ChannelSet::Normal);
    f.doubleClick(5, 1);
    f.editors().TextFreRx->selectAll();
    f.type(f.editors().TextFreRx, QStringLiteral("146"), false);
    f.grid->ChoosePage(ChannelSet::Limit);
    EXPECT_EQ(f.normal(5).RxFreq.raw(), QByteArray("014600000"));
    EXPECT_EQ(f.state->CurConfig.LimitChannel[4].RxFreq.raw(), QByteArray("043000000"));
    EXPECT_EQ(f.open(), nullptr);
    EXPECT_EQ(f.view().Rows(), 11);
}

// Scrolling either bar keeps the name box over cell (3,3).
TEST(GridEditing, TheEditorFollowsItsCellWhenTheGridScrolls) {
    EditingFixture f;
    f.addChannels({GridFixture::Channel(3)});
    f.page(ChannelSet::Normal);
    f.doubleClick(3, 3);
    ASSERT_EQ(f.open(), f.editors().TextName);
    f.view().verticalScrollBar()->setValue(2);
    EXPECT_EQ(f.editors().TextName->geometry(), f.view().CellRect(3, 3));
    f.view().horizontalScrollBar()->setValue(f.view().horizontalScrollBar()->maximum());
    EXPECT_EQ(f.editors().TextName->geometry(), f.view().CellRect(3, 3));
}

// Column 11 of row 12, which has no channel, emits OpenChannelEditor once, records channel 12 as
// current and opens no in-place editor.
TEST(GridEditing, TheDetailsCellAsksForTheChannelEditor) {
    EditingFixture f;
    f.page(ChannelSet::Normal);
    QSignalSpy spy(f.grid.get(), &shell::ChannelGrid::OpenChannelEditor);
    f.doubleClick(12, 11);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(f.state->Edit.CurChannelNo, 12);
    EXPECT_EQ(f.open(), nullptr);
}

TEST(GridEditing, EscapeClosesTheEditorAndKeepsTheStoredValue) {
    // Typed text that Escape gave up must not be stored by the next click elsewhere.
    EditingFixture f;
    f.addChannels({GridFixture::Channel(2), GridFixture::Channel(3)});
    f.page(ChannelSet::Normal);
    const ChannelRecord before = f.normal(2);
    // For each text column, text given up with Escape must not be stored when the next click on
    // row 3 leaves the cell.
    for (int col : {1, 2, 3}) {
        f.doubleClick(2, col);
        auto* text = qobject_cast<QLineEdit*>(f.open());
        ASSERT_NE(text, nullptr) << col;
        text->selectAll();
        f.type(text, col == 3 ? QStringLiteral("ABC") : QStringLiteral("146.1"), false);
        QTest::keyClick(text, Qt::Key_Escape);
        EXPECT_EQ(f.open(), nullptr) << col;
        QTest::mouseClick(f.view().viewport(), Qt::LeftButton, {}, f.centre(3, 4));
        EXPECT_TRUE(f.normal(2) == before) << col;
    }
    // A closed list closes on Escape too; what it stores it stored when chosen.
    f.doubleClick(2, 4);
    ASSERT_NE(f.open(), nullptr);
    QTest::keyClick(f.open(), Qt::Key_Escape);
    EXPECT_EQ(f.open(), nullptr);
    EXPECT_TRUE(f.normal(2) == before);
}
