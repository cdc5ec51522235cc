// The special-call composer on its own, over a recording stand-in of the 5-tone editor, and
// the whole road from the 5-tone editor's OK to the bytes of the radio's image.
#include "config/code_text.h"
#include "five_tone_fixture.h"
#include "fivetone/FrmSpecial.h"
#include "link/radio_image.h"
#include "link/tone_codec.h"
#include "platform/controls/grid_control.h"
#include "support/image_fixture.h"

#include <QLabel>
#include <map>

namespace {

using namespace fivetone_testing;
using fivetone::FrmSpecial;
using fivetone::SpecialCallTarget;
using testing_support::Hex;

// Records the grid cells and PTT-ID texts the composer writes back.
class RecordingHost : public fivetone::SpecialCallHost {
public:
    // Row 100 is beyond the list's last entry, so the composer opens on 99.
    int row = 100;
    QString ownId = QStringLiteral("54321");
    std::map<int, QString> cells;
    std::map<int, QString> pttIds;

    int GridRow() const override { return row; }
    // With six columns, the cell of row r and column c has index r*6+c.
    int GridCols() const override { return 6; }
    void setGridTextArray(int index, const QString& text) override { cells[index] = text; }
    QString OwnIdText() const override { return ownId; }
    void setPttIdText(int index, const QString& text) override { pttIds[index] = text; }
};

class FrmSpecialTest : public FiveToneTest {
protected:
    // The 5-tone editor has just taken its working copy from a new configuration.
    FrmSpecialTest() { doc.state->SignalWork = current().Signal; }

    std::unique_ptr<FrmSpecial> open(SpecialCallTarget target = SpecialCallTarget::ListEntry) {
        auto window = std::make_unique<FrmSpecial>(work(), target, host, doc.state->Language, doc.prompts);
        testing_support::ShowActive(*window);
        return window;
    }
    config::FiveToneSettings& work() { return doc.state->SignalWork.FiveTone; }
    config::ToneCode& entry(int k) { return work().List[static_cast<std::size_t>(k)]; }
    QString codeOf(int k) { return QString::fromLatin1(config::CutAtNul(entry(k).Code.raw())); }
    // Chooses entry k and the kind as the user does.
    void compose(FrmSpecial& window, int k, int kind) {
        Choose(window, "Combo1_0", k);
        Choose(window, "Combo1_1", kind);
    }
    // Checks only the result, unlike the editor fixture's pressOk, which also requires the window
    // to be hidden.
    bool pressOk(FrmSpecial& window) {
        Click(window, "CommandOK");
        return window.result() == QDialog::Accepted;
    }
    static QString Shown(FrmSpecial& window, const char* name) {
        return Find<QWidget>(window, name)->isHidden() ? QStringLiteral("hidden") : QStringLiteral("shown");
    }

    RecordingHost host;
};

// Entry 3 appears on grid row 4, so its kind cell is 4*6+1 = 25 and its code cell is 26.
constexpr int kRow4Kind = 4 * 6 + 1;

// Data Call shows the data frame. ANI hides it and shows the separator frame. The third kind hides
// both. A host row of 0 opens on entry 0.
TEST_F(FrmSpecialTest, OpensOnTheCurrentRowTheDataCallAndTheStoredSeparator) {
    auto window = open();
    EXPECT_EQ(List(*window, "Combo1_0")->currentText(), "99");  // the grid's last row
    EXPECT_EQ(List(*window, "Combo1_1")->currentText(), "Data Call");
    EXPECT_EQ(Shown(*window, "Frame1"), "shown");
    EXPECT_EQ(Shown(*window, "Frame2"), "hidden");
    EXPECT_EQ(Find(*window, "Text1_0")->text(), "12345");
    Choose(*window, "Combo1_1", 1);
    EXPECT_EQ(Shown(*window, "Frame1"), "hidden");
    EXPECT_EQ(Find<QGroupBox>(*window, "Frame2")->title(), "ANI");
    EXPECT_EQ(List(*window, "Combo3")->currentText(), "D");  // a new configuration's separator
    Choose(*window, "Combo1_1", 2);
    EXPECT_EQ(Shown(*window, "Frame2"), "hidden");
    host.row = 0;
    EXPECT_EQ(List(*open(), "Combo1_0")->currentText(), "0");
}

// The data call replaces only the entry's code, length and flag; its standard and tone length
// stay. The typed ab is upper-cased in the code cell.
TEST_F(FrmSpecialTest, ADataCallWritesTheEntryAndItsTwoCells) {
    entry(3).Standard = 7;
    entry(3).ToneMs = 40;
    auto window = open();
    compose(*window, 3, 0);
    TypeInto(*window, "Text2", "ab");
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(codeOf(3), "E1E2345E4142");
    EXPECT_EQ(entry(3).Length, 12);
    EXPECT_EQ(entry(3).Flag, 0);
    EXPECT_EQ(entry(3).Standard, 7);
    EXPECT_EQ(entry(3).ToneMs, 40);
    EXPECT_EQ(host.cells[kRow4Kind], "Data Call");
    EXPECT_EQ(host.cells[kRow4Kind + 1], "12345 Msg:AB");
}

// Separator index 2 (B) stores 11 and puts B after the own ID; index 0 stores 0 and leaves no
// separator. The PTT-ID kind writes its code with an empty code cell.
TEST_F(FrmSpecialTest, AniAndPttIdCallsOfAnEntryCarryTheMarker) {
    auto window = open();
    compose(*window, 3, 1);
    Choose(*window, "Combo3", 2);  // B
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(codeOf(3), "12345BSelfID");
    EXPECT_EQ(entry(3).Length, 12);
    EXPECT_EQ(work().AniSeparator, 11);
    EXPECT_EQ(host.cells[kRow4Kind], "ANI");
    EXPECT_EQ(host.cells[kRow4Kind + 1], "12345B");

    window = open();
    compose(*window, 3, 1);
    Choose(*window, "Combo3", 0);
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(codeOf(3), "12345SelfID");
    EXPECT_EQ(work().AniSeparator, 0);

    window = open();
    compose(*window, 3, 2);
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(codeOf(3), "E6SelfID");
    EXPECT_EQ(entry(3).Length, 8);
    EXPECT_EQ(host.cells[kRow4Kind], "PTTID");
    EXPECT_EQ(host.cells[kRow4Kind + 1], "");
}

// PTT-ID targets hide the entry list and write to the host's PTT-ID texts, never to the grid. The
// host's 54321 follows 12345 with its first digit as E, since it repeats the digit before it.
TEST_F(FrmSpecialTest, PttIdTargetsGetTheOwnIdDigitsAndLeaveTheList) {
    const config::FiveToneSettings before = work();
    auto window = open(SpecialCallTarget::PttIdBegin);
    EXPECT_EQ(Find<QLabel>(*window, "Label1_0")->text(), "PTT-ID Begin");
    EXPECT_EQ(Shown(*window, "Combo1_0"), "hidden");
    Choose(*window, "Combo1_1", 1);
    Choose(*window, "Combo3", 0);
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(host.pttIds[0], "12345E4321");

    window = open(SpecialCallTarget::PttIdEnd);
    Choose(*window, "Combo1_1", 2);
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(host.pttIds[1], "E654321");
    EXPECT_TRUE(host.cells.empty());

    // A data call keeps to the 24 digits of a PTT-ID code: 8 message characters.
    window = open(SpecialCallTarget::PttIdBegin);
    TypeInto(*window, "Text2", "ABCDEFGHIJ");
    EXPECT_EQ(Find(*window, "Text2")->text(), "ABCDEFGH");
    EXPECT_TRUE(pressOk(*window));
    EXPECT_EQ(host.pttIds[0].size(), 24);
    // The ANI choice stored separator 0; once that is restored, nothing else in the working copy
    // may differ.
    work().AniSeparator = before.AniSeparator;
    EXPECT_TRUE(work() == before);
}

// The separator is stored before the called ID is checked. A refused OK therefore changes 13 to 10
// (A) while entry 3 keeps length 0.
TEST_F(FrmSpecialTest, AShortCalledIdIsRefusedAfterTheSeparatorIsStored) {
    work().AniSeparator = 13;
    auto window = open();
    compose(*window, 3, 1);
    Choose(*window, "Combo3", 1);  // A
    QLineEdit* id = Find(*window, "Text1_1");
    id->setText("1234");
    doc.prompts.acknowledgeOkBoxes();
    EXPECT_FALSE(pressOk(*window));
    EXPECT_FALSE(window->isHidden());
    EXPECT_EQ(work().AniSeparator, 10);
    EXPECT_EQ(entry(3).Length, 0);
    EXPECT_EQ(doc.prompts.messageTexts().back(), "The own ID must have exactly 5 digits.");
    // Called IDs take digits and "A" only; "a" is "A".
    id->clear();
    TypeInto(*window, "Text1_1", "1a2A3B");
    // The lowercase a becomes A, B is dropped, and the box stops at five characters.
    EXPECT_EQ(id->text(), "1A2A3");
}

// The editor's OK after a session of typing and composing, written into the radio's image.
TEST_F(FrmSpecialTest, WhatTheEditorStoresReachesTheImage) {
    setOwnId("67890");
    auto editor = FiveToneTest::open();
    auto* grid = Find<platform::controls::GridControl>(*editor, "MSHFlexGrid1");
    // Moves the grid to a cell as a click would, so the editor reacts to the new row and column.
    const auto enter = [&](int row, int col) {
        grid->setFocus(Qt::MouseFocusReason);
        grid->setCell(row, col);
    };
    enter(1, 2);
    QTest::keyClicks(Find(*editor, "Text3"), "11111");
    enter(1, 3);
    Choose(*editor, "Combo2", 6);  // CCIR1
    enter(2, 2);
    // The three scripts answer, in order, the composers opened by the three button clicks below.
    doc.prompts.runWindow([](QDialog& composer) {
        Choose(composer, "Combo1_0", 3);
        TypeInto(composer, "Text2", "AB");
        Click(composer, "CommandOK");
        return composer.result();
    });
    doc.prompts.runWindow([](QDialog& composer) {
        Choose(composer, "Combo1_0", 4);
        Choose(composer, "Combo1_1", 1);
        Choose(composer, "Combo3", 2);
        Click(composer, "CommandOK");
        return composer.result();
    });
    doc.prompts.runWindow([](QDialog& composer) {
        Choose(composer, "Combo1_1", 2);
        Click(composer, "CommandOK");
        return composer.result();
    });
    Click(*editor, "Command1");
    Click(*editor, "Command1");
    Click(*editor, "Command3");
    ASSERT_TRUE(FiveToneTest::pressOk(*editor));

    // Builds an image from the configuration the editor's OK stored and checks where its values
    // land.
    testing_support::ImageFixture image;
    radiolink::InitCommData(image.image());
    image.config().Signal = current().Signal;
    ASSERT_TRUE(radiolink::SetCommDataBy5Tone(image.ctx()));
    EXPECT_EQ(image.bytesAt(0x0D01, 6), Hex("06 05 64 1E 1E 1E"));
    // 0x0C is the data call's length of 12. The code bytes that follow hold E1E2345E4142 two
    // characters per byte.
    EXPECT_EQ(image.bytesAt(0x0D60 + 2, 1), Hex("0C"));
    EXPECT_EQ(image.bytesAt(0x0D60 + 4, 6), Hex("E1 E2 34 5E 41 42"));
    // 0x0B is the 11 characters of 12345B67890, packed the same way and padded with E.
    EXPECT_EQ(image.bytesAt(0x0D80 + 2, 1), Hex("0B"));
    EXPECT_EQ(image.bytesAt(0x0D80 + 4, 6), Hex("12 34 5B 67 89 0E"));
    EXPECT_EQ(image.bytesAt(0x0380, 1), Hex("E6"));
    EXPECT_EQ(image.bytesAt(0x0331, 1), Hex("0B"));
    EXPECT_EQ(image.bytesAt(0x0370 + 2, 1), Hex("07"));
    EXPECT_EQ(image.bytesAt(0x0370 + 4, 4), Hex("E6 E7 89 0E"));
}

}  // namespace
