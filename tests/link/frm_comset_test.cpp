// The serial port dialog.
#include "config/ui_language.h"
#include "link/FrmComSet.h"
#include "link/comm_settings.h"
#include "link/link_session.h"
#include "platform/profile_file.h"
#include "support/fake_platform.h"
#include "support/fake_ports.h"
#include "support/scripted_prompts.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace testing_support;
using radiolink::FrmComSet;

// The dialog's controls, reached as a printer or a user would: by object name.
struct Controls {
    // findChild returns nullptr when no child has the given object name, and the tests dereference
    // these pointers without checking. Renaming a widget in the dialog therefore makes these tests
    // crash rather than fail cleanly.
    explicit Controls(FrmComSet& w)
        : combo(w.findChild<QComboBox*>("Combo1")),
          label(w.findChild<QLabel*>("Label1")),
          ok(w.findChild<QPushButton*>("CommandOK")),
          cancel(w.findChild<QPushButton*>("CommandCancel")),
          timer(w.findChild<QTimer*>("ReShowComPortTimer")) {}
    // One refresh, as the timer's tick runs it.
    void tick() const { EXPECT_TRUE(QMetaObject::invokeMethod(timer, "timeout")); }

    // Each pointer is to a child of the dialog, and Qt deletes a widget's children along with it.
    // A Controls must therefore not outlive the FrmComSet it was built from.
    QComboBox* combo;
    QLabel* label;
    QPushButton* ok;
    QPushButton* cancel;
    QTimer* timer;
};

// Each test gets a fresh temporary program folder holding its own copies of the language files.
// Writes to mysetup.ini land there and never touch the data under the source tree.
struct ComSetFixture {
    QTemporaryDir dir;
    config::UiLanguage lang;
    radiolink::PortSettings settings;
    FakePortCatalogue ports;
    FakeSystemFacts facts;
    ScriptedPrompts prompts;

    ComSetFixture() {
        // QFile::copy refuses to overwrite an existing file, so it relies on the folder being new.
        QDir().mkpath(dir.filePath("language"));
        for (const char* name : {"english.ini", "chinese.ini", "mysetup.ini"})
            QFile::copy(QStringLiteral(ZT_SOURCE_DIR "/data/language/") + name,
                        dir.filePath(QStringLiteral("language/") + name));
        // The copy is made owner-writable so that the OK tests can store comPort even if the
        // source data file is read-only.
        QFile::setPermissions(radiolink::MySetupFile(dir.path()), QFile::ReadOwner | QFile::WriteOwner);
        // Both Lang lookups and MySetupFile resolve against this folder.
        lang.ProgramDir = dir.path();
        // The combo shows these as COM1, COM4 and COM7 at indexes 0, 1 and 2, with each device
        // path in the item's tooltip.
        ports.list = {{1, "/dev/ttyS0"}, {4, "/dev/ttyUSB0"}, {7, "/dev/pts/3"}};
    }
    // Reads one key from the [language] section of the temporary mysetup.ini, which is where the
    // dialog stores the port.
    QString stored(const char* key) const {
        return platform::GetProfileString(radiolink::MySetupFile(dir.path()), "language", key);
    }
};

TEST(FrmComSetDialog, KeepsItsSelectionAcrossRefreshes) {
    ComSetFixture f;
    f.settings.CommPortNo = 4;
    // CommPortNo 4 preselects index 1, the entry for port 4.
    FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
    const Controls c(w);
    EXPECT_EQ(w.windowTitle(), config::Lang(f.lang, 1401));
    EXPECT_EQ(c.label->text(), config::Lang(f.lang, 1402));
    EXPECT_EQ(c.combo->currentText(), "COM4");
    EXPECT_EQ(c.combo->itemData(1, Qt::ToolTipRole).toString(), "/dev/ttyUSB0");
    EXPECT_TRUE(c.timer->isActive());
    EXPECT_EQ(c.timer->interval(), 1000);

    // A user pick updates the remembered port number, not just the combo index.
    c.combo->setCurrentIndex(2);  // the user picks COM7
    EXPECT_EQ(w.rememberedPort(), 7);
    // Inserting port 2 at index 1 moves COM7 from index 2 to index 3. The tick must therefore
    // reselect by port number, not by position.
    f.ports.list.insert(f.ports.list.begin() + 1, {2, "/dev/ttyS1"});  // a port appears
    c.tick();
    EXPECT_EQ(c.combo->count(), 4);
    EXPECT_EQ(c.combo->currentText(), "COM7");
    const platform::SerialPortInfo com7 = f.ports.list.back();
    // When the remembered port vanishes, the fallback to index 0 must not overwrite the remembered
    // number 7.
    f.ports.list.pop_back();  // COM7 is pulled out: the first port shows meanwhile...
    c.tick();
    EXPECT_EQ(c.combo->currentText(), "COM1");
    EXPECT_EQ(w.rememberedPort(), 7);
    f.ports.list.push_back(com7);  // ...and COM7 is chosen again when it comes back
    c.tick();
    EXPECT_EQ(c.combo->currentText(), "COM7");
    // An empty catalogue leaves no current item (index -1), yet the remembered port still
    // survives.
    f.ports.list.clear();
    c.tick();
    EXPECT_EQ(c.combo->currentIndex(), -1);
    EXPECT_EQ(w.rememberedPort(), 7);

    // OK with nothing listed: no port, nothing written.
    QTest::mouseClick(c.ok, Qt::LeftButton);
    // With no item selected, OK sets CommPortNo to 0 but leaves the stored comPort at the value in
    // the copied file. Accepting the dialog also stops the refresh timer.
    EXPECT_EQ(f.settings.CommPortNo, 0);
    EXPECT_EQ(f.stored("comPort"), "1");
    EXPECT_FALSE(c.timer->isActive());
}

// The device label shows the chosen port's path, and adds an Adapter line only when the catalogue
// gives a non-empty description.
TEST(FrmComSetDialog, ShowsTheChosenPortsDeviceAndAdapter) {
    ComSetFixture f;
    f.ports.list[1].description = "FT232R USB UART";
    f.settings.CommPortNo = 4;
    FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
    const Controls c(w);
    auto* device = w.findChild<QLabel*>("LabelDevice");
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->text(), "Device: /dev/ttyUSB0\nAdapter: FT232R USB UART");
    EXPECT_EQ(c.combo->itemText(1), "COM4");  // the items stay "COM<n>"
    c.combo->setCurrentIndex(0);
    EXPECT_EQ(device->text(), "Device: /dev/ttyS0");  // no adapter name known

    // The language switch and the new description only become visible after a refresh and a
    // reselection.
    f.lang.LangIndex = 2;
    f.ports.list[0].description = "16550A";
    c.tick();
    c.combo->setCurrentIndex(0);
    EXPECT_EQ(device->text(), QString::fromUtf8("设备：/dev/ttyS0\n适配器：16550A"));
}

// While the popup is open, a tick must not rebuild the items, because that would move the user's
// highlight.
TEST(FrmComSetDialog, RefreshLeavesAnOpenListAndItsHighlightAlone) {
    ComSetFixture f;
    f.settings.CommPortNo = 1;
    FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
    w.show();
    const Controls c(w);
    c.combo->showPopup();
    ASSERT_TRUE(c.combo->view()->isVisible());
    const QModelIndex highlighted = c.combo->model()->index(2, 0);
    c.combo->view()->setCurrentIndex(highlighted);  // the user's pointer rests on COM7
    // Replacing COM4 with COM2 at index 1 keeps the count at 3, so only the item text shows
    // whether the list was rebuilt.
    f.ports.list[1] = {2, "/dev/ttyS1"};  // COM4 goes, COM2 comes
    c.tick();
    EXPECT_EQ(c.combo->count(), 3);
    EXPECT_EQ(c.combo->itemText(1), "COM4");
    EXPECT_EQ(c.combo->view()->currentIndex(), highlighted);
    EXPECT_EQ(c.combo->currentText(), "COM1");
    c.combo->hidePopup();
    // After the popup closes, the next tick applies the pending catalogue. The selection stays on
    // COM1 because that port is still listed.
    c.tick();  // closed again: the list catches up
    EXPECT_EQ(c.combo->count(), 3);
    EXPECT_EQ(c.combo->itemText(1), "COM2");
    EXPECT_EQ(c.combo->currentText(), "COM1");
}

// The title is measured in bold, which is at least as wide as the regular face. A 100-pixel margin
// is then required, for language indexes 1 and 2.
TEST(FrmComSetDialog, TitleFitsInTheTitleBar) {
    for (int16_t lang : {1, 2}) {
        ComSetFixture f;
        f.lang.LangIndex = lang;
        FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
        w.show();
        QFont bold = w.font();
        bold.setBold(true);
        EXPECT_GE(w.width(), QFontMetrics(bold).horizontalAdvance(w.windowTitle()) + 100)
            << w.windowTitle().toStdString();
    }
}

TEST(FrmComSetDialog, OkStoresThePortCancelNothing) {
    ComSetFixture f;
    // Port 9 is not in the catalogue, so the dialog offers index 0. The test later checks that
    // CommHandshaking holds 2.
    f.settings = {9, 2, 2};  // a port no longer listed: the first is offered
    {
        FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
        const Controls c(w);
        EXPECT_EQ(c.combo->currentText(), "COM1");
        c.combo->setCurrentIndex(2);
        // Cancel discards the pick: neither the settings nor the file change.
        QTest::mouseClick(c.cancel, Qt::LeftButton);
        EXPECT_EQ(f.settings.CommPortNo, 9);
        EXPECT_EQ(f.stored("comPort"), "1");
    }
    // The first dialog was destroyed at the end of the block, so this one starts from the
    // untouched settings.
    FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
    const Controls c(w);
    c.combo->setCurrentIndex(2);
    QTest::mouseClick(c.ok, Qt::LeftButton);
    EXPECT_EQ(f.settings.CommPortNo, 7);
    EXPECT_EQ(f.stored("comPort"), "7");
    // The file's Handshaking value stays at "0" while the settings hold 2, showing that OK writes
    // only comPort.
    EXPECT_EQ(f.stored("Handshaking"), "0");  // only the port is the dialog's
    EXPECT_EQ(f.settings.CommHandshaking, 2);
    EXPECT_TRUE(f.prompts.shown().empty());
}

// A directory created at the file's path makes the write fail. The chosen port is still applied to
// the settings, and exactly one message naming mysetup.ini is shown.
TEST(FrmComSetDialog, PortThatCannotBeSavedIsReported) {
    ComSetFixture f;
    // A folder where the file should be: it cannot be written.
    const QString file = radiolink::MySetupFile(f.dir.path());
    QFile::remove(file);
    QDir().mkpath(file);
    FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
    const Controls c(w);
    c.combo->setCurrentIndex(1);
    // The scripted prompts answer the error box with OK, so the modal message does not block the
    // click.
    f.prompts.acknowledgeOkBoxes();
    QTest::mouseClick(c.ok, Qt::LeftButton);
    EXPECT_EQ(f.settings.CommPortNo, 4);  // still used for this run
    ASSERT_EQ(f.prompts.messageTexts().size(), 1u);
    EXPECT_TRUE(f.prompts.messageTexts()[0].contains("mysetup.ini"));
}

// With these OS facts, the dialog fills a fixed list of COM1 to COM255 instead of using the
// catalogue, and never starts the refresh timer. Port 200 lands at index 199.
TEST(FrmComSetDialog, Windows60OffersCom1To255WithoutRefresh) {
    ComSetFixture f;
    f.facts.os = {true, 6, 0};
    f.settings.CommPortNo = 200;
    FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
    const Controls c(w);
    ASSERT_EQ(c.combo->count(), 255);
    EXPECT_EQ(c.combo->itemText(0), "COM1");
    EXPECT_EQ(c.combo->itemText(254), "COM255");
    EXPECT_EQ(c.combo->currentText(), "COM200");
    EXPECT_FALSE(c.timer->isActive());
}

}  // namespace
