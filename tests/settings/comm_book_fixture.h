#pragma once
// The communication book window over a fresh document, driven as a user drives it: cells
// clicked, text typed into the floating editor, buttons pressed, file dialogs answered
// from the prompt script.
#include "config/defaults.h"
#include "platform/controls/grid_control.h"
#include "platform/text_codec.h"
#include "settings/FrmCommuBook.h"
#include "support/dialog_probe.h"
#include "support/document_fixture.h"
#include "support/widget_fixture.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace comm_book_test {

using platform::controls::GridControl;

class CommBookFixture : public ::testing::Test, public testing_support::DocumentFixture {
public:
    CommBookFixture() { config::SetConfigDefaults(state->CurConfig); }

    config::CommBookEntry& entry(int i) { return state->CurConfig.CommBook[static_cast<std::size_t>(i)]; }
    void setEntry(int i, const char* callId, const char* name) {
        entry(i).CallId.assign(callId);
        entry(i).Name.assign(name);
    }

    // Builds the window (which loads it) and shows it active, so keys reach it.
    void open() {
        dialog = std::make_unique<settings::FrmCommuBook>(state->CurConfig, state->CurBookFileName,
                                                          state->Language, prompts, codec);
        testing_support::ShowActive(*dialog);
    }

    GridControl& grid() const { return *dialog->findChild<GridControl*>("MSFlexGrid1"); }
    QLineEdit& editor() const { return *dialog->findChild<QLineEdit*>("Text1"); }
    QString cell(int row, int col) const { return grid().TextMatrix(row, col); }

    // A click on a cell in view.
    void clickCell(int row, int col) {
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, grid().CellRect(row, col).center());
    }
    // Opens the editor on the cell, clears it (the editor selects its text on opening)
    // and types `text`.
    void typeInto(int row, int col, const QString& text) {
        clickCell(row, col);
        ASSERT_FALSE(editor().isHidden());
        QTest::keyClick(&editor(), Qt::Key_Backspace);
        QTest::keyClicks(&editor(), text);
    }
    void click(const char* button) { testing_support::ClickButton(*dialog, button); }

    platform::TextCodec codec;
    std::unique_ptr<settings::FrmCommuBook> dialog;
};

}  // namespace comm_book_test
