#pragma once
// The scan settings dialog over a document of its own: the shipped language files, a
// channel table, and the dialog's lists read and chosen by their object names.
#include "channels/FrmScan.h"
#include "channels/scan_lists.h"
#include "config/app_state.h"
#include "platform/controls/combo_fill.h"
#include "support/dialog_probe.h"
#include "support/document_fixture.h"
#include "support/qt_printers.h"

#include <QCheckBox>
#include <QComboBox>
#include <gtest/gtest.h>
#include <memory>

namespace scan_testing {

class ScanDialogTest : public ::testing::Test, public testing_support::DocumentFixture {
protected:
    config::ScanSettings& scan() { return state->CurConfig.Signal.Scan; }

    std::unique_ptr<channels::FrmScan> open() {
        return std::make_unique<channels::FrmScan>(scan(), state->ChannelTable,
                                                   state->CurConfig.ChannelCount, state->Language);
    }

    static QComboBox* list(QDialog& dialog, int index) {
        auto* found = dialog.findChild<QComboBox*>(QStringLiteral("Combo1_%1").arg(index));
        EXPECT_NE(found, nullptr) << index;
        return found;
    }
    static QCheckBox* check(QDialog& dialog) { return dialog.findChild<QCheckBox*>("Check1"); }
    static QString shown(QDialog& dialog, int index) { return list(dialog, index)->currentText(); }
    static QStringList items(const QComboBox* combo) { return testing_support::ComboItems(combo); }
    // The user's choice of item `item` of list `index`.
    static void choose(QDialog& dialog, int index, int item) {
        platform::controls::SelectComboIndex(list(dialog, index), item);
    }
    static void click(QDialog& dialog, const char* button) {
        testing_support::ClickButton(dialog, button);
    }

    QString master(int index) const { return channels::RevertMasterTexts(state->Language)[index]; }
    QStringList masters(std::initializer_list<int> indexes) const {
        QStringList texts;
        for (int i : indexes)
            texts << master(i);
        return texts;
    }
};

}  // namespace scan_testing
