// The serial port dialog.
#include "config/ui_language.h"
#include "link/FrmComSet.h"
#include "link/comm_settings.h"
#include "link/link_session.h"
#include "platform/profile_file.h"
#include "support/fake_platform.h"
#include "support/fake_ports.h"
#include "support/scripted_prompts.h"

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

struct ComSetFixture {
    QTemporaryDir dir;
    config::UiLanguage lang;
    radiolink::PortSettings settings;
    FakePortCatalogue ports;
    FakeSystemFacts facts;
    ScriptedPrompts prompts;

    ComSetFixture() {
        QDir().mkpath(dir.filePath("language"));
        for (const char* name : {"english.ini", "chinese.ini", "mysetup.ini"})
            QFile::copy(QStringLiteral(ZT_SOURCE_DIR "/data/language/") + name,
                        dir.filePath(QStringLiteral("language/") + name));
        QFile::setPermissions(radiolink::MySetupFile(dir.path()), QFile::ReadOwner | QFile::WriteOwner);
        lang.ProgramDir = dir.path();
        ports.list = {{1, "/dev/ttyS0"}, {4, "/dev/ttyUSB0"}, {7, "/dev/pts/3"}};
    }
    QString stored(const char* key) const {
        return platform::GetProfileString(radiolink::MySetupFile(dir.path()), "language", key);
    }
};

TEST(FrmComSetDialog, KeepsItsSelectionAcrossRefreshes) {
    ComSetFixture f;
    f.settings.CommPortNo = 4;
    FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), config::Lang(f.lang, 1401));
    EXPECT_EQ(w.Label1->text(), config::Lang(f.lang, 1402));
    EXPECT_EQ(w.Combo1->currentText(), "COM4");
    EXPECT_EQ(w.Combo1->itemData(1, Qt::ToolTipRole).toString(), "/dev/ttyUSB0");
    EXPECT_TRUE(w.ReShowComPortTimer->isActive());
    EXPECT_EQ(w.ReShowComPortTimer->interval(), 1000);

    w.Combo1->setCurrentIndex(2);  // the user picks COM7
    EXPECT_EQ(w.rememberedPort(), 7);
    f.ports.list.insert(f.ports.list.begin() + 1, {2, "/dev/ttyS1"});  // a port appears
    w.ReShowComPortTimer_Timer();
    EXPECT_EQ(w.Combo1->count(), 4);
    EXPECT_EQ(w.Combo1->currentText(), "COM7");
    f.ports.list.pop_back();  // COM7 is pulled out: the first port instead
    w.ReShowComPortTimer_Timer();
    EXPECT_EQ(w.Combo1->currentText(), "COM1");
    EXPECT_EQ(w.rememberedPort(), 1);
    f.ports.list.clear();
    w.ReShowComPortTimer_Timer();
    EXPECT_EQ(w.Combo1->currentIndex(), -1);
    EXPECT_EQ(w.rememberedPort(), 0);

    // OK with nothing listed: no port, nothing written.
    QTest::mouseClick(w.CommandOK, Qt::LeftButton);
    EXPECT_EQ(f.settings.CommPortNo, 0);
    EXPECT_EQ(f.stored("comPort"), "1");
    EXPECT_FALSE(w.ReShowComPortTimer->isActive());
}

TEST(FrmComSetDialog, OkStoresThePortCancelNothing) {
    ComSetFixture f;
    f.settings = {9, 2, 2};  // a port no longer listed: the first is offered
    {
        FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
        w.Form_Load();
        EXPECT_EQ(w.Combo1->currentText(), "COM1");
        w.Combo1->setCurrentIndex(2);
        QTest::mouseClick(w.CommandCancel, Qt::LeftButton);
        EXPECT_EQ(f.settings.CommPortNo, 9);
        EXPECT_EQ(f.stored("comPort"), "1");
    }
    FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
    w.Form_Load();
    w.Combo1->setCurrentIndex(2);
    QTest::mouseClick(w.CommandOK, Qt::LeftButton);
    EXPECT_EQ(f.settings.CommPortNo, 7);
    EXPECT_EQ(f.stored("comPort"), "7");
    EXPECT_EQ(f.stored("Handshaking"), "0");  // only the port is the dialog's
    EXPECT_EQ(f.settings.CommHandshaking, 2);
    EXPECT_TRUE(f.prompts.shown().empty());
}

TEST(FrmComSetDialog, PortThatCannotBeSavedIsReported) {
    ComSetFixture f;
    // A folder where the file should be: it cannot be written.
    const QString file = radiolink::MySetupFile(f.dir.path());
    QFile::remove(file);
    QDir().mkpath(file);
    FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
    w.Form_Load();
    w.Combo1->setCurrentIndex(1);
    f.prompts.acknowledgeOkBoxes();
    w.CommandOK_Click();
    EXPECT_EQ(f.settings.CommPortNo, 4);  // still used for this run
    ASSERT_EQ(f.prompts.messageTexts().size(), 1u);
    EXPECT_TRUE(f.prompts.messageTexts()[0].contains("mysetup.ini"));
}

TEST(FrmComSetDialog, Windows60OffersCom1To255WithoutRefresh) {
    ComSetFixture f;
    f.facts.os = {true, 6, 0};
    f.settings.CommPortNo = 200;
    FrmComSet w(f.settings, f.ports, f.facts, f.lang, f.prompts);
    w.Form_Load();
    ASSERT_EQ(w.Combo1->count(), 255);
    EXPECT_EQ(w.Combo1->itemText(0), "COM1");
    EXPECT_EQ(w.Combo1->itemText(254), "COM255");
    EXPECT_EQ(w.Combo1->currentText(), "COM200");
    EXPECT_FALSE(w.ReShowComPortTimer->isActive());
}

}  // namespace
