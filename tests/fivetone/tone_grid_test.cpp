// The 5-tone code list in the editor's grid: showing the list, the floating editors and
// what each commits, the keys that move between cells, the special-call reset, scrolling,
// and the own-ID box that rewrites the codes carrying the own ID.
#include "config/code_text.h"
#include "five_tone_fixture.h"
#include "platform/controls/grid_control.h"
#include "platform/controls/grid_list_editor.h"
#include "support/grid_leaving.h"
#include "support/event_wait.h"

#include <QAbstractSlider>
#include <QScrollBar>

namespace {

using namespace fivetone_testing;
using platform::controls::GridControl;
using platform::controls::GridListEditor;

constexpr int kCcir1 = 6;
constexpr int kEia = 14;

class ToneGridTest : public FiveToneTest {
protected:
    ToneGridTest() { setOwnId("67890"); }

    void store(int k, const char* code, uint8_t standard = 0, uint8_t toneMs = 70, const char* name = "") {
        config::ToneCode& entry = fiveTone().List[static_cast<std::size_t>(k)];
        entry.Flag = 0;
        entry.Code.assign(code, config::TextFill::SpaceFilled);
        entry.Length = static_cast<uint8_t>(qstrlen(code));
        entry.Standard = standard;
        entry.ToneMs = toneMs;
        entry.Name.assign(name, config::TextFill::SpaceFilled);
    }

    static GridControl* Grid(QWidget& window) { return Find<GridControl>(window, "MSHFlexGrid1"); }
    static QString Cell(QWidget& window, int row, int col) { return Grid(window)->TextMatrix(row, col); }
    // The floating editors that are shown.
    static QStringList OpenEditors(QWidget& window) {
        QStringList open;
        for (const char* name : {"Text3", "Combo2", "Combo3", "Text6"})
            if (!Find<QWidget>(window, name)->isHidden())
                open << name;
        return open;
    }
    // Enters a cell as a click does: the grid takes the focus, then the cell becomes current.
    static void Enter(QWidget& window, int row, int col) {
        Grid(window)->setFocus(Qt::MouseFocusReason);
        Grid(window)->setCell(row, col);
    }
    // Presses Enter in the editor that has the focus.
    static void PressEnter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }
    static void TypeCode(QWidget& window, const QString& text) {
        QLineEdit* box = Find(window, "Text3");
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    static void UserScrolls(QWidget& window) {
        Grid(window)->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    }
    static void ChooseStandard(QWidget& window, int index) { Choose(window, "Combo2", index); }

    // Entry k of the working copy the open window edits.
    config::ToneCode& stored(int k) { return doc.state->SignalWork.FiveTone.List[static_cast<std::size_t>(k)]; }
    QString storedCode(int k) { return QString::fromLatin1(config::CutAtNul(stored(k).Code.raw())); }
};

TEST_F(ToneGridTest, TheLoadShowsEveryEntryWithItsKindAndRepairsTheCopyOnly) {
    store(0, "123", kCcir1, 100, "BASE");
    fiveTone().List[0].Length = 5;
    store(3, "E1E2345E4849", 2, 200);  // tone length outside 30..100
    store(4, "12345A67890");
    store(5, "E6E7890");
    fiveTone().List[6].Standard = 40;  // an empty entry with a standard outside the list
    const QByteArray before = currentBytes();
    auto window = load();
    GridControl* grid = Grid(*window);
    EXPECT_EQ(grid->Rows(), 101);
    EXPECT_EQ(grid->Cols(), 6);
    EXPECT_EQ(grid->FixedCols(), 2);
    const QStringList row1 = {"0", "", "123EE", "CCIR1", "100", "BASE"};
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(Cell(*window, 1, col), row1[col]) << col;
    EXPECT_EQ(Cell(*window, 4, 1), "Data Call");
    EXPECT_EQ(Cell(*window, 4, 2), "12345        Msg:HI");
    EXPECT_EQ(Cell(*window, 4, 4), "70");
    EXPECT_EQ(Cell(*window, 5, 1), "ANI");
    EXPECT_EQ(Cell(*window, 5, 2), "12345A");
    EXPECT_EQ(Cell(*window, 6, 1), "PTTID");
    EXPECT_EQ(Cell(*window, 6, 2), "");
    EXPECT_EQ(Cell(*window, 7, 3), "ZVEI1");
    EXPECT_EQ(Cell(*window, 100, 0), "99");
    EXPECT_EQ(Cell(*window, 0, 1), "Special Call");
    EXPECT_EQ(grid->CellForeColor(0, 3), QColor(0, 0, 155));
    EXPECT_EQ(grid->CellForeColor(50, 0), QColor(0, 0, 255));
    // After the load: the last row is current, no editor is open and no cell is edited.
    EXPECT_EQ(grid->Row(), 100);
    EXPECT_EQ(window->CurTone5Row(), 0);
    EXPECT_TRUE(OpenEditors(*window).isEmpty());
    EXPECT_EQ(currentBytes(), before);
}

TEST_F(ToneGridTest, EditorsCommitIntoTheEntryWhenTheCellIsLeft) {
    store(1, "55", 3, 60, "OLD");
    auto window = open();
    Enter(*window, 1, 2);
    EXPECT_EQ(OpenEditors(*window), QStringList{"Text3"});
    TypeCode(*window, "11111");
    Enter(*window, 1, 5);
    EXPECT_EQ(storedCode(0), "1E1E1");
    EXPECT_EQ(stored(0).Length, 5);
    EXPECT_EQ(stored(0).Flag, 0);
    EXPECT_EQ(Cell(*window, 1, 2), "1E1E1");
    // A name loses its trailing spaces.
    QTest::keyClicks(Find(*window, "Text6"), "AB  ");
    Enter(*window, 2, 2);
    EXPECT_EQ(QString::fromLatin1(config::CutAtNul(stored(0).Name.raw())), "AB");
    EXPECT_EQ(Cell(*window, 1, 5), "AB");
    // An emptied code empties the entry and keeps the rest.
    Find(*window, "Text3")->clear();
    Enter(*window, 2, 4);
    EXPECT_EQ(stored(1).Flag, 1);
    EXPECT_EQ(stored(1).Length, 0);
    EXPECT_EQ(stored(1).ToneMs, 60);
    EXPECT_EQ(stored(1).Standard, 3);
    // Hex digits only, lower case turned upper.
    Enter(*window, 3, 2);
    TypeCode(*window, "a1fG");
    EXPECT_EQ(Find(*window, "Text3")->text(), "A1F");
}

TEST_F(ToneGridTest, StandardsGiveTheirToneLengthOnlyWhenChosen) {
    store(4, "12345");
    store(5, "22", kCcir1, 80);
    auto window = open();
    Enter(*window, 5, 3);
    ChooseStandard(*window, kEia);
    EXPECT_EQ(stored(4).ToneMs, 33);
    EXPECT_EQ(Cell(*window, 5, 4), "33");
    Enter(*window, 5, 2);
    EXPECT_EQ(stored(4).Standard, kEia);
    // Entering a CCIR1 row after EIA was shown keeps the row's own 80 ms.
    Enter(*window, 6, 3);
    EXPECT_EQ(List(*window, "Combo2")->currentText(), "CCIR1");
    EXPECT_EQ(Cell(*window, 6, 4), "80");
    ChooseStandard(*window, kCcir1);
    EXPECT_EQ(stored(5).ToneMs, 100);
    EXPECT_TRUE(window->Text1Text().contains("1981"));  // the CCIR1 table is shown
}

TEST_F(ToneGridTest, CellsOfEntriesWithoutACodeOpenNothingExceptForAPttIdCall) {
    store(2, "E6E7890");
    auto window = open();
    Enter(*window, 1, 2);
    Enter(*window, 1, 3);
    EXPECT_EQ(OpenEditors(*window), QStringList{"Text3"});
    EXPECT_EQ(window->CurTone5Col(), 2);
    Enter(*window, 3, 5);
    EXPECT_EQ(OpenEditors(*window), QStringList{"Text6"});
}

TEST_F(ToneGridTest, EnterLeadsFromCodeToStandardToToneLengthToTheNextCode) {
    auto window = open();
    Enter(*window, 1, 2);
    TypeCode(*window, "123");
    PressEnter();
    EXPECT_EQ(OpenEditors(*window), QStringList{"Combo2"});
    PressEnter();
    EXPECT_EQ(OpenEditors(*window), QStringList{"Combo3"});
    PressEnter();
    EXPECT_EQ(Grid(*window)->Row(), 2);
    EXPECT_EQ(Grid(*window)->Col(), 2);
    EXPECT_EQ(OpenEditors(*window), QStringList{"Text3"});
    EXPECT_EQ(storedCode(0), "123");
    // An empty code moves down the column, from the last row to the first.
    Enter(*window, 100, 2);
    PressEnter();
    EXPECT_EQ(Grid(*window)->Row(), 1);
    EXPECT_EQ(Grid(*window)->Col(), 2);
    // Enter in a name goes to the next row's kind cell: committed, nothing open.
    store(99, "12");
    window = open();
    Enter(*window, 100, 5);
    QTest::keyClicks(Find(*window, "Text6"), "LAST");
    PressEnter();
    EXPECT_EQ(Grid(*window)->Row(), 1);
    EXPECT_EQ(Grid(*window)->Col(), 1);
    EXPECT_TRUE(OpenEditors(*window).isEmpty());
    EXPECT_EQ(Cell(*window, 100, 5), "LAST");
}

TEST_F(ToneGridTest, ASpecialCallIsResetOnlyByADoubleClickAndOk) {
    store(2, "12345SelfID");
    auto window = open();
    Enter(*window, 3, 2);
    EXPECT_TRUE(OpenEditors(*window).isEmpty());
    EXPECT_EQ(window->CurTone5Row(), 0);
    doc.prompts.answer(platform::Answer::Cancel);
    emit Grid(*window)->DblClick();
    EXPECT_EQ(Cell(*window, 3, 1), "ANI");
    doc.prompts.answer(platform::Answer::Ok);
    emit Grid(*window)->DblClick();
    EXPECT_EQ(doc.prompts.messageTexts().back(), "Reset Special Call of this channel,OK or Not?");
    EXPECT_EQ(Cell(*window, 3, 1), "");
    EXPECT_EQ(Cell(*window, 3, 2), "");
    EXPECT_EQ(stored(2).Length, 0);
    EXPECT_EQ(OpenEditors(*window), QStringList{"Text3"});
    EXPECT_EQ(window->CurTone5Row(), 3);
}

TEST_F(ToneGridTest, AScrollCommitsAndHidesAndTheHiddenEditorIsNeverCommittedAgain) {
    auto window = open();
    Enter(*window, 2, 2);
    TypeCode(*window, "777");
    UserScrolls(*window);
    EXPECT_EQ(storedCode(1), "7E7");
    EXPECT_TRUE(OpenEditors(*window).isEmpty());
    Enter(*window, 2, 2);  // the same cell: nothing opens
    EXPECT_TRUE(OpenEditors(*window).isEmpty());

    // A call composed into that entry meanwhile survives the next cell and OK.
    doc.prompts.runWindow([](QDialog& composer) {
        Choose(composer, "Combo1_1", 2);  // PTT-ID
        Choose(composer, "Combo1_0", 1);
        Click(composer, "CommandOK");
        return composer.result();
    });
    Click(*window, "Command1");
    Enter(*window, 5, 2);
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(QString::fromLatin1(config::CutAtNul(fiveTone().List[1].Code.raw())), "E6E7890");
}

// OK stores what an open code or name editor holds, as leaving its cell would.
TEST_F(ToneGridTest, OkStoresTheTextOfTheOpenEditor) {
    for (const int col : {2, 5}) {
        SCOPED_TRACE(col);
        store(0, "12345", 0, 70, "OLD");
        auto window = open();
        Enter(*window, 1, col);
        QLineEdit* box = Find(*window, col == 2 ? "Text3" : "Text6");
        ASSERT_FALSE(box->isHidden());
        box->selectAll();
        QTest::keyClicks(box, col == 2 ? "777" : "NEW");
        EXPECT_TRUE(pressOk(*window));
        const config::ToneCode& entry = fiveTone().List[0];
        EXPECT_EQ(QString::fromLatin1(config::CutAtNul(entry.Code.raw())), col == 2 ? "7E7" : "12345");
        EXPECT_EQ(QString::fromLatin1(config::CutAtNul(entry.Name.raw())).trimmed(), col == 2 ? "OLD" : "NEW");
    }
}

TEST_F(ToneGridTest, TheOwnIdIsRefusedShortAndRewritesTheCodesAtFive) {
    store(0, "12345A67890");
    store(1, "E267890");
    fiveTone().PttIdBegin.Code.assign("1234567890", config::TextFill::SpaceFilled);
    fiveTone().PttIdBegin.Length = 10;
    auto window = open();
    QLineEdit* ownId = Find(*window, "Text2");
    ownId->setFocus();
    ownId->setText("5432");
    doc.prompts.acknowledgeOkBoxes();
    Find<QWidget>(*window, "Text4_1")->setFocus();
    testing_support::RunStepsAfterEvent();
    EXPECT_EQ(doc.prompts.messageTexts(), std::vector<QString>{"The own ID must have exactly 5 digits."});
    EXPECT_EQ(QApplication::focusWidget(), ownId);
    EXPECT_EQ(Cell(*window, 1, 2), "12345A");

    ownId->setText("54321");
    Find<QWidget>(*window, "Text4_1")->setFocus();
    testing_support::RunStepsAfterEvent();
    EXPECT_EQ(window->Text4Text(0), "1234554321");
    EXPECT_EQ(Cell(*window, 1, 1), "ANI");
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(QString::fromLatin1(config::CutAtNul(fiveTone().List[0].Code.raw())), "12345A54321");
    EXPECT_EQ(QString::fromLatin1(config::CutAtNul(fiveTone().List[1].Code.raw())), "E254321");
    EXPECT_EQ(QString::fromLatin1(config::CutAtNul(fiveTone().PttIdBegin.Code.raw())), "12345E4321");
}

// However the user leaves a short own ID, the focus comes back to its box after the
// message, and the click that left it does nothing: no code editor opens on the clicked
// cell, no list drops down. What is typed next goes to the own ID.
TEST_F(ToneGridTest, AShortOwnIdTakesTheFocusBackFromAClickOnACellOrAList) {
    store(1, "123");
    store(2, "456");
    auto window = open();
    doc.prompts.acknowledgeOkBoxes();
    QLineEdit* ownId = Find(*window, "Text2");
    TypeInto(*window, "Text2", "123");
    ASSERT_EQ(ownId->text(), "123");

    GridControl* grid = Grid(*window);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                      grid->CellRect(3, 2).center());
    EXPECT_EQ(doc.prompts.messageTexts(), std::vector<QString>{"The own ID must have exactly 5 digits."});
    EXPECT_EQ(QApplication::focusWidget(), ownId);
    EXPECT_TRUE(OpenEditors(*window).isEmpty());
    QTest::mouseClick(List(*window, "Combo1_1"), Qt::LeftButton);
    EXPECT_EQ(doc.prompts.messageTexts().size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), ownId);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    QTest::keyClick(ownId, Qt::Key_End);
    QTest::keyClicks(ownId, "45");
    EXPECT_EQ(ownId->text(), "12345");
    EXPECT_EQ(storedCode(2), "456") << "entry 2 keeps its code";
    EXPECT_EQ(Cell(*window, 3, 2), "456");
}

// The editor opens with the focus in the own-ID box, the stored ID selected: a new ID
// typed at once replaces it.
TEST_F(ToneGridTest, AStoredOwnIdIsOvertypedWhenTheEditorOpensOnIt) {
    auto window = open();
    QLineEdit* ownId = Find(*window, "Text2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ownId->hasFocus(); }, 10000));
    EXPECT_EQ(ownId->selectedText(), "67890");
    QTest::keyClicks(ownId, "54321");
    EXPECT_EQ(ownId->text(), "54321");
}

// A scroll that hides the code editor leaves the focus to the grid, so a following Enter
// does not reach the special-call button.
TEST_F(ToneGridTest, AScrollThatHidesTheFocusedEditorLeavesTheFocusToTheGrid) {
    store(1, "123");
    auto window = open();
    Enter(*window, 2, 2);
    ASSERT_EQ(QApplication::focusWidget(), Find(*window, "Text3"));
    UserScrolls(*window);
    EXPECT_EQ(QApplication::focusWidget(), Grid(*window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(doc.prompts.shown().empty()) << "no composer, no message";
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ToneGridTest, CancelClosesWhateverTheOwnIdHolds) {
    auto window = open();
    QLineEdit* ownId = Find(*window, "Text2");
    ownId->setFocus();
    ownId->setText("1234");
    QTest::mouseClick(Find<QPushButton>(*window, "CommandCancel"), Qt::LeftButton);
    EXPECT_TRUE(doc.prompts.messageTexts().empty());
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_TRUE(window->isHidden());
}

}  // namespace

namespace {

// An editor of each column of the code list, opened on row 2 (entry 1, code "123"): what
// the user changes in it, and whether entry 1 holds that change.
struct ToneEditorCase {
    const char* name;
    int col;
    void (*change)(QWidget& window);
    bool (*holds)(const config::ToneCode& entry);
};

const ToneEditorCase kToneEditors[] = {
    {"code", 2, [](QWidget& w) { QTest::keyClicks(Find(w, "Text3"), "777"); },
     [](const config::ToneCode& e) { return QString::fromLatin1(config::CutAtNul(e.Code.raw())) == "7E7"; }},
    {"standard", 3, [](QWidget& w) { Choose(w, "Combo2", kEia); },
     [](const config::ToneCode& e) { return e.Standard == kEia; }},
    {"tone length", 4, [](QWidget& w) { ChooseText(w, "Combo3", "90"); },
     [](const config::ToneCode& e) { return e.ToneMs == 90; }},
    {"name", 5, [](QWidget& w) { QTest::keyClicks(Find(w, "Text6"), "NEW"); },
     [](const config::ToneCode& e) { return config::CutAtNul(e.Name.raw()) == "NEW"; }},
};

// Leaving an editor without Enter (a press on a fixed cell, a scroll that takes its cell
// out of view, a key of the grid's own) stores what it shows into the entry, and no editor
// stays over that cell.
TEST_F(ToneGridTest, LeavingAnEditorStoresWhatItShows) {
    for (const ToneEditorCase& e : kToneEditors)
        for (const testing_support::GridLeaving& leave : testing_support::WaysToLeaveAnEditor()) {
            SCOPED_TRACE(std::string(e.name) + " / " + leave.name);
            store(1, "123", kCcir1, 70, "OLD");
            auto window = open();
            Enter(*window, 2, e.col);
            ASSERT_EQ(OpenEditors(*window).size(), 1);
            e.change(*window);

            leave.run(*Grid(*window), {});

            EXPECT_TRUE(e.holds(stored(1)));
            // A key that moved the current cell may have opened the editor there.
            if (OpenEditors(*window).isEmpty()) {
                EXPECT_EQ(QApplication::focusWidget(), Grid(*window));
            } else {
                EXPECT_NE(Grid(*window)->CurrentCellRect(), Grid(*window)->CellRect(2, e.col));
                EXPECT_EQ(QApplication::focusWidget()->geometry().topLeft(),
                          Grid(*window)->CurrentCellRect().topLeft());
            }
        }
}

// Escape closes any editor of the code list without storing it, a list as well as a box;
// a second Escape closes the window as Cancel.
TEST_F(ToneGridTest, EscapeClosesEveryEditorWithoutStoringThenCancels) {
    for (const ToneEditorCase& e : kToneEditors) {
        SCOPED_TRACE(e.name);
        store(1, "123", kCcir1, 70, "OLD");
        auto window = open();
        if (e.col == 3) {
            // The user's way to the standard: a code typed and Enter.
            Enter(*window, 2, 2);
            TypeCode(*window, "123");
            PressEnter();
        } else {
            Enter(*window, 2, e.col);
        }
        ASSERT_EQ(OpenEditors(*window).size(), 1);
        e.change(*window);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_TRUE(OpenEditors(*window).isEmpty());
        EXPECT_FALSE(e.holds(stored(1)));
        EXPECT_EQ(QApplication::focusWidget(), Grid(*window));
        ASSERT_TRUE(window->isVisible());
        // A click on the cell opens it again.
        QTest::mouseClick(Grid(*window)->viewport(), Qt::LeftButton, {},
                          Grid(*window)->CellRect(2, e.col).center());
        EXPECT_EQ(OpenEditors(*window).size(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_EQ(QApplication::focusWidget(), Grid(*window));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->result(), QDialog::Rejected);
    }
}

}  // namespace
